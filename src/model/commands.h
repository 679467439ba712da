// The commands the buttons send, and which of them the generated program
// declares itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/control_table.h"
#include "design/diagnostics.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The command a button sends: "cm" and the title's letters, digits and
// underscores, so that it is always a valid identifier.
std::string CommandName(std::string_view title);

// Is this command, in any letter case, one the library or the test
// program's menu already declares?
bool IsPredeclaredCommand(std::string_view command);

// Is this command, in any letter case, the library's own or the test
// program's menu command, whose number is not the program's to choose?
bool IsLibraryCommand(std::string_view command);

// The user commands, each once (letter case ignored), in table order, from
// each button's decided command: a command the legend numbered takes its
// number, the others the free numbers from 101 up. A button sending a
// command that is already taken is told about, as is one whose title leaves
// the command "cm" alone.
std::vector<UserCommand> DecideCommands(const ControlTable& table, const ViewPlan& plan,
                                        DiagnosticList* notes = nullptr);

// The commands a unit declares: the user commands, and before them the
// test program's menu command, with its number there, when a button sends
// it; nothing else declares it around a unit.
std::vector<UserCommand> DecideUnitCommands(const ViewPlan& plan,
                                            const std::vector<UserCommand>& commands);

// The library's own spelling of a command, letter case ignored (cmOk gives
// cmOK); empty when the library has no such command.
std::string_view LibraryCommand(std::string_view command);

// The class whose "Uses_" define makes the library declare a command, for
// the few that live in headers a dialog does not otherwise need; empty for
// the others.
std::string_view LibraryCommandUses(std::string_view libraryCommand);

// The buttons' commands as the C++ sources spell, declare and end on them;
// each button's node gets its spelling. The user commands keep the numbers
// the model gave them: a command has the same number in every language.
CppCommands DecideCppCommands(ViewPlan& plan, const std::vector<UserCommand>& commands,
                              const std::vector<UserCommand>& unitCommands);

}  // namespace boxsmith
