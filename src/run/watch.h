// --watch: a run, then another each time the design changes, until Ctrl-C.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

struct WatchTimes {
  // How often the design's stamp is looked at, with or without news from
  // the system: a safety net for changes the notification cannot see (a
  // link's target elsewhere, a directory made again).
  std::chrono::milliseconds poll{500};
  // How long the stamp must hold still before a run: an editor that writes
  // in steps, or removes the design and writes a new one, is done by then.
  std::chrono::milliseconds settle{60};
};

// parameters without those that say --watch, as options found them: the
// command line of each run.
std::vector<std::string> WithoutWatch(std::span<const std::string> parameters,
                                      const Options& options);

// parameters is the whole command line, options what it says. Runs the
// command line without --watch again and again, each run reporting every
// warning, and after each a line on standard error that says what
// happened. Returns 0 when Ctrl-C ends it.
int Watch(std::span<const std::string> parameters, const Options& options, Platform& platform,
          WatchTimes times = {});

}  // namespace boxsmith
