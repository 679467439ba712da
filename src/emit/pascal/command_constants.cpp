#include "emit/pascal/command_constants.h"

namespace boxsmith {

void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands) {
  out.Line("const");
  out.Line("   cmNow = ", kMenuCommand, ';');
  for (const UserCommand& command : commands) {
    out.Line("   ", command.name, " = ", command.value, ';');
  }
}

}  // namespace boxsmith
