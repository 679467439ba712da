// What --extended reads beyond a record's place and texts: a list's items
// and columns, a memo's text, the marks and texts a dialog opens with, and
// an input line's history button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace boxsmith {

// The values a control is drawn with: what the dialog opens with.
struct DrawnValues {
  // A list box's items in the order drawn; a memo's lines.
  std::vector<std::string> items;
  int columns = 1;          // a list box's columns
  int chosen = 0;           // a radio cluster's chosen button, from 0
  std::uint32_t checked = 0;  // a check cluster's checked boxes, the first in bit 0
  std::string text;         // an input line's initial text
};

// The model moves the values into the control's node of its plan, and
// decides from history whether the control gets a history button.
struct ControlExtras : DrawnValues {
  bool history = false;  // an input line followed by "v": its history button
};

}  // namespace boxsmith
