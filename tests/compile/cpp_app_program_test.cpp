// The program that --app --lang=cpp -P writes for the accounts drawing
// (tests/golden/shop.txt), compiled with g++ and tvision and run in a
// terminal: the menus drop as drawn, a hint shows, a status key reaches
// the program, a dialog keeps what Ok took, two dialogs' cmHelp reach it as
// one command, random keys leave it answering, and Alt-X ends it with 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "compile/cpp_tools.h"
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

// The File menu as tvision draws it dropped, from row 1, column 1: the
// items, separators and key texts of the drawing.
const std::u32string kFileMenu[] = {
    U"┌─────────────────┐", U"│ Open...      F3 │", U"│ Save         F2 │",
    U"│ Save as...      │", U"├─────────────────┤", U"│ Recent files  ► │",
    U"├─────────────────┤", U"│ Exit      Alt-X │", U"└─────────────────┘",
};

bool BarShown(const Screen& s) { return At(s, 0, 0, 21) == U"  File  Account  Help"; }

// Writes the program of dir's shop.txt and its dialogs there and compiles
// it; the problem, or empty with the executable in program.
std::string BuildApp(const fs::path& dir, fs::path& program) {
  const auto written = testing::RunTool(dir, {"shop.txt", "--app", "--lang=cpp", "-P"});
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " +
           written.console;
  }
  program = dir / "out" / "testapp";
  const auto compiled = testing::CompileCpp({dir / "testapp.cpp"}, program);
  return compiled.ok ? std::string() : "testapp.cpp does not compile:\n" + compiled.messages;
}

// A built program, run afresh in a directory of its own for each test.
class AppRun {
 public:
  explicit AppRun(const fs::path& built) {
    fs::create_directory(run_.path() / "out");
    fs::copy_file(built, run_.path() / "out" / "testapp");
    program_ = std::make_unique<RunningProgram>(run_.path() / "out" / "testapp");
  }
  RunningProgram& program() { return *program_; }
  void Keys(const std::vector<std::string>& keys) { program_->terminal().Keys(keys); }
  std::string WaitFor(std::string_view what, const std::function<bool(const Screen&)>& ready) {
    return program_->WaitFor(what, ready);
  }

 private:
  testing::TempDir run_;
  std::unique_ptr<RunningProgram> program_;
};

class CppAppProgram : public ::testing::Test {
 protected:
  // Written and compiled once for the tests here.
  static void SetUpTestSuite() {
    if (!testing::TvisionUnavailable().empty() || !testing::TmuxUnavailable().empty()) {
      return;
    }
    dir_ = new testing::TempDir;
    const fs::path data = fs::path(BOXSMITH_TESTS_ROOT) / "golden";
    for (const char* file : {"shop.txt", "login.txt", "personal.txt"}) {
      fs::copy_file(data / file, dir_->path() / file);
    }
    *problem_ = BuildApp(dir_->path(), *program_);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
    ASSERT_TRUE(problem_->empty()) << *problem_;
    run_ = std::make_unique<AppRun>(*program_);
    ASSERT_TRUE(run_->program().started());
    ASSERT_TRUE(Done(WaitFor("the menu bar", BarShown)));
  }

  void Keys(const std::vector<std::string>& keys) { run_->Keys(keys); }
  std::string WaitFor(std::string_view what, const std::function<bool(const Screen&)>& ready) {
    return run_->WaitFor(what, ready);
  }

  // Esc (tvision reads two at once as Alt-Esc), then Alt-X: the program
  // ends with status 0.
  void ExpectQuitByAltX() {
    Keys({"Escape"});
    ASSERT_TRUE(Done(WaitFor("the desktop again", [](const Screen& s) {
      return BarShown(s) && At(s, 1, 1, 1) == U"░";
    })));
    Keys({"M-x"});
    EXPECT_TRUE(Done(run_->program().WaitForExit()));
  }

  static testing::TempDir* dir_;
  static std::string* problem_;
  static fs::path* program_;
  std::unique_ptr<AppRun> run_;
};

testing::TempDir* CppAppProgram::dir_ = nullptr;
std::string* CppAppProgram::problem_ = new std::string;
fs::path* CppAppProgram::program_ = new fs::path;

TEST_F(CppAppProgram, BarShowsTheTitlesWithTheirHotkeysHighlighted) {
  const testing::TerminalRows cells =
      testing::ParseTerminalText(run_->program().terminal().Colored());
  ASSERT_FALSE(cells.empty());
  const auto& bar = cells[0];
  // "  File  Account  Help": each title's first letter is its hotkey.
  for (const std::size_t hotkey : {2u, 8u, 17u}) {
    EXPECT_NE(bar[hotkey].foreground, bar[hotkey + 1].foreground)
        << "column " << hotkey << ": " << testing::DescribeCell(bar[hotkey]) << " against "
        << testing::DescribeCell(bar[hotkey + 1]);
    EXPECT_EQ(bar[hotkey].background, bar[hotkey + 1].background);
  }
  ExpectQuitByAltX();
}

TEST_F(CppAppProgram, F10AndEnterDropTheFirstMenuAsDrawnWithItsHintAndSubmenu) {
  Keys({"F10", "Enter"});
  ASSERT_TRUE(Done(WaitFor("the File menu dropped", [](const Screen& s) {
    for (std::size_t r = 0; r < std::size(kFileMenu); ++r) {
      if (At(s, static_cast<int>(r) + 1, 1, kFileMenu[r].size()) != kFileMenu[r]) {
        return false;
      }
    }
    return true;
  })));
  // The status line shows the hint while Open... is highlighted, after
  // the keys.
  Keys({"Down", "Up"});
  EXPECT_TRUE(Done(WaitFor("the hint of Open...", [](const Screen& s) {
    return At(s, 24, 0, 56) == U" F1 Help  F3 Open  F5 Sign in  Alt-X Exit │ Open a file";
  })));
  // Save has none.
  Keys({"Down"});
  EXPECT_TRUE(Done(WaitFor("no hint on Save", [](const Screen& s) {
    return !Shows(s, U"Open a file") && At(s, 2, 1, 19) == kFileMenu[1];
  })));
  // Recent files opens its submenu below it, to the right of the menu's
  // left edge, as tvision places a submenu.
  Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  Keys({"Enter"});
  EXPECT_TRUE(Done(WaitFor("the submenu below Recent files", [](const Screen& s) {
    return At(s, 7, 3, 12) == U"┌──────────┐" && At(s, 8, 3, 12) == U"│ Report 1 │" &&
           At(s, 9, 3, 12) == U"│ Report 2 │" && At(s, 6, 1, 19) == kFileMenu[5];
  })));
  // Its item reaches the program, which names the command.
  Keys({"Enter"});
  EXPECT_TRUE(Done(WaitFor("the message of cmReport1", [](const Screen& s) {
    return Shows(s, U"The program received cmReport1.");
  })));
  Keys({"Enter"});
  ExpectQuitByAltX();
}

TEST_F(CppAppProgram, StatusKeyReachesTheProgram) {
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

TEST_F(CppAppProgram, ADialogItemShowsItsDialogWhichKeepsWhatOkTook) {
  // Alt-A drops the Account menu; Sign in... shows the login dialog.
  Keys({"M-a"});
  ASSERT_TRUE(Done(WaitFor("the Account menu",
                           [](const Screen& s) { return Shows(s, U"Sign in...  F5"); })));
  Keys({"Enter"});
  ASSERT_TRUE(Done(WaitFor("the login dialog", LoginShown)));
  run_->program().terminal().Type("bob");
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
  run_->program().terminal().Type("xy");
  ASSERT_TRUE(
      Done(WaitFor("bobxy typed", [](const Screen& s) { return UserName(s, 6) == U"bobxy "; })));
  Keys({"Escape"});
  ASSERT_TRUE(Done(WaitFor("the dialog closed by Esc", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  })));
  Keys({"F5"});
  EXPECT_TRUE(Done(WaitFor("the dialog with bob alone", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  Keys({"Escape"});
  ASSERT_TRUE(Done(WaitFor("the dialog closed", [](const Screen& s) {
    return BarShown(s) && !Shows(s, U"Please sign in");
  })));
  ExpectQuitByAltX();
}

// Keys a person might press anywhere in the program, menus, dialogs and
// message boxes included. Exit is among the items, and tvision's menus
// wrap from the first item to it, so the keys may end the program: cleanly.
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
    }
  }
  return keys;
}

// A program the keys ended with status 0 starts again for the rest of
// them; any other end is a crash.
TEST_F(CppAppProgram, RandomKeysLeaveItAnsweringAndAltXEndsIt) {
  const std::vector<std::string> keys = RandomKeys(29, 300);
  int restarts = 0;
  for (std::size_t sent = 0; sent < keys.size(); ++sent) {
    Keys({keys[sent]});
    std::this_thread::sleep_for(15ms);
    if (sent % 10 == 9 || sent + 1 == keys.size()) {
      std::this_thread::sleep_for(100ms);
      if (const std::optional<int> status = run_->program().Status()) {
        ASSERT_EQ(*status, 0) << "the program ended after " << sent + 1 << " keys";
        ASSERT_LT(++restarts, 10) << "the keys end the program too often to test it";
        run_ = std::make_unique<AppRun>(*program_);
        ASSERT_TRUE(Done(WaitFor("the menu bar again", BarShown)));
      }
    }
  }
  // Whatever is open closes on Esc: menus, dialogs, message boxes.
  for (int i = 0; i < 4; ++i) {
    Keys({"Escape"});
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
  const std::string problem = BuildApp(dir.path(), built);
  ASSERT_TRUE(problem.empty()) << problem;
  AppRun run(built);
  ASSERT_TRUE(run.program().started());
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
  run.Keys({"F1"});
  EXPECT_TRUE(Done(run.WaitFor("F1's message", [](const Screen& s) {
    return Shows(s, U"The program received cmHelp.");
  })));
  run.Keys({"Enter"});
  ASSERT_TRUE(Done(run.WaitFor("the message closed", [](const Screen& s) {
    return !Shows(s, U"The program received");
  })));
  run.Keys({"M-x"});
  EXPECT_TRUE(Done(run.program().WaitForExit()));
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
TEST(CppAppSources, WithoutADialogAndWithTheLibrariesHelpNamesItRuns) {
  BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  testing::TempDir dir;
  testing::WriteFile(dir.path() / "shop.txt", kLibraryNamesApp);
  fs::path program;
  const std::string problem = BuildApp(dir.path(), program);
  ASSERT_TRUE(problem.empty()) << problem;
  AppRun run(program);
  ASSERT_TRUE(run.program().started());
  ASSERT_TRUE(Done(run.WaitFor(
      "the menu bar", [](const Screen& s) { return At(s, 0, 0, 12) == U"  File  Edit"; })));
  run.Keys({"F10", "Enter"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of New", [](const Screen& s) {
    return At(s, 2, 3, 3) == U"New" && At(s, 24, 0, 12) == U"│ A new file";
  })));
  run.Keys({"Down"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Open...", [](const Screen& s) {
    return At(s, 24, 0, 13) == U"│ Open a file";
  })));
  // Alt-E drops the Edit menu, Cut highlighted; Find is its last.
  run.Keys({"Escape"});
  std::this_thread::sleep_for(100ms);
  run.Keys({"M-e"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Cut",
                               [](const Screen& s) { return At(s, 24, 0, 8) == U"│ Cut it"; })));
  run.Keys({"Up"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Find",
                               [](const Screen& s) { return At(s, 24, 0, 9) == U"│ Find it"; })));
  run.Keys({"Escape"});
  ASSERT_TRUE(Done(
      run.WaitFor("the desktop again", [](const Screen& s) { return At(s, 1, 1, 1) == U"░"; })));
  run.Keys({"M-x"});
  EXPECT_TRUE(Done(run.program().WaitForExit()));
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
    const std::string problem = BuildApp(dir.path(), program);
    EXPECT_TRUE(problem.empty()) << drawing << problem;
  }
}

}  // namespace
}  // namespace boxsmith
