// The const section of the whole programs: cmNow and one command for each
// button that does not send one of the library's own.
#pragma once

#include <set>
#include <string>

#include "design/control_table.h"
#include "emit/source_writer.h"

namespace boxsmith {

class CommandConstants {
 public:
  // Writes "const", the cmNow line and the user commands.
  void EmitCommandConstants(SourceWriter& out, const ControlTable& table);

  // Writes the declaration of one title's command unless the generated
  // program already knows that name (letter case ignored).
  void EmitCommandConstant(std::string_view title, SourceWriter& out);

  int nextCommand() const { return nextCommand_; }

 private:
  int nextCommand_ = 101;
  // Upper-cased names the program already declares: the library's own and cmNow.
  std::set<std::string> declared_{"CMOK", "CMCANCEL", "CMYES", "CMNO", "CMNOW"};
};

}  // namespace boxsmith
