/*
 * Writes a Pascal const section, whose menu constant keeps it from being empty when there are no
 * user commands; EmitCommandLines writes the indented lines alone, for a section already opened.
 */
#include "emit/pascal/command_constants.h"

#include "model/program_names.h"

namespace boxsmith {

void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands) {
  out.Line("const");
  out.Line("   ", kMenuCommandName, " = ", kMenuCommand, ';');
  EmitCommandLines(out, commands);
}

void EmitCommandLines(SourceWriter& out, const std::vector<UserCommand>& commands) {
  for (const UserCommand& command : commands) {
    out.Line("   ", command.name, " = ", command.value, ';');
  }
}

}  // namespace boxsmith
