#include <string>
#include <vector>

#include "run/posix_platform.h"
#include "run/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> parameters(argv + 1, argv + argc);
  boxsmith::PosixPlatform platform;
  return boxsmith::Run(parameters, platform);
}
