// The fixed pieces of the test application around ShowDialogBox.
#pragma once

#include "emit/source_writer.h"

namespace boxsmith {

void EmitTestProgramHeader(SourceWriter& out);
void EmitTestProgramBody(SourceWriter& out);

}  // namespace boxsmith
