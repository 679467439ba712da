#include "model/commands.h"

#include <set>
#include <utility>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

// The library's own commands that buttons commonly send, and the menu's.
constexpr std::string_view kMenuCommandName = "CMNOW";
constexpr std::string_view kPredeclared[] = {"CMOK", "CMCANCEL", "CMYES", "CMNO", kMenuCommandName};

}  // namespace

std::string CommandName(std::string_view title) {
  std::string name = "cm";
  for (char c : title) {
    if (IsIdentifierChar(c)) {
      name.push_back(c);
    }
  }
  return name;
}

bool IsPredeclaredCommand(std::string_view command) {
  const std::string upper = UpperCase(command);
  for (std::string_view name : kPredeclared) {
    if (upper == name) {
      return true;
    }
  }
  return false;
}

std::vector<UserCommand> DecideCommands(const ControlTable& table, DiagnosticList* notes) {
  std::vector<UserCommand> commands;
  std::set<std::string> sent;
  int next = kMenuCommand + 1;
  for (const ControlRecord& record : table) {
    if (record.kind != ControlKind::Button) {
      continue;
    }
    const std::string name = CommandName(record.text);
    const bool first = sent.insert(UpperCase(name)).second;
    if (notes != nullptr) {
      if (!first) {
        notes->Report(Warning::SameCommand, record.ay, record.ax, record.text, name);
      }
      if (name.size() == 2) {
        notes->Report(Warning::EmptyCommand, record.ay, record.ax, record.text);
      }
      if (record.text != "Ok" && UpperCase(record.text) == "OK") {
        notes->Report(Warning::NotDefault, record.ay, record.ax, record.text);
      }
    }
    if (first && !IsPredeclaredCommand(name)) {
      commands.push_back({name, next++});
    }
  }
  return commands;
}

std::vector<UserCommand> DecideUnitCommands(const ControlTable& table,
                                            const std::vector<UserCommand>& commands) {
  std::vector<UserCommand> declared;
  for (const ControlRecord& record : table) {
    if (record.kind != ControlKind::Button) {
      continue;
    }
    std::string name = CommandName(record.text);
    if (UpperCase(name) == kMenuCommandName) {
      declared.push_back({std::move(name), kMenuCommand});
      break;
    }
  }
  declared.insert(declared.end(), commands.begin(), commands.end());
  return declared;
}

}  // namespace boxsmith
