#include "design/static_text.h"

#include <algorithm>

#include "design/markers.h"
#include "design/scan_markers.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

void BlankRectangle(int ax, int ay, int bx, int by, DesignGrid& grid) {
  const int lastLine = std::min(by - 1, grid.lineCount());
  for (int y = std::max(ay, 1); y <= lastLine; ++y) {
    const int lastColumn = std::min(bx - 1, grid.Length(y));
    for (int x = std::max(ax, 1); x <= lastColumn; ++x) {
      grid.BlankCell(x, y);
    }
  }
}

}  // namespace

void BlankControlAreas(const ControlRecord& record, DesignGrid& grid) {
  BlankRectangle(record.ax, record.ay, record.bx, record.by, grid);
  if (record.HasLabel()) {
    BlankRectangle(record.labelAx, record.labelAy, record.labelBx, record.labelBy, grid);
  }
}

void AddStaticTexts(DesignGrid& grid, ControlTable& table) {
  const int n = table.controlCount();
  for (int i = 1; i <= n; ++i) {
    BlankControlAreas(table.Record(i), grid);
  }
  for (int j = 1; j <= grid.lineCount(); ++j) {
    // The last column never starts a text, though a text may run into it.
    for (int k = 1; k < grid.Length(j); ++k) {
      if (!IsCapital(grid.At(k, j))) {
        continue;
      }
      ControlRecord& record = table.Add();
      record.kind = ControlKind::StaticText;
      record.ax = k;
      record.ay = j;
      record.by = j + 1;
      while (!IsItemEnd(grid, k, j)) {
        ++k;
      }
      record.bx = k + 1;
      record.text = Columns(grid.Line(j), record.ax, k);
    }
  }
}

}  // namespace boxsmith
