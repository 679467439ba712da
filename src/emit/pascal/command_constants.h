// The const section of the whole programs: cmNow and one command for each
// button that does not send one of the library's own.
#pragma once

#include <vector>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// Writes "const", the cmNow line and the user commands.
void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands);

}  // namespace boxsmith
