/*
 * Looks up each C++ command name of a dialog's buttons and lists in the application's commands,
 * ignoring case, and overwrites it in place.
 */
#include "model/app_cpp_commands.h"

#include <string>

#include "text/ascii.h"

namespace boxsmith {

namespace {

// A name that matches no command in app.commands stays as it is.
void Respell(const ApplicationModel& app, std::string& name) {
  for (const AppCommand& command : app.commands) {
    if (SameLetters(command.name, name)) {
      name = command.name;
      return;
    }
  }
}

}  // namespace

void SpellAsTheApplication(const ApplicationModel& app, DialogModel& dialog) {
  for (ViewNode& node : dialog.plan.nodes) {
    if (node.kind == ViewKind::Button) {
      Respell(app, node.Caption().cppCommand);
    }
  }
  for (UserCommand& command : dialog.cppCommands.declared) {
    Respell(app, command.name);
  }
  // These are separate copies of names, so they need respelling too or could differ in case from
  // the declared ones.
  for (std::string& command : dialog.cppCommands.ending) {
    Respell(app, command);
  }
}

}  // namespace boxsmith
