/*
 * Checks the steps from a button's title to its command: the title is reduced to a cm name,
 * predeclared names are recognised whatever their case, and the names left over are numbered from
 * 101 in a model built from button records.
 */
#include "model/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ModelOf;

TEST(CommandName, KeepsOnlyLettersDigitsAndUnderscores) {
  struct Case {
    std::string_view title;
    std::string_view name;
  };
  // The row starting with @ holds the ASCII neighbours of A-Z, a-z and 0-9, so a range bound off
  // by one fails there.
  const Case cases[] = {
      {"", "cm"},
      {" ", "cm"},
      {"Ok", "cmOk"},
      {"Save As", "cmSaveAs"},
      {"O.K.", "cmOK"},
      {"OK!", "cmOK"},
      {"Don't", "cmDont"},
      {"Page_2", "cmPage_2"},
      {"09azAZ_", "cm09azAZ_"},
      {"@[`{/:~", "cm"},
      {"\xc4nderung", "cmnderung"},
      {"Save-As", "cmSaveAs"},
      {"-", "cm"},
      {"A-B+C*D/E=F", "cmABCDEF"},
      {"Yes/No?", "cmYesNo"},
      {" !\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~\x7f", "cm"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandName(c.title), c.name) << c.title;
  }
}

TEST(IsPredeclaredCommand, LibraryAndMenuCommandsInAnyCase) {
  for (const char* name : {"cmOk", "CMOK", "cmCancel", "cmyes", "cmNo", "cmNow", "cmNOW"}) {
    EXPECT_TRUE(IsPredeclaredCommand(name)) << name;
  }
  // Only a whole name matches: cmOkay and cmNoo merely extend predeclared ones.
  for (const char* name : {"cm", "cmOkay", "cmNoo", "cmHelp", "cmNext", "Ok"}) {
    EXPECT_FALSE(IsPredeclaredCommand(name)) << name;
  }
}

TEST(DecideCommands, NumbersEachNewUserCommandOnceInTableOrder) {
  // Yes gives a predeclared command and print repeats cmPrint but for case; neither uses up a
  // number, so Setup gets 102.
  const std::vector<UserCommand> commands =
      ModelOf({ButtonRecord(1, 1, 9, 3, "Print"), ButtonRecord(1, 3, 9, 5, "Yes"),
               ButtonRecord(1, 5, 9, 7, "print"), ButtonRecord(1, 7, 9, 9, "Setup")})
          .commands;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].name, "cmPrint");
  EXPECT_EQ(commands[0].value, 101);
  EXPECT_EQ(commands[1].name, "cmSetup");
  EXPECT_EQ(commands[1].value, 102);
}

}  // namespace
}  // namespace boxsmith
