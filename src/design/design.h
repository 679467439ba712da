// The whole model that the analysis fills and the writers read: the grid,
// the dialog frame and the control table.
#pragma once

#include "design/control_table.h"
#include "design/design_grid.h"

namespace boxsmith {

// The dialog's rectangle: left, top inclusive; right, bottom exclusive.
struct DialogFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Design {
  DesignGrid grid;
  DialogFrame frame;
  ControlTable table;
};

// The frame that centres a drawing of lineCount lines and width w on an
// 80 by 23 desktop; never above the desktop's top line.
DialogFrame ComputeDialogFrame(int lineCount, int width);

}  // namespace boxsmith
