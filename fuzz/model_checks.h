// What was read and recognised, whatever the bytes of the design.
#pragma once

#include "design/design.h"

namespace boxsmith::fuzz {

// At most 25 lines, no more records than cells, every rectangle within
// 0..255.
void CheckModel(const Design& design);

}  // namespace boxsmith::fuzz
