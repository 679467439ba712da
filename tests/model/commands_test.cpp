// The commands the buttons send: their names, which of them a program
// declares and with what number, and how the C++ sources spell them.
#include "model/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ModelOf;

// The name is "cm" followed by what is left of the title, with letter case unchanged. Nothing is
// put in place of a dropped character, so different titles can give one name, as "Save As" and
// "Save-As" do, and a title of signs alone gives plain "cm".
TEST(CommandName, KeepsOnlyLettersDigitsAndUnderscores) {
  struct Case {
    std::string_view title;
    std::string_view name;
  };
  // The row "09azAZ_" holds the ends of the accepted ranges and "@[`{/:~" the characters just
  // outside them: @ and [ around A to Z, ` and { around a to z, / and : around 0 to 9. The byte
  // \xc4 is dropped, so letters beyond ASCII do not count as letters.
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

// The whole name is compared, not a beginning of it: cmNoo is no match for cmNo, and "Ok" without
// its prefix fails too. This is a narrower question than whether the library has the command:
// cmHelp is refused here, though LibraryCommand below knows it.
TEST(IsPredeclaredCommand, LibraryAndMenuCommandsInAnyCase) {
  for (const char* name : {"cmOk", "CMOK", "cmCancel", "cmyes", "cmNo", "cmNow", "cmNOW"}) {
    EXPECT_TRUE(IsPredeclaredCommand(name)) << name;
  }
  for (const char* name : {"cm", "cmOkay", "cmNoo", "cmHelp", "cmNext", "Ok"}) {
    EXPECT_FALSE(IsPredeclaredCommand(name)) << name;
  }
}

TEST(DecideCommands, NumbersEachNewUserCommandOnceInTableOrder) {
  const std::vector<UserCommand> commands =
      ModelOf({ButtonRecord(1, 1, 9, 3, "Print"), ButtonRecord(1, 3, 9, 5, "Yes"),
               ButtonRecord(1, 5, 9, 7, "print"), ButtonRecord(1, 7, 9, 9, "Setup")})
          .commands;
  // Yes is predeclared and uses up no number, and "print" is the same command as "Print", so Setup
  // follows directly with 102. The spelling of the first button is the one that stays.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].name, "cmPrint");
  EXPECT_EQ(commands[0].value, 101);
  EXPECT_EQ(commands[1].name, "cmSetup");
  EXPECT_EQ(commands[1].value, 102);
}

// The rules of the user commands, in the names and numbers declared for
// buttons of these titles, one below the other.
struct RuleCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // characters GoogleTest accepts in a name.
  const char* name;
  std::vector<std::string> titles;
  std::vector<std::string> declared;  // "name = value"
};

// The last case shows the rules together: A is 101, Ok is skipped, B is 102, the second A, Now and
// b add nothing, C is 103, O.K. becomes cmOK and is skipped, the empty title gives cm as 104, and
// D is 105.
const RuleCase kRuleCases[] = {
    {"NoButtons", {}, {}},
    {"OnlyOkAndCancel", {"Ok", "Cancel"}, {}},
    {"LibraryCommandsInAnyCaseLeaveNoGap",
     {"Print", "OK", "ok", "oK", "Ok", "Setup", "CANCEL", "cancel", "Cancel", "cAnCeL", "Help"},
     {"cmPrint = 101", "cmSetup = 102", "cmHelp = 103"}},
    {"EqualityNotPrefix",
     {"Okay", "Cancel2", "Oki"},
     {"cmOkay = 101", "cmCancel2 = 102", "cmOki = 103"}},
    {"OkWithSignNamesTheLibraryCommand", {"OK!", "Next"}, {"cmNext = 101"}},
    {"OkWithDotsNamesTheLibraryCommand", {"O.K.", "Can cel", "Next"}, {"cmNext = 101"}},
    {"SameTitleIsDeclaredOnce", {"Print", "Print", "Setup"}, {"cmPrint = 101", "cmSetup = 102"}},
    {"TitlesEqualInUpperCaseAreDeclaredOnce",
     {"Print", "PRINT", "print", "Setup"},
     {"cmPrint = 101", "cmSetup = 102"}},
    {"LibraryYesAndNoInAnyCaseAreNotDeclared",
     {"Yes", "NO", "no", "Next", "yES", "Nope"},
     {"cmNext = 101", "cmNope = 102"}},
    {"NowIsAlreadyDeclared", {"Now", "NOW", "now", "Later"}, {"cmLater = 101"}},
    {"EmptyTitleIsPlainCm", {"", "Next"}, {"cm = 101", "cmNext = 102"}},
    {"EmptyAndBlankTitlesShareCm", {"", " ", "?"}, {"cm = 101"}},
    {"BlanksAndSignsAreLeftOut",
     {"Save As", "SaveAs", "Save_As", "Don't"},
     {"cmSaveAs = 101", "cmSave_As = 102", "cmDont = 103"}},
    {"NumbersCountOnlyDeclaredCommands",
     {"A", "Ok", "B", "A", "Now", "b", "C", "O.K.", "", "D"},
     {"cmA = 101", "cmB = 102", "cmC = 103", "cm = 104", "cmD = 105"}},
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failure would show the bytes of the structure instead of the case's name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class CommandRules : public testing::TestWithParam<RuleCase> {};

TEST_P(CommandRules, DeclareEachNewNameOnceNumberedFrom101) {
  const RuleCase& c = GetParam();
  std::vector<ControlRecord> records;
  int y = 1;
  for (const std::string& title : c.titles) {
    // The buttons are stacked in the order of the titles, each starting at the row coordinate
    // where the one before ends, so the order on the screen and the order in the table agree and
    // the numbering does not depend on which of them counts.
    records.push_back(ButtonRecord(2, y, 14, y + 2, title));
    y += 2;
  }
  std::vector<std::string> declared;
  for (const UserCommand& command : ModelOf(records).commands) {
    declared.push_back(command.name + " = " + std::to_string(command.value));
  }
  EXPECT_EQ(declared, c.declared);
}

INSTANTIATE_TEST_SUITE_P(Titles, CommandRules, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                           // Replaces GoogleTest's default suffix, the index of the case, so that
                           // a failing rule can be told and filtered by its name.
                           return std::string(info.param.name);
                         });

// A unit has no test program around it to declare the menu's cmNow: it
// declares it itself, with the number it has there, ahead of the rest.
TEST(DecideUnitCommands, TheMenuCommandToo) {
  struct Case {
    std::vector<std::string> titles;
    std::vector<std::string> names;
    std::vector<int> values;
  };
  // With Print, Now, Setup and NOW the menu command moves to the front with 100, while Print and
  // Setup keep the 101 and 102 they would have without it. NOW repeats it and adds nothing; where
  // NOW is the only title, its own spelling is declared.
  const Case cases[] = {
      {{"Ok", "Cancel", "Yes", "No"}, {}, {}},
      {{"Print", "Ok"}, {"cmPrint"}, {101}},
      {{"Print", "Now", "Setup", "NOW"}, {"cmNow", "cmPrint", "cmSetup"}, {100, 101, 102}},
      {{"NOW"}, {"cmNOW"}, {100}},
  };
  for (const Case& c : cases) {
    std::vector<ControlRecord> records;
    int y = 1;
    for (const std::string& title : c.titles) {
      records.push_back(ButtonRecord(1, y, 12, y + 2, title));
      y += 2;
    }
    const std::vector<UserCommand> declared = ModelOf(records).unitCommands;
    std::vector<std::string> names;
    std::vector<int> values;
    for (const UserCommand& command : declared) {
      names.push_back(command.name);
      values.push_back(command.value);
    }
    // The message names a case by its first title, so each case needs at least one.
    EXPECT_EQ(names, c.names) << c.titles.front();
    EXPECT_EQ(values, c.values) << c.titles.front();
  }
}

// An empty result means that the library has no such command. cmNow is among those, though
// IsPredeclaredCommand accepts it: it belongs to the menu, not to the library.
TEST(LibraryCommand, TheLibrarysSpellingWhateverTheCase) {
  EXPECT_EQ(LibraryCommand("cmOk"), "cmOK");
  EXPECT_EQ(LibraryCommand("cmok"), "cmOK");
  EXPECT_EQ(LibraryCommand("cmSAVEAS"), "cmSaveAs");
  EXPECT_EQ(LibraryCommand("cmHelp"), "cmHelp");
  EXPECT_EQ(LibraryCommand("cmPrint"), "");
  EXPECT_EQ(LibraryCommand("cmNow"), "");
  EXPECT_EQ(LibraryCommand("cm"), "");
}

// An empty answer has two meanings: the command needs no further define, as cmOK, or it is not a
// library command at all, as cmPrint. A caller that must tell these apart has to ask
// LibraryCommand as well.
TEST(LibraryCommand, UsesOnlyWhereTheDialogsHeadersLackIt) {
  EXPECT_EQ(LibraryCommandUses("cmOK"), "");
  EXPECT_EQ(LibraryCommandUses("cmFileOpen"), "");
  EXPECT_EQ(LibraryCommandUses("cmFind"), "TEditor");
  EXPECT_EQ(LibraryCommandUses("cmcolorset"), "TColorItem");
  EXPECT_EQ(LibraryCommandUses("cmOutlineItemSelected"), "TOutlineViewer");
  EXPECT_EQ(LibraryCommandUses("cmPrint"), "");
}

// Decided for a C++ run: a Pascal run has no use for them.
DialogModel CppModelOf(const std::vector<ControlRecord>& records,
                       Language language = Language::Cpp) {
  // The language decides whether the C++ spellings are filled in, so it must be set before the
  // model is built. The default serves the C++ tests, and the parameter allows the same buttons to
  // be tried with Pascal.
  ModelOptions options;
  options.language = language;
  return ModelOf(records, {}, "", nullptr, options);
}

// Buttons titled Print, PRINT, Ok, Find, Now and Setup: the second Print
// sends the command the first declared, spelt as declared.
const std::vector<ControlRecord> kButtons = {
    ButtonRecord(1, 1, 9, 3, "Print"), ButtonRecord(10, 1, 18, 3, "PRINT"),
    ButtonRecord(19, 1, 25, 3, "Ok"),  ButtonRecord(26, 1, 34, 3, "Find"),
    ButtonRecord(35, 1, 42, 3, "now"), ButtonRecord(43, 1, 52, 3, "Setup")};

// Each button's command as C++ spells it: the library's spelling, the
// menu's, or the one it was declared with; the dialog ends itself on all but
// the four TDialog ends on, each once; cmFind needs the editor's define.
TEST(DecideCppCommands, SpellingsDeclarationsAndEndings) {
  // Gives one entry for each button in the order of the plan, repeats included, so the position in
  // the list identifies the button. Nodes of other kinds are skipped before their caption is read.
  const auto sent = [](const DialogModel& model) {
    std::vector<std::string> commands;
    for (const ViewNode& node : model.plan.nodes) {
      if (node.kind == ViewKind::Button) {
        commands.push_back(node.Caption().cppCommand);
      }
    }
    return commands;
  };
  const DialogModel model = CppModelOf(kButtons);
  // A reference into the model, which therefore has to be a named variable; taken from the
  // temporary that CppModelOf returns, it would dangle after this statement.
  const CppCommands& cpp = model.cppCommands;
  EXPECT_EQ(sent(model),
            (std::vector<std::string>{"cmPrint", "cmPrint", "cmOK", "cmFind", "cmNow", "cmSetup"}));
  // PRINT sends the same command as Print, so cmPrint is sent twice but listed once. The order is
  // that of first use, and cmOK is missing because TDialog ends on it without help.
  EXPECT_EQ(cpp.ending, (std::vector<std::string>{"cmPrint", "cmFind", "cmNow", "cmSetup"}));
  EXPECT_EQ(cpp.uses, (std::vector<std::string_view>{"TEditor"}));
  // The list leaves out what is declared elsewhere: cmFind by the library and cmNow by the menu.
  // The remaining commands keep the model's numbers and are not counted again, so a gap may be
  // left.
  ASSERT_EQ(cpp.declared.size(), 2u);
  EXPECT_EQ(cpp.declared[0].name, "cmPrint");
  EXPECT_EQ(cpp.declared[0].value, 101);
  EXPECT_EQ(cpp.declared[1].name, "cmSetup");
  EXPECT_EQ(cpp.declared[1].value, 103);  // cmFind took 102 in the model
  EXPECT_TRUE(cpp.sendsMenuCommand);

  const DialogModel plainModel =
      CppModelOf({ButtonRecord(1, 1, 9, 3, "OK"), ButtonRecord(10, 1, 18, 3, "cancel"),
                  ButtonRecord(19, 1, 25, 3, "Yes"), ButtonRecord(26, 1, 34, 3, "NO")});
  // None of the four needs a declaration or an ending of its own, whatever the case of its title:
  // "cancel" and "NO" are sent in the library's spelling.
  const CppCommands& plain = plainModel.cppCommands;
  EXPECT_EQ(sent(plainModel), (std::vector<std::string>{"cmOK", "cmCancel", "cmYes", "cmNo"}));
  EXPECT_TRUE(plain.ending.empty());
  EXPECT_TRUE(plain.declared.empty());
  EXPECT_FALSE(plain.sendsMenuCommand);

  // The vector holds six empty strings, one for each button: in a Pascal run the buttons are still
  // in the plan, but their C++ spelling stays empty.
  EXPECT_EQ(sent(CppModelOf(kButtons, Language::Pascal)), std::vector<std::string>(6));
}

}  // namespace
}  // namespace boxsmith
