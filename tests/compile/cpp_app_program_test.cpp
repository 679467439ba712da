// The program that --app --lang=cpp -P writes, compiled with g++ and
// tvision: run in a terminal, two dialogs' cmHelp reach it as one command;
// and drawings that take the header's other paths compile. (The accounts
// drawing's program is held to the keys in compile/app_accounts_test.cpp,
// in both languages.)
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
  ASSERT_TRUE(Done(
      run.WaitFor("the menu bar", [](const Screen& s) { return At(s, 0, 0, 6) == U"  File"; })));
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
    ASSERT_TRUE(
        Done(run.WaitFor("the File menu", [](const Screen& s) { return Shows(s, U"Two..."); })));
    run.Keys({press.item});
    ASSERT_TRUE(Done(run.WaitFor(press.dialog, [&](const Screen& s) { return Shows(s, title); })));
    run.Keys({press.button});
    ASSERT_TRUE(Done(
        run.WaitFor("the message",
                    [&](const Screen& s) { return Shows(s, press.message) && !Shows(s, title); })))
        << press.dialog << " " << press.button;
    run.Keys({"Enter"});
    ASSERT_TRUE(Done(run.WaitFor("the message closed",
                                 [&](const Screen& s) { return !Shows(s, press.message); })));
  }
  EXPECT_TRUE(Done(run.Message(
      {"F1"}, U"cmHelp", [](const Screen& s) { return !Shows(s, U"The program received"); })));
  EXPECT_TRUE(Done(run.EndByAltX()));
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
  testing::ExpectEachCompiles(Language::Cpp, drawings);
}

}  // namespace
}  // namespace boxsmith
