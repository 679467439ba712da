#include <string>
#include <vector>

#include "run/run.h"

#ifdef _WIN32
#include "run/windows_platform.h"

// The wide entry point: names outside the ANSI code page arrive intact.
int wmain(int argc, wchar_t** argv) {
  const std::vector<std::string> parameters = boxsmith::ParametersFromWide(argc, argv);
  boxsmith::WindowsPlatform platform;
  return boxsmith::Run(parameters, platform);
}

#else
#include "run/posix_platform.h"

int main(int argc, char** argv) {
  std::vector<std::string> parameters(argv + 1, argv + argc);
  boxsmith::PosixPlatform platform;
  return boxsmith::Run(parameters, platform);
}
#endif
