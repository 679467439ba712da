/*
 * Checks which names the C++ output gives to commands and to a dialog's own struct and functions.
 * A command is looked up without regard to case, and the answer is the spelling to write: the
 * library's first, then the menu's, then that of the button that declared it. The model tests
 * share one set of buttons, and the command numbers they expect follow the order of those buttons.
 */
#include "emit/cpp/cpp_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ModelOf;

TEST(LibraryCommand, TheLibrarysSpellingWhateverTheCase) {
  EXPECT_EQ(LibraryCommand("cmOk"), "cmOK");
  EXPECT_EQ(LibraryCommand("cmok"), "cmOK");
  EXPECT_EQ(LibraryCommand("cmSAVEAS"), "cmSaveAs");
  EXPECT_EQ(LibraryCommand("cmHelp"), "cmHelp");
  // An empty result means that the library has no such command; the bare prefix cm counts as none
  // too.
  EXPECT_EQ(LibraryCommand("cmPrint"), "");
  EXPECT_EQ(LibraryCommand("cmNow"), "");
  EXPECT_EQ(LibraryCommand("cm"), "");
}

TEST(LibraryCommand, UsesOnlyWhereTheDialogsHeadersLackIt) {
  EXPECT_EQ(LibraryCommandUses("cmOK"), "");
  EXPECT_EQ(LibraryCommandUses("cmFileOpen"), "");
  EXPECT_EQ(LibraryCommandUses("cmFind"), "TEditor");
  EXPECT_EQ(LibraryCommandUses("cmcolorset"), "TColorItem");
  EXPECT_EQ(LibraryCommandUses("cmOutlineItemSelected"), "TOutlineViewer");
  EXPECT_EQ(LibraryCommandUses("cmPrint"), "");
}

// Buttons titled Print, PRINT, Ok, Find, Now and Setup: the second Print
// sends the command the first declared, spelt as declared.
DialogModel Buttons() {
  return ModelOf({ButtonRecord(1, 1, 9, 3, "Print"), ButtonRecord(10, 1, 18, 3, "PRINT"),
                  ButtonRecord(19, 1, 25, 3, "Ok"), ButtonRecord(26, 1, 34, 3, "Find"),
                  ButtonRecord(35, 1, 42, 3, "now"), ButtonRecord(43, 1, 52, 3, "Setup")});
}

TEST(CppCommand, LibraryThenMenuThenDeclaredSpelling) {
  const DialogModel model = Buttons();
  EXPECT_EQ(CppCommand(model, "cmPrint"), "cmPrint");
  EXPECT_EQ(CppCommand(model, "cmPRINT"), "cmPrint");
  EXPECT_EQ(CppCommand(model, "cmOk"), "cmOK");
  EXPECT_EQ(CppCommand(model, "cmFind"), "cmFind");
  // The button's title is "now" in lower case, so the capital N comes from the menu's command and
  // not from a declared spelling.
  EXPECT_EQ(CppCommand(model, "cmnow"), "cmNow");
  EXPECT_EQ(CppCommand(model, "cmSETUP"), "cmSetup");
}

TEST(CppUserCommands, TheLibrarysLeftOutNumbersKept) {
  const DialogModel model = Buttons();
  const std::vector<UserCommand> commands = CppUserCommands(model);
  // cmNow is left out although the library lacks it; SendsMenuCommand reports it instead. A wrong
  // size stops the test here, before the indexing below.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].name, "cmPrint");
  EXPECT_EQ(commands[0].value, 101);
  EXPECT_EQ(commands[1].name, "cmSetup");
  EXPECT_EQ(commands[1].value, 103);  // cmFind took 102 in the model
  EXPECT_TRUE(SendsMenuCommand(model));
  EXPECT_FALSE(SendsMenuCommand(ModelOf({ButtonRecord(1, 1, 9, 3, "Print")})));
}

TEST(CppNames, StructAndFunctionsAfterTheDialogsName) {
  DialogNames names;
  names.dialog = "Login";
  EXPECT_EQ(DataStructName(names), "LoginData");
  EXPECT_EQ(NewDialogFunction(names), "newLoginDialog");
  EXPECT_EQ(ExecDialogFunction(names), "execLoginDialog");
}

}  // namespace
}  // namespace boxsmith
