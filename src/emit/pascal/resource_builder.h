// The fixed pieces of the resource builder and its CreateDialogBox.
#pragma once

#include "design/design.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

void EmitBuilderHeader(SourceWriter& out, const DialogModel& model);
void EmitCreateDialogHeader(SourceWriter& out, const DialogModel& model);
void EmitCreateDialogFrame(SourceWriter& out, const Rect& frame);
void EmitCreateDialogTail(SourceWriter& out, const DialogModel& model);
void EmitBuilderBody(SourceWriter& out, const DialogModel& model);

}  // namespace boxsmith
