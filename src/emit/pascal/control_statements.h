// The statements that create and insert each control, and its label.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

void EmitControls(SourceWriter& out, const DialogModel& model);

}  // namespace boxsmith
