/*
 * Settles how command names are spelled in the generated C++ and which of them the output declares
 * or handles itself. CppCommand matches a name without regard to case, first against the library's
 * table, then the menu command, then the model's own commands, and returns the spelling that
 * matched. OwnEndingCommands passes each button's command through it before comparing, and
 * CppUserCommands drops whatever the library lookup recognises.
 */
#include "emit/cpp/cpp_names.h"

#include <algorithm>
#include <array>

#include "text/text_ops.h"

namespace boxsmith {

namespace {

struct Command {
  std::string_view name;
  std::string_view
      uses;  // the class whose define brings in its header, if a dialog needs none of it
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

// A linear scan that uppercases both sides, so cmok and cmOK find the same row. The pointer refers
// to the static table and stays valid for the whole run; null means there is no such row.
const Command* FindLibraryCommand(std::string_view command) {
  const std::string upper = UpperCase(command);
  const auto found = std::find_if(kLibraryCommands.begin(), kLibraryCommands.end(),
                                  [&](const Command& c) { return UpperCase(c.name) == upper; });
  return found == kLibraryCommands.end() ? nullptr : &*found;
}


}  // namespace

std::string_view LibraryCommand(std::string_view command) {
  const Command* found = FindLibraryCommand(command);
  return found == nullptr ? std::string_view() : found->name;
}

// An empty result covers two cases: a name missing from the table, and a library command that
// needs no extra define.
std::string_view LibraryCommandUses(std::string_view libraryCommand) {
  const Command* found = FindLibraryCommand(libraryCommand);
  return found == nullptr ? std::string_view() : found->uses;
}

// The order decides clashes: a command declared in the model as cmOk still comes out as cmOK,
// because the library is asked first.
std::string CppCommand(const DialogModel& model, std::string_view command) {
  if (const std::string_view library = LibraryCommand(command); !library.empty()) {
    return std::string(library);
  }
  if (SameLetters(command, kMenuCommandName)) {
    return std::string(kMenuCommandName);
  }
  for (const UserCommand& declared : model.commands) {
    if (SameLetters(command, declared.name)) {
      return declared.name;
    }
  }
  // A name found nowhere passes through as given.
  return std::string(command);
}

// The test is on the command's number, so the spelling of its name plays no part.
bool SendsMenuCommand(const DialogModel& model) {
  for (const UserCommand& command : model.unitCommands) {
    if (command.value == kMenuCommand) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> OwnEndingCommands(const DialogModel& model) {
  std::vector<std::string> commands;
  // Table positions count from 1 to controlCount() inclusive, and Record and Decisions take the
  // same position.
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    if (model.Record(i).kind != ControlKind::Button) {
      continue;
    }
    // Normalising comes first because the comparisons below are case-sensitive: cmok has to be
    // cmOK by then, or it would be listed as a command of the dialog's own.
    std::string command = CppCommand(model, model.Decisions(i).command());
    const bool endsTDialog =
        command == "cmOK" || command == "cmCancel" || command == "cmYes" || command == "cmNo";
    // Searching the result so far keeps the first occurrence in its place; a sorted set would lose
    // the table order.
    if (!endsTDialog && std::find(commands.begin(), commands.end(), command) == commands.end()) {
      commands.push_back(std::move(command));
    }
  }
  return commands;
}

// Given cmOk and cmPrint, this returns cmPrint alone, since the table has a row for the other in
// any letter case.
std::vector<UserCommand> CppUserCommands(const DialogModel& model) {
  std::vector<UserCommand> declared;
  for (const UserCommand& command : model.commands) {
    if (LibraryCommand(command.name).empty()) {
      declared.push_back(command);
    }
  }
  return declared;
}

std::string DataStructName(const DialogNames& names) { return names.dialog + "Data"; }
std::string NewDialogFunction(const DialogNames& names) { return "new" + names.dialog + "Dialog"; }
std::string ExecDialogFunction(const DialogNames& names) {
  return "exec" + names.dialog + "Dialog";
}

}  // namespace boxsmith
