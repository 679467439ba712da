// Everything one run holds, in one place. One process is one run.
#pragma once

#include <memory>
#include <string>

#include "design/design.h"
#include "run/platform.h"
#include "run/run_mode.h"

namespace boxsmith {

struct RunState {
  RunMode mode = RunMode::Fragment;
  std::string inputName;
  std::string outputName;
  std::unique_ptr<InputFile> inputText;
  std::unique_ptr<OutputFile> outputText;
  Design design;
};

}  // namespace boxsmith
