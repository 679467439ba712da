// A program's screen against a preview of it: where the two first differ,
// line by line or cell by cell.
#pragma once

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

}  // namespace boxsmith::testing
