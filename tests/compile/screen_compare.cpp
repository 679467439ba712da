/*
 * Finds where a program's screen and its preview part, and polls a live terminal until the two
 * match. The comparisons stop at the first difference and describe it with positions counted from
 * 1. The polling compares parsed cells but returns the coloured text, which must be parsed again
 * before a cell comparison.
 */
#include "compile/screen_compare.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace boxsmith::testing {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    // A final line end adds no empty line: "a\n\nb\n" gives a, an empty line and b.
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::string FirstLineDifference(const std::string& program, const std::string& preview) {
  const std::vector<std::string> a = Lines(program);
  const std::vector<std::string> b = Lines(preview);
  for (std::size_t y = 0; y < std::max(a.size(), b.size()); ++y) {
    const std::string shown = y < a.size() ? a[y] : "(no line)";
    const std::string previewed = y < b.size() ? b[y] : "(no line)";
    if (shown != previewed) {
      return "line " + std::to_string(y + 1) + ": the program shows\n  \"" + shown +
             "\"\nthe preview\n  \"" + previewed + "\"";
    }
  }
  return {};
}

std::string FirstCellDifference(const TerminalRows& program, const TerminalRows& preview) {
  // Used where a side has no such cell; a cell missing on both sides counts as equal.
  const TerminalCell none{"(none)", -1, -1};
  for (std::size_t y = 0; y < kScreenRows; ++y) {
    for (std::size_t x = 0; x < kScreenColumns; ++x) {
      const TerminalCell& shown =
          y < program.size() && x < program[y].size() ? program[y][x] : none;
      const TerminalCell& previewed =
          y < preview.size() && x < preview[y].size() ? preview[y][x] : none;
      if (!(shown == previewed)) {
        return "line " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) +
               ": the program shows " + DescribeCell(shown) + ", the preview " +
               DescribeCell(previewed);
      }
    }
  }
  return {};
}

std::string ScreenOnceItIs(Terminal& terminal, const TerminalRows& preview,
                           const std::function<bool(const std::string&)>& mayStop) {
  using namespace std::chrono_literals;
  std::string screen;
  std::string previous;
  auto stillSince = std::chrono::steady_clock::now();
  const auto deadline = stillSince + 15s;
  for (;;) {
    std::this_thread::sleep_for(50ms);
    screen = terminal.Colored();
    const auto now = std::chrono::steady_clock::now();
    if (screen != previous) {
      stillSince = now;
      previous = screen;
    }
    if (ParseTerminalText(screen) == preview) {
      // The second capture is returned unchecked, so a screen that has moved on since the match
      // shows up in the caller's own comparison.
      std::this_thread::sleep_for(100ms);
      return terminal.Colored();
    }
    // Each change restarts stillSince, so mayStop is asked only about a screen unchanged for over
    // a second; the deadline ends the wait even while the screen keeps changing.
    if ((now - stillSince > 1s && mayStop(screen)) || now > deadline) {
      return screen;
    }
  }
}

}  // namespace boxsmith::testing
