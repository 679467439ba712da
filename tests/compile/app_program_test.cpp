// The program that --app -P writes for the accounts drawing
// (tests/golden/shop.txt), compiled with Free Pascal and run in a terminal:
// the menus drop as drawn, a hint shows, a status key reaches the program,
// a title's Alt key and an item show a dialog that keeps what Ok took,
// random keys leave it answering, and Alt-X ends it with status 0. And the
// program of two dialogs that send the same commands: each reaches the
// program as one command.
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

class AppProgram : public testing::AppTest<AppProgram> {
 public:
  static constexpr Language kLanguage = Language::Pascal;
  static void WriteFiles(const fs::path& dir) {
    testing::CopyGolden(dir, {"shop.txt", "login.txt", "personal.txt"});
  }
  static bool BarShown(const Screen& s) { return At(s, 0, 0, 20) == U" File  Account  Help"; }
};

// How Free Vision draws the accounts drawing's program.
const testing::ShopLook kLook = {
    .barShown = AppProgram::BarShown,
    .hotkeys = {1, 7, 16},
    .fileMenu = {U"┌───────────────┐", U"│ Open...    F3 │", U"│ Save       F2 │",
                 U"│ Save as...    │", U"├───────────────┤", U"│ Recent files► │",
                 U"├───────────────┤", U"│ Exit    Alt-X │", U"└───────────────┘"},
    .openHint =
        [](const Screen& s) { return Shows(s, U"Open a file") && At(s, 24, 0, 9) == U" F1 Help "; },
    .recentFiles = {U"┌───────────┐", U"│ Report 1  │", U"│ Report 2  │"},
    .signIn = U"Sign in...    F5",
};

TEST_F(AppProgram, BarShowsTheTitlesWithTheirHotkeysHighlighted) {
  testing::ExpectBarHotkeysHighlighted(*run_, kLook);
}

TEST_F(AppProgram, F10AndEnterDropTheFirstMenuAsDrawnWithItsHintAndSubmenu) {
  testing::ExpectFileMenuAsDrawnWithItsHintAndSubmenu(*run_, kLook);
}

TEST_F(AppProgram, StatusKeyReachesTheProgram) {
  testing::ExpectStatusKeyReachesTheProgram(*run_, kLook);
}

TEST_F(AppProgram, ADialogItemShowsItsDialogWhichKeepsWhatOkTook) {
  testing::ExpectDialogKeepsWhatOkTook(*run_, kLook);
}

// No key of them ends the program (x, Exit's hotkey in the File menu, is
// not among them), so that it must still run when they are done.
TEST_F(AppProgram, RandomKeysLeaveItAnsweringAndAltXEndsIt) {
  const std::vector<std::string> keys =
      testing::RandomKeys(29, 300, testing::CloseKeys(kLanguage));
  for (std::size_t sent = 0; sent < keys.size(); ++sent) {
    run_->Keys({keys[sent]});
    std::this_thread::sleep_for(15ms);
    if (sent % 50 == 49) {
      ASSERT_FALSE(run_->program().Status().has_value())
          << "the program ended after " << sent + 1 << " keys";
    }
  }
  // Whatever is open closes on Esc: menus, message boxes.
  for (int i = 0; i < 4; ++i) {
    run_->Close();
    std::this_thread::sleep_for(100ms);
  }
  ExpectQuitByAltX();
}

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
  for (const char* drawing : drawings) {
    testing::TempDir dir;
    testing::WriteFile(dir.path() / "shop.txt", drawing);
    fs::path program;
    const std::string problem = testing::BuildApp(Language::Pascal, dir.path(), program);
    EXPECT_TRUE(problem.empty()) << drawing << problem;
  }
}

// Without a dialog, and with items whose help contexts the libraries name:
// it compiles, each item's hint shows while it is highlighted, and Alt-X
// ends it with status 0.
TEST(AppProgramSources, WithoutADialogAndWithTheLibrariesHelpNamesItRuns) {
  testing::ExpectLibraryNamesAppRuns(
      Language::Pascal, U" File  Edit",
      [](const Screen& s, std::u32string_view hint) { return Shows(s, hint); });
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

class JoinedProgram : public testing::AppTest<JoinedProgram> {
 public:
  static constexpr Language kLanguage = Language::Pascal;
  static void WriteFiles(const fs::path& dir) {
    for (const auto& [name, text] : kJoinedFiles) {
      testing::WriteFile(dir / name, text);
    }
  }
  static bool BarShown(const Screen& s) { return At(s, 0, 0, 14) == U" File  Options"; }

 protected:
  // Opens a dialog by its menu's Alt key and its item's hotkey.
  void Open(const std::string& menu, const std::string& item, std::u32string_view shown) {
    run_->Keys({menu});
    std::this_thread::sleep_for(100ms);
    run_->Keys({item});
    ASSERT_TRUE(Done(run_->WaitFor("the dialog", [shown](const Screen& s) {
      return Shows(s, shown);
    })));
  }

  // keys bring up the message that names command, which Enter closes.
  void ExpectMessage(const std::vector<std::string>& keys, std::u32string_view command) {
    ASSERT_TRUE(Done(run_->Message(keys, command, BarShown)));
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
    return BarShown(s) && !Shows(s, U"Item:");
  })));
  ExpectEndByAltX();
}

}  // namespace
}  // namespace boxsmith
