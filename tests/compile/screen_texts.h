// Where the test program of either library shows each text of a drawing,
// for the tests that read its screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/dialog_model.h"

namespace boxsmith::testing {

struct Placed {
  std::string what;  // "static text", "button", "item" or "label"
  std::string text;
  int row = 0;
  int column = 0;
};

// Where the dialog puts each text of the drawing on the screen. The desktop
// begins on screen row 1; inside the frame a control at (x, y) starts at the
// frame's column + x. Labels and cluster items are drawn one column further
// than drawn (behind a blank or a box), button captions centred.
std::vector<Placed> ExpectedTexts(const DialogModel& model);

// One character per byte, as an ASCII text shows.
std::u32string Widened(std::string_view text);

}  // namespace boxsmith::testing
