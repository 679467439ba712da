// The fixed pieces of the test application around the dialog procedure.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

void EmitTestProgramHeader(SourceWriter& out, const DialogModel& model);
// The body calls the dialog procedure by its name.
void EmitTestProgramBody(SourceWriter& out, const DialogModel& model);

}  // namespace boxsmith
