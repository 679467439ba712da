/*
 * Runs a command in a tmux server of its own, sends it keys, reads its screen back as text, and
 * turns text with colour escapes into cells. The constructor starts the server; every later call
 * goes through Tmux, which names the same socket and so reaches that server. Text from Colored
 * suits ParseTerminalText, where one Pen follows the escapes and gives its colours to each
 * character.
 */
#include "compile/terminal_capture.h"

#include <chrono>

#include "compile/pascal_tools.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

namespace {

// The list starts with a 0 and each semicolon adds another, so an omitted number counts as 0: ""
// gives {0}, a reset, and "1;;31" gives {1, 0, 31}.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> numbers = {0};
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

struct Pen {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;

  // Codes act from left to right on what earlier sequences left: 0;1;33 resets, then sets bold and
  // foreground 3, which Cell reports as 11.
  void Apply(const std::vector<int>& codes) {
    for (std::size_t k = 0; k < codes.size(); ++k) {
      const int code = codes[k];
      if (code == 0) {
        *this = Pen{};
      } else if (code == 1) {
        bold = true;
      } else if (code == 22) {
        bold = false;
      } else if (code == 5) {
        blink = true;
      } else if (code == 25) {
        blink = false;
      } else if (code >= 30 && code <= 37) {
        foreground = code - 30;
      } else if (code == 39) {
        foreground = -1;
      } else if (code >= 40 && code <= 47) {
        background = code - 40;
      } else if (code == 49) {
        background = -1;
      } else if (code >= 90 && code <= 97) {
        foreground = code - 90 + 8;
      } else if (code >= 100 && code <= 107) {
        background = code - 100 + 8;
      } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
        (code == 38 ? foreground : background) = codes[k + 2];
        // Steps over the 5 and the colour number, or the 1 in 38;5;1 would be read again as bold.
        k += 2;
      }
    }
  }

  // Only 0..7 are raised, so the terminal's own -1 stays and a colour already bright is not raised
  // twice.
  static int Bright(int color, bool on) {
    return on && color >= 0 && color < 8 ? color + 8 : color;
  }
  // Brightness is added here and not in Apply, so bold may come before or after the colour, and
  // code 22 brings the plain colour back.
  TerminalCell Cell(std::string character) const {
    return {std::move(character), Bright(foreground, bold), Bright(background, blink)};
  }
};

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

}  // namespace

TerminalRows ParseTerminalText(std::string_view text) {
  TerminalRows rows(1);
  Pen pen;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      const std::size_t end = text.find_first_not_of("0123456789;", i + 2);
      if (end == std::string_view::npos) {
        // The text ends inside an escape, so no character is left to read.
        break;
      }
      // Other sequences are skipped without adding a cell.
      if (text[end] == 'm') {
        pen.Apply(Parameters(text.substr(i + 2, end - i - 2)));
      }
      i = end + 1;
    } else {
      const std::size_t length =
          std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
      rows.back().push_back(pen.Cell(std::string(text.substr(i, length))));
      i += length;
    }
  }
  // A final newline opens a row that holds nothing: "a\n" gives one row, and empty text gives
  // none.
  if (rows.back().empty()) {
    rows.pop_back();
  }
  return rows;
}

std::string DescribeCell(const TerminalCell& cell) {
  return "'" + cell.character + "' in " + std::to_string(cell.foreground) + " on " +
         std::to_string(cell.background);
}

const std::vector<std::string> kTerminalEnvironment = {"TERM=tmux-256color", "LANG=C.UTF-8"};

TmuxTerminal::TmuxTerminal(const fs::path& directory, const std::string& command)
    : directory_(directory), socket_(directory / "tmux") {
  // The server stays behind holding the output of the command that started
  // it: start it detached.
  started_ = RunDetached(directory_,
                         {"tmux", "-S", socket_.string(), "-f", "/dev/null", "new-session", "-d",
                          "-x", "80", "-y", "25", command},
                         kTerminalEnvironment) == 0;
}

TmuxTerminal::~TmuxTerminal() { Tmux({"kill-server"}); }

void TmuxTerminal::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"send-keys"};
  args.insert(args.end(), keys.begin(), keys.end());
  Tmux(args);
}

std::string TmuxTerminal::Plain() { return Tmux({"capture-pane", "-p"}); }

// -N keeps trailing spaces, which may carry a background colour.
std::string TmuxTerminal::Colored() { return Tmux({"capture-pane", "-p", "-e", "-N"}); }

std::string TmuxTerminal::Tmux(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", "/dev/null"});
  return RunProgram(directory_, args, {}, kTerminalEnvironment, std::chrono::seconds(10)).output;
}

}  // namespace boxsmith::testing
