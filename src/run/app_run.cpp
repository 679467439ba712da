#include "run/app_run.h"

#include <algorithm>
#include <memory>

#include "design/app_drawing.h"
#include "emit/app_pascal/app_program.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
#include "emit/generated_mark.h"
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

// Reads every dialog the items show, each once; the status of a run that
// must stop, or kExitOk. showWarnings: tell of each dialog's warnings.
int ReadDialogs(const ApplicationModel& app, const std::string& drawing, Platform& platform,
                bool showWarnings, std::vector<LinkedDialog>& dialogs) {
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
      options.regenerate = "boxsmith " + path + " --unit --extended";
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
          WriteDiagnostic(err, diagnostic, path, model->design.sourceLines);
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

// Writes each dialog's unit, written over only when BOXSMITH wrote it.
int WriteUnits(Platform& platform, const std::vector<LinkedDialog>& dialogs) {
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
  for (const LinkedDialog& dialog : dialogs) {
    const std::unique_ptr<OutputFile> output = platform.OpenReplacement(dialog.unitFile);
    if (!output) {
      return Failed(platform, "cannot write " + dialog.unitFile, kExitCannotOpen);
    }
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     LineEndOf(Language::Pascal));
    WriteOutput({RunMode::Fragment, Language::Pascal, true}, dialog.model, out);
    if (!out.Finish() || !output->Close()) {
      return Failed(platform, "cannot write " + dialog.unitFile, kWriteError);
    }
  }
  return kExitOk;
}

// The program -P writes: TESTAPP.PAS in the current directory, written over
// only when BOXSMITH wrote it, or the file --output names.
std::string ProgramFile(const Options& options) {
  return options.output ? *options.output : std::string(kAppProgramFile);
}

// isDesign: the file is the drawing itself, which writing it would lose.
int WriteProgram(const Options& options, Platform& platform, bool isDesign,
                 const ApplicationModel& model, const AppProgramNames& names) {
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
    if (isDesign) {
      return Failed(platform, file + " is the design file: writing it would lose the drawing",
                    kExitCannotOpen);
    }
    if (!options.output && !MayWriteOver(platform, file)) {
      return Failed(platform, NotWrittenByUs(file), kExitCannotOpen);
    }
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
  // --unit writes the C++ headers, as -P writes them with the program.
  const bool writesProgram = options.mode == RunMode::TestApp || options.unit;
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
  const auto writeWarnings = [&] {
    for (const Diagnostic& diagnostic : model.diagnostics.all()) {
      WriteDiagnostic(err, diagnostic, reported, model.sourceLines);
    }
  };
  std::vector<DesignError> errors = model.diagnostics.errors();
  if (!errors.empty()) {
    std::stable_sort(errors.begin(), errors.end(), [](const DesignError& a, const DesignError& b) {
      return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    if (reportAll) {
      writeWarnings();
    }
    for (const DesignError& error : errors) {
      WriteError(err, error, reported, model.sourceLines);
    }
    err.Finish();
    return kExitCannotOpen;
  }
  if (options.explain) {
    SourceWriter text(
        [&platform](std::string_view block) { return platform.WriteConsoleText(block); }, "\n");
    WriteAppExplanation(text, model, reported);
    if (!text.Finish() || !platform.FlushConsole()) {
      return Failed(platform, "cannot write standard output" + reason(), kWriteError);
    }
  } else if (!(writesProgram || options.preview) || reportAll) {
    writeWarnings();
  }
  if (!err.Finish()) {
    return kWriteError;
  }
  if (options.preview) {
    return WriteAppPreview(options, platform, model, reported, isDesign);
  }
  if (writesProgram && options.language == Language::Cpp) {
    return WriteCppApplication(options, platform, model, regenerate, reportAll);
  }
  if (writesProgram) {
    std::vector<LinkedDialog> dialogs;
    if (const int status = ReadDialogs(model, name, platform, reportAll, dialogs);
        status != kExitOk) {
      return status;
    }
    AppProgramNames names{name, regenerate, {}};
    for (const LinkedDialog& dialog : dialogs) {
      names.dialogs.push_back(dialog.unit);
    }
    // The program is written last, the units it uses first, and nothing
    // when the program's file is not to be written over.
    if (isDesign) {
      return Failed(platform,
                    ProgramFile(options) + " is the design file: writing it would lose the drawing",
                    kExitCannotOpen);
    }
    if (!options.output && !MayWriteOver(platform, ProgramFile(options))) {
      return Failed(platform, NotWrittenByUs(ProgramFile(options)), kExitCannotOpen);
    }
    if (const int status = WriteUnits(platform, dialogs); status != kExitOk) {
      return status;
    }
    if (const int status = WriteProgram(options, platform, isDesign, model, names);
        status != kExitOk) {
      return status;
    }
    return options.warn.error && !model.diagnostics.empty() ? kExitFindings : kExitOk;
  }
  return reportAll && !model.diagnostics.empty() ? kExitFindings : kExitOk;
}

}  // namespace boxsmith
