// What was read and recognised, whatever the bytes of the design.
#pragma once

#include "design/design.h"
#include "model/dialog_model.h"

namespace boxsmith::fuzz {

// At most 25 lines, no more records than cells, every rectangle within
// 0..255.
void CheckModel(const Design& design);

// The plan's links point back whatever order the legend gave it; what the
// legend gave stays where it fits and its counts and numbers add up.
void CheckPlan(const DialogModel& model);

}  // namespace boxsmith::fuzz
