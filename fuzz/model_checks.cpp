#include "model_checks.h"

#include "check.h"

namespace boxsmith::fuzz {
namespace {

// A design is read to its 25th line and no further.
constexpr int kMostLines = 25;

bool InByteRange(int a, int b, int c, int d) {
  for (int v : {a, b, c, d}) {
    if (v < 0 || v > 255) {
      return false;
    }
  }
  return true;
}

}  // namespace

void CheckModel(const Design& design) {
  int cells = 0;
  for (int y = 1; y <= design.grid.lineCount(); ++y) {
    cells += design.grid.Length(y);
  }
  Check(design.grid.lineCount() <= kMostLines, "more than 25 lines kept");
  Check(design.table.controlCount() <= cells, "more records than grid cells");
  const Rect& f = design.frame;
  Check(InByteRange(f.ax, f.ay, f.bx, f.by), "dialog frame outside 0..255");
  for (const ControlRecord& r : design.table) {
    Check(InByteRange(r.ax, r.ay, r.bx, r.by), "record rectangle outside 0..255");
    if (r.HasLabel()) {
      Check(InByteRange(r.labelAx, r.labelAy, r.labelBx, r.labelBy),
            "label rectangle outside 0..255");
    }
  }
}

}  // namespace boxsmith::fuzz
