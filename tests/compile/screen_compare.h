// A program's screen against a preview of it: where the two first differ,
// line by line or cell by cell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compile/terminal.h"

namespace boxsmith::testing {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// Where the program's plain screen first differs from the preview's; empty
// when they agree.
std::string FirstLineDifference(const std::string& program, const std::string& preview);

// Where the program's cells first differ from the preview's, row by row, on
// a screen's rows and columns; empty when they agree.
std::string FirstCellDifference(const TerminalRows& program, const TerminalRows& preview);

// The terminal's screen in colour once it is the preview's cells and still
// is a moment later; or, when it never comes to be, once it has stood still
// for a second and may stop holds for it, or after 15 seconds.
std::string ScreenOnceItIs(Terminal& terminal, const TerminalRows& preview,
                           const std::function<bool(const std::string&)>& mayStop);

}  // namespace boxsmith::testing
