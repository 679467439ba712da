#include "model/control_bounds.h"

#include <string>

namespace boxsmith {

void NoteMendedBounds(const Design& design, DiagnosticList& notes) {
  // The frame runs along x = width + 2, as NoteFrameReach has it. A mended
  // rectangle can reach it where the drawn one did not, which that pass
  // cannot see.
  const int rightFrame = design.grid.Width() + 2;
  for (const ControlRecord& record : design.table) {
    std::string_view kind;
    if (record.kind == ControlKind::InputLine) {
      const int width = record.bx - record.ax;
      if (width >= kMinInputLineWidth) {
        continue;
      }
      notes.Report(Warning::NarrowInput, record.ay, record.ax, std::to_string(width),
                   std::to_string(kMinInputLineWidth));
      kind = "input line";
    } else if (IsEmptyCluster(record)) {
      const bool radio = record.kind == ControlKind::RadioButtons;
      notes.Report(Warning::EmptyCluster, record.ay, record.ax, radio ? "radio-button" : "check-box");
      kind = radio ? "radio-button cluster" : "check-box cluster";
    } else {
      continue;
    }
    // A drawn cluster without items covers no cell, so NoteFrameReach never
    // reports one.
    const bool reachedAsDrawn = record.bx > rightFrame && record.by > record.ay;
    if (WrittenBounds(record).bx > rightFrame && !reachedAsDrawn) {
      notes.Report(Warning::OnFrame, record.ay, record.ax, kind, "right");
    }
  }
}

}  // namespace boxsmith
