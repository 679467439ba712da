// Reads a design text into the grid and computes the dialog frame.
#pragma once

#include "design/byte_source.h"
#include "design/design.h"

namespace boxsmith {

// Reads at most 25 lines of at most 80 characters. A CR, a CR LF or an LF
// alone ends a line; a Ctrl-Z or the end of the source ends the text. A
// UTF-8 byte order mark at the very start is skipped.
// With extended, a line that begins with "%%" ends the drawing (it may
// follow its 25th line), and the lines after it, to the end of the text,
// are the legend, read into design.legend; the file's lines are all kept
// in design.sourceLines for the diagnostics.
// Returns false when the source failed to read.
bool ReadDesign(ByteSource& source, Design& design, bool extended = false);

}  // namespace boxsmith
