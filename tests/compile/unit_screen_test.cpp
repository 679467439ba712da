// A program that uses the login and prefs examples' units, run in a
// terminal as a person uses it: ExecLoginDialog shows the dialog with a
// preset user name, the test types and presses Enter, and the program
// reports what came back; then the same dialog again, closed with Esc, must
// leave the data as it was and return cmCancel. Last, the prefs dialog's
// Help button, a command of the dialog's own, must close it and be returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "compile/unit_sources.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::CompileInMode;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunProgram;
using testing::TempDir;
using testing::TmuxUnavailable;
using testing::WriteUnit;

// Waits until the file holds at least lines lines; gives its text.
std::string WaitForLines(const fs::path& file, int lines, std::chrono::milliseconds timeout = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string text;
  while (std::chrono::steady_clock::now() < deadline) {
    text = fs::exists(file) ? ReadFile(file) : std::string();
    if (std::count(text.begin(), text.end(), '\n') >= lines) {
      return text;
    }
    std::this_thread::sleep_for(50ms);
  }
  return text;
}

TEST(PascalUnitScreen, ExecGivesWhatWasTypedNothingOnEscapeAndTheButtonsCommand) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  for (const char* design : {"login.txt", "prefs.txt"}) {
    std::string unitName;
    ASSERT_EQ(WriteUnit(fs::path(BOXSMITH_EXAMPLES) / design, dir.path(), unitName), "");
  }
  fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "UNITHOST.PAS", dir.path() / "UNITHOST.PAS");
  const auto compiled =
      CompileInMode(dir.path() / "UNITHOST.PAS", dir.path() / "out", testing::kPascalModes[0]);
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  const fs::path results = dir.path() / "results";
  const fs::path status = dir.path() / "status";
  testing::Terminal terminal(dir.path(), "cd '" + dir.path().string() + "' && out/UNITHOST show '" +
                                             results.string() + "'; echo $? > '" + status.string() +
                                             "'");
  ASSERT_TRUE(terminal.started());
  // The screen once it is settled and shows text.
  auto showing = [&](std::u32string_view text) {
    return terminal
        .Settled([&](const testing::Screen& screen) { return testing::Shows(screen, text); })
        .has_value();
  };
  auto shown = [&] { return testing::Shown(terminal.Capture()); };

  // The first control has the focus and its preset text is selected: what
  // is typed replaces it. Tab moves to the password, then to the check box,
  // which Space marks; Enter presses the default button, Ok.
  ASSERT_TRUE(showing(U"preset")) << "the dialog never appeared:\n" << shown();
  terminal.Type("bob");
  terminal.Keys({"Tab"});
  terminal.Type("pw 1");
  terminal.Keys({"Tab", "Space"});
  ASSERT_TRUE(showing(U"[X]")) << shown();
  terminal.Keys({"Enter"});
  EXPECT_EQ(WaitForLines(results, 4), "command=cmOk\nUserName=bob\nPassword=pw 1\nCBoxData1=1\n");

  // The second run: typed text is thrown away with Esc. A lone Esc is held
  // back as the start of a key sequence: send two.
  ASSERT_TRUE(showing(U"preset")) << "the dialog did not come back:\n" << shown();
  terminal.Type("zzz");
  ASSERT_TRUE(showing(U"zzz")) << shown();
  terminal.Keys({"Escape", "Escape"});
  std::string text = WaitForLines(results, 8);
  EXPECT_EQ(text.substr(std::min(text.size(), text.find("command=", 1))),
            "command=cmCancel\nUserName=preset\nPassword=\nCBoxData1=0\n");

  // Alt-H presses Help, which sends cmHelp: a TDialog alone would ignore it.
  ASSERT_TRUE(showing(U"Editor preferences")) << "the prefs dialog never appeared:\n" << shown();
  terminal.Type("4");
  terminal.Keys({"M-h"});
  text = WaitForLines(results, 10);
  EXPECT_EQ(text.substr(std::min(text.size(), text.rfind("command="))),
            "command=cmHelp\nTabSize=4\n");

  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while ((!fs::exists(status) || ReadFile(status).empty()) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(fs::exists(status) ? ReadFile(status) : "", "0\n")
      << "the program did not end with status 0:\n"
      << shown();
}

}  // namespace
}  // namespace boxsmith
