// The commands and names as the C++ sources spell them.
#include "model/commands.h"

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

// Each button's command as C++ spells it: the library's spelling, the
// menu's, or the one it was declared with; the dialog ends itself on all but
// the four TDialog ends on, each once; cmFind needs the editor's define.
TEST(DecideCppCommands, SpellingsDeclarationsAndEndings) {
  const CppCommands& cpp = Buttons().cppCommands;
  EXPECT_EQ(cpp.sent, (std::vector<std::string>{"cmPrint", "cmPrint", "cmOK", "cmFind", "cmNow",
                                                  "cmSetup"}));
  EXPECT_EQ(cpp.ending, (std::vector<std::string>{"cmPrint", "cmFind", "cmNow", "cmSetup"}));
  EXPECT_EQ(cpp.uses, (std::vector<std::string_view>{"TEditor"}));
  ASSERT_EQ(cpp.declared.size(), 2u);
  EXPECT_EQ(cpp.declared[0].name, "cmPrint");
  EXPECT_EQ(cpp.declared[0].value, 101);
  EXPECT_EQ(cpp.declared[1].name, "cmSetup");
  EXPECT_EQ(cpp.declared[1].value, 103);  // cmFind took 102 in the model
  EXPECT_TRUE(cpp.sendsMenuCommand);

  const CppCommands plain =
      ModelOf({ButtonRecord(1, 1, 9, 3, "OK"), ButtonRecord(10, 1, 18, 3, "cancel"),
               ButtonRecord(19, 1, 25, 3, "Yes"), ButtonRecord(26, 1, 34, 3, "NO")})
          .cppCommands;
  EXPECT_EQ(plain.sent, (std::vector<std::string>{"cmOK", "cmCancel", "cmYes", "cmNo"}));
  EXPECT_TRUE(plain.ending.empty());
  EXPECT_TRUE(plain.declared.empty());
  EXPECT_FALSE(plain.sendsMenuCommand);
}

TEST(ProgramNames, AfterTheDialogsName) {
  const UnitNames unit = UnitNamesOf("Login");
  EXPECT_EQ(unit.dataPointer, "PLoginData");
  EXPECT_EQ(unit.dataType, "TLoginData");
  EXPECT_EQ(unit.dialogPointer, "PLoginDialog");
  EXPECT_EQ(unit.dialogType, "TLoginDialog");
  EXPECT_EQ(unit.newFunction, "NewLoginDialog");
  EXPECT_EQ(unit.execFunction, "ExecLoginDialog");
  const CppNames cpp = CppNamesOf("Login");
  EXPECT_EQ(cpp.dataStruct, "LoginData");
  EXPECT_EQ(cpp.newFunction, "newLoginDialog");
  EXPECT_EQ(cpp.execFunction, "execLoginDialog");
}

}  // namespace
}  // namespace boxsmith
