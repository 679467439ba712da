// The one terminal driver of the tests: a generated program run as a person
// runs it, in a terminal of its own (a private tmux server), driven by keys,
// its screen read back as characters or as cells with their colours.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith::testing {

// Why tmux cannot be used here, or empty when it can.
const std::string& TmuxUnavailable();

// The screen as rows of characters, one per cell.
using Screen = std::vector<std::u32string>;

Screen Decode(const std::string& capture);
std::string Encode(const std::u32string& text);
// The whole screen as UTF-8 lines, for a failure message.
std::string Shown(const Screen& screen);

bool Shows(const Screen& screen, std::u32string_view text);

// The characters at one cell onward, at most length of them; empty off the screen.
std::u32string At(const Screen& screen, int row, int column, std::size_t length);

// One cell: its character as UTF-8 and its colours, 0..7 as the terminal
// numbers them (0 black, 1 red, ... 7 white), 8..15 the same made bright (by
// bold or blink, or by the codes 90..97 and 100..107), -1 the terminal's own.
struct TerminalCell {
  std::string character;
  int foreground = -1;
  int background = -1;

  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

using TerminalRows = std::vector<std::vector<TerminalCell>>;

// Reads lines of text with SGR escapes into cells, a row for each line; the
// colours carry over from one line to the next, as in a terminal.
TerminalRows ParseTerminalText(std::string_view text);

// "'x' in 15 on 7", for a message.
std::string DescribeCell(const TerminalCell& cell);

// One tmux server on a socket of its own, 80 by 25 unless told otherwise,
// running one shell command in directory; the server goes with the object. The pane stays
// after the command ends, so that its last screen can still be read.
class Terminal {
 public:
  Terminal(const std::filesystem::path& directory, const std::string& command, int columns = 80,
           int rows = 25);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool started() const { return started_; }

  // Sends tmux key names ("F2", "Escape", "M-x", "Enter"). They go through a
  // client kept attached for the terminal's life, so that a test sending
  // hundreds of keys does not start a process for each.
  void Keys(const std::vector<std::string>& keys);
  // Types text character by character, in order with Keys.
  void Type(const std::string& text);

  Screen Capture();
  // The screen as text, one line a row, trailing blanks dropped.
  std::string Plain();
  // The screen as text with the lines the terminal wrapped joined again.
  std::string Joined();
  // The screen with its colours as SGR escapes, every cell of every row.
  std::string Colored();

  // The screen once two captures a poll interval apart agree and it shows
  // what ready looks for; nothing when the time is up first, or when stop
  // holds before (stop is asked at every poll).
  std::optional<Screen> Settled(const std::function<bool(const Screen&)>& ready,
                                std::chrono::milliseconds timeout = std::chrono::seconds(20),
                                const std::function<bool()>& stop = {});

  // The process id of the command the pane runs (the shell), or -1.
  int PanePid();

 private:
  std::string Tmux(std::vector<std::string> args);
  bool StartControlClient();
  // Sends a send-keys command through the control client; false when there
  // is none.
  bool SendKeys(const std::vector<std::string>& args);

  std::filesystem::path directory_;
  std::filesystem::path socket_;
  std::filesystem::path config_;
  bool started_ = false;
  // The attached control-mode client: its process and the socket its
  // commands are written to.
  int controlPid_ = -1;
  int controlFd_ = -1;
};

// A compiled test program (TESTDIAL) running in a Terminal. Its exit status
// is written to a file when it ends.
class RunningProgram {
 public:
  // executable lies in a directory of its own; the terminal's files go
  // beside that directory.
  explicit RunningProgram(const std::filesystem::path& executable);
  // A program still running (hung, say) is killed by its id.
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return terminal_.started(); }
  Terminal& terminal() { return terminal_; }

  // The exit status once the program has ended.
  std::optional<int> Status() const;

  // The processor time the program has used so far, user and system
  // together; nothing when it is not running. A program that has stopped
  // answering in a loop of its own shows here: it keeps using the processor
  // while no key comes.
  std::optional<std::chrono::milliseconds> ProcessorTime();

  // Waits for a settled screen on which ready holds. On failure returns a
  // description: the program ended (with its status), or the time ran out;
  // the last screen follows in either case. Empty on success.
  std::string WaitFor(std::string_view what, const std::function<bool(const Screen&)>& ready,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30));

  // Waits for the program to end and gives a description unless it ended
  // with status 0.
  std::string WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));

 private:
  // The program's process id, found once it runs; -1 before.
  int Pid();

  std::filesystem::path executable_;
  std::filesystem::path status_;
  Terminal terminal_;
  int pid_ = -1;
};

// The test program's menu bar is up: it is ready for F2.
bool MenuBarShown(const Screen& screen);

// A described wait as a test assertion: it passes when there is no
// problem, and fails with the description, the screen shown plainly.
inline ::testing::AssertionResult Done(const std::string& problem) {
  if (problem.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << problem;
}

}  // namespace boxsmith::testing
