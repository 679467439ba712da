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

// Free Vision needs a terminal it knows, where an Esc reaches the program,
// and a UTF-8 locale to draw its frames in line characters.
const std::vector<std::string> kTerminal = {"TERM=tmux-256color", "LANG=C.UTF-8"};

// One tmux server on a socket of its own running one command; the server
// goes with the object.
class Terminal {
 public:
  Terminal(const fs::path& dir, const std::string& command) : dir_(dir), socket_(dir / "tmux") {
    started_ = testing::RunDetached(dir_,
                                    {"tmux", "-S", socket_.string(), "-f", "/dev/null",
                                     "new-session", "-d", "-x", "80", "-y", "25", command},
                                    kTerminal) == 0;
  }
  ~Terminal() { Tmux({"kill-server"}); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  bool started() const { return started_; }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
  }
  void Type(const std::string& text) { Tmux({"send-keys", "-l", text}); }

  // The screen once two captures 50 ms apart agree and it holds text;
  // empty when the time is up first.
  std::string SettledShowing(const std::string& text, std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string previous;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
      const std::string capture = Tmux({"capture-pane", "-p"}).output;
      if (capture == previous && capture.find(text) != std::string::npos) {
        return capture;
      }
      previous = capture;
    }
    return {};
  }

  std::string Capture() { return Tmux({"capture-pane", "-p"}).output; }

 private:
  testing::ProgramResult Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
    return RunProgram(dir_, args, {}, kTerminal, 10s);
  }

  fs::path dir_;
  fs::path socket_;
  bool started_ = false;
};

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
  Terminal terminal(dir.path(), "cd '" + dir.path().string() + "' && out/UNITHOST show '" +
                                    results.string() + "'; echo $? > '" + status.string() + "'");
  ASSERT_TRUE(terminal.started());

  // The first control has the focus and its preset text is selected: what
  // is typed replaces it. Tab moves to the password, then to the check box,
  // which Space marks; Enter presses the default button, Ok.
  ASSERT_NE(terminal.SettledShowing("preset"), "") << "the dialog never appeared:\n"
                                                   << terminal.Capture();
  terminal.Type("bob");
  terminal.Keys({"Tab"});
  terminal.Type("pw 1");
  terminal.Keys({"Tab", "Space"});
  ASSERT_NE(terminal.SettledShowing("[X]"), "") << terminal.Capture();
  terminal.Keys({"Enter"});
  EXPECT_EQ(WaitForLines(results, 4), "command=cmOk\nUserName=bob\nPassword=pw 1\nCBoxData1=1\n");

  // The second run: typed text is thrown away with Esc. A lone Esc is held
  // back as the start of a key sequence: send two.
  ASSERT_NE(terminal.SettledShowing("preset"), "") << "the dialog did not come back:\n"
                                                   << terminal.Capture();
  terminal.Type("zzz");
  ASSERT_NE(terminal.SettledShowing("zzz"), "") << terminal.Capture();
  terminal.Keys({"Escape", "Escape"});
  std::string text = WaitForLines(results, 8);
  EXPECT_EQ(text.substr(std::min(text.size(), text.find("command=", 1))),
            "command=cmCancel\nUserName=preset\nPassword=\nCBoxData1=0\n");

  // Alt-H presses Help, which sends cmHelp: a TDialog alone would ignore it.
  ASSERT_NE(terminal.SettledShowing("Editor preferences"), "")
      << "the prefs dialog never appeared:\n"
      << terminal.Capture();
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
      << terminal.Capture();
}

}  // namespace
}  // namespace boxsmith
