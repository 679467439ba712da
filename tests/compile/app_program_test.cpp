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
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::At;
using testing::Done;
using testing::RunningProgram;
using testing::Screen;
using testing::Shows;

// The File menu as Free Vision draws it dropped, from row 1, column 1: the
// items, separators and key texts of the drawing.
const std::u32string kFileMenu[] = {
    U"┌───────────────┐", U"│ Open...    F3 │", U"│ Save       F2 │",
    U"│ Save as...    │", U"├───────────────┤", U"│ Recent files► │",
    U"├───────────────┤", U"│ Exit    Alt-X │", U"└───────────────┘",
};

bool BarShown(const Screen& s) { return At(s, 0, 0, 20) == U" File  Account  Help"; }

class AppProgram : public ::testing::Test {
 protected:
  // Written and compiled once for the tests here.
  static void SetUpTestSuite() {
    if (!testing::PascalUnavailable().empty() || !testing::TmuxUnavailable().empty()) {
      return;
    }
    dir_ = new testing::TempDir;
    const fs::path data = fs::path(BOXSMITH_TESTS_ROOT) / "golden";
    for (const char* file : {"shop.txt", "login.txt", "personal.txt"}) {
      fs::copy_file(data / file, dir_->path() / file);
    }
    const auto written = testing::RunTool(dir_->path(), {"shop.txt", "--app", "-P"});
    if (written.status != 0) {
      *problem_ =
          "the tool ended with status " + std::to_string(written.status) + ": " + written.console;
      return;
    }
    const auto compiled =
        testing::CompilePascal(dir_->path() / "TESTAPP.PAS", dir_->path() / "out");
    if (!compiled.ok) {
      *problem_ = "TESTAPP.PAS does not compile:\n" + compiled.messages;
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::PascalUnavailable());
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
    ASSERT_TRUE(problem_->empty()) << *problem_;
    // A directory of its own for each run: the terminal keeps the status there.
    fs::create_directory(run_.path() / "out");
    fs::copy_file(dir_->path() / "out" / "TESTAPP", run_.path() / "out" / "TESTAPP");
    program_ = std::make_unique<RunningProgram>(run_.path() / "out" / "TESTAPP");
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(Done(program_->WaitFor("the menu bar", BarShown)));
  }

  void Keys(const std::vector<std::string>& keys) { program_->terminal().Keys(keys); }

  std::string WaitFor(std::string_view what, const std::function<bool(const Screen&)>& ready) {
    return program_->WaitFor(what, ready);
  }

  // Esc twice (a lone one is held back as the start of a sequence), then
  // Alt-X: the program ends with status 0.
  void ExpectQuitByAltX() {
    Keys({"Escape", "Escape"});
    ASSERT_TRUE(Done(WaitFor("the desktop again", [](const Screen& s) {
      return BarShown(s) && At(s, 1, 1, 1) == U"░";
    })));
    Keys({"M-x"});
    EXPECT_TRUE(Done(program_->WaitForExit()));
  }

  static testing::TempDir* dir_;
  static std::string* problem_;
  testing::TempDir run_;
  std::unique_ptr<RunningProgram> program_;
};

testing::TempDir* AppProgram::dir_ = nullptr;
std::string* AppProgram::problem_ = new std::string;

TEST_F(AppProgram, BarShowsTheTitlesWithTheirHotkeysHighlighted) {
  const testing::TerminalRows cells = testing::ParseTerminalText(program_->terminal().Colored());
  ASSERT_FALSE(cells.empty());
  const auto& bar = cells[0];
  // " File  Account  Help": each title's first letter is its hotkey.
  for (const std::size_t hotkey : {1u, 7u, 16u}) {
    EXPECT_NE(bar[hotkey].foreground, bar[hotkey + 1].foreground)
        << "column " << hotkey << ": " << testing::DescribeCell(bar[hotkey]) << " against "
        << testing::DescribeCell(bar[hotkey + 1]);
    EXPECT_EQ(bar[hotkey].background, bar[hotkey + 1].background);
  }
  ExpectQuitByAltX();
}

TEST_F(AppProgram, F10AndEnterDropTheFirstMenuAsDrawnWithItsHintAndSubmenu) {
  Keys({"F10", "Enter"});
  ASSERT_TRUE(Done(WaitFor("the File menu dropped", [](const Screen& s) {
    for (std::size_t r = 0; r < std::size(kFileMenu); ++r) {
      if (At(s, static_cast<int>(r) + 1, 1, kFileMenu[r].size()) != kFileMenu[r]) {
        return false;
      }
    }
    return true;
  })));
  // The status line shows the hint while Open... is highlighted.
  Keys({"Down", "Up"});
  EXPECT_TRUE(Done(WaitFor("the hint of Open...", [](const Screen& s) {
    return Shows(s, U"Open a file") && At(s, 24, 0, 9) == U" F1 Help ";
  })));
  // Save has none.
  Keys({"Down"});
  EXPECT_TRUE(Done(WaitFor("no hint on Save", [](const Screen& s) {
    return !Shows(s, U"Open a file") && At(s, 2, 1, 17) == kFileMenu[1];
  })));
  // Recent files opens its submenu below it, to the right of the menu's
  // left edge, as Free Vision places a submenu.
  Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  Keys({"Enter"});
  EXPECT_TRUE(Done(WaitFor("the submenu below Recent files", [](const Screen& s) {
    return At(s, 7, 3, 13) == U"┌───────────┐" && At(s, 8, 3, 13) == U"│ Report 1  │" &&
           At(s, 9, 3, 13) == U"│ Report 2  │" && At(s, 6, 1, 17) == kFileMenu[5];
  })));
  // Its item reaches the program, which names the command.
  Keys({"Enter"});
  EXPECT_TRUE(Done(WaitFor("the message of cmReport1", [](const Screen& s) {
    return Shows(s, U"The program received cmReport1.");
  })));
  Keys({"Enter"});
  ExpectQuitByAltX();
}

TEST_F(AppProgram, StatusKeyReachesTheProgram) {
  Keys({"F3"});
  ASSERT_TRUE(Done(WaitFor("the message of cmOpenFile", [](const Screen& s) {
    return Shows(s, U"The program received cmOpenFile.");
  })));
  Keys({"Enter"});
  ASSERT_TRUE(Done(WaitFor("the message closed", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"cmOpenFile");
  })));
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

TEST_F(AppProgram, ADialogItemShowsItsDialogWhichKeepsWhatOkTook) {
  // Alt-A drops the Account menu; Sign in... shows the login dialog.
  Keys({"M-a"});
  ASSERT_TRUE(Done(
      WaitFor("the Account menu", [](const Screen& s) { return Shows(s, U"Sign in...    F5"); })));
  Keys({"Enter"});
  ASSERT_TRUE(Done(WaitFor("the login dialog", LoginShown)));
  program_->terminal().Type("bob");
  ASSERT_TRUE(
      Done(WaitFor("bob typed", [](const Screen& s) { return UserName(s, 4) == U"bob "; })));
  // Enter presses Ok: the record keeps bob, and the dialog opens with it
  // (F5, the status key of the same command, opens it too).
  Keys({"Enter"});
  ASSERT_TRUE(Done(WaitFor("the dialog closed", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  })));
  Keys({"F5"});
  ASSERT_TRUE(Done(WaitFor("the dialog again, with bob", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  // What Esc leaves is not kept.
  Keys({"End"});
  program_->terminal().Type("xy");
  ASSERT_TRUE(
      Done(WaitFor("bobxy typed", [](const Screen& s) { return UserName(s, 6) == U"bobxy "; })));
  Keys({"Escape", "Escape"});
  ASSERT_TRUE(Done(WaitFor("the dialog closed by Esc", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  })));
  Keys({"F5"});
  EXPECT_TRUE(Done(WaitFor("the dialog with bob alone", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  Keys({"Escape", "Escape"});
  ASSERT_TRUE(Done(WaitFor("the dialog closed", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  })));
  ExpectQuitByAltX();
}

// Keys a person might press anywhere in the program, menus and message
// boxes included; never one that ends it (x is Exit's hotkey in the File
// menu), so that the program must still run when they are done.
std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count) {
  static const char* const kKeys[] = {
      "Up",   "Down",  "Left", "Right", "Up", "Down", "Left", "Right", "Enter", "Enter", "Tab",
      "BTab", "Home",  "End",  "F1",    "F2", "F3",   "F5",   "F10",   "F10",   "M-f",   "M-a",
      "M-h",  "Space", "o",    "s",     "a",  "r",    "e",    "p",     "1",     "q",     "BSpace"};
  std::mt19937 engine(seed);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) {
    keys.emplace_back(kKeys[engine() % std::size(kKeys)]);
    if (engine() % 40 == 0) {
      keys.emplace_back("Escape");
      keys.emplace_back("Escape");
    }
  }
  return keys;
}

TEST_F(AppProgram, RandomKeysLeaveItAnsweringAndAltXEndsIt) {
  const std::vector<std::string> keys = RandomKeys(29, 300);
  for (std::size_t sent = 0; sent < keys.size(); ++sent) {
    Keys({keys[sent]});
    std::this_thread::sleep_for(15ms);
    if (sent % 50 == 49) {
      ASSERT_FALSE(program_->Status().has_value())
          << "the program ended after " << sent + 1 << " keys";
    }
  }
  // Whatever is open closes on Esc: menus, message boxes.
  for (int i = 0; i < 4; ++i) {
    Keys({"Escape", "Escape"});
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
    const auto written = testing::RunTool(dir.path(), {"shop.txt", "--app", "-P"});
    ASSERT_EQ(written.status, 0) << written.console;
    const auto compiled = testing::CompilePascal(dir.path() / "TESTAPP.PAS", dir.path() / "out");
    EXPECT_TRUE(compiled.ok) << drawing << compiled.messages;
  }
}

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

// Without a dialog, and with items whose help contexts the libraries name:
// it compiles, each item's hint shows while it is highlighted, and Alt-X
// ends it with status 0.
TEST(AppProgramSources, WithoutADialogAndWithTheLibrariesHelpNamesItRuns) {
  BOXSMITH_REQUIRE_TOOL(testing::PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "shop.txt", kLibraryNamesApp);
  const auto written = testing::RunTool(dir.path(), {"shop.txt", "--app", "-P"});
  ASSERT_EQ(written.status, 0) << written.console;
  const auto compiled = testing::CompilePascal(dir.path() / "TESTAPP.PAS", dir.path() / "out");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  testing::TempDir run;
  fs::create_directory(run.path() / "out");
  fs::copy_file(dir.path() / "out" / "TESTAPP", run.path() / "out" / "TESTAPP");
  RunningProgram program(run.path() / "out" / "TESTAPP");
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(Done(program.WaitFor(
      "the menu bar", [](const Screen& s) { return At(s, 0, 0, 11) == U" File  Edit"; })));
  program.terminal().Keys({"F10", "Enter"});
  EXPECT_TRUE(Done(program.WaitFor("the hint of New", [](const Screen& s) {
    return Shows(s, U"│ New ") && Shows(s, U"A new file");
  })));
  program.terminal().Keys({"Down"});
  EXPECT_TRUE(Done(program.WaitFor("the hint of Open...", [](const Screen& s) {
    return Shows(s, U"Open a file") && !Shows(s, U"A new file");
  })));
  // Alt-E drops the Edit menu, Cut highlighted; Find is its last.
  program.terminal().Keys({"Escape", "Escape"});
  std::this_thread::sleep_for(100ms);
  program.terminal().Keys({"M-e"});
  EXPECT_TRUE(Done(
      program.WaitFor("the hint of Cut", [](const Screen& s) { return Shows(s, U"Cut it"); })));
  program.terminal().Keys({"Up"});
  EXPECT_TRUE(Done(program.WaitFor("the hint of Find", [](const Screen& s) {
    return Shows(s, U"Find it") && !Shows(s, U"Cut it");
  })));
  program.terminal().Keys({"Escape", "Escape"});
  ASSERT_TRUE(Done(program.WaitFor("the desktop again",
                                   [](const Screen& s) { return At(s, 1, 1, 1) == U"░"; })));
  program.terminal().Keys({"M-x"});
  EXPECT_TRUE(Done(program.WaitForExit()));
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

class JoinedProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testing::PascalUnavailable().empty() || !testing::TmuxUnavailable().empty()) {
      return;
    }
    dir_ = new testing::TempDir;
    for (const auto& [name, text] : kJoinedFiles) {
      testing::WriteFile(dir_->path() / name, text);
    }
    const auto written = testing::RunTool(dir_->path(), {"shop.txt", "--app", "-P"});
    if (written.status != 0) {
      *problem_ =
          "the tool ended with status " + std::to_string(written.status) + ": " + written.console;
      return;
    }
    const auto compiled =
        testing::CompilePascal(dir_->path() / "TESTAPP.PAS", dir_->path() / "out");
    if (!compiled.ok) {
      *problem_ = "TESTAPP.PAS does not compile:\n" + compiled.messages;
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::PascalUnavailable());
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
    ASSERT_TRUE(problem_->empty()) << *problem_;
    fs::create_directory(run_.path() / "out");
    fs::copy_file(dir_->path() / "out" / "TESTAPP", run_.path() / "out" / "TESTAPP");
    program_ = std::make_unique<RunningProgram>(run_.path() / "out" / "TESTAPP");
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(Done(program_->WaitFor("the menu bar", JoinedBarShown)));
  }

  void Keys(const std::vector<std::string>& keys) { program_->terminal().Keys(keys); }

  // Opens a dialog by its menu's Alt key and its item's hotkey.
  void Open(const std::string& menu, const std::string& item, std::u32string_view shown) {
    Keys({menu});
    std::this_thread::sleep_for(100ms);
    Keys({item});
    ASSERT_TRUE(Done(program_->WaitFor("the dialog", [shown](const Screen& s) {
      return Shows(s, shown);
    })));
  }

  // keys bring up the message that names command, which Enter closes.
  void ExpectMessage(const std::vector<std::string>& keys, std::u32string_view command) {
    Keys(keys);
    const std::u32string message = U"The program received " + std::u32string(command) + U".";
    ASSERT_TRUE(Done(program_->WaitFor("the message", [&](const Screen& s) {
      return Shows(s, message);
    })));
    Keys({"Enter"});
    ASSERT_TRUE(Done(program_->WaitFor("the message closed", [&](const Screen& s) {
      return JoinedBarShown(s) && !Shows(s, message);
    })));
  }

  void ExpectQuitByAltX() {
    Keys({"M-x"});
    EXPECT_TRUE(Done(program_->WaitForExit()));
  }

  static testing::TempDir* dir_;
  static std::string* problem_;
  testing::TempDir run_;
  std::unique_ptr<RunningProgram> program_;
};

testing::TempDir* JoinedProgram::dir_ = nullptr;
std::string* JoinedProgram::problem_ = new std::string;

TEST_F(JoinedProgram, F1AndEachDialogsHelpButtonAreOneCommand) {
  ExpectMessage({"F1"}, U"cmHelp");
  Open("M-f", "o", U"Item:");
  ExpectMessage({"M-h"}, U"cmHelp");
  Open("M-o", "c", U"Dark");
  ExpectMessage({"M-h"}, U"cmHelp");
  ExpectQuitByAltX();
}

TEST_F(JoinedProgram, TheApplyButtonOfEitherDialogIsOneCommand) {
  Open("M-f", "o", U"Item:");
  ExpectMessage({"M-a"}, U"cmApply");
  Open("M-o", "c", U"Dark");
  ExpectMessage({"M-a"}, U"cmApply");
  ExpectQuitByAltX();
}

TEST_F(JoinedProgram, AFocusedControlsHintShowsOnTheProgramsStatusLine) {
  Open("M-f", "o", U"Item:");
  EXPECT_TRUE(Done(program_->WaitFor("the hint of Item", [](const Screen& s) {
    return s.size() > 24 && s[24].find(U"What to order") != std::u32string::npos;
  })));
  // The buttons have none.
  Keys({"Tab"});
  EXPECT_TRUE(Done(program_->WaitFor("no hint on Ok", [](const Screen& s) {
    return s.size() > 24 && s[24].find(U"What to order") == std::u32string::npos;
  })));
  Keys({"Escape", "Escape"});
  ASSERT_TRUE(Done(program_->WaitFor("the dialog closed", [](const Screen& s) {
    return JoinedBarShown(s) && !Shows(s, U"Item:");
  })));
  ExpectQuitByAltX();
}

}  // namespace
}  // namespace boxsmith
