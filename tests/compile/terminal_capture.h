// Terminals for the tests that run the test program: a tmux server of its
// own per program, and the screen it captures read back into cells with
// their colours.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith::testing {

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

// The environment a program runs in to draw as our users see it: a terminal
// that Free Vision knows, where an Esc reaches the program, and a UTF-8
// locale.
extern const std::vector<std::string> kTerminalEnvironment;

// A tmux server on a socket of its own in directory, running command in an
// 80 by 25 pane; the server goes with the object.
class TmuxTerminal {
 public:
  TmuxTerminal(const std::filesystem::path& directory, const std::string& command);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  bool started() const { return started_; }
  void Keys(const std::vector<std::string>& keys);
  // The screen as text, one line a row, trailing blanks dropped.
  std::string Plain();
  // The screen with its colours as SGR escapes, every cell of every row.
  std::string Colored();

 private:
  std::string Tmux(std::vector<std::string> args);

  std::filesystem::path directory_;
  std::filesystem::path socket_;
  bool started_ = false;
};

}  // namespace boxsmith::testing
