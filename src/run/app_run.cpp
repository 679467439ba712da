#include "run/app_run.h"

#include <algorithm>
#include <memory>

#include "design/app_drawing.h"
#include "emit/app_pascal/app_program.h"
#include "emit/app_pascal/app_unit.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
#include "emit/generated_mark.h"
#include "model/app_commands.h"
#include "model/application_model.h"
#include "run/app_cpp_run.h"
#include "run/app_preview.h"
#include "run/pipeline.h"
#include "run/run.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// A linked dialog's file is named from the application drawing's directory.
std::string BesideTheDrawing(const std::string& drawing, const std::string& file) {
  const bool absolute =
      file.starts_with('/') || file.starts_with('\\') || (file.size() > 1 && file[1] == ':');
  const std::size_t separator = drawing.find_last_of("/\\");
  if (absolute || separator == std::string::npos) {
    return file;
  }
  return drawing.substr(0, separator + 1) + file;
}

// Each dialog file the items name, once, must open: the outputs read them.
void CheckDialogFiles(ApplicationModel& model, const std::string& drawing, Platform& platform) {
  std::vector<std::string> tried;
  for (const AppMenu& menu : model.menus) {
    for (const AppItem& item : menu.items) {
      if (item.dialogFile.empty() ||
          std::find(tried.begin(), tried.end(), item.dialogFile) != tried.end()) {
        continue;
      }
      tried.push_back(item.dialogFile);
      const std::unique_ptr<InputFile> file =
          platform.OpenInput(BesideTheDrawing(drawing, item.dialogFile));
      if (!file) {
        model.diagnostics.ReportError(ErrorKind::DialogUnreadable, item.dialogPlace.line,
                                      item.dialogPlace.column, item.dialogFile,
                                      platform.FailureReason());
      } else {
        file->Close();
      }
    }
  }
}

int Failed(Platform& platform, const std::string& message, int status) {
  platform.FlushConsole();
  platform.WriteErrorLine("boxsmith: error: " + message);
  return status;
}

// A linked dialog, read as its unit reads it (--extended), and where its
// unit goes: beside the dialog's drawing, as --unit writes it.
struct LinkedDialog {
  std::string path;
  DialogModel model;
  std::string unitFile;
  AppDialogUnit unit;
};

// The units the program uses, and its own name: a dialog's unit of one of
// these names would hide the unit, or (TestApp) its file would be the
// program's where letter case does not tell names apart. The model renames
// most of the library's names already.
constexpr std::string_view kProgramUnits[] = {"FVConsts", "Objects", "Drivers", "Views",
                                              "Menus",    "Dialogs", "App",     "MsgBox",
                                              "test_app", "TestApp"};

// The identifier a file's unit takes, and its file beside it: shop.txt
// gives Shop and shop.pas, as a dialog's unit is named.
struct UnitPlace {
  std::string unit;
  std::string file;
};

UnitPlace UnitPlaceOf(Platform& platform, const std::string& path) {
  std::string expanded = path;
  const std::string stem = platform.ChangeExtension(expanded, "");
  const std::size_t separator = stem.find_last_of("/\\:");
  ModelOptions options;
  options.designBaseName = separator == std::string::npos ? stem : stem.substr(separator + 1);
  UnitPlace place;
  place.unit = DialogNameFor(options);
  place.file = stem.substr(0, separator + 1) + LowerCase(place.unit) + ".pas";
  return place;
}

// Reads every dialog the items show, each once; the status of a run that
// must stop, or kExitOk. showWarnings: tell of each dialog's warnings,
// counted in warned. regenerate: the command line that writes their units.
int ReadDialogs(const ApplicationModel& app, const std::string& drawing, Platform& platform,
                bool showWarnings, const WarningChoice& warn, const std::string& regenerate,
                std::vector<LinkedDialog>& dialogs, int& warned) {
  SourceWriter err([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                   "\n");
  for (const AppMenu& menu : app.menus) {
    for (const AppItem& item : menu.items) {
      if (item.dialogFile.empty() ||
          std::any_of(dialogs.begin(), dialogs.end(),
                      [&](const LinkedDialog& d) { return d.unit.file == item.dialogFile; })) {
        continue;
      }
      const std::string path = BesideTheDrawing(drawing, item.dialogFile);
      ModelOptions options;
      options.extended = true;
      options.designFile = path;
      options.regenerate = regenerate;
      options.gatherDiagnostics = showWarnings;
      std::string expanded = path;
      const std::string stem = platform.ChangeExtension(expanded, "");
      const std::size_t separator = stem.find_last_of("/\\:");
      options.designBaseName = separator == std::string::npos ? stem : stem.substr(separator + 1);
      const std::unique_ptr<InputFile> input = platform.OpenInput(path);
      if (!input) {
        return Failed(platform, path + ": " + platform.FailureReason(), kExitCannotOpen);
      }
      std::optional<DialogModel> model = AnalyseDesign(*input, options);
      if (!model || !input->Close()) {
        return Failed(platform, "cannot read " + path, kReadError);
      }
      if (showWarnings) {
        for (const Diagnostic& diagnostic : model->diagnostics().all()) {
          if (warn.Reports(diagnostic.warning)) {
            WriteDiagnostic(err, diagnostic, path, model->design.sourceLines);
            ++warned;
          }
        }
      }
      if (!model->diagnostics().errors().empty()) {
        for (const DesignError& error : model->diagnostics().errors()) {
          WriteError(err, error, path, model->design.sourceLines);
        }
        err.Finish();
        return kExitCannotOpen;
      }
      LinkedDialog dialog{path, std::move(*model), {}, {}};
      const UnitNames& names = dialog.model.names.unit;
      const bool drawn = dialog.model.plan.valuesDrawn;
      dialog.unit = {item.dialogFile,
                     dialog.model.names.dialog,
                     names.dataType,
                     names.execFunction,
                     drawn ? names.drawnFunction : std::string(),
                     drawn ? names.freeFunction : std::string()};
      dialog.unitFile = stem.substr(0, separator + 1) + LowerCase(dialog.unit.unit) + ".pas";
      for (const std::string_view taken : kProgramUnits) {
        if (SameLetters(taken, dialog.unit.unit)) {
          return Failed(platform,
                        path + " would be the unit " + dialog.unit.unit +
                            ", a name the program uses already: give the file another name",
                        kExitCannotOpen);
        }
      }
      for (const LinkedDialog& other : dialogs) {
        if (SameLetters(other.unit.unit, dialog.unit.unit)) {
          return Failed(platform,
                        path + " and " + other.path + " would both be the unit " +
                            dialog.unit.unit + ": give one of the files another name",
                        kExitCannotOpen);
        }
      }
      dialogs.push_back(std::move(dialog));
    }
  }
  return err.Finish() ? kExitOk : kWriteError;
}

// Writes the file through write, or tells why it cannot.
template <typename Write>
int WriteFile(Platform& platform, const std::string& file, std::string_view lineEnd,
              Write write) {
  const std::unique_ptr<OutputFile> output = platform.OpenReplacement(file);
  if (!output) {
    return Failed(platform, "cannot write " + file, kExitCannotOpen);
  }
  SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); }, lineEnd);
  write(out);
  if (!out.Finish() || !output->Close()) {
    return Failed(platform, "cannot write " + file, kWriteError);
  }
  return kExitOk;
}

// The program -P writes: TESTAPP.PAS in the current directory, written over
// only when BOXSMITH wrote it, or the file --output names.
std::string ProgramFile(const Options& options) {
  return options.output ? *options.output : std::string(kAppProgramFile);
}

int WriteProgram(const Options& options, Platform& platform, const ApplicationModel& model,
                 const AppProgramNames& names) {
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  const bool toStandardOutput = options.output == kStandardOutput;
  const std::string file = ProgramFile(options);
  std::unique_ptr<OutputFile> output;
  if (toStandardOutput) {
    output = platform.OpenStandardOutput();
  } else {
    output = platform.OpenReplacement(file);
    if (!output) {
      return Failed(platform, "cannot write " + file + reason(), kExitCannotOpen);
    }
  }
  SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); }, "\r\n");
  WriteAppProgram(out, model, names);
  const std::string shown = toStandardOutput ? std::string("standard output") : file;
  if (!out.Finish() || !output->Close()) {
    return Failed(platform, "cannot write " + shown + reason(), kWriteError);
  }
  return kExitOk;
}

// The application's unit and its dialogs' units (--unit), and with -P the
// program that uses them. Nothing is written unless every file may be: a
// file BOXSMITH did not write is left as it is.
int WriteApplication(const Options& options, Platform& platform, bool isDesign,
                     const std::string& name, const ApplicationModel& model,
                     const std::vector<LinkedDialog>& dialogs, const std::string& regenerate) {
  const bool writesProgram = options.mode == RunMode::TestApp;
  const UnitPlace place = UnitPlaceOf(platform, name);
  for (const std::string_view taken : kProgramUnits) {
    if (SameLetters(taken, place.unit)) {
      return Failed(platform,
                    name + " would be the unit " + place.unit +
                        ", a name the program uses already: give the file another name",
                    kExitCannotOpen);
    }
  }
  for (const LinkedDialog& dialog : dialogs) {
    if (SameLetters(dialog.unit.unit, place.unit)) {
      return Failed(platform,
                    dialog.path + " and " + name + " would both be the unit " + place.unit +
                        ": give one of the files another name",
                    kExitCannotOpen);
    }
  }
  if (writesProgram && isDesign) {
    return Failed(platform,
                  ProgramFile(options) + " is the design file: writing it would lose the drawing",
                  kExitCannotOpen);
  }
  if (writesProgram && !options.output && !MayWriteOver(platform, ProgramFile(options))) {
    return Failed(platform, NotWrittenByUs(ProgramFile(options)), kExitCannotOpen);
  }
  if (!MayWriteOver(platform, place.file)) {
    return Failed(platform,
                  place.file +
                      " is not a file that boxsmith wrote, so it is left as it is: remove it, "
                      "or give " + name + " another name",
                  kExitCannotOpen);
  }
  for (const LinkedDialog& dialog : dialogs) {
    if (!MayWriteOver(platform, dialog.unitFile)) {
      return Failed(platform,
                    dialog.unitFile +
                        " is not a file that boxsmith wrote, so it is left as it is: remove it, "
                        "or give " +
                        dialog.path + " another name",
                    kExitCannotOpen);
    }
  }
  // The units first, the program that uses them last.
  for (const LinkedDialog& dialog : dialogs) {
    if (const int status =
            WriteFile(platform, dialog.unitFile, LineEndOf(Language::Pascal),
                      [&](SourceWriter& out) {
                        WriteOutput({RunMode::Fragment, Language::Pascal, true}, dialog.model,
                                    out);
                      });
        status != kExitOk) {
      return status;
    }
  }
  AppUnitSource unit{name, regenerate, AppUnitNamesOf(place.unit), {}};
  for (const LinkedDialog& dialog : dialogs) {
    unit.dialogs.push_back(dialog.unit);
  }
  if (const int status =
          WriteFile(platform, place.file, LineEndOf(Language::Pascal),
                    [&](SourceWriter& out) { WriteAppUnit(out, model, unit); });
      status != kExitOk) {
    return status;
  }
  if (writesProgram) {
    return WriteProgram(options, platform, model, {name, regenerate, unit.names});
  }
  return kExitOk;
}

}  // namespace

int RunApplication(const Options& options, Platform& platform, const std::string& reported,
                   const std::string& regenerate) {
  const std::string& name = options.ordinary[0];
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  const std::unique_ptr<InputFile> input = platform.OpenInput(name);
  if (!input) {
    return Failed(platform, name + reason(), kExitCannotOpen);
  }
  const bool writesProgram = options.mode == RunMode::TestApp;
  const bool writes = writesProgram || options.unit;
  // Asked of the open drawing, before it is read.
  const bool isDesign = (writesProgram || (options.preview && options.output)) &&
                        options.output != kStandardOutput &&
                        platform.IsSameFile(*input, ProgramFile(options));
  std::optional<AppDrawing> drawing = ReadAppDrawing(*input, true);
  if (!drawing || !input->Close()) {
    return Failed(platform, "cannot read " + name + reason(), kReadError);
  }
  ApplicationModel model = BuildApplicationModel(std::move(*drawing));
  CheckDialogFiles(model, name, platform);
  model.diagnostics.KeepIf([&](const Diagnostic& d) { return options.warn.Reports(d.warning); });
  model.diagnostics.SortByPlace();
  // A program's run tells of the warnings when asked, as a dialog's does.
  const bool reportAll = options.check || options.warn.error || options.warnings;

  SourceWriter err([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                   "\n");
  std::vector<DesignError> errors = model.diagnostics.errors();
  if (!errors.empty()) {
    std::stable_sort(errors.begin(), errors.end(), [](const DesignError& a, const DesignError& b) {
      return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    if (reportAll) {
      for (const Diagnostic& diagnostic : model.diagnostics.all()) {
        WriteDiagnostic(err, diagnostic, reported, model.sourceLines);
      }
    }
    for (const DesignError& error : errors) {
      WriteError(err, error, reported, model.sourceLines);
    }
    err.Finish();
    return kExitCannotOpen;
  }
  // The drawing's warnings come before its dialogs'; --explain shows them
  // in its text.
  if (reportAll && !options.explain) {
    for (const Diagnostic& diagnostic : model.diagnostics.all()) {
      WriteDiagnostic(err, diagnostic, reported, model.sourceLines);
    }
  }
  if (!err.Finish()) {
    return kWriteError;
  }
  // The C++ headers and program read and join their dialogs themselves.
  if (writes && options.language == Language::Cpp) {
    return WriteCppApplication(options, platform, model, regenerate, reportAll);
  }
  // The linked dialogs are read in every mode: their commands and help
  // contexts are joined to the application's.
  std::vector<LinkedDialog> dialogs;
  int dialogWarnings = 0;
  // Each unit is written again as the run that wrote it.
  if (const int status =
          ReadDialogs(model, name, platform, reportAll, options.warn, regenerate, dialogs,
                      dialogWarnings);
      status != kExitOk) {
    return status;
  }
  std::vector<JoinedDialog> joined;
  for (LinkedDialog& dialog : dialogs) {
    joined.push_back({dialog.unit.file, &dialog.model});
  }
  const std::vector<JoinError> joinErrors = JoinCommands(model, joined);
  if (!joinErrors.empty()) {
    for (const JoinError& e : joinErrors) {
      const LinkedDialog& dialog = dialogs[static_cast<std::size_t>(e.dialog)];
      WriteError(err, e.error, dialog.path, dialog.model.design.sourceLines);
    }
    err.Finish();
    return kExitCannotOpen;
  }
  const std::string applicationUnit = UnitPlaceOf(platform, name).unit;
  for (LinkedDialog& dialog : dialogs) {
    dialog.model.names.application = applicationUnit;
  }
  if (options.explain) {
    SourceWriter text(
        [&platform](std::string_view block) { return platform.WriteConsoleText(block); }, "\n");
    WriteAppExplanation(text, model, reported);
    if (!text.Finish() || !platform.FlushConsole()) {
      return Failed(platform, "cannot write standard output" + reason(), kWriteError);
    }
  }
  const bool findings = !model.diagnostics.empty() || dialogWarnings > 0;
  if (options.preview) {
    if (const int status = WriteAppPreview(options, platform, model, reported, isDesign);
        status != kExitOk) {
      return status;
    }
    return options.warn.error && findings ? kExitFindings : kExitOk;
  }
  if (writes) {
    if (const int status =
            WriteApplication(options, platform, isDesign, name, model, dialogs, regenerate);
        status != kExitOk) {
      return status;
    }
    return options.warn.error && findings ? kExitFindings : kExitOk;
  }
  return reportAll && findings ? kExitFindings : kExitOk;
}

}  // namespace boxsmith
