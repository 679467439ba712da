/*
 * Writes the Pascal constants for a dialog's commands and, where buttons have commands of their
 * own, a TDialog descendant that ends on them. The type's text is a head, one case label for each
 * command, and a tail.
 */
#include "emit/pascal/command_constants.h"

#include "emit/template.h"
#include "model/program_names.h"

namespace boxsmith {

namespace {

// The commands' labels follow.
constexpr Template kDialogTypeHead = R"(
{ The buttons' own commands end the dialog, as cmOk does. }
type
   $dialogPointer$ = ^$dialogType$;
   $dialogType$ = object(TDialog)
      procedure HandleEvent(var Event: TEvent); virtual;
   end;

procedure $dialogType$.HandleEvent(var Event: TEvent);
   begin
     inherited HandleEvent(Event);
     if (Event.What = evCommand) and (State and sfModal <> 0) then
       case Event.Command of
)";

// Picks up right after the last label's colon. ClearEvent marks the event as handled once the
// dialog is told to end.
constexpr Template kDialogTypeTail = R"(
           begin
             EndModal(Event.Command);
             ClearEvent(Event);
           end;
       end;
   end; {$dialogType$.HandleEvent}

)";

}  // namespace

void EmitCommandConstants(SourceWriter& out, const std::vector<UserCommand>& commands) {
  out.Line("const");
  out.Line("   ", kMenuCommandName, " = ", kMenuCommand, ';');
  EmitCommandLines(out, commands);
}

// Leaves out the word "const", so the lines can join a section already opened.
void EmitCommandLines(SourceWriter& out, const std::vector<UserCommand>& commands) {
  for (const UserCommand& command : commands) {
    out.Line("   ", command.name, " = ", command.value, ';');
  }
}

void EmitEndingDialogType(SourceWriter& out, const UnitNames& names,
                          const std::vector<UserCommand>& commands) {
  kDialogTypeHead.Write(
      out, {{"dialogPointer", names.dialogPointer}, {"dialogType", names.dialogType}});
  // Commas join the labels and the last takes the colon: two commands give "cmPrint," and
  // "cmApply:". An empty list would leave a case without labels, which Pascal rejects.
  for (std::size_t i = 0; i < commands.size(); ++i) {
    out.Line("         ", commands[i].name, i + 1 < commands.size() ? ',' : ':');
  }
  kDialogTypeTail.Write(out, {{"dialogType", names.dialogType}});
}

}  // namespace boxsmith
