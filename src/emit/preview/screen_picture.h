// The screen as an SVG picture: each cell a box of the library's colours
// with its character in a monospace font, as a terminal that shows bright
// backgrounds (rather than blinking) would show it.
#pragma once

#include <string>
#include <vector>

#include "emit/preview/screen.h"

namespace boxsmith::preview {

// One picture of the cells in area, as lines of the SVG document: the
// head, a line for each row, the tail. Each run of cells on one background
// in a row is one rectangle, each run of one foreground one text, blanks
// included, so that every cell's character and both its colours can be read
// back.
std::vector<std::string> PictureLines(const Screen& screen, Rect area);

}  // namespace boxsmith::preview
