#include "run/watch.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "run/run.h"

namespace boxsmith {

namespace {

// A stamp that changes while it is looked at this many times in a row is
// taken as it is: a file written without pause still gets its runs.
constexpr int kMostSettleRounds = 20;

std::string Count(std::size_t n, std::string_view one) {
  if (n == 0) {
    return "no " + std::string(one) + "s";
  }
  return std::to_string(n) + " " + std::string(one) + (n == 1 ? "" : "s");
}

struct RunOutcome {
  int status = 0;
  RunReport report;
  bool designExists = true;  // looked at when the design was not read
};

// What happened, in the manner of other watching tools: the time, the
// design, the run's result, what happens next.
std::string StatusLine(const std::string& time, const std::string& design, const Options& options,
                       const RunOutcome& outcome, bool notified) {
  std::string line = "[" + time + "] " + design + ": ";
  // Found warnings are news, not a failure, when --check or --warn=error
  // turns them into status 1.
  const bool findings = (options.check || options.warn.error) && outcome.status == kExitFindings;
  if (!outcome.designExists && !outcome.report.designRead) {
    line += "missing";
  } else if (!outcome.report.designRead || (outcome.status != kExitOk && !findings)) {
    line += "failed with status " + std::to_string(outcome.status);
  } else {
    if (options.check) {
      line += "checked";
    } else if (options.explain) {
      line += "explained";
    } else if (options.preview) {
      line += outcome.report.output.empty() ? "shown" : "wrote " + outcome.report.output;
    } else {
      line += "wrote " + outcome.report.output;
    }
    line += ", " + Count(outcome.report.warnings, "warning");
  }
  line += notified ? ". Watching for changes" : ". Looking for changes twice a second";
  line += " (Ctrl-C ends).";
  return line;
}

// The run's status as a screen's bottom row: cut to the screen's 80
// columns, and in the status line's colours when the screen has colours.
std::string ScreenStatusLine(const std::string& status, const std::string& shownRow) {
  constexpr std::size_t kColumns = 80;
  std::string row = status.substr(0, kColumns);
  if (!shownRow.starts_with("\x1b[")) {
    return row;
  }
  row.resize(kColumns, ' ');
  return "\x1b[0;30;47m" + row + "\x1b[0m";
}

class Watcher {
 public:
  Watcher(std::span<const std::string> parameters, const Options& options, Platform& platform,
          WatchTimes times)
      : once_(WithoutWatch(parameters, options)),
        options_(options),
        design_(options.ordinary[0]),
        platform_(platform),
        times_(times) {}

  int Loop() {
    watch_ = platform_.WatchFile(design_);
    if (!watch_) {
      platform_.WriteErrorLine("boxsmith: --watch: this system cannot watch a file");
      return kExitCannotOpen;
    }
    FileStamp seen = platform_.StampOf(design_);
    for (;;) {
      RunOnce();
      std::optional<FileStamp> next = NextChange(seen);
      if (!next) {
        // The shell's prompt starts under the last screen.
        if (unended_) {
          platform_.WriteConsoleLine("");
          platform_.FlushConsole();
        }
        return kExitOk;
      }
      seen = *next;
    }
  }

 private:
  void RunOnce() {
    // A preview is drawn again over the last one; other texts follow each
    // other, as a compiler's messages do.
    const bool onScreen = options_.preview && !options_.output;
    if (onScreen) {
      // Cleared before the run's warnings come, which stand above the screen.
      platform_.ClearScreen();
      platform_.FlushConsole();
    }
    RunOutcome outcome;
    // The whole screen of a preview on a terminal keeps to the terminal's
    // 25 rows: the warnings come first, the preview after them, and the
    // run's status takes the place of the program's own status line.
    outcome.report.holdPreview = onScreen && !options_.crop &&
                                 options_.format != PreviewFormat::Svg &&
                                 platform_.IsConsoleTerminal();
    outcome.status = Run(once_, platform_, outcome.report);
    if (!outcome.report.designRead) {
      outcome.designExists = platform_.StampOf(design_).exists;
    }
    const std::string status =
        StatusLine(platform_.TimeOfDay(), design_, options_, outcome, watch_->Notified());
    std::vector<std::string>& preview = outcome.report.preview;
    if (preview.empty()) {
      platform_.FlushConsole();
      platform_.WriteErrorLine(status);
      return;
    }
    preview.back() = ScreenStatusLine(status, preview.back());
    for (std::size_t i = 0; i + 1 < preview.size(); ++i) {
      platform_.WriteConsoleLine(preview[i]);
    }
    platform_.WriteConsoleUnended(preview.back());
    platform_.FlushConsole();
    unended_ = true;
  }

  // The design's stamp once it has changed from seen and then held still;
  // empty when Ctrl-C came first.
  std::optional<FileStamp> NextChange(const FileStamp& seen) {
    FileStamp now;
    do {
      if (watch_->Wait(times_.poll) == WatchWake::Interrupted) {
        return std::nullopt;
      }
      now = platform_.StampOf(design_);
    } while (now == seen);
    for (int round = 0; round < kMostSettleRounds; ++round) {
      const WatchWake wake = watch_->Wait(times_.settle);
      if (wake == WatchWake::Interrupted) {
        return std::nullopt;
      }
      const FileStamp later = platform_.StampOf(design_);
      if (wake == WatchWake::TimedOut && later == now) {
        break;
      }
      now = later;
    }
    return now;
  }

  const std::vector<std::string> once_;
  const Options& options_;
  const std::string design_;
  Platform& platform_;
  const WatchTimes times_;
  std::unique_ptr<FileWatch> watch_;
  bool unended_ = false;  // the last screen's bottom row has no line end
};

}  // namespace

std::vector<std::string> WithoutWatch(std::span<const std::string> parameters,
                                      const Options& options) {
  std::vector<std::string> once;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (std::find(options.watchParameters.begin(), options.watchParameters.end(), i) ==
        options.watchParameters.end()) {
      once.push_back(parameters[i]);
    }
  }
  return once;
}

int Watch(std::span<const std::string> parameters, const Options& options, Platform& platform,
          WatchTimes times) {
  return Watcher(parameters, options, platform, times).Loop();
}

}  // namespace boxsmith
