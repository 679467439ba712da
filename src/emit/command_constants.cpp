/*
 * Declares the commands of the buttons in table order, numbered from 101, with a set of
 * upper-cased names that decides whether a name is still new. Each run over a table starts both
 * afresh.
 */
#include "emit/command_constants.h"

#include "emit/pascal_text.h"
#include "text/text_ops.h"

namespace boxsmith {

void CommandConstants::EmitCommandConstants(SourceWriter& out, const ControlTable& table) {
  out.Line("const");
  out.Line("   cmNow = 100;");
  nextCommand_ = 101;
  declared_ = {"CMOK", "CMCANCEL", "CMYES", "CMNO", "CMNOW"};
  for (const ControlRecord& record : table) {
    if (record.kind == ControlKind::Button) {
      EmitCommandConstant(record.text, out);
    }
  }
}

void CommandConstants::EmitCommandConstant(std::string_view title, SourceWriter& out) {
  const std::string name = CommandName(title);
  // A name already declared uses up no number, so the values stay consecutive.
  if (!declared_.insert(UpperCase(name)).second) {
    return;
  }
  out.Line("   " + name + " = " + IntToText(nextCommand_) + ";");
  ++nextCommand_;
}

}  // namespace boxsmith
