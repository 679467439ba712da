#include "run/run_memory.h"

#include <algorithm>

#include "design/markers.h"
#include "emit/preview/dialog_views.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

namespace {

// The model's room for each control: a record, its decisions, its field.
constexpr std::size_t kModelPerControl =
    sizeof(ControlRecord) + sizeof(ControlDecisions) + sizeof(DataField);
// About as much source as the outputs write for a control (from 90 bytes
// in C++ to 176 in a test program).
constexpr std::size_t kSourcePerControl = 160;
// Making memory present costs a call, and each page made present that is
// then not used costs more than half a fault. Below some 400 controls the
// faults saved do not pay for that (measured on rows of 80 to 2000 input
// lines). The file's size cannot tell: 2000 bytes of text take a few pages,
// 2000 bytes of input lines some fifty.
constexpr std::size_t kFewestControls = 400;

}  // namespace

std::size_t MemoryToPrepare(const Design& design, bool preview) {
  // A control starts at an opening marker, and a crowded design is one
  // control after another. Text holds few markers however long it is.
  std::size_t markers = 0;
  for (int y = 1; y <= design.grid.lineCount(); ++y) {
    // Compared rather than looked up, so that a line is counted many
    // characters at a time.
    unsigned count = 0;
    for (const char c : design.grid.Line(y)) {
      count += (c == InputOpen) | (c == RadioOpen) | (c == CheckOpen) | (c == ButtonOpen);
    }
    markers += count;
  }
  if (markers < kFewestControls) {
    return 0;
  }
  if (preview) {
    return markers * (kModelPerControl + sizeof(preview::DialogView));
  }
  // The output goes out through one block, which it fills over and over.
  return markers * kModelPerControl + std::min(markers * kSourcePerControl, SourceWriter::kBlock);
}

}  // namespace boxsmith
