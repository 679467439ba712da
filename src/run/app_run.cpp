/*
 * Runs an application from its drawing to its outputs. RunApplication reads the drawing into a
 * model, reports on it, reads the linked dialogs and joins their commands, and has the files of
 * the chosen language listed as closures; then come the explanation, the preview or the files, and
 * last the depfile. The list is made in full and checked against the drawings and the user's own
 * files before WriteFiles opens an output. The closures point into the model and the dialogs,
 * which RunApplication owns until it returns.
 */
#include "run/app_run.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "design/app_drawing.h"
#include "emit/app_pascal/app_program.h"
#include "emit/app_pascal/app_unit.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
#include "emit/generated_mark.h"
#include "model/app_commands.h"
#include "model/application_model.h"
#include "run/app_files.h"
#include "run/app_preview.h"
#include "run/depfile.h"
#include "run/pipeline.h"
#include "run/run.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// A linked dialog's file is named from the application drawing's directory.
std::string BesideTheDrawing(const std::string& drawing, const std::string& file) {
  const bool absolute =
      file.starts_with('/') || file.starts_with('\\') || (file.size() > 1 && file[1] == ':');
  // "d/shop.txt" and "login.txt" give "d/login.txt". An absolute name, one with a drive letter
  // among them, or a drawing without a directory leaves the file as it is.
  const std::size_t separator = drawing.find_last_of("/\\");
  if (absolute || separator == std::string::npos) {
    return file;
  }
  return drawing.substr(0, separator + 1) + file;
}

// Each dialog file the items name, once, must open: the outputs read them.
void CheckDialogFiles(ApplicationModel& model, const std::string& drawing, Platform& platform) {
  // Names already opened, so that a file shown by several items gives one error, at the first of
  // them.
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
        // Reported into the model, not straight to the console, so the error is listed by place
        // among the drawing's own.
        model.diagnostics.ReportError(ErrorKind::DialogUnreadable, item.dialogPlace.line,
                                      item.dialogPlace.column, item.dialogFile,
                                      platform.FailureReason());
      } else {
        file->Close();
      }
    }
  }
}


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
  ModelOptions options;
  options.designBaseName = BaseName(stem);
  UnitPlace place;
  place.unit = DialogNameFor(options);
  // The file is named after the unit, not the drawing, in lower case and in the drawing's
  // directory.
  place.file = DirectoryOf(stem) + LowerCase(place.unit) + ".pas";
  return place;
}

// Reads every dialog the items show, each once, for the language written;
// the status of a run that must stop, or kExitOk. showWarnings: tell of
// each dialog's warnings, counted in warned. regenerate: the command line
// that writes their units or headers, as each is written again by the run
// that wrote it.
int ReadDialogs(const ApplicationModel& app, const std::string& drawing, Platform& platform,
                const Options& run, bool showWarnings, const std::string& regenerate,
                LinkedDialogs& dialogs, int& warned) {
  SourceWriter err([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                   "\n");
  for (const AppMenu& menu : app.menus) {
    for (const AppItem& item : menu.items) {
      if (item.dialogFile.empty() ||
          std::any_of(dialogs.begin(), dialogs.end(),
                      [&](const auto& d) { return d->file == item.dialogFile; })) {
        continue;
      }
      const std::string path = BesideTheDrawing(drawing, item.dialogFile);
      // Diagnostics name the file this way; opening it uses path.
      const std::string reported = run.absolutePaths ? platform.AbsoluteName(path) : path;
      ModelOptions options;
      options.language = run.language;
      options.extended = true;
      options.designFile = path;
      options.regenerate = regenerate;
      options.gatherDiagnostics = showWarnings;
      std::string expanded = path;
      const std::string stem = platform.ChangeExtension(expanded, "");
      options.designBaseName = BaseName(stem);
      const std::unique_ptr<InputFile> input = platform.OpenInput(path);
      if (!input) {
        return FailedRun(platform, path + ": " + platform.FailureReason(), kExitCannotOpen);
      }
      std::optional<DialogModel> model = AnalyseDesign(*input, options);
      if (!model || !input->Close()) {
        return FailedRun(platform, "cannot read " + path, kReadError);
      }
      if (showWarnings) {
        for (const Diagnostic& diagnostic : model->diagnostics().all()) {
          // warned grows with the warnings shown, not with those left out, since the caller turns
          // the count into the status of a --check run.
          if (run.warn.Reports(diagnostic.warning)) {
            WriteDiagnostic(err, diagnostic, reported, model->design.sourceLines);
            ++warned;
          }
        }
      }
      // The first dialog with errors ends the run here, after its warnings; later dialogs are not
      // analysed.
      if (!model->diagnostics().errors().empty()) {
        for (const DesignError& error : model->diagnostics().errors()) {
          WriteError(err, error, reported, model->design.sourceLines);
        }
        err.Finish();
        return kExitCannotOpen;
      }
      // Held by pointer, so the address of a model stays the same while the vector grows; the
      // joining and the closures keep such addresses.
      dialogs.push_back(std::make_unique<LinkedDialog>(
          LinkedDialog{item.dialogFile, path, std::move(*model), reported}));
    }
  }
  return err.Finish() ? kExitOk : kWriteError;
}

// The name of a header or unit follows from its drawing, so the way out is to rename that; a file
// without a drawing gets the program's message.
std::string LeftAlone(const AppFile& file) {
  return file.drawing.empty() ? NotWrittenByUs(file.file)
                              : file.file +
                                    " is not a file that boxsmith wrote, so it is left as it is: "
                                    "remove it, or give " +
                                    file.drawing + " another name";
}

// Writes the files, none unless every one may be written: none is a
// drawing the run read, and none under a name BOXSMITH chose holds what a
// user wrote. The dialogs' files come first, the program that uses them
// last.
int WriteFiles(Platform& platform, const AppFiles& files, const std::vector<std::string>& drawings) {
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  for (const std::string& drawing : drawings) {
    // The platform compares the open drawing with the output, rather than two names being compared
    // here; a drawing that no longer opens is passed over.
    const std::unique_ptr<InputFile> input = platform.OpenInput(drawing);
    for (const AppFile& file : files.files) {
      if (input && platform.IsSameFile(*input, file.file)) {
        return FailedRun(platform,
                      file.file + " is the design file: writing it would lose the drawing",
                      kExitCannotOpen);
      }
    }
  }
  // A loop of its own, so that a refusal of the last file comes before the first is opened for
  // writing.
  for (const AppFile& file : files.files) {
    if (file.guarded && !MayWriteOver(platform, file.file)) {
      return FailedRun(platform, LeftAlone(file), kExitCannotOpen);
    }
  }
  // The listed order is the order written. A failure stops the loop, and files closed before it
  // stay as they are.
  for (const AppFile& file : files.files) {
    const std::unique_ptr<OutputFile> output = platform.OpenReplacement(file.file);
    if (!output) {
      return FailedRun(platform, "cannot write " + file.file + reason(), kExitCannotOpen);
    }
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     file.lineEnd);
    file.write(out);
    // Text may still wait in out, so Finish comes before Close, and a file whose text failed is
    // not closed by this line.
    if (!out.Finish() || !output->Close()) {
      return FailedRun(platform, "cannot write " + file.file + reason(), kWriteError);
    }
  }
  // An empty function means that no program goes to standard output.
  if (files.toStandardOutput) {
    const std::unique_ptr<OutputFile> output = platform.OpenStandardOutput();
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     files.standardOutputLineEnd);
    files.toStandardOutput(out);
    if (!out.Finish() || !output->Close()) {
      return FailedRun(platform, "cannot write standard output" + reason(), kWriteError);
    }
  }
  return kExitOk;
}

// The rule of --depfile: the files written (or the depfile itself, when
// none is) depend on the drawings read, named as the diagnostics name them.
std::optional<std::string> DepfileRule(const Options& options, const AppFiles& files,
                                       const std::vector<std::string>& drawings) {
  std::vector<std::string> targets;
  for (const AppFile& file : files.files) {
    // given, not file, goes in the rule, so that make sees the path as the user's names spell it:
    // "d/shop.hpp" rather than "/home/a/d/shop.hpp".
    targets.push_back(file.given);
  }
  if (targets.empty()) {
    // A run that lists no file still needs a target. The caller must have seen that
    // options.depfile is set.
    targets.push_back(*options.depfile);
  }
  return DependencyRule(targets, drawings);
}

}  // namespace

std::string BesideAsNamed(const std::string& drawing, const std::string& file) {
  return DirectoryOf(drawing) + BaseName(file);
}

AppFiles PascalApplicationFiles(const Options& options, Platform& platform,
                                ApplicationModel& model, LinkedDialogs& dialogs,
                                const std::string& regenerate) {
  AppFiles files;
  const std::string& name = options.ordinary[0];
  const UnitPlace place = UnitPlaceOf(platform, name);
  // The dialogs start empty and are added in the loop below, in the order of dialogs, so one index
  // serves both.
  AppUnitSource unit{name, regenerate, AppUnitNamesOf(place.unit), {}};
  std::vector<UnitPlace> places;
  for (const auto& dialog : dialogs) {
    const UnitNames& names = dialog->model.names.unit;
    // The names of these two functions are handed on just when the plan draws values; otherwise
    // they are empty.
    const bool drawn = dialog->model.plan.valuesDrawn;
    const AppDialogUnit dialogUnit{dialog->file,
                                   dialog->model.names.dialog,
                                   names.dataType,
                                   names.execFunction,
                                   drawn ? names.drawnFunction : std::string(),
                                   drawn ? names.freeFunction : std::string()};
    UnitPlace dialogPlace = UnitPlaceOf(platform, dialog->path);
    for (const std::string_view taken : kProgramUnits) {
      if (SameLetters(taken, dialogUnit.unit)) {
        files.failure = dialog->path + " would be the unit " + dialogUnit.unit +
                        ", a name the program uses already: give the file another name";
        return files;
      }
    }
    for (std::size_t other = 0; other < unit.dialogs.size(); ++other) {
      if (SameLetters(unit.dialogs[other].unit, dialogUnit.unit)) {
        files.failure = dialog->path + " and " + dialogs[other]->path + " would both be the unit " +
                        dialogUnit.unit + ": give one of the files another name";
        return files;
      }
    }
    unit.dialogs.push_back(dialogUnit);
    // Set before the closure runs, since WriteOutput reads the same model through the pointer.
    dialog->model.names.application = place.unit;
    const DialogModel* dialogModel = &dialog->model;
    files.files.push_back({dialogPlace.file, BesideAsNamed(dialog->path, dialogPlace.file), true,
                           dialog->path, LineEndOf(Language::Pascal),
                           [dialogModel](SourceWriter& out) {
                             WriteOutput({RunMode::Fragment, Language::Pascal, true},
                                         *dialogModel, out);
                           }});
  }
  // The application's own unit gets the tests the dialogs had: first the program's names, then the
  // unit of each dialog.
  for (const std::string_view taken : kProgramUnits) {
    if (SameLetters(taken, place.unit)) {
      files.failure = name + " would be the unit " + place.unit +
                      ", a name the program uses already: give the file another name";
      return files;
    }
  }
  for (std::size_t i = 0; i < unit.dialogs.size(); ++i) {
    if (SameLetters(unit.dialogs[i].unit, place.unit)) {
      files.failure = dialogs[i]->path + " and " + name + " would both be the unit " + place.unit +
                      ": give one of the files another name";
      return files;
    }
  }
  // Shared, as the closures outlive this call.
  const auto source = std::make_shared<AppUnitSource>(std::move(unit));
  const ApplicationModel* app = &model;
  files.files.push_back({place.file, BesideAsNamed(name, place.file), true, name,
                         LineEndOf(Language::Pascal),
                         [app, source](SourceWriter& out) { WriteAppUnit(out, *app, *source); }});
  if (options.mode == RunMode::TestApp) {
    // name is a reference, but capturing it by copy copies the string, so the closure needs
    // nothing of options.
    const auto program = [app, source, name, regenerate](SourceWriter& out) {
      WriteAppProgram(out, *app, {name, regenerate, source->names});
    };
    if (options.output == kStandardOutput) {
      files.toStandardOutput = program;
      files.standardOutputLineEnd = "\r\n";
    } else {
      const std::string file = options.output ? *options.output : std::string(kAppProgramFile);
      // An empty drawing marks this as the program; guarded is true just for the default name, as
      // --output names a file the user chose.
      files.files.push_back({file, file, !options.output, "", "\r\n", program});
    }
  }
  return files;
}

int RunApplication(const Options& options, Platform& platform, const std::string& reported,
                   const std::string& regenerate) {
  const std::string& name = options.ordinary[0];
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  const std::unique_ptr<InputFile> input = platform.OpenInput(name);
  if (!input) {
    return FailedRun(platform, name + reason(), kExitCannotOpen);
  }
  const bool writes = options.mode == RunMode::TestApp || options.unit;
  // Asked of the open drawing, before it is read.
  const bool previewIsDesign = options.preview && options.output &&
                               options.output != kStandardOutput &&
                               platform.IsSameFile(*input, *options.output);
  std::optional<AppDrawing> drawing = ReadAppDrawing(*input, true);
  if (!drawing || !input->Close()) {
    return FailedRun(platform, "cannot read " + name + reason(), kReadError);
  }
  ApplicationModel model = BuildApplicationModel(std::move(*drawing));
  // Runs before the errors are looked at, so that unreadable dialogs are told of together with the
  // drawing's own errors.
  CheckDialogFiles(model, name, platform);
  // From here the diagnostics hold just the warnings that the options report, so the test for
  // findings at the end counts no silenced one.
  model.diagnostics.KeepIf([&](const Diagnostic& d) { return options.warn.Reports(d.warning); });
  model.diagnostics.SortByPlace();
  // A program's run tells of the warnings when asked, as a dialog's does.
  const bool reportAll = options.check || options.warn.error || options.warnings;

  SourceWriter err([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                   "\n");
  // A copy, to be sorted by line and then column. The stable sort keeps errors at one place in the
  // order they came: (3, 5), (2, 9), (3, 1) come out as (2, 9), (3, 1), (3, 5).
  std::vector<DesignError> errors = model.diagnostics.errors();
  if (!errors.empty()) {
    std::stable_sort(errors.begin(), errors.end(), [](const DesignError& a, const DesignError& b) {
      return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    // With errors the run ends here, so the warnings are shown even for --explain, whose text will
    // not follow.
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
  // Finished before ReadDialogs starts a writer of its own, so the drawing's warnings are out
  // ahead of the dialogs'.
  if (!err.Finish()) {
    return kWriteError;
  }
  // The linked dialogs are read in every mode, as the language written
  // reads them: their commands and help contexts are joined to the
  // application's.
  LinkedDialogs dialogs;
  int dialogWarnings = 0;
  if (const int status =
          ReadDialogs(model, name, platform, options, reportAll, regenerate, dialogs, dialogWarnings);
      status != kExitOk) {
    return status;
  }
  // In the order of dialogs, since e.dialog is used as an index into that vector.
  std::vector<JoinedDialog> joined;
  for (const auto& dialog : dialogs) {
    joined.push_back({dialog->file, &dialog->model});
  }
  const std::vector<JoinError> joinErrors = JoinCommands(model, joined);
  if (!joinErrors.empty()) {
    for (const JoinError& e : joinErrors) {
      const LinkedDialog& dialog = *dialogs[static_cast<std::size_t>(e.dialog)];
      WriteError(err, e.error, dialog.reported, dialog.model.design.sourceLines);
    }
    err.Finish();
    return kExitCannotOpen;
  }
  // The drawings read, as the diagnostics name them: what the files
  // written depend on.
  std::vector<std::string> drawings = {name};
  // Runs in step with drawings: those are the paths to open, these the names for the depfile.
  std::vector<std::string> named = {reported};
  for (const auto& dialog : dialogs) {
    drawings.push_back(dialog->path);
    named.push_back(dialog->reported);
  }
  AppFiles files;
  if (writes) {
    files = options.language == Language::Cpp
                ? CppApplicationFiles(options, platform, model, dialogs, regenerate)
                : PascalApplicationFiles(options, platform, model, dialogs, regenerate);
    // Looked at first, as a list made up to a clash may already hold some files.
    if (!files.failure.empty()) {
      return FailedRun(platform, files.failure, kExitCannotOpen);
    }
    if (options.outputDirectory) {
      for (AppFile& file : files.files) {
        if (!file.guarded) {
          continue;  // the program's, named by --output
        }
        // Just the directory changes: "d/shop.pas" goes to shop.pas in the output directory. given
        // follows, since the depfile must name the place where the file is written.
        file.file = InDirectory(*options.outputDirectory, BaseName(file.file));
        file.given = file.file;
      }
    }
  } else if (options.preview && options.output && *options.output != kStandardOutput) {
    // This entry stands for the preview's file in the depfile and its checks. Its writer is empty
    // and must not be called; WriteFiles is not reached with it, since writes is false here.
    files.files.push_back({*options.output, *options.output, false, "", "\n", {}});
  }
  std::optional<std::string> rule;
  if (options.depfile) {
    for (const AppFile& file : files.files) {
      if (SameName(platform, *options.depfile, file.file)) {
        return UsageError(platform, "--depfile=" + *options.depfile +
                                             " names the output: give the depfile a name of its "
                                             "own");
      }
    }
    // Worked out before an output is written, so a name the rule cannot hold stops the run while
    // nothing has changed.
    rule = DepfileRule(options, files, named);
    if (!rule) {
      return UsageError(platform,
                             "a name with a line end cannot go in the depfile: make and ninja "
                             "read none");
    }
    // Writing the depfile must not replace a drawing either, the application's or a dialog's;
    // drawings holds the paths that open them.
    for (const std::string& read : drawings) {
      const std::unique_ptr<InputFile> drawn = platform.OpenInput(read);
      if (drawn && platform.IsSameFile(*drawn, *options.depfile)) {
        return FailedRun(platform,
                      *options.depfile + " is the design file: writing it would lose the drawing",
                      kExitCannotOpen);
      }
    }
  }
  // The explanation goes out before the preview or the files, and does not take their place.
  if (options.explain) {
    SourceWriter text(
        [&platform](std::string_view block) { return platform.WriteConsoleText(block); }, "\n");
    WriteAppExplanation(text, model, reported);
    if (!text.Finish() || !platform.FlushConsole()) {
      return FailedRun(platform, "cannot write standard output" + reason(), kWriteError);
    }
  }
  // The dialogs' warnings are counted just when reportAll was set. That is enough for the test
  // below, since options.check and options.warn.error each set it.
  const bool findings = !model.diagnostics.empty() || dialogWarnings > 0;
  // A preview takes precedence: with both asked for, the files are listed but not written.
  if (options.preview) {
    if (const int status = WriteAppPreview(options, platform, model, reported, previewIsDesign);
        status != kExitOk) {
      return status;
    }
  } else if (writes) {
    if (const int status = WriteFiles(platform, files, drawings); status != kExitOk) {
      return status;
    }
  }
  // A run that fails, or reports what --check or --warn=error count,
  // keeps the old depfile.
  const bool counts = options.check || options.warn.error;
  // The outputs already stand at this point; findings change just the status and the depfile.
  if (counts && findings) {
    return kExitFindings;
  }
  // Last, so that a new depfile follows outputs written in full. rule holds a value only when
  // options.depfile does, so the name below is set.
  if (rule) {
    const std::unique_ptr<OutputFile> depfile = platform.OpenReplacement(*options.depfile);
    if (!depfile) {
      return FailedRun(platform, "cannot write " + *options.depfile + reason(), kExitCannotOpen);
    }
    if (!depfile->Write(*rule) || !depfile->Close()) {
      return FailedRun(platform, "cannot write " + *options.depfile + reason(), kWriteError);
    }
  }
  return kExitOk;
}

}  // namespace boxsmith
