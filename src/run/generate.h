// Everything a run does between reading the design and closing the files:
// the recognition passes and the writers, in the order of the chosen mode.
#pragma once

#include "design/design.h"
#include "emit/source_writer.h"
#include "run/run_mode.h"

namespace boxsmith {

// design holds what ReadDesign read; its table is filled here and the
// whole output goes to out.
void GenerateSource(RunMode mode, Design& design, SourceWriter& out);

}  // namespace boxsmith
