// One set of commands and help contexts for an application and the dialogs
// its items show: a command named anywhere (letter case ignored) is one
// command with one number, and no number stands for two commands.
#pragma once

#include <string>
#include <vector>

#include "design/diagnostics.h"
#include "model/application_model.h"
#include "model/dialog_model.h"

namespace boxsmith {

// A dialog the application links, as the join reads and changes it.
struct JoinedDialog {
  std::string file;  // as the item's legend names it, "login.txt"
  DialogModel* model = nullptr;
};

// What the join cannot make one: at its place in the dialog whose legend
// gave the number.
struct JoinError {
  int dialog = 0;  // an index of the dialogs joined
  DesignError error;
};

// Is this command, letter case ignored, one the library declares, and so
// the library's in the application and in every dialog it links? (A dialog
// alone declares all but cmOK, cmCancel, cmYes and cmNo itself.)
bool IsAppLibraryCommand(std::string_view command);

// Joins the dialogs' buttons' commands and controls' help contexts to the
// application's, in the order given. The numbers a legend gave are kept,
// the application's before the dialogs'; every other command of the
// program's takes the next free number from 101, in the order first sent,
// and each help context the next free number after the items'. The
// dialogs' models get the joined numbers and names; app.dialogs the files.
std::vector<JoinError> JoinCommands(ApplicationModel& app, std::vector<JoinedDialog>& dialogs);

}  // namespace boxsmith
