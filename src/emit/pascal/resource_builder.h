// The fixed pieces of the resource builder and its CreateDialogBox.
#pragma once

#include "design/design.h"
#include "emit/source_writer.h"

namespace boxsmith {

void EmitBuilderHeader(SourceWriter& out);
void EmitCreateDialogHeader(SourceWriter& out);
void EmitCreateDialogFrame(SourceWriter& out, const DialogFrame& frame);
void EmitCreateDialogTail(SourceWriter& out);
void EmitBuilderBody(SourceWriter& out);

}  // namespace boxsmith
