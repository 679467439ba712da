// How much memory a run is about to take, so that the platform can make it
// present in one step.
#pragma once

#include <cstddef>

#include "design/design.h"

namespace boxsmith {

// The memory that the model of a read design and the block its output is
// written through take (for a preview, which writes no source, the views it
// draws): what a crowded design makes present at once rather than a page
// fault at a time. 0 for a design too small for that to pay.
std::size_t MemoryToPrepare(const Design& design, bool preview = false);

}  // namespace boxsmith
