#include "model/app_commands.h"

#include <algorithm>

#include "model/commands.h"
#include "model/identifiers.h"
#include "model/library_help.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// The command's index in app.commands, added (sent by dialog d) when new.
int CommandIndex(ApplicationModel& app, const std::string& name, int d) {
  for (std::size_t i = 0; i < app.commands.size(); ++i) {
    if (SameLetters(app.commands[i].name, name)) {
      return static_cast<int>(i);
    }
  }
  AppCommand command;
  const std::string_view library = LibraryCommand(name);
  command.library = !library.empty();
  command.name = command.library ? std::string(library) : name;
  command.dialog = d;
  app.commands.push_back(std::move(command));
  return static_cast<int>(app.commands.size() - 1);
}

void JoinHelpContexts(ApplicationModel& app, std::vector<JoinedDialog>& dialogs) {
  CaseBlindNames taken;
  TakeLibraryHelpContexts(taken);
  int next = kFirstAppHelpContext;
  for (const AppHelpContext& help : app.helpContexts) {
    taken.Insert(help.name);
    next = std::max(next, help.number + 1);
  }
  for (std::size_t d = 0; d < dialogs.size(); ++d) {
    for (ViewNode& node : dialogs[d].model->plan.nodes) {
      if (!node.HasHelp()) {
        continue;
      }
      // A dialog alone keeps apart from tvision's names only; the
      // application's sources use more of Free Vision's.
      HelpContext& help = node.properties->help;
      const std::string base = help.constant;
      for (int n = 2; !taken.Insert(help.constant); ++n) {
        help.constant = base + std::to_string(n);
      }
      help.value = next++;
      app.helpContexts.push_back({help.constant, help.value, help.hint, static_cast<int>(d)});
    }
  }
}

}  // namespace

bool IsAppLibraryCommand(std::string_view command) { return !LibraryCommand(command).empty(); }

std::vector<JoinError> JoinCommands(ApplicationModel& app, std::vector<JoinedDialog>& dialogs) {
  std::vector<JoinError> errors;
  CommandNumbering numbering(app.commands);
  for (std::size_t d = 0; d < dialogs.size(); ++d) {
    app.dialogs.push_back(dialogs[d].file);
    const auto report = [&](ErrorKind kind, const CaptionPart& caption, std::string subject,
                           std::string detail = {}) {
      errors.push_back({static_cast<int>(d),
                        {kind, caption.numberLine, caption.numberColumn, std::move(subject),
                         std::move(detail)}});
    };
    for (const ViewNode& node : dialogs[d].model->plan.nodes) {
      if (node.kind != ViewKind::Button) {
        continue;
      }
      const CaptionPart& caption = node.Caption();
      // These close the dialog and go no further.
      if (SameLetters(caption.command, "cmOK") || SameLetters(caption.command, "cmCancel")) {
        continue;
      }
      const int index = CommandIndex(app, caption.command, static_cast<int>(d));
      const int number = caption.commandNumber;
      if (number <= 0) {
        continue;
      }
      // A dialog's legend numbers no library command (legend_rules.cpp).
      if (const auto fault = numbering.Give(index, number)) {
        report(fault->kind, caption, fault->subject, fault->detail);
      }
    }
  }
  // The rest are numbered again: a dialog's legend may have given a number
  // the application's drawing alone had handed out.
  numbering.NumberTheRest();
  // Each dialog's commands take their joined numbers.
  const auto numberOf = [&](std::string_view name) {
    for (const AppCommand& command : app.commands) {
      if (SameLetters(command.name, name)) {
        return command.number;
      }
    }
    return 0;
  };
  for (JoinedDialog& dialog : dialogs) {
    DialogModel& model = *dialog.model;
    for (std::vector<UserCommand>* list :
         {&model.commands, &model.unitCommands, &model.cppCommands.declared}) {
      for (UserCommand& command : *list) {
        command.value = numberOf(command.name);
      }
    }
  }
  JoinHelpContexts(app, dialogs);
  return errors;
}

}  // namespace boxsmith
