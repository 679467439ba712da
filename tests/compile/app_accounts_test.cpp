// The program that --app -P writes for the accounts drawing
// (tests/golden/shop.txt), in either language (TESTAPP.PAS for Free
// Vision, testapp.cpp for tvision), compiled and run in a terminal: the
// menus drop as drawn, a hint shows, a status key reaches the program, a
// title's Alt key and an item show a dialog that keeps what Ok took, random
// keys leave it answering, and Alt-X ends it with status 0. The same keys
// and checks in both; where the libraries draw differently, the language's
// look says how. And a program without a dialog, whose items' help
// contexts the libraries name.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compile/app_programs.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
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

// How a library draws the accounts drawing's program where the two differ.
struct Look {
  std::u32string bar;  // row 0, from column 0
  // The bar's columns of the titles' hotkeys.
  std::vector<std::size_t> hotkeys;
  // The File menu dropped, from row 1, column 1: the items, separators and
  // key texts of the drawing.
  std::vector<std::u32string> fileMenu;
  // The status line while Open... is highlighted.
  std::function<bool(const Screen&)> openHint;
  // The Recent files submenu, from row 7, column 3.
  std::vector<std::u32string> recentFiles;
  // The Account menu's Sign in... item with its key text.
  std::u32string signIn;
  // Whether random keys may end the program: tvision's menus wrap from the
  // first item to Exit; no key Free Vision gets ends it (x, Exit's hotkey in
  // the File menu, is not among them).
  bool keysMayEnd;
};

const Look& LookOf(Language language) {
  static const Look kFreeVision = {
      .bar = U" File  Account  Help",
      .hotkeys = {1, 7, 16},
      .fileMenu = {U"┌───────────────┐", U"│ Open...    F3 │", U"│ Save       F2 │",
                   U"│ Save as...    │", U"├───────────────┤", U"│ Recent files► │",
                   U"├───────────────┤", U"│ Exit    Alt-X │", U"└───────────────┘"},
      .openHint =
          [](const Screen& s) {
            return Shows(s, U"Open a file") && At(s, 24, 0, 9) == U" F1 Help ";
          },
      .recentFiles = {U"┌───────────┐", U"│ Report 1  │", U"│ Report 2  │"},
      .signIn = U"Sign in...    F5",
      .keysMayEnd = false,
  };
  static const Look kTvision = {
      .bar = U"  File  Account  Help",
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
      .keysMayEnd = true,
  };
  return language == Language::Pascal ? kFreeVision : kTvision;
}

// The rows stand on the screen one below the other from row, column.
bool ShowsRows(const Screen& s, int row, int column, const std::vector<std::u32string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (At(s, row + static_cast<int>(r), column, rows[r].size()) != rows[r]) {
      return false;
    }
  }
  return true;
}

class AppProgram : public testing::AppTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    Start(
        GetParam(), "shop",
        [](const fs::path& dir) {
          testing::CopyGolden(dir, {"shop.txt", "login.txt", "personal.txt"});
        },
        [this](const Screen& s) { return BarShown(s); });
  }

  const Look& look() const { return LookOf(GetParam()); }
  bool BarShown(const Screen& s) const { return At(s, 0, 0, look().bar.size()) == look().bar; }
};

TEST_P(AppProgram, BarShowsTheTitlesWithTheirHotkeysHighlighted) {
  const testing::TerminalRows cells =
      testing::ParseTerminalText(run_->program().terminal().Colored());
  ASSERT_FALSE(cells.empty());
  const auto& bar = cells[0];
  // Each title's first letter is its hotkey.
  for (const std::size_t hotkey : look().hotkeys) {
    EXPECT_NE(bar[hotkey].foreground, bar[hotkey + 1].foreground)
        << "column " << hotkey << ": " << testing::DescribeCell(bar[hotkey]) << " against "
        << testing::DescribeCell(bar[hotkey + 1]);
    EXPECT_EQ(bar[hotkey].background, bar[hotkey + 1].background);
  }
  ExpectQuitByAltX();
}

TEST_P(AppProgram, F10AndEnterDropTheFirstMenuAsDrawnWithItsHintAndSubmenu) {
  const Look& drawn = look();
  run_->Keys({"F10", "Enter"});
  ASSERT_TRUE(Done(run_->WaitFor("the File menu dropped", [&](const Screen& s) {
    return ShowsRows(s, 1, 1, drawn.fileMenu);
  })));
  // The status line shows the hint while Open... is highlighted, after
  // the keys.
  run_->Keys({"Down", "Up"});
  EXPECT_TRUE(Done(run_->WaitFor("the hint of Open...", drawn.openHint)));
  // Save has none.
  run_->Keys({"Down"});
  EXPECT_TRUE(Done(run_->WaitFor("no hint on Save", [&](const Screen& s) {
    return !Shows(s, U"Open a file") && ShowsRows(s, 2, 1, {drawn.fileMenu[1]});
  })));
  // Recent files opens its submenu below it, to the right of the menu's
  // left edge, as the library places a submenu.
  run_->Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  run_->Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  run_->Keys({"Enter"});
  EXPECT_TRUE(Done(run_->WaitFor("the submenu below Recent files", [&](const Screen& s) {
    return ShowsRows(s, 7, 3, drawn.recentFiles) && ShowsRows(s, 6, 1, {drawn.fileMenu[5]});
  })));
  // Its item reaches the program, which names the command.
  run_->Keys({"Enter"});
  EXPECT_TRUE(Done(run_->WaitFor("the message of cmReport1", [](const Screen& s) {
    return Shows(s, U"The program received cmReport1.");
  })));
  run_->Keys({"Enter"});
  ExpectQuitByAltX();
}

TEST_P(AppProgram, StatusKeyReachesTheProgram) {
  ASSERT_TRUE(
      Done(run_->Message({"F3"}, U"cmOpenFile", [this](const Screen& s) { return BarShown(s); })));
  ExpectQuitByAltX();
}

// The login dialog (tests/golden/login.txt) is up.
bool LoginShown(const Screen& s) { return Shows(s, U"Please sign in to continue."); }

// The first n cells of its first input line's text, which starts right
// after its label and a blank; empty when the dialog is not there.
std::u32string UserName(const Screen& s, std::size_t n) {
  constexpr std::u32string_view kLabel = U"User name: ";
  for (const std::u32string& row : s) {
    if (const std::size_t at = row.find(kLabel); at != std::u32string::npos) {
      return row.substr(at + kLabel.size(), n);
    }
  }
  return {};
}

TEST_P(AppProgram, ADialogItemShowsItsDialogWhichKeepsWhatOkTook) {
  const auto closed = [this](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  };
  // Alt-A drops the Account menu; Sign in... shows the login dialog.
  run_->Keys({"M-a"});
  ASSERT_TRUE(Done(run_->WaitFor("the Account menu",
                                 [this](const Screen& s) { return Shows(s, look().signIn); })));
  run_->Keys({"Enter"});
  ASSERT_TRUE(Done(run_->WaitFor("the login dialog", LoginShown)));
  run_->Type("bob");
  ASSERT_TRUE(
      Done(run_->WaitFor("bob typed", [](const Screen& s) { return UserName(s, 4) == U"bob "; })));
  // Enter presses Ok: the record keeps bob, and the dialog opens with it
  // (F5, the status key of the same command, opens it too).
  run_->Keys({"Enter"});
  ASSERT_TRUE(Done(run_->WaitFor("the dialog closed", closed)));
  run_->Keys({"F5"});
  ASSERT_TRUE(Done(run_->WaitFor("the dialog again, with bob", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  // What Esc leaves is not kept.
  run_->Keys({"End"});
  run_->Type("xy");
  ASSERT_TRUE(Done(
      run_->WaitFor("bobxy typed", [](const Screen& s) { return UserName(s, 6) == U"bobxy "; })));
  run_->Close();
  ASSERT_TRUE(Done(run_->WaitFor("the dialog closed by Esc", closed)));
  run_->Keys({"F5"});
  EXPECT_TRUE(Done(run_->WaitFor("the dialog with bob alone", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  run_->Close();
  ASSERT_TRUE(Done(run_->WaitFor("the dialog closed", closed)));
  ExpectQuitByAltX();
}

// Where the keys may end the program, one they ended with status 0 starts
// again for the rest of them; any other end is a crash.
TEST_P(AppProgram, RandomKeysLeaveItAnsweringAndAltXEndsIt) {
  const std::vector<std::string> keys =
      testing::RandomKeys(29, 300, testing::CloseKeys(GetParam()));
  int restarts = 0;
  for (std::size_t sent = 0; sent < keys.size(); ++sent) {
    run_->Keys({keys[sent]});
    std::this_thread::sleep_for(15ms);
    if (sent % 10 == 9 || sent + 1 == keys.size()) {
      std::this_thread::sleep_for(100ms);
      if (const std::optional<int> status = run_->program().Status()) {
        ASSERT_TRUE(look().keysMayEnd) << "the program ended after " << sent + 1 << " keys";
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

INSTANTIATE_TEST_SUITE_P(BothLibraries, AppProgram,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const auto& info) { return testing::LanguageName(info.param); });

// An application that links no dialog, whose items' help contexts would
// be names the libraries declare (hcNew, hcOpen, hcCut, hcCopy, hcPaste;
// hcFind is Free Vision's only).
constexpr const char* kLibraryNamesApp =
    " ~F~ile  ~E~dit\n"
    "\n"
    "+- File ---------+  +- Edit -------------+\n"
    "| ~N~ew          |  | Cu~t~    Shift-Del |\n"
    "| ~O~pen...  F3  |  | ~C~opy   Ctrl-Ins  |\n"
    "| E~x~it  Alt-X  |  | ~P~aste  Shift-Ins |\n"
    "+----------------+  | ~F~ind             |\n"
    "                    +--------------------+\n"
    "%%\n"
    "New:     help \"A new file\"\n"
    "Open...: help \"Open a file\"\n"
    "Cut:     help \"Cut it\"\n"
    "Copy:    help \"Copy it\"\n"
    "Paste:   help \"Paste it\"\n"
    "Find:    help \"Find it\"\n";

class AppProgramSources : public ::testing::TestWithParam<Language> {};

// Without a dialog, and with items whose help contexts the libraries name:
// it compiles, each item's hint shows while it is highlighted, and Alt-X
// ends it with status 0.
TEST_P(AppProgramSources, WithoutADialogAndWithTheLibrariesHelpNamesItRuns) {
  const Language language = GetParam();
  BOXSMITH_REQUIRE_TOOL(testing::AppUnavailable(language));
  // Free Vision shows the hint on the status line; tvision, with no status
  // key drawn, starts its status line with it.
  const auto hinted = [language](const Screen& s, std::u32string_view hint) {
    return language == Language::Pascal
               ? Shows(s, hint)
               : At(s, 24, 0, hint.size() + 2) == U"│ " + std::u32string(hint);
  };
  const std::u32string bar = language == Language::Pascal ? U" File  Edit" : U"  File  Edit";
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "shop.txt", kLibraryNamesApp);
  fs::path program;
  const std::string problem = testing::BuildApp(language, dir.path(), program);
  ASSERT_TRUE(problem.empty()) << problem;
  AppRun run(program, language);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(Done(run.WaitFor("the menu bar",
                               [&](const Screen& s) { return At(s, 0, 0, bar.size()) == bar; })));
  run.Keys({"F10", "Enter"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of New", [&](const Screen& s) {
    return At(s, 2, 1, 6) == U"│ New " && hinted(s, U"A new file");
  })));
  run.Keys({"Down"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Open...", [&](const Screen& s) {
    return hinted(s, U"Open a file") && !Shows(s, U"A new file");
  })));
  // Alt-E drops the Edit menu, Cut highlighted; Find is its last.
  run.Close();
  std::this_thread::sleep_for(100ms);
  run.Keys({"M-e"});
  EXPECT_TRUE(
      Done(run.WaitFor("the hint of Cut", [&](const Screen& s) { return hinted(s, U"Cut it"); })));
  run.Keys({"Up"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Find", [&](const Screen& s) {
    return hinted(s, U"Find it") && !Shows(s, U"Cut it");
  })));
  run.Close();
  ASSERT_TRUE(Done(
      run.WaitFor("the desktop again", [](const Screen& s) { return At(s, 1, 1, 1) == U"░"; })));
  EXPECT_TRUE(Done(run.EndByAltX()));
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, AppProgramSources,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const auto& info) { return testing::LanguageName(info.param); });

}  // namespace
}  // namespace boxsmith
