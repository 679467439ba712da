#include "model/control_bounds.h"

#include <string>

namespace boxsmith {

void NoteMendedBounds(const ControlTable& table, DiagnosticList& notes) {
  for (const ControlRecord& record : table) {
    if (record.kind == ControlKind::InputLine) [[likely]] {
      const int width = record.bx - record.ax;
      if (width < kMinInputLineWidth) {
        notes.Report(Warning::NarrowInput, record.ay, record.ax, std::to_string(width),
                     std::to_string(kMinInputLineWidth));
      }
    } else if (IsEmptyCluster(record)) {
      notes.Report(Warning::EmptyCluster, record.ay, record.ax,
                   record.kind == ControlKind::RadioButtons ? "radio-button" : "check-box");
    }
  }
}

}  // namespace boxsmith
