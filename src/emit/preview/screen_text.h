// The screen as lines of text for a terminal or a file.
#pragma once

#include <span>
#include <string>

#include "emit/preview/screen.h"

namespace boxsmith::preview {

// A row's cells (at most a screen's width) as UTF-8, without the trailing
// blanks.
std::string PlainLine(std::span<const Cell> row);

// A row's cells (at most a screen's width) with their colours as SGR escapes, in the codes the
// library sends: a bright foreground as bold, a bright background as blink.
// The line starts from reset colours and ends with them reset, so that the
// terminal's own colours show only in a cell that shows them.
std::string ColorLine(std::span<const Cell> row);

}  // namespace boxsmith::preview
