// The program that --app -P writes, compiled with Free Pascal: for
// drawings that take its other paths; and, run in a terminal, the program
// of two dialogs that send the same commands: each reaches the program as
// one command. (The accounts drawing's program is held to the keys in
// compile/app_accounts_test.cpp, in both languages.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compile/app_programs.h"
#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::At;
using testing::Done;
using testing::Screen;
using testing::Shows;

// Drawings that take the program's other paths, compiled: the library's
// commands that only FVConsts declares (cmFind), every kind of key text,
// apostrophes, braces and a dollar in the texts, a legend's number, hints
// on items whose help contexts the libraries name (hcCut, hcFind); and a
// program with no status line drawn, no hint and no command of its own.
TEST(AppProgramSources, OtherDrawingsCompile) {
  BOXSMITH_REQUIRE_TOOL(testing::PascalUnavailable());
  const char* const drawings[] = {
      " ~E~dit  Bob's\n\n"
      "+- Edit ---------------+  +- Bob's ------------+\n"
      "| Cu~t~     Shift-Del  |  | Bob's thing  Ins   |\n"
      "| ~C~opy    Ctrl-Ins   |  | Other   Ctrl-F5    |\n"
      "| ~P~aste   Shift-Ins  |  | Third   Alt-F1     |\n"
      "| Clear     Del        |  | Fourth  Shift-F2   |\n"
      "| Find      Ctrl-Q     |  | Fifth   Alt-Q      |\n"
      "+----------------------+  +--------------------+\n\n"
      " ~Del~ Clear  ~Ins~ Bob's thing  ~F12~ Zap\n"
      "%%\n"
      "Other: help \"It's {odd} $x\"  command cmOther 1000\n"
      "Cut: help \"Cut it\"\n"
      "Find: help \"Find it\"\n",
      " ~F~ile\n\n+- File ---+\n| E~x~it   |\n+----------+\n",
  };
  testing::ExpectEachCompiles(Language::Pascal, drawings);
}

// An application of two dialogs that both have a Help button (cmHelp, as
// F1 on the status line sends) and an Apply button (cmApply, numbered by
// the second dialog's legend), and a control with a hint.
constexpr const char* kJoinedFiles[][2] = {
    {"shop.txt",
     " ~F~ile  ~O~ptions\n"
     "\n"
     "+- File --------+   +- Options ------+\n"
     "| ~O~rder...    |   | ~C~olours...   |\n"
     "| E~x~it  Alt-X |   +----------------+\n"
     "+---------------+\n"
     "\n"
     " ~F1~ Help  ~Alt-X~ Exit\n"
     "%%\n"
     "Order...:    dialog order.txt\n"
     "Colours...:  dialog colours.txt\n"},
    {"order.txt",
     " Item: <            >\n"
     "\n"
     " { Ok }  { Apply }  { Help }  { Cancel }\n"
     "%%\n"
     "Item:  help \"What to order\"\n"},
    {"colours.txt",
     " [ ] Dark\n"
     "\n"
     " { Ok }  { Apply }  { Help }\n"
     "%%\n"
     "Apply: command cmApply 300\n"},
};

bool JoinedBarShown(const Screen& s) { return At(s, 0, 0, 14) == U" File  Options"; }

class JoinedProgram : public testing::AppTest {
 protected:
  void SetUp() override {
    Start(
        Language::Pascal, "joined",
        [](const fs::path& dir) {
          for (const auto& [name, text] : kJoinedFiles) {
            testing::WriteFile(dir / name, text);
          }
        },
        JoinedBarShown);
  }

  // Opens a dialog by its menu's Alt key and its item's hotkey.
  void Open(const std::string& menu, const std::string& item, std::u32string_view shown) {
    run_->Keys({menu});
    std::this_thread::sleep_for(100ms);
    run_->Keys({item});
    ASSERT_TRUE(
        Done(run_->WaitFor("the dialog", [shown](const Screen& s) { return Shows(s, shown); })));
  }

  // keys bring up the message that names command, which Enter closes.
  void ExpectMessage(const std::vector<std::string>& keys, std::u32string_view command) {
    ASSERT_TRUE(Done(run_->Message(keys, command, JoinedBarShown)));
  }

  void ExpectEndByAltX() { EXPECT_TRUE(Done(run_->EndByAltX())); }
};

TEST_F(JoinedProgram, F1AndEachDialogsHelpButtonAreOneCommand) {
  ExpectMessage({"F1"}, U"cmHelp");
  Open("M-f", "o", U"Item:");
  ExpectMessage({"M-h"}, U"cmHelp");
  Open("M-o", "c", U"Dark");
  ExpectMessage({"M-h"}, U"cmHelp");
  ExpectEndByAltX();
}

TEST_F(JoinedProgram, TheApplyButtonOfEitherDialogIsOneCommand) {
  Open("M-f", "o", U"Item:");
  ExpectMessage({"M-a"}, U"cmApply");
  Open("M-o", "c", U"Dark");
  ExpectMessage({"M-a"}, U"cmApply");
  ExpectEndByAltX();
}

TEST_F(JoinedProgram, AFocusedControlsHintShowsOnTheProgramsStatusLine) {
  Open("M-f", "o", U"Item:");
  EXPECT_TRUE(Done(run_->WaitFor("the hint of Item", [](const Screen& s) {
    return s.size() > 24 && s[24].find(U"What to order") != std::u32string::npos;
  })));
  // The buttons have none.
  run_->Keys({"Tab"});
  EXPECT_TRUE(Done(run_->WaitFor("no hint on Ok", [](const Screen& s) {
    return s.size() > 24 && s[24].find(U"What to order") == std::u32string::npos;
  })));
  run_->Close();
  ASSERT_TRUE(Done(run_->WaitFor("the dialog closed", [](const Screen& s) {
    return JoinedBarShown(s) && !Shows(s, U"Item:");
  })));
  ExpectEndByAltX();
}

}  // namespace
}  // namespace boxsmith
