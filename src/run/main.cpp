#include <string>
#include <vector>

#include "run/run.h"

namespace {

// A process is one run. What the run holds is never freed: the system takes
// the memory back as the process ends, where freeing a crowded design's
// model piece by piece would cost time. Held from a static, so that a leak
// checker finds it still in use.
boxsmith::RunState& ProcessRunState() {
  static boxsmith::RunState& state = *new boxsmith::RunState;
  return state;
}

}  // namespace

#ifdef _WIN32
#include "run/windows_platform.h"

// The wide entry point: names outside the ANSI code page arrive intact.
int wmain(int argc, wchar_t** argv) {
  const std::vector<std::string> parameters = boxsmith::ParametersFromWide(argc, argv);
  boxsmith::WindowsPlatform platform;
  return boxsmith::Run(parameters, platform, ProcessRunState());
}

#else
#include "run/posix_platform.h"

int main(int argc, char** argv) {
  std::vector<std::string> parameters(argv + 1, argv + argc);
  boxsmith::PosixPlatform platform;
  return boxsmith::Run(parameters, platform, ProcessRunState());
}
#endif
