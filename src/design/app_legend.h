// The application drawing's legend, after "%%": "NAME: PROPERTY ..." for
// a menu item or a status key, with the properties command, help and
// dialog. Blank lines and "#" comments outside quotes are left out.
#pragma once

#include <string>
#include <vector>

#include "design/app_drawing.h"

namespace boxsmith {

// Reads the legend's lines, the first of them line firstLine of the file.
// What cannot be read is an error at its column; the rest of its line is
// then left out.
std::vector<AppLegendEntry> ReadAppLegend(const std::vector<std::string>& lines, int firstLine,
                                          DiagnosticList& notes);

// Whether a command number is one a program may give: the libraries keep
// 0 to 99 and 256 to 999 for their own.
bool IsUserCommandNumber(long number);

}  // namespace boxsmith
