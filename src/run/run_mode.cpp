/*
 * Scans the parameters once, left to right, falling back to Fragment when none selects.
 */
#include "run/run_mode.h"

namespace boxsmith {

RunMode ParseOptions(std::span<const std::string> parameters) {
  RunMode mode = RunMode::Fragment;
  for (const std::string& parameter : parameters) {
    if (parameter.size() < 2 || parameter[0] != '-') {
      continue;
    }
    // Later characters are ignored: "-print" selects TestApp, while "--print" yields "-" here and
    // changes nothing.
    const char option = parameter[1];
    if (option == 'P' || option == 'p') {
      mode = RunMode::TestApp;
    } else if (option == 'R' || option == 'r') {
      mode = RunMode::ResourceBuilder;
    }
  }
  return mode;
}

}  // namespace boxsmith
