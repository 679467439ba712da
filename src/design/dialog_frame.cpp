#include "design/design.h"

#include <algorithm>
#include <string>

#include "design/control_kinds.h"

namespace boxsmith {

namespace {
constexpr int kDesktopWidth = 80;
constexpr int kDesktopHeight = 23;
}  // namespace

Rect ComputeDialogFrame(int lineCount, int width) {
  Rect frame;
  frame.ay = std::max(0, (kDesktopHeight - lineCount) / 2 - 1);
  frame.by = frame.ay + lineCount + 2;
  frame.ax = (kDesktopWidth - width) / 2;
  frame.bx = frame.ax + width + 3;
  return frame;
}

namespace {

// Reports a record that reaches the frame at x = rightFrame, the one at
// y = bottomFrame, or both. Out of the loop over the records, which most
// of them pass at once.
[[gnu::noinline]] void NoteOnFrame(const ControlRecord& record, int rightFrame, int bottomFrame,
                                   DiagnosticList& notes) {
  if (record.bx > rightFrame) {
    notes.Report(Warning::OnFrame, record.ay, record.ax, FactsOf(record.kind).name, "right");
  }
  if (record.by > bottomFrame) {
    notes.Report(Warning::OnFrame, record.ay, record.ax, FactsOf(record.kind).name, "bottom");
  }
}

}  // namespace

int FramedWidth(const Design& design) {
  int width = design.grid.Width();
  // A history button takes two columns past its "v", which may end a line.
  for (int i = 1; i <= static_cast<int>(design.extras.size()); ++i) {
    if (design.Extras(i).history) {
      width = std::max(width, design.table.Record(i).bx + 1);
    }
  }
  return width;
}

void NoteFrameReach(const Design& design, DiagnosticList& notes) {
  const int lineCount = design.grid.lineCount();
  const int width = FramedWidth(design);
  // The frame runs along x = 0 and y = 0, and along x = width + 2 (one blank
  // column after the drawing) and y = lineCount + 1.
  const int rightFrame = width + 2;
  const int bottomFrame = lineCount + 1;
  for (const ControlRecord& record : design.table) {
    // Most records reach neither, which two comparisons tell. A cluster
    // without items covers no cell.
    if ((record.bx > rightFrame || record.by > bottomFrame) && record.by > record.ay) {
      NoteOnFrame(record, rightFrame, bottomFrame, notes);
    }
  }

  if (lineCount + 2 > kDesktopHeight) {
    notes.Report(Warning::OffDesktop, kDesktopHeight - 1, 1, "higher",
                 std::to_string(lineCount + 2) + " lines high");
  }
  if (width + 3 > kDesktopWidth) {
    // The widest line; where a history button past every line's end makes
    // the width, the line of that button. The place stays on the line.
    int y = 1;
    while (y < lineCount && design.grid.Length(y) != width) {
      ++y;
    }
    for (int i = 1; design.grid.Length(y) != width && i <= static_cast<int>(design.extras.size());
         ++i) {
      if (design.Extras(i).history && design.table.Record(i).bx + 1 == width) {
        y = design.table.Record(i).ay;
      }
    }
    notes.Report(Warning::OffDesktop, y, std::min(kDesktopWidth - 2, design.grid.Length(y)),
                 "wider", std::to_string(width + 3) + " columns wide");
  }
}

}  // namespace boxsmith
