// The const section of the whole programs: the menu's command and one for each
// button that does not send one of the library's own.
#pragma once

#include <vector>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// Writes "const", the menu command's line and the user commands.
void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands);

// A line "   cmPrint = 101;" for each command.
void EmitCommandLines(SourceWriter& out, const std::vector<UserCommand>& commands);

}  // namespace boxsmith
