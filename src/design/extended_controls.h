// The controls and values that only --extended reads: list boxes and memos
// drawn as boxes, the history list behind an input line, and the values a
// dialog opens with (the marks of the clusters, an input line's text).
#pragma once

#include <string>
#include <vector>

#include "design/control_table.h"
#include "design/design.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"

namespace boxsmith {

// A box as drawn: "+" corners, "-" edges for a list box, "=" for a memo.
// Right and bottom are exclusive, as for every record.
struct DrawnBox {
  ControlKind kind = ControlKind::ListBox;
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
  std::vector<int> splits;  // a list's "+" inside its top edge, by column
};

// Every well-formed box of the drawing, in reading order of its top-left
// corner. A top edge that starts a box but whose sides or bottom do not
// close it is reported (broken-box) when notes are given, and is no box.
std::vector<DrawnBox> FindBoxes(const DesignGrid& grid, DiagnosticList* notes);

// Blanks what the marker scan must not read: the boxes, whose items may
// hold any marker, and the marks that --extended reads as values, which the
// scan would report as ignored.
void BlankForScan(const std::vector<DrawnBox>& boxes, DesignGrid& grid);

// After the marker scan: puts a record for each box into the table in
// reading order among the others, with its label; reads the initial values
// from the drawing as drawn; gives input lines their history buttons and
// blanks the buttons' cells in grid, so that no static text is read there.
// Fills design.extras, one per record of the table.
void AddExtendedControls(const DesignGrid& drawing, const std::vector<DrawnBox>& boxes,
                         Design& design, DiagnosticList* notes);

// Without --extended: reports each place that --extended would read
// differently (extended-reading).
void NoteExtendedReadings(const DesignGrid& drawing, const ControlTable& table,
                          DiagnosticList& notes);

// The width of each column of a list of n columns that is width cells wide
// (its scroll bar left out), as the library's list viewer divides it.
int ListColumnWidth(int width, int columns);

}  // namespace boxsmith
