// The preview: the screen that the test program shows once F2 has opened
// the dialog, as 25 lines of 80 cells.
#pragma once

#include <string>
#include <vector>

#include "model/dialog_model.h"

namespace boxsmith::preview {

enum class Colors { Plain, Terminal };

// Plain: the characters, each line without its trailing blanks. Terminal:
// every cell, with the library's colours as SGR escapes.
std::vector<std::string> PreviewLines(const DialogModel& model, Colors colors);

}  // namespace boxsmith::preview
