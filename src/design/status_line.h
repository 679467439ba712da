// The status line of the application drawing: its entries, each a key
// text and the words shown after it.
#pragma once

#include <string_view>
#include <vector>

#include "design/app_drawing.h"

namespace boxsmith {

// Reads line y as the status line; an unknown key text is an error at its
// column.
std::vector<StatusEntry> ReadStatusLine(std::string_view line, int y, DiagnosticList& notes);

}  // namespace boxsmith
