// The const section of the whole programs: the menu's command and one for each
// button that does not send one of the library's own.
#pragma once

#include <vector>

#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "model/program_names.h"

namespace boxsmith {

// Writes "const", the menu command's line and the user commands.
void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands);

// A line "   cmPrint = 101;" for each command.
void EmitCommandLines(SourceWriter& out, const std::vector<UserCommand>& commands);

// A TDialog ends only on the library's commands (cmOk, cmCancel, cmYes and
// cmNo): the dialog's own type (TLoginDialog) ends on commands too, so that
// the one who runs it learns which button closed it. commands is not empty.
void EmitEndingDialogType(SourceWriter& out, const UnitNames& names,
                          const std::vector<UserCommand>& commands);

}  // namespace boxsmith
