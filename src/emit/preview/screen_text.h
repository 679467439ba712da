// The screen as lines of text for a terminal or a file.
#pragma once

#include <string>

#include "emit/preview/screen.h"

namespace boxsmith::preview {

// The row's characters as UTF-8, without its trailing blanks.
std::string PlainLine(const ScreenRow& row);

// The row's characters with their colours as SGR escapes, in the codes the
// library sends: a bright foreground as bold, a bright background as blink.
// The line starts from reset colours and ends with them reset, so that the
// terminal's own colours never show through.
std::string ColorLine(const ScreenRow& row);

}  // namespace boxsmith::preview
