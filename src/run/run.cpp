#include "run/run.h"

#include <cstdio>
#include <utility>

#include "emit/cpp/cpp_output.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"
#include "emit/preview/preview.h"
#include "run/banner.h"
#include "run/options.h"
#include "run/pipeline.h"
#include "run/run_memory.h"
#include "run/run_state.h"
#include "run/version.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

constexpr std::string_view kConsole = "standard output";

// Reports an I/O error on the console and gives its exit status.
int RuntimeError(Platform& platform, int error, std::string_view location) {
  platform.WriteConsoleLine(RuntimeErrorLine(error, location));
  platform.FlushConsole();
  return error;
}

// Writes the one console line of a failed run and gives its status.
int ConsoleMessage(Platform& platform, const std::string& line, int status) {
  if (!platform.WriteConsoleLine(line) || !platform.FlushConsole()) {
    return RuntimeError(platform, kWriteError, kConsole);
  }
  return status;
}

// Writes lines to standard output and gives the status of a good run.
int ConsoleLines(Platform& platform, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    if (!platform.WriteConsoleLine(line)) {
      return RuntimeError(platform, kWriteError, kConsole);
    }
  }
  return platform.FlushConsole() ? kExitOk : RuntimeError(platform, kWriteError, kConsole);
}

// Writes lines to standard output and pushes them out; false on a failure.
bool WriteLines(Platform& platform, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!platform.WriteConsoleLine(line)) {
      return false;
    }
  }
  return platform.FlushConsole();
}

int ShowBanner(Platform& platform) {
  if (!platform.ClearScreen()) {
    return RuntimeError(platform, kWriteError, kConsole);
  }
  return ConsoleLines(platform, BannerLines());
}

int UsageError(Platform& platform, const std::string& error) {
  platform.WriteErrorLine("boxsmith: " + error);
  platform.WriteErrorLine(kUsageLine);
  return kExitUsage;
}

// The design's base name as this system expands it: "login" for login.txt.
std::string BaseName(std::string stem) {
  const std::size_t separator = stem.find_last_of("/\\:");
  return separator == std::string::npos ? stem : stem.substr(separator + 1);
}

// A parameter as a shell reads it back: in single quotes when it holds
// anything but the characters of plain names, options and paths. A
// backslash counts as plain, so that a Windows path reads as typed.
std::string ShellWord(const std::string& parameter) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-+=.,/:@%\\";
  if (!parameter.empty() && parameter.find_first_not_of(kPlain) == std::string::npos) {
    return parameter;
  }
  std::string quoted = "'";
  for (char c : parameter) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// The command line that writes the same output again.
std::string RegenerateCommand(std::span<const std::string> parameters) {
  std::string command = "boxsmith";
  for (const std::string& parameter : parameters) {
    command += ' ';
    command += ShellWord(parameter);
  }
  return command;
}

void SetFileNames(const Options& options, Platform& platform, RunState& state,
                  ModelOptions& names) {
  state.inputName = options.ordinary[0];
  state.mode = ParseOptions(options.ordinary);
  std::string expanded = state.inputName;
  const std::string stem = platform.ChangeExtension(expanded, "");
  names.designBaseName = BaseName(stem);
  const bool cpp = options.language == Language::Cpp;
  state.outputName = platform.ChangeExtension(state.inputName, cpp ? ".hpp" : ".BXS");
  if (options.unit && !cpp) {
    const std::string directory = stem.substr(0, stem.size() - names.designBaseName.size());
    state.outputName = directory + LowerCase(DialogNameFor(names)) + ".pas";
  }
  if (state.mode == RunMode::TestApp) {
    state.outputName = cpp ? "testdial.cpp" : "TESTDIAL.PAS";
  } else if (state.mode == RunMode::ResourceBuilder) {
    state.outputName = cpp ? "genres.cpp" : "GENRES.PAS";
  }
}

// Long texts for the console and standard error go out a block at a time:
// a design can give thousands of diagnostics.
OutputSink ConsoleText(Platform& platform) {
  return [&platform](std::string_view block) { return platform.WriteConsoleText(block); };
}

bool ShowDiagnostics(Platform& platform, const DialogModel& model, const std::string& fileName,
                     bool (*keep)(const Diagnostic&)) {
  const DiagnosticList& diagnostics = model.diagnostics();
  if (diagnostics.empty()) {
    return true;
  }
  SourceWriter text([&platform](std::string_view block) { return platform.WriteErrorText(block); },
                    "\n");
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    const Diagnostic diagnostic = diagnostics.At(i);
    if (keep == nullptr || keep(diagnostic)) {
      WriteDiagnostic(text, diagnostic, fileName, model.design.sourceLines);
    }
  }
  return text.Finish();
}

}  // namespace

std::string RuntimeErrorLine(int error, std::string_view location) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", error);
  return "Runtime error " + std::string(number) + " at " + std::string(location) + ".";
}

int Run(std::span<const std::string> parameters, Platform& platform) {
  RunState state;
  return Run(parameters, platform, state);
}

int Run(std::span<const std::string> parameters, Platform& platform, RunState& state) {
  if (parameters.empty()) {
    return ShowBanner(platform);
  }
  const ParsedCommandLine parsed = ParseCommandLine(parameters);
  if (!parsed.error.empty()) {
    return UsageError(platform, parsed.error);
  }
  const Options& options = parsed.options;
  if (options.help) {
    return ConsoleLines(platform, HelpLines());
  }
  if (options.version) {
    const std::string line = "boxsmith " + std::string(kVersion);
    const std::string_view lines[] = {line};
    return ConsoleLines(platform, lines);
  }

  ModelOptions modelOptions;
  if (options.title) {
    modelOptions.title = *options.title;
  }
  if (options.name) {
    modelOptions.procedureName = *options.name;
    modelOptions.dialogName = *options.name;
  }
  modelOptions.extended = options.extended;
  modelOptions.historyBase = options.historyBase;
  const bool cpp = options.language == Language::Cpp;
  if (cpp) {
    modelOptions.titleLimit = std::string::npos;
  }
  SetFileNames(options, platform, state, modelOptions);
  modelOptions.designFile = options.ordinary[0];
  modelOptions.regenerate = RegenerateCommand(parameters);
  const bool writesFile = !options.check && !options.explain && !options.preview;
  modelOptions.gatherDiagnostics =
      options.check || options.warnings || options.explain || options.preview;

  state.inputText = platform.OpenInput(state.inputName);
  if (!state.inputText) {
    return ConsoleMessage(platform, "Couldn't open " + state.inputName, kExitCannotOpen);
  }
  if (writesFile) {
    // Creating the output would empty the design before it is read.
    if (platform.IsSameFile(*state.inputText, state.outputName)) {
      return ConsoleMessage(platform,
                            "Couldn't open " + state.outputName + " (it is the design file)",
                            kExitCannotOpen);
    }
    state.outputText = platform.OpenOutput(state.outputName);
    if (!state.outputText) {
      return ConsoleMessage(platform, "Couldn't open " + state.outputName, kExitCannotOpen);
    }
  }

  std::optional<Design> design = ReadDesignFor(*state.inputText, modelOptions);
  if (!design) {
    return RuntimeError(platform, kReadError, state.inputName);
  }
  if (const std::size_t bytes = MemoryToPrepare(*design); bytes > 0) {
    platform.PrepareMemory(bytes);
  }
  const DialogModel& model = state.model.emplace(BuildModel(std::move(*design), modelOptions));
  if (!state.inputText->Close()) {
    return RuntimeError(platform, kReadError, state.inputName);
  }
  bool stored = true;
  if (writesFile) {
    // The output goes to its file a block at a time, as it is written.
    SourceWriter out([&state](std::string_view bytes) { return state.outputText->Write(bytes); },
                     cpp ? kCppLineEnd : std::string_view("\r\n"));
    if (cpp) {
      WriteCpp(state.mode, model, out);
    } else if (options.unit) {
      WritePascalUnit(model, out);
    } else {
      WritePascal(state.mode, model, out);
    }
    stored = out.Finish();
  }
  if (options.explain) {
    SourceWriter text(ConsoleText(platform), "\n");
    WriteExplanation(text, model, modelOptions.designFile);
    if (!text.Finish() || !platform.FlushConsole()) {
      return RuntimeError(platform, kWriteError, kConsole);
    }
  }
  if (options.preview) {
    const bool colors = options.color == ColorChoice::Always ||
                        (options.color == ColorChoice::Auto && platform.IsConsoleTerminal());
    if (!WriteLines(platform, preview::PreviewLines(model, colors ? preview::Colors::Terminal
                                                                  : preview::Colors::Plain))) {
      return RuntimeError(platform, kWriteError, kConsole);
    }
  }
  // An explanation ends with the diagnostics itself.
  if (!options.explain) {
    if (options.check || options.warnings) {
      ShowDiagnostics(platform, model, modelOptions.designFile, nullptr);
    } else if (options.preview) {
      // The one warning about what a preview shows: the dialog cut at the
      // desktop's edges.
      ShowDiagnostics(platform, model, modelOptions.designFile,
                      [](const Diagnostic& d) { return d.warning == Warning::OffDesktop; });
    }
  }
  if (writesFile && (!stored || !state.outputText->Close())) {
    return RuntimeError(platform, kWriteError, state.outputName);
  }
  if (options.check && !model.diagnostics().empty()) {
    return kExitFindings;
  }
  return kExitOk;
}

}  // namespace boxsmith
