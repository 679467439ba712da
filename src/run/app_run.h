// A run with --app: the application drawing read, linked and checked, then
// reported as --check or --explain asks.
#pragma once

#include <string>

#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

// Runs options (which hold --app and --check or --explain) on platform;
// reported is the design's name as diagnostics give it. Returns the exit
// status.
int RunApplication(const Options& options, Platform& platform, const std::string& reported);

}  // namespace boxsmith
