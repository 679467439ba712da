#include "run/run.h"

#include <cstdio>

#include "run/banner.h"
#include "run/pipeline.h"
#include "run/run_state.h"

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

int ShowBanner(Platform& platform) {
  if (!platform.ClearScreen()) {
    return RuntimeError(platform, kWriteError, kConsole);
  }
  for (std::string_view line : kBannerLines) {
    if (!platform.WriteConsoleLine(line)) {
      return RuntimeError(platform, kWriteError, kConsole);
    }
  }
  return platform.FlushConsole() ? kExitOk : RuntimeError(platform, kWriteError, kConsole);
}

void SetFileNames(std::span<const std::string> parameters, Platform& platform, RunState& state) {
  state.inputName = parameters[0];
  state.mode = ParseOptions(parameters);
  state.outputName = platform.ChangeExtension(state.inputName, ".BXS");
  if (state.mode == RunMode::TestApp) {
    state.outputName = "TESTDIAL.PAS";
  } else if (state.mode == RunMode::ResourceBuilder) {
    state.outputName = "GENRES.PAS";
  }
}

}  // namespace

std::string RuntimeErrorLine(int error, std::string_view location) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", error);
  return "Runtime error " + std::string(number) + " at " + std::string(location) + ".";
}

int Run(std::span<const std::string> parameters, Platform& platform) {
  if (parameters.empty()) {
    return ShowBanner(platform);
  }
  RunState state;
  SetFileNames(parameters, platform, state);

  state.inputText = platform.OpenInput(state.inputName);
  if (!state.inputText) {
    return ConsoleMessage(platform, "Couldn't open " + state.inputName, kExitCannotOpen);
  }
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

  SourceWriter out;
  if (!RunPipeline(state.mode, *state.inputText, state.design, out)) {
    return RuntimeError(platform, kReadError, state.inputName);
  }

  if (!state.inputText->Close()) {
    return RuntimeError(platform, kReadError, state.inputName);
  }
  if (!state.outputText->Write(out.Text()) || !state.outputText->Close()) {
    return RuntimeError(platform, kWriteError, state.outputName);
  }
  return kExitOk;
}

}  // namespace boxsmith
