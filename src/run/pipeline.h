// The whole analysis and generation of one design, in memory: what a run
// does between opening the files and closing them.
#pragma once

#include "design/byte_source.h"
#include "design/design.h"
#include "emit/source_writer.h"
#include "run/run_mode.h"

namespace boxsmith {

// Reads the design from source and writes the whole output of mode to out.
// Returns false, with nothing written, when the source failed to read.
bool RunPipeline(RunMode mode, ByteSource& source, Design& design, SourceWriter& out);

}  // namespace boxsmith
