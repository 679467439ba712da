// Everything one run holds, in one place. One process is one run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/dialog_model.h"
#include "run/platform.h"
#include "run/run_mode.h"

namespace boxsmith {

struct RunState {
  RunMode mode = RunMode::Fragment;
  std::string inputName;
  std::string outputName;
  std::unique_ptr<InputFile> inputText;
  std::unique_ptr<OutputFile> outputText;
  std::optional<DialogModel> model;
  // Every warning on standard error, as --warnings gives: each run of --watch.
  bool reportAll = false;
};

}  // namespace boxsmith
