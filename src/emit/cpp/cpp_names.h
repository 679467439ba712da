// The C++ names of a dialog: the library's spelling of its commands, the
// commands a C++ source declares itself, and the names of the data struct
// and the two functions. Every C++ writer goes through these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/dialog_model.h"

namespace boxsmith {

// The library's own spelling of a command, letter case ignored (cmOk gives
// cmOK); empty when the library has no such command.
std::string_view LibraryCommand(std::string_view command);

// The class whose "Uses_" define makes the library declare a command, for
// the few that live in headers a dialog does not otherwise need; empty for
// the others.
std::string_view LibraryCommandUses(std::string_view libraryCommand);

// The command a button sends, as a C++ source spells it: the library's
// spelling, or the spelling the command is declared with (C++ tells letter
// case apart, the buttons' titles may not).
std::string CppCommand(const DialogModel& model, std::string_view command);

// The test program's menu command, which the test program declares; the
// other outputs declare it only for a button that sends it.
inline constexpr std::string_view kMenuCommandName = "cmNow";
bool SendsMenuCommand(const DialogModel& model);

// The commands the buttons send that the library's TDialog does not end on
// (all but cmOK, cmCancel, cmYes and cmNo), as the source spells them, each
// once, in table order: the dialog ends on them itself.
std::vector<std::string> OwnEndingCommands(const DialogModel& model);

// The user commands that are not the library's, in the order written, with
// the numbers the model gave them: a command has the same number in every
// language.
std::vector<UserCommand> CppUserCommands(const DialogModel& model);

// LoginData, newLoginDialog, execLoginDialog for the dialog Login.
std::string DataStructName(const DialogNames& names);
std::string NewDialogFunction(const DialogNames& names);
std::string ExecDialogFunction(const DialogNames& names);

}  // namespace boxsmith
