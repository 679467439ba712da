#include "run/app_run.h"

#include <algorithm>
#include <memory>

#include "design/app_drawing.h"
#include "emit/app_pascal/app_program.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
#include "emit/generated_mark.h"
#include "model/application_model.h"
#include "run/run.h"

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
    if (!options.output) {
      const FileStart start = platform.ReadFileStart(file, kGeneratedMarkReach);
      if (start.exists &&
          !(start.read && (start.bytes.empty() || CarriesGeneratedMark(start.bytes)))) {
        return Failed(platform,
                      file +
                          " is not a file that boxsmith wrote, so it is left as it is: name "
                          "another file with --output=FILE, or remove it",
                      kExitCannotOpen);
      }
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
  const bool writesProgram = options.mode == RunMode::TestApp;
  // Asked of the open drawing, before it is read.
  const bool isDesign = writesProgram && options.output != kStandardOutput &&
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
  } else if (!writesProgram || reportAll) {
    writeWarnings();
  }
  if (!err.Finish()) {
    return kWriteError;
  }
  if (writesProgram) {
    if (const int status = WriteProgram(options, platform, isDesign, model, {name, regenerate});
        status != kExitOk) {
      return status;
    }
    return options.warn.error && !model.diagnostics.empty() ? kExitFindings : kExitOk;
  }
  return reportAll && !model.diagnostics.empty() ? kExitFindings : kExitOk;
}

}  // namespace boxsmith
