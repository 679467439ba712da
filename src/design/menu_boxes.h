// The pull-down menus of the application drawing: boxes of "+", "-" and
// "|" below the bar, each titled in its top edge, and the items and
// separators inside them.
#pragma once

#include <string>
#include <vector>

#include "design/app_drawing.h"

namespace boxsmith {

// The boxes whose top edges stand on lines firstLine to lastLine (1-based
// lines of the file). A box with no title is an error at its top left
// corner, and kept with an empty title; one not closed is an error where
// it breaks, and kept as far as it goes, not closed.
std::vector<MenuBox> FindMenuBoxes(const std::vector<std::string>& lines, int firstLine,
                                   int lastLine, DiagnosticList& notes);

// Reads the line inside a box's sides, standing at column, as one of its
// rows; false for a blank line, which is no row. An unknown key text is an
// error at its column.
bool ReadMenuRow(std::string_view inside, int line, int column, MenuRow& row,
                 DiagnosticList& notes);

// Warns of each text on lines firstLine to lastLine that no box holds.
void NoteTextOutsideMenus(const std::vector<std::string>& lines, int firstLine, int lastLine,
                          const std::vector<MenuBox>& boxes, DiagnosticList& notes);

}  // namespace boxsmith
