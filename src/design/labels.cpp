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

namespace {

bool AttachLabelOnLeft(const DesignGrid& grid, int column, int y, int firstLabelMark,
                       ControlRecord& record) {
  // Only a LabelMark can end a label on the left: without one, the walk
  // below would cross the line for nothing, once for every control on it.
  if (firstLabelMark == 0 || firstLabelMark >= column) {
    return false;
  }
  int p = column;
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
  if (y == 1) {
    return;
  }
  const int r = y - 1;
  if (column > grid.Length(r) || !IsCapital(grid.At(column, r))) {
    return;
  }
  int p = column;
  while (p <= grid.Length(r) && grid.At(p, r) != LabelMark) {
    ++p;
  }
  if (p > grid.Length(r)) {
    return;
  }
  record.text = Columns(grid.Line(r), column, p);
  record.labelAx = column;
  record.labelAy = r;
  record.labelBx = p + 2;
  record.labelBy = r + 1;
}

}  // namespace

void NoteSharedLabels(const ControlTable& table, DiagnosticList& notes) {
  // One bit for each cell of the drawing where a label begins.
  constexpr std::size_t kRow = kMaxLineLength + 1;
  std::bitset<(kMaxDesignLines + 1) * kRow> taken;
  for (const ControlRecord& record : table) {
    if (!record.HasLabel()) {
      continue;
    }
    const std::size_t cell =
        static_cast<std::size_t>(record.labelAy) * kRow + static_cast<std::size_t>(record.labelAx);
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

void AttachLabel(const DesignGrid& grid, int column, int line, int firstLabelMark,
                 ControlRecord& record) {
  if (!AttachLabelOnLeft(grid, column, line, firstLabelMark, record)) {
    AttachLabelAbove(grid, column, line, record);
  }
}

void AttachLabel(const DesignGrid& grid, int column, int line, ControlRecord& record) {
  AttachLabel(grid, column, line, FirstLabelMark(grid, line), record);
}

}  // namespace boxsmith
