// A run with --app: the application drawing read, linked and checked, then
// reported as --check or --explain asks, or written as a whole program (-P).
#pragma once

#include <string>

#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

// Runs options (which hold --app and --check, --explain or -P) on
// platform; reported is the design's name as diagnostics give it, and
// regenerate the command line that writes the program again. Returns the
// exit status.
int RunApplication(const Options& options, Platform& platform, const std::string& reported,
                   const std::string& regenerate);

}  // namespace boxsmith
