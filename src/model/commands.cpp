/*
 * Turns button titles into command names, numbers the ones the program must declare, and settles
 * how the C++ sources spell them. DecideCommands runs first over the plan's buttons, and its list
 * feeds DecideUnitCommands; both results then go to DecideCppCommands, which writes a spelling
 * back into each button's node. Names are matched with letter case ignored until the C++ spelling
 * is settled; from there they are compared exactly. Two static tables separate the few commands
 * that never get a number here from the larger set the C++ library declares.
 */
#include "model/commands.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "model/identifiers.h"
#include "model/program_names.h"
#include "text/ascii.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

// The library's own commands that buttons commonly send, and the menu's.
constexpr std::string_view kPredeclared[] = {"cmOk", "cmCancel", "cmYes", "cmNo", kMenuCommandName};

// What the library's C++ TDialog ends on by itself.
constexpr std::string_view kEndingTDialog[] = {"cmOK", "cmCancel", "cmYes", "cmNo"};

struct Command {
  // Spelled exactly as C++ must write it, since this text is copied into the sources as it stands.
  std::string_view name;
  // The class whose define brings in its header, if a dialog needs none of it.
  std::string_view uses;
};

// Every command constant the library declares. Most come with the headers
// any dialog includes; the editor, colour and outline commands need their own.
constexpr auto kLibraryCommands = std::to_array<Command>({
    {"cmBackSpace", "TEditor"},
    {"cmCancel", ""},
    {"cmCascade", ""},
    {"cmChDir", ""},
    {"cmChangeDir", ""},
    {"cmCharLeft", "TEditor"},
    {"cmCharRight", "TEditor"},
    {"cmClear", ""},
    {"cmClose", ""},
    {"cmCloseAll", ""},
    {"cmColorBackgroundChanged", "TColorItem"},
    {"cmColorForegroundChanged", "TColorItem"},
    {"cmColorSet", "TColorItem"},
    {"cmCommandSetChanged", ""},
    {"cmCopy", ""},
    {"cmCut", ""},
    {"cmDefault", ""},
    {"cmDelChar", "TEditor"},
    {"cmDelEnd", "TEditor"},
    {"cmDelLine", "TEditor"},
    {"cmDelStart", "TEditor"},
    {"cmDelWord", "TEditor"},
    {"cmDelWordLeft", "TEditor"},
    {"cmDosShell", ""},
    {"cmEncoding", "TEditor"},
    {"cmError", ""},
    {"cmFileClear", ""},
    {"cmFileDoubleClicked", ""},
    {"cmFileFocused", ""},
    {"cmFileInit", ""},
    {"cmFileOpen", ""},
    {"cmFileReplace", ""},
    {"cmFind", "TEditor"},
    {"cmHelp", ""},
    {"cmHideSelect", "TEditor"},
    {"cmIndentMode", "TEditor"},
    {"cmInsMode", "TEditor"},
    {"cmLineDown", "TEditor"},
    {"cmLineEnd", "TEditor"},
    {"cmLineStart", "TEditor"},
    {"cmLineUp", "TEditor"},
    {"cmListItemSelected", ""},
    {"cmMenu", ""},
    {"cmNew", ""},
    {"cmNewColorIndex", "TColorItem"},
    {"cmNewColorItem", "TColorItem"},
    {"cmNewLine", "TEditor"},
    {"cmNext", ""},
    {"cmNo", ""},
    {"cmOK", ""},
    {"cmOpen", ""},
    {"cmOutlineItemSelected", "TOutlineViewer"},
    {"cmPageDown", "TEditor"},
    {"cmPageUp", "TEditor"},
    {"cmPaste", ""},
    {"cmPrev", ""},
    {"cmQuit", ""},
    {"cmReceivedFocus", ""},
    {"cmRecordHistory", ""},
    {"cmRedo", ""},
    {"cmReleasedFocus", ""},
    {"cmReplace", "TEditor"},
    {"cmResize", ""},
    {"cmRevert", ""},
    {"cmSave", ""},
    {"cmSaveAll", ""},
    {"cmSaveAs", ""},
    {"cmSaveColorIndex", "TColorItem"},
    {"cmScreenChanged", ""},
    {"cmScrollBarChanged", ""},
    {"cmScrollBarClicked", ""},
    {"cmSearchAgain", "TEditor"},
    {"cmSelectAll", "TEditor"},
    {"cmSelectWindowNum", ""},
    {"cmStartSelect", "TEditor"},
    {"cmTextEnd", "TEditor"},
    {"cmTextStart", "TEditor"},
    {"cmTile", ""},
    {"cmTimerExpired", ""},
    {"cmUndo", ""},
    {"cmUpdateTitle", "TEditor"},
    {"cmValid", ""},
    {"cmWordLeft", "TEditor"},
    {"cmWordRight", "TEditor"},
    {"cmYes", ""},
    {"cmZoom", ""},
});

// The result points into the static table, so it and the views taken from it stay valid for the
// whole run. Null means the library has no such command.
const Command* FindLibraryCommand(std::string_view command) {
  const auto found = std::find_if(kLibraryCommands.begin(), kLibraryCommands.end(),
                                  [&](const Command& c) { return SameLetters(c.name, command); });
  return found == kLibraryCommands.end() ? nullptr : &*found;
}

// The command as C++ spells it when it is not the library's: the menu's, or
// the spelling it is declared with.
std::string CppSpelling(std::string_view command, const std::vector<UserCommand>& commands) {
  if (SameLetters(command, kMenuCommandName)) {
    return std::string(kMenuCommandName);
  }
  // Two buttons may send one command in different letter case, which C++ would read as two names.
  // With "Apply" first and "APPLY" later, only cmApply is in the list, so the second button's
  // cmAPPLY becomes cmApply too.
  for (const UserCommand& declared : commands) {
    if (SameLetters(command, declared.name)) {
      return declared.name;
    }
  }
  return std::string(command);
}

// Compares exactly, letter case included, so a caller must settle the spelling before asking.
template <typename T>
bool Contains(const std::vector<T>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Other characters are dropped, not replaced: "Save as..." gives cmSaveas. The prefix keeps a
// title that starts with a digit valid, "3D" giving cm3D, and a title with nothing usable leaves
// just "cm".
std::string CommandName(std::string_view title) {
  std::string name = "cm";
  for (char c : title) {
    if (IsIdentifierChar(c)) {
      name.push_back(c);
    }
  }
  return name;
}

// A narrower test than IsLibraryCommand: cmSave fails it, so DecideCommands still numbers cmSave,
// and DecideCppCommands later leaves it out of the C++ declarations.
bool IsPredeclaredCommand(std::string_view command) {
  return std::any_of(std::begin(kPredeclared), std::end(kPredeclared),
                     [&](std::string_view name) { return SameLetters(command, name); });
}

bool IsLibraryCommand(std::string_view command) {
  return IsPredeclaredCommand(command) || FindLibraryCommand(command) != nullptr;
}

std::vector<UserCommand> DecideCommands(const ControlTable& table, const ViewPlan& plan,
                                        DiagnosticList* notes) {
  std::vector<UserCommand> commands;
  CaseBlindNames sent;
  // The numbers the legend gave, by command upper-cased; the others take
  // the free ones.
  std::map<std::string, int> given;
  std::set<int> taken;
  // The given numbers are gathered before any other is handed out, because a later button may hold
  // a number that an earlier one would otherwise take.
  for (const ViewNode& node : plan.nodes) {
    if (node.kind == ViewKind::Button && node.Caption().commandNumber > 0) {
      // When buttons share a command but carry different numbers, emplace keeps the first; the
      // other numbers still count as taken.
      given.emplace(UpperCase(node.Caption().command), node.Caption().commandNumber);
      taken.insert(node.Caption().commandNumber);
    }
  }
  int next = kMenuCommand + 1;
  // Call it once for each new command, since a free number is used up by the call. If the second
  // of three commands is given 101, the first skips to 102, the second gets its 101 and the third
  // gets 103.
  const auto numberOf = [&](const std::string& name) {
    if (!given.empty()) {
      if (const auto number = given.find(UpperCase(name)); number != given.end()) {
        return number->second;
      }
      while (taken.contains(next)) {
        ++next;
      }
    }
    return next++;
  };
  for (const ViewNode& node : plan.nodes) {
    if (node.kind != ViewKind::Button) {
      continue;
    }
    const ControlRecord& record = table.Record(node.record);
    const std::string& name = node.Caption().command;
    const bool first = sent.Insert(name);
    if (notes != nullptr) {
      if (!first) {
        notes->Report(Warning::SameCommand, record.ay, record.ax, record.text, name);
      }
      // Only the prefix is left, so the title had no character an identifier can hold.
      if (name.size() == 2) {
        notes->Report(Warning::EmptyCommand, record.ay, record.ax, record.text);
      }
      // DecideCaptions makes a button the default only for the exact title "Ok", so "OK" or "ok"
      // is reported unless the button was made the default some other way.
      if (record.text != "Ok" && SameLetters(record.text, "OK") && !node.Caption().isDefault) {
        notes->Report(Warning::NotDefault, record.ay, record.ax, record.text);
      }
    }
    if (first && !IsPredeclaredCommand(name)) {
      commands.push_back({name, numberOf(name)});
    }
  }
  return commands;
}

std::vector<UserCommand> DecideUnitCommands(const ViewPlan& plan,
                                            const std::vector<UserCommand>& commands) {
  std::vector<UserCommand> declared;
  for (const ViewNode& node : plan.nodes) {
    if (node.kind != ViewKind::Button) {
      continue;
    }
    // DecideCommands never lists the menu's command, as it is predeclared, so putting it in front
    // cannot declare it twice. One entry is enough, however many buttons send it.
    if (SameLetters(node.Caption().command, kMenuCommandName)) {
      declared.push_back({node.Caption().command, kMenuCommand});
      break;
    }
  }
  declared.insert(declared.end(), commands.begin(), commands.end());
  return declared;
}

std::string_view LibraryCommand(std::string_view command) {
  const Command* found = FindLibraryCommand(command);
  return found == nullptr ? std::string_view() : found->name;
}

std::string_view LibraryCommandUses(std::string_view libraryCommand) {
  const Command* found = FindLibraryCommand(libraryCommand);
  return found == nullptr ? std::string_view() : found->uses;
}

// Needs the lists decided from this same plan, as it looks up spellings in them.
CppCommands DecideCppCommands(ViewPlan& plan, const std::vector<UserCommand>& commands,
                              const std::vector<UserCommand>& unitCommands) {
  CppCommands cpp;
  for (ViewNode& node : plan.nodes) {
    if (node.kind != ViewKind::Button) {
      continue;
    }
    // The library's spelling, and the define its header needs, if it is one.
    const Command* library = FindLibraryCommand(node.Caption().command);
    std::string command =
        library ? std::string(library->name) : CppSpelling(node.Caption().command, commands);
    if (library && !library->uses.empty() && !Contains(cpp.uses, library->uses)) {
      cpp.uses.push_back(library->uses);
    }
    // The exact comparison works because a library command already has the library's spelling
    // here: cmOk has become cmOK.
    const bool endsTDialog = std::find(std::begin(kEndingTDialog), std::end(kEndingTDialog),
                                       command) != std::end(kEndingTDialog);
    if (!endsTDialog && !Contains(cpp.ending, command)) {
      cpp.ending.push_back(command);
    }
    node.Caption().cppCommand = std::move(command);
  }
  // Numbers are not closed up after a library command is left out: with cmSave at 101 and cmApply
  // at 102, only cmApply is declared, still as 102.
  for (const UserCommand& command : commands) {
    if (FindLibraryCommand(command.name) == nullptr) {
      cpp.declared.push_back(command);
    }
  }
  cpp.sendsMenuCommand = std::any_of(unitCommands.begin(), unitCommands.end(),
                                     [](const UserCommand& c) { return c.value == kMenuCommand; });
  return cpp;
}

}  // namespace boxsmith
