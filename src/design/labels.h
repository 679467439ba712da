// Finding the label of an input line or a cluster: to its left on its own
// line, or on the line above starting right over its first column.
#pragma once

#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"
#include "design/markers.h"

namespace boxsmith {

// Can a label begin at this column? At a line's start, or after two
// LabelSeparators (one when it stands in column 1).
bool IsLabelStart(const DesignGrid& grid, int column, int line);

// The column of the line's first LabelMark, 0 when it has none.
int FirstLabelMark(const DesignGrid& grid, int line);

// The two places where the label of the control whose opening marker stands
// at (column, line) can be; each fills record's text and label rectangle
// when it finds one there. On the left, ending at a LabelMark before the
// control's column (true when found):
bool AttachLabelOnLeft(const DesignGrid& grid, int column, int line, ControlRecord& record);
// On the line above, for a control right below a capital letter, which
// begins it:
void AttachLabelAbove(const DesignGrid& grid, int column, int line, ControlRecord& record);

// Fills record's text and label rectangle when a label is found for the
// control whose opening marker stands at (column, line); else changes nothing.
void AttachLabel(const DesignGrid& grid, int column, int line, ControlRecord& record);

// The same, for a caller that asks for every control on the line and has
// found its FirstLabelMark once. Most controls have no LabelMark before them
// and no capital letter above them, which is told here without a call.
inline void AttachLabel(const DesignGrid& grid, int column, int line, int firstLabelMark,
                        ControlRecord& record) {
  const bool markOnLeft = firstLabelMark != 0 && firstLabelMark < column;
  if (markOnLeft && AttachLabelOnLeft(grid, column, line, record)) {
    return;
  }
  const int above = line - 1;
  if (above >= 1 && column <= grid.Length(above) && IsCapital(grid.At(column, above))) {
    AttachLabelAbove(grid, column, line, record);
  }
}

// Reports each label that a second control took as well: a label on the
// left of one control can stand right above another.
void NoteSharedLabels(const ControlTable& table, DiagnosticList& notes);

}  // namespace boxsmith
