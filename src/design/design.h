// The whole model that the analysis fills and the writers read: the grid,
// the dialog frame and the control table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/control_extras.h"
#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"
#include "design/legend.h"
#include "design/rect.h"

namespace boxsmith {

struct Design {
  DesignGrid grid;
  Rect frame;  // the dialog's rectangle on the desktop
  ControlTable table;
  // The design file's lines as they are (up to 160 characters each), the
  // line after the 25th included, for showing where a diagnostic points;
  // with a legend, its "%%" line and every line after it, whole.
  std::vector<std::string> sourceLines;
  DiagnosticList diagnostics;
  // With --extended, what each record holds beyond the table's fields, in
  // table order; empty without it.
  std::vector<ControlExtras> extras;
  // With --extended, the legend after a "%%" line; empty without one.
  Legend legend;

  // Record i's extras (1-based); the defaults for a record without any.
  const ControlExtras& Extras(int i) const {
    static const ControlExtras kNone;
    const auto at = static_cast<std::size_t>(i - 1);
    return at < extras.size() ? extras[at] : kNone;
  }
};

// The frame that centres a drawing of lineCount lines and width w on an
// 80 by 23 desktop; never above the desktop's top line.
Rect ComputeDialogFrame(int lineCount, int width);

// The width the frame holds: the drawing's, and with --extended as far as
// a history button reaches past the end of its line.
int FramedWidth(const Design& design);

// Reports each control whose rectangle reaches the dialog's frame, and a
// dialog larger than the desktop.
void NoteFrameReach(const Design& design, DiagnosticList& notes);

}  // namespace boxsmith
