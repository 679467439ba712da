// The whole analysis and generation of one design, in memory: what a run
// does between opening the files and closing them.
#pragma once

#include <optional>

#include "design/byte_source.h"
#include "design/design.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "run/run_mode.h"

namespace boxsmith {

// Reads the design from source, gathering its warnings when options asks
// for them; empty when the source failed to read.
std::optional<Design> ReadDesignFor(ByteSource& source, const ModelOptions& options);

// Reads the design from source and decides everything about it; empty when
// the source failed to read.
std::optional<DialogModel> AnalyseDesign(ByteSource& source, const ModelOptions& options);

// Reads the design from source and writes the whole Pascal output of mode
// to out, with the default names. design is left holding what was read and
// recognised. Returns false, with nothing written, when the source failed
// to read.
bool RunPipeline(RunMode mode, ByteSource& source, Design& design, SourceWriter& out);

}  // namespace boxsmith
