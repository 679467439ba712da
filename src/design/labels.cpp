/*
 * Finds the label of a control by walking the drawing's cells, and writes its text and rectangle
 * into the control's record. The left side is tried first, the line above only when that fails. A
 * later pass over the filled table finds labels that several controls hold.
 */
#include "design/labels.h"

#include <bitset>
#include <string>

#include "design/markers.h"
#include "text/text_ops.h"

namespace boxsmith {

bool IsLabelStart(const DesignGrid& grid, int column, int line) {
  if (column == 1) {
    return true;
  }
  if (column == 2) {
    return IsLabelSeparator(grid.At(1, line));
  }
  return IsLabelSeparator(grid.At(column - 1, line)) && IsLabelSeparator(grid.At(column - 2, line));
}

bool AttachLabelOnLeft(const DesignGrid& grid, int column, int y, ControlRecord& record) {
  int p = column;
  // Two blanks before the control already count as a label start and end the search, and column 1
  // stops it at the latest. For "Name: <" with the control in column 7, m becomes 5 and p then 1.
  while (!IsLabelStart(grid, p, y) && grid.At(p, y) != LabelMark) {
    --p;
  }
  if (grid.At(p, y) != LabelMark) {
    return false;
  }
  const int m = p;
  while (!IsLabelStart(grid, p, y)) {
    --p;
  }
  record.labelAx = p;
  record.labelAy = y;
  record.labelBx = m + 2;
  record.labelBy = y + 1;
  record.text = Columns(grid.Line(y), p, m);
  return true;
}

void AttachLabelAbove(const DesignGrid& grid, int column, int y, ControlRecord& record) {
  const int r = y - 1;
  // Searches from the control's own column to the line's end, blanks included.
  const std::size_t mark = grid.Line(r).find(LabelMark, static_cast<std::size_t>(column - 1));
  if (mark == std::string::npos) {
    return;
  }
  const int p = static_cast<int>(mark) + 1;
  record.text = Columns(grid.Line(r), column, p);
  record.labelAx = column;
  record.labelAy = r;
  record.labelBx = p + 2;
  record.labelBy = r + 1;
}

void NoteSharedLabels(const ControlTable& table, DiagnosticList& notes) {
  // One bit for each cell of the drawing where a label begins.
  constexpr std::size_t kRow = kMaxLineLength + 1;
  std::bitset<(kMaxDesignLines + 1) * kRow> taken;
  for (const ControlRecord& record : table) {
    // The text first: most records of a crowded design have none.
    if (record.text.empty() || !record.HasLabel()) {
      continue;
    }
    const std::size_t cell =
        static_cast<std::size_t>(record.labelAy) * kRow + static_cast<std::size_t>(record.labelAx);
    // The first control with a label only sets its bit; each later one is reported.
    if (taken.test(cell)) {
      notes.Report(Warning::LabelTwice, record.labelAy, record.labelAx, record.text);
    }
    taken.set(cell);
  }
}

int FirstLabelMark(const DesignGrid& grid, int line) {
  const std::size_t found = grid.Line(line).find(LabelMark);
  return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

void AttachLabel(const DesignGrid& grid, int column, int line, ControlRecord& record) {
  LineLabels(grid, line).Attach(column, record);
}

}  // namespace boxsmith
