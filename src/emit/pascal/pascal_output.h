// The whole Pascal output of each mode, piece by piece in the order written.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith {

void WritePascal(RunMode mode, const DialogModel& model, SourceWriter& out);

}  // namespace boxsmith
