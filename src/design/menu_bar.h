// Line 1 of the application drawing: the menu bar's titles, and the
// marked-text helpers the menus and the status line share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/app_drawing.h"

namespace boxsmith {

// The titles of the bar: the pieces of the line between runs of two or
// more blanks.
std::vector<BarTitle> ReadMenuBar(std::string_view line);

// text without the "~" that mark its hotkey or its highlighted part.
std::string Unmarked(std::string_view text);

// The letter between the first pair of "~" ("~O~pen" gives 'O'), or 0 when
// there is no such letter.
char MarkedLetter(std::string_view text);

}  // namespace boxsmith
