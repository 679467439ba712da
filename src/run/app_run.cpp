#include "run/app_run.h"

#include <algorithm>
#include <memory>

#include "design/app_drawing.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/app_explanation.h"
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

}  // namespace

int RunApplication(const Options& options, Platform& platform, const std::string& reported) {
  const std::string& name = options.ordinary[0];
  const auto reason = [&platform] {
    const std::string text = platform.FailureReason();
    return text.empty() ? text : ": " + text;
  };
  const std::unique_ptr<InputFile> input = platform.OpenInput(name);
  if (!input) {
    return Failed(platform, name + reason(), kExitCannotOpen);
  }
  std::optional<AppDrawing> drawing = ReadAppDrawing(*input, true);
  if (!drawing || !input->Close()) {
    return Failed(platform, "cannot read " + name + reason(), kReadError);
  }
  ApplicationModel model = BuildApplicationModel(std::move(*drawing));
  CheckDialogFiles(model, name, platform);
  model.diagnostics.KeepIf([&](const Diagnostic& d) { return options.warn.Reports(d.warning); });
  model.diagnostics.SortByPlace();
  const bool reportAll = options.check || options.warn.error;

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
  } else {
    writeWarnings();
  }
  if (!err.Finish()) {
    return kWriteError;
  }
  return reportAll && !model.diagnostics.empty() ? kExitFindings : kExitOk;
}

}  // namespace boxsmith
