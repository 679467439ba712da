// The rectangle a control is written with, decided here once for every
// output, and the warnings about the drawings it has to mend.
#pragma once

#include <algorithm>

#include "design/control_table.h"
#include "design/design.h"
#include "design/diagnostics.h"
#include "design/rect.h"

namespace boxsmith {

// An input line narrower than this leaves Free Vision no room to scroll its
// text, and it loops for ever on the first key the line is given.
inline constexpr int kMinInputLineWidth = 3;

// A cluster that gives its user nothing to choose; the C++ program keeps
// the focus off it, since tvision loops for ever on an arrow key there.
inline bool IsEmptyCluster(const ControlRecord& record) {
  return (record.kind == ControlKind::RadioButtons || record.kind == ControlKind::CheckBoxes) &&
         record.itemCount == 0;
}

// The control's rectangle in every program: the one drawn, except that an
// input line is at least kMinInputLineWidth columns wide and a cluster
// without items one line high (Free Vision divides by its height). Places
// stay below 256: an input line starts at column 80 at most.
inline Rect WrittenBounds(const ControlRecord& record) {
  Rect bounds{record.ax, record.ay, record.bx, record.by};
  if (record.kind == ControlKind::InputLine) {
    bounds.bx = std::max<int>(record.bx, record.ax + kMinInputLineWidth);
  } else if (IsEmptyCluster(record)) {
    bounds.by = std::max<int>(record.by, record.ay + 1);
  }
  return bounds;
}

// A control's label, as drawn.
inline Rect LabelBounds(const ControlRecord& record) {
  return {record.labelAx, record.labelAy, record.labelBx, record.labelBy};
}

// An input line's history button: the three cells from the column after
// the line as drawn (its "v"), on the line's row.
inline Rect HistoryButtonBounds(const ControlRecord& record) {
  return {record.bx, record.ay, record.bx + 3, record.ay + 1};
}

// A list box's or a memo's scroll bar: the box's right column.
inline Rect ScrollBarBounds(const ControlRecord& record) {
  return {record.bx - 1, record.ay, record.bx, record.by};
}

// A list box or a memo without its scroll bar.
inline Rect BoxBounds(const ControlRecord& record) {
  return {record.ax, record.ay, record.bx - 1, record.by};
}

// Reports each written rectangle, a label's too, that shares a cell with
// an earlier one (overlap): with the earliest, at their first shared cell
// that the drawing has. A control and its own label, a label two controls
// share and two parts read from one character (read-twice) are left out.
void NoteOverlaps(const DesignGrid& drawing, const ControlTable& table, DiagnosticList& notes);

// Reports each control whose drawing WrittenBounds mends, an input line too
// narrow to type in and a cluster without items, and the frame that its
// mended rectangle reaches.
void NoteMendedBounds(const Design& design, DiagnosticList& notes);

}  // namespace boxsmith
