// The program that --app --lang=cpp -P writes for the accounts drawing
// (tests/golden/shop.txt), compiled with g++ and tvision and run in a
// terminal: the menus drop as drawn, a hint shows, a status key reaches
// the program, a dialog keeps what Ok took, two dialogs' cmHelp reach it as
// one command, random keys leave it answering, and Alt-X ends it with 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compile/app_programs.h"
#include "compile/cpp_tools.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AppRun;
using testing::At;
using testing::Done;
using testing::Screen;
using testing::Shows;

class CppAppProgram : public testing::AppTest<CppAppProgram> {
 public:
  static constexpr Language kLanguage = Language::Cpp;
  static void WriteFiles(const fs::path& dir) {
    testing::CopyGolden(dir, {"shop.txt", "login.txt", "personal.txt"});
  }
  static bool BarShown(const Screen& s) { return At(s, 0, 0, 21) == U"  File  Account  Help"; }
};

// How tvision draws the accounts drawing's program.
const testing::ShopLook kLook = {
    .barShown = CppAppProgram::BarShown,
    .hotkeys = {2, 8, 17},
    .fileMenu = {U"┌─────────────────┐", U"│ Open...      F3 │", U"│ Save         F2 │",
                 U"│ Save as...      │", U"├─────────────────┤", U"│ Recent files  ► │",
                 U"├─────────────────┤", U"│ Exit      Alt-X │", U"└─────────────────┘"},
    .openHint =
        [](const Screen& s) {
          return At(s, 24, 0, 56) == U" F1 Help  F3 Open  F5 Sign in  Alt-X Exit │ Open a file";
        },
    .recentFiles = {U"┌──────────┐", U"│ Report 1 │", U"│ Report 2 │"},
    .signIn = U"Sign in...  F5",
};

TEST_F(CppAppProgram, BarShowsTheTitlesWithTheirHotkeysHighlighted) {
  testing::ExpectBarHotkeysHighlighted(*run_, kLook);
}

TEST_F(CppAppProgram, F10AndEnterDropTheFirstMenuAsDrawnWithItsHintAndSubmenu) {
  testing::ExpectFileMenuAsDrawnWithItsHintAndSubmenu(*run_, kLook);
}

TEST_F(CppAppProgram, StatusKeyReachesTheProgram) {
  testing::ExpectStatusKeyReachesTheProgram(*run_, kLook);
}

TEST_F(CppAppProgram, ADialogItemShowsItsDialogWhichKeepsWhatOkTook) {
  testing::ExpectDialogKeepsWhatOkTook(*run_, kLook);
}

// Exit is among the items, and tvision's menus wrap from the first item to
// it, so the keys may end the program: cleanly. A program the keys ended
// with status 0 starts again for the rest of them; any other end is a
// crash.
TEST_F(CppAppProgram, RandomKeysLeaveItAnsweringAndAltXEndsIt) {
  const std::vector<std::string> keys =
      testing::RandomKeys(29, 300, testing::CloseKeys(kLanguage));
  int restarts = 0;
  for (std::size_t sent = 0; sent < keys.size(); ++sent) {
    run_->Keys({keys[sent]});
    std::this_thread::sleep_for(15ms);
    if (sent % 10 == 9 || sent + 1 == keys.size()) {
      std::this_thread::sleep_for(100ms);
      if (const std::optional<int> status = run_->program().Status()) {
        ASSERT_EQ(*status, 0) << "the program ended after " << sent + 1 << " keys";
        ASSERT_LT(++restarts, 10) << "the keys end the program too often to test it";
        ASSERT_NO_FATAL_FAILURE(Restart("the menu bar again"));
      }
    }
  }
  // Whatever is open closes on Esc: menus, dialogs, message boxes.
  for (int i = 0; i < 4; ++i) {
    run_->Close();
    std::this_thread::sleep_for(200ms);
  }
  ExpectQuitByAltX();
}

// Two dialogs whose Help and More buttons send one command each: the
// program hears either dialog's as the one command, and F1 sends the same
// cmHelp.
TEST(CppAppCommands, TwoDialogsSendingCmHelpReachTheProgramAsOneCommand) {
  BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "shop.txt",
                     " ~F~ile\n\n"
                     "+- File --------+\n"
                     "| ~O~ne...      |\n"
                     "| ~T~wo...      |\n"
                     "| E~x~it  Alt-X |\n"
                     "+---------------+\n\n"
                     " ~F1~ Help  ~Alt-X~ Exit\n"
                     "%%\n"
                     "One...: dialog one.txt\n"
                     "Two...: dialog two.txt\n");
  testing::WriteFile(dir.path() / "one.txt", " First\n\n { Ok }  { Help }  { More }\n");
  testing::WriteFile(dir.path() / "two.txt", " Second\n\n { Ok }  { Help }  { more }\n");
  fs::path built;
  const std::string problem = testing::BuildApp(Language::Cpp, dir.path(), built);
  ASSERT_TRUE(problem.empty()) << problem;
  AppRun run(built, Language::Cpp);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(Done(run.WaitFor("the menu bar", [](const Screen& s) {
    return At(s, 0, 0, 6) == U"  File";
  })));
  struct Press {
    const char* item;  // the File menu's hotkey of the dialog's item
    const char* dialog;
    const char* button;
    const char32_t* message;
  };
  const Press presses[] = {
      {"o", "First", "M-h", U"The program received cmHelp."},
      {"t", "Second", "M-h", U"The program received cmHelp."},
      {"o", "First", "M-m", U"The program received cmMore."},
      {"t", "Second", "M-m", U"The program received cmMore."},
  };
  for (const Press& press : presses) {
    const std::u32string title(press.dialog, press.dialog + std::strlen(press.dialog));
    run.Keys({"M-f"});
    ASSERT_TRUE(Done(run.WaitFor("the File menu", [](const Screen& s) {
      return Shows(s, U"Two...");
    })));
    run.Keys({press.item});
    ASSERT_TRUE(Done(run.WaitFor(press.dialog, [&](const Screen& s) { return Shows(s, title); })));
    run.Keys({press.button});
    ASSERT_TRUE(Done(run.WaitFor("the message", [&](const Screen& s) {
      return Shows(s, press.message) && !Shows(s, title);
    })))
        << press.dialog << " " << press.button;
    run.Keys({"Enter"});
    ASSERT_TRUE(Done(run.WaitFor("the message closed", [&](const Screen& s) {
      return !Shows(s, press.message);
    })));
  }
  EXPECT_TRUE(Done(run.Message({"F1"}, U"cmHelp", [](const Screen& s) {
    return !Shows(s, U"The program received");
  })));
  EXPECT_TRUE(Done(run.EndByAltX()));
}

// Without a dialog, and with items whose help contexts the libraries name:
// it compiles, each item's hint shows while it is highlighted, and Alt-X
// ends it with status 0. No status key is drawn: the hint starts tvision's
// status line.
TEST(CppAppSources, WithoutADialogAndWithTheLibrariesHelpNamesItRuns) {
  testing::ExpectLibraryNamesAppRuns(
      Language::Cpp, U"  File  Edit", [](const Screen& s, std::u32string_view hint) {
        return At(s, 24, 0, hint.size() + 2) == U"│ " + std::u32string(hint);
      });
}

// Drawings that take the header's other paths, compiled with -Werror: the
// library's commands that live in headers of their own (cmFind), every
// kind of key text, quotes, backslashes and trigraph marks in the texts, a
// legend's number, an empty submenu, a digit's hotkey, hints on items whose
// help contexts the libraries name (hcCut, hcFind); and a program with
// no status line drawn, no hint, no dialog and no command of its own.
TEST(CppAppSources, OtherDrawingsCompile) {
  BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
  const char* const drawings[] = {
      " ~E~dit  Bob's  ~1~st\n\n"
      "+- Edit ---------------+  +- Bob's ------------+  +- 1st ------+\n"
      "| Cu~t~     Shift-Del  |  | Bob's \"thing\"  Ins |  | Nothing  > |\n"
      "| ~C~opy    Ctrl-Ins   |  | Other   Ctrl-F5    |  +------------+\n"
      "| ~P~aste   Shift-Ins  |  | Third   Alt-F1     |\n"
      "| Clear     Del        |  | Fourth  Shift-F2   |\n"
      "| Find      Ctrl-Q     |  | Fifth   Alt-Q      |\n"
      "+----------------------+  | Back\\slash?? F12   |\n"
      "                          +--------------------+\n\n"
      " ~Del~ Clear  ~Ins~ Bob's \"thing\"  ~F11~ Zap\n"
      "%%\n"
      "Other: help \"It's {odd} $x \\ ?\?= a\\\"  command cmOther 1000\n"
      "Cut: help \"Cut it\"\n"
      "Find: help \"Find it\"\n",
      " ~F~ile\n\n+- File ---+\n| E~x~it   |\n+----------+\n",
  };
  for (const char* drawing : drawings) {
    testing::TempDir dir;
    testing::WriteFile(dir.path() / "shop.txt", drawing);
    fs::path program;
    const std::string problem = testing::BuildApp(Language::Cpp, dir.path(), program);
    EXPECT_TRUE(problem.empty()) << drawing << problem;
  }
}

}  // namespace
}  // namespace boxsmith
