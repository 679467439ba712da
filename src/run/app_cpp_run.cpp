/*
 * Runs the whole C++ output of an application: it reads the linked dialogs, joins their commands
 * with the application's, settles the names of the headers, and writes them and perhaps the
 * program. Errors of design or naming end the run before the first output is opened. The list of
 * Written files carries the work from the naming to the checks and then the writing, with closures
 * that refer to locals of WriteCppApplication and so must run before it returns.
 */
#include "run/app_cpp_run.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "emit/app_cpp/app_cpp.h"
#include "emit/cpp/cpp_output.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "model/app_commands.h"
#include "model/app_cpp_commands.h"
#include "run/pipeline.h"
#include "run/run.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

int Failed(Platform& platform, const std::string& message, int status) {
  // Text still held for the console goes out first, so that the error follows it. The status is
  // handed back so that a caller can report and return in one statement.
  platform.FlushConsole();
  platform.WriteErrorLine("boxsmith: error: " + message);
  return status;
}

// Where the base name of a file starts.
std::size_t BaseStart(const std::string& file) {
  // A colon ends a drive as a slash ends a directory: "C:shop.txt" starts its base name at 2, and
  // a name with no separator at 0.
  const std::size_t separator = file.find_last_of("/\\:");
  return separator == std::string::npos ? 0 : separator + 1;
}

// The file with its extension, if any, replaced by extension.
std::string WithExtension(const std::string& file, std::string_view extension) {
  const std::size_t dot = file.rfind('.');
  const std::size_t base = BaseStart(file);
  return (dot == std::string::npos || dot < base ? file : file.substr(0, dot)) +
         std::string(extension);
}

// A linked dialog's file is named from the application drawing's directory.
std::string BesideTheDrawing(const std::string& drawing, const std::string& file) {
  // A drive letter counts as absolute even without a slash, so "C:login.txt" is returned as it is.
  const bool absolute =
      file.starts_with('/') || file.starts_with('\\') || (file.size() > 1 && file[1] == ':');
  if (absolute) {
    return file;
  }
  // "d/shop.txt" and "login.txt" give "d/login.txt"; a drawing named without a directory adds
  // nothing.
  return drawing.substr(0, BaseStart(drawing)) + file;
}

// A linked dialog read for C++ (--extended), and where its header goes:
// beside its drawing, as --lang=cpp writes it.
struct CppDialog {
  std::string file;  // as the legend names it
  std::string path;  // from the current directory
  std::string headerFile;
  DialogModel model;
};

// Reads every dialog the items show, each once; the status of a run that
// must stop, or kExitOk.
int ReadDialogs(const ApplicationModel& app, const std::string& drawing, Platform& platform,
                bool showWarnings, std::vector<std::unique_ptr<CppDialog>>& dialogs) {
  SourceWriter err([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                   "\n");
  for (const AppMenu& menu : app.menus) {
    for (const AppItem& item : menu.items) {
      // Dialogs already read are found by the name as the legend spells it, so two items showing
      // "login.txt" share one entry.
      if (item.dialogFile.empty() ||
          std::any_of(dialogs.begin(), dialogs.end(),
                      [&](const auto& d) { return d->file == item.dialogFile; })) {
        continue;
      }
      const std::string path = BesideTheDrawing(drawing, item.dialogFile);
      ModelOptions options;
      options.language = Language::Cpp;
      options.extended = true;
      options.designFile = path;
      // Names a run for this dialog alone, as in "boxsmith d/login.txt --extended --lang=cpp", and
      // not the application's run.
      options.regenerate = "boxsmith " + path + " --extended --lang=cpp";
      options.gatherDiagnostics = showWarnings;
      const std::string stem = WithExtension(path, "");
      options.designBaseName = stem.substr(BaseStart(stem));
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
      // The warnings above go out before the errors, and the first dialog with errors ends the
      // reading, so later dialogs are not reported on.
      if (!model->diagnostics().errors().empty()) {
        for (const DesignError& error : model->diagnostics().errors()) {
          WriteError(err, error, path, model->design.sourceLines);
        }
        err.Finish();
        return kExitCannotOpen;
      }
      std::string expanded = path;
      auto dialog = std::make_unique<CppDialog>(CppDialog{
          item.dialogFile, path, platform.ChangeExtension(expanded, ".hpp"), std::move(*model)});
      // One program holds every dialog's struct and functions.
      for (const auto& other : dialogs) {
        if (SameLetters(other->model.names.dialog, dialog->model.names.dialog)) {
          return Failed(platform,
                        path + " and " + other->path + " would both be the dialog " +
                            dialog->model.names.dialog + ": give one of the files another name",
                        kExitCannotOpen);
        }
      }
      dialogs.push_back(std::move(dialog));
    }
  }
  return err.Finish() ? kExitOk : kWriteError;
}

// One file the run writes: its name, and what writes it.
struct Written {
  std::string file;
  bool guarded;        // written over only when BOXSMITH wrote it
  std::string drawing;  // a header's drawing; empty for the program
  std::function<void(SourceWriter&)> write;
  // The braces that fill a Written leave this out, so it is worked out from drawing; it must stay
  // declared after drawing, which is set first.
  bool header = !drawing.empty();
};

}  // namespace

int WriteCppApplication(const Options& options, Platform& platform, ApplicationModel& model,
                        const std::string& regenerate, bool reportAll) {
  const std::string& name = options.ordinary[0];
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  std::vector<std::unique_ptr<CppDialog>> dialogs;
  if (const int status = ReadDialogs(model, name, platform, reportAll, dialogs);
      status != kExitOk) {
    return status;
  }
  // Kept in the order of dialogs, since the dialog number of a JoinError is used as an index into
  // that vector.
  std::vector<JoinedDialog> joined;
  for (const auto& dialog : dialogs) {
    joined.push_back({dialog->file, &dialog->model});
  }
  if (const std::vector<JoinError> errors = JoinCommands(model, joined); !errors.empty()) {
    SourceWriter err(
        [&platform](std::string_view block) { return platform.WriteErrorText(block); }, "\n");
    for (const JoinError& error : errors) {
      const CppDialog& dialog = *dialogs[static_cast<std::size_t>(error.dialog)];
      WriteError(err, error.error, dialog.path, dialog.model.design.sourceLines);
    }
    return err.Finish() ? kExitCannotOpen : kWriteError;
  }
  // Done once the join has succeeded and before a closure writes a header, so that the headers
  // show the application's spelling.
  for (const auto& dialog : dialogs) {
    SpellAsTheApplication(model, dialog->model);
  }
  const std::string stem = WithExtension(name, "");
  ModelOptions naming;
  naming.designBaseName = stem.substr(BaseStart(stem));
  AppCppNames names;
  names.design = name;
  // This command does not depend on the mode, so a run with -P gives the same one here as a run
  // with --unit; programRegenerate takes this run's own.
  names.regenerate = "boxsmith " + name + " --app --lang=cpp --unit";
  names.programRegenerate = regenerate;
  names.identifier = DialogNameFor(naming);
  std::string expanded = name;
  const std::string headerFile = platform.ChangeExtension(expanded, ".hpp");
  names.header = stem + ".hpp";
  for (const auto& dialog : dialogs) {
    // A dialog drawn in shop.dlg and an application in shop.txt would both take shop.hpp.
    if (dialog->headerFile == headerFile) {
      return Failed(platform,
                    dialog->path + " would have the application's header " + headerFile +
                        ": give one of the files another name",
                    kExitCannotOpen);
    }
    // The include keeps the directory the legend gives, so it is found from the application's
    // header; headerFile is instead the place written to.
    names.dialogs.push_back(
        {dialog->file, WithExtension(dialog->file, ".hpp"), &dialog->model});
  }

  std::vector<Written> written;
  for (const auto& dialog : dialogs) {
    // dialog refers to the element in the vector, not to a variable of the loop, so the captured
    // reference stays good as long as dialogs is not changed.
    written.push_back({dialog->headerFile, true, dialog->path, [&dialog](SourceWriter& out) {
                         WriteCpp(RunMode::Fragment, dialog->model, out);
                       }});
  }
  written.push_back({headerFile, true, name,
                     [&](SourceWriter& out) { WriteAppHeader(out, model, names); }});
  const bool writesProgram = options.mode == RunMode::TestApp;
  const bool toStandardOutput = writesProgram && options.output == kStandardOutput;
  if (writesProgram && !toStandardOutput) {
    // Just the default name is guarded: a file the user named with --output is written over
    // without asking who wrote it.
    written.push_back({options.output ? *options.output : std::string(kAppCppProgramFile),
                       !options.output, "", [&](SourceWriter& out) { WriteAppCppProgram(out, model, names); }});
  }

  // Nothing is written before every file is known to be free to write:
  // none is the drawing of the application or of a dialog, and none under
  // a name BOXSMITH chose holds what a user wrote.
  {
    const std::unique_ptr<InputFile> drawing = platform.OpenInput(name);
    for (const Written& file : written) {
      if (drawing && platform.IsSameFile(*drawing, file.file)) {
        return Failed(platform, file.file + " is the design file: writing it would lose the drawing",
                      kExitCannotOpen);
      }
    }
  }
  for (const Written& file : written) {
    if (file.guarded && !MayWriteOver(platform, file.file)) {
      // A header's name is its drawing's; the program's can be chosen.
      return Failed(platform,
                    file.header ? file.file +
                                      " is not a file that boxsmith wrote, so it is left as it "
                                      "is: remove it, or give " +
                                      file.drawing + " another name"
                                : NotWrittenByUs(file.file),
                    kExitCannotOpen);
    }
  }
  for (const Written& file : written) {
    // A failure part way leaves the files already closed as written; nothing here takes them back.
    const std::unique_ptr<OutputFile> output = platform.OpenReplacement(file.file);
    if (!output) {
      return Failed(platform, "cannot write " + file.file + reason(), kExitCannotOpen);
    }
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     kCppLineEnd);
    file.write(out);
    // Finish must come before Close, as text may still wait in out; if it fails, Close is not
    // called.
    if (!out.Finish() || !output->Close()) {
      return Failed(platform, "cannot write " + file.file + reason(), kWriteError);
    }
  }
  if (toStandardOutput) {
    const std::unique_ptr<OutputFile> output = platform.OpenStandardOutput();
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     kCppLineEnd);
    WriteAppCppProgram(out, model, names);
    if (!out.Finish() || !output->Close()) {
      return Failed(platform, "cannot write standard output" + reason(), kWriteError);
    }
  }
  // The files stand either way: with warnings as errors, what the application's diagnostics change
  // is the status.
  return options.warn.error && !model.diagnostics.empty() ? kExitFindings : kExitOk;
}

}  // namespace boxsmith
