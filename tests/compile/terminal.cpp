/*
 * Drives a text-mode program in a tmux server of its own and reads back what it draws. Input goes
 * through one long-lived control client, or through a single tmux command when that client can't
 * take it. Captured text comes back as UTF-8 and is decoded into rows of code points, or into
 * cells with colors when the capture holds escape sequences. RunningProgram builds on Terminal:
 * the pane's shell runs the program and then leaves its exit status in a file, and the waiting
 * methods poll that file and the screen.
 */
#include "compile/terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "compile/pascal_tools.h"
#include "support/run_tool.h"

extern char** environ;

namespace boxsmith::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Free Vision needs a terminal it knows, where an Esc reaches the program,
// and a UTF-8 locale to draw its frames in line characters.
const std::vector<std::string> kTerminal = {"TERM=tmux-256color", "LANG=C.UTF-8"};

// Also the gap between the two captures that Settled compares, so a shorter interval makes a
// half-drawn screen more likely to pass as settled.
constexpr auto kPollInterval = 50ms;

// Shell quoting for a path put into the pane's command.
std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  for (char c : path.string()) {
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

}  // namespace

const std::string& TmuxUnavailable() {
  // Looked up once per process; an empty reason means that tmux was found.
  static const std::string reason =
      FindOnPath("tmux").empty() ? std::string("tmux not found on PATH") : std::string();
  return reason;
}

// Rows are split at each newline, so text that ends in a newline gives a last, empty row.
Screen Decode(const std::string& capture) {
  Screen screen(1);
  for (std::size_t i = 0; i < capture.size();) {
    const auto c = static_cast<unsigned char>(capture[i]);
    const int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    // The bytes e2 94 80 start as 2, become 0x94 and then 0x2500. The loop below stops at the end
    // of the text, so a character cut short reads nothing beyond it.
    char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
    for (int k = 1; k < length && i + k < capture.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(capture[i + k]) & 0x3f);
    }
    i += static_cast<std::size_t>(length);
    if (code == U'\n') {
      screen.emplace_back();
    } else {
      screen.back().push_back(code);
    }
  }
  return screen;
}

// The reverse of Decode for one row. Each range takes the shortest form that holds the code point,
// six bits to each byte after the lead: 0x2500 gives e2, 94, 80.
std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

std::string Shown(const Screen& screen) {
  std::string all;
  for (const auto& row : screen) {
    all += Encode(row) + "\n";
  }
  return all;
}

// Looks in one row at a time, so text that wraps onto the next row is not found.
bool Shows(const Screen& screen, std::u32string_view text) {
  for (const auto& row : screen) {
    if (row.find(text) != std::u32string::npos) {
      return true;
    }
  }
  return false;
}

// A position outside the screen gives an empty string, and a row that ends early gives fewer than
// length characters, so callers can compare the result without checking bounds first.
std::u32string At(const Screen& screen, int row, int column, std::size_t length) {
  if (row < 0 || row >= static_cast<int>(screen.size()) || column < 0 ||
      column >= static_cast<int>(screen[static_cast<std::size_t>(row)].size())) {
    return {};
  }
  return screen[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(column), length);
}

namespace {

// The list starts with one zero and each semicolon adds another, so an omitted number counts as 0:
// "1;33" gives 1 and 33, and empty text gives a single 0, which resets the pen.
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

// The colors and attributes in force at one point of the text; they carry over from cell to cell
// and across newlines until a sequence changes them. A color of -1 is the terminal's default.
struct Pen {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;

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
        // The bright colors follow the eight plain ones, so code 93 gives 11, the same number that
        // Bright gives for a bold 33.
        foreground = code - 90 + 8;
      } else if (code >= 100 && code <= 107) {
        background = code - 100 + 8;
      } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
        (code == 38 ? foreground : background) = codes[k + 2];
        // Skips the 5 and the color number, which would otherwise be applied as codes of their
        // own, the 5 as blink.
        k += 2;
      }
    }
  }

  // Bold brightens the foreground and blink the background, but only for the colors 0 to 7: a bold
  // 3 becomes 11, while the default -1 and colors from 8 up stay as they are. It is applied when a
  // cell is made, not in Apply, so the order of the color and attribute codes makes no difference.
  static int Bright(int color, bool on) {
    return on && color >= 0 && color < 8 ? color + 8 : color;
  }
  TerminalCell Cell(std::string character) const {
    return {std::move(character), Bright(foreground, bold), Bright(background, blink)};
  }
};

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

}  // namespace

// One pen serves the whole text, because a capture need not repeat the colors at the start of a
// row.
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
      // The sequence has no final byte, so the text ends inside it and nothing is left to show.
      if (end == std::string_view::npos) {
        break;
      }
      // Only sequences ending in m set colors; others are skipped without making a cell.
      if (text[end] == 'm') {
        pen.Apply(Parameters(text.substr(i + 2, end - i - 2)));
      }
      i = end + 1;
    } else {
      // Limited to the bytes that are left, so a character cut off at the end still makes a cell.
      // The length is at least 1, which keeps the loop moving.
      const std::size_t length =
          std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
      rows.back().push_back(pen.Cell(std::string(text.substr(i, length))));
      i += length;
    }
  }
  // The newline at the end of a capture opens a row that holds nothing.
  if (rows.back().empty()) {
    rows.pop_back();
  }
  return rows;
}

std::string DescribeCell(const TerminalCell& cell) {
  return "'" + cell.character + "' in " + std::to_string(cell.foreground) + " on " +
         std::to_string(cell.background);
}

Terminal::Terminal(const fs::path& directory, const std::string& command, int columns, int rows)
    : directory_(directory), socket_(directory / "tmux"), config_(directory / "tmux.conf") {
  // Keeps the pane and its last screen after the command ends, so that failure messages can still
  // show it. The file must exist before the server starts, since that is when tmux reads it.
  WriteFile(config_, "set -g remain-on-exit on\n");
  // The server stays behind with the output of the command that started it.
  started_ = RunDetached(directory_,
                         {"tmux", "-S", socket_.string(), "-f", config_.string(), "new-session",
                          "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), command},
                         kTerminal) == 0;
}

Terminal::~Terminal() {
  // Stopping the server also ends the control client. This and closing the socket come before
  // waitpid, which would otherwise block on a client that is still running.
  Tmux({"kill-server"});
  if (controlFd_ >= 0) {
    ::close(controlFd_);
  }
  if (controlPid_ > 0) {
    ::waitpid(controlPid_, nullptr, 0);
  }
}

// Starts a tmux client in control mode, which reads commands as lines from its standard input. On
// success the object owns the client's process and our end of the socket pair, both released in
// the destructor; on failure both ends are closed and the members stay unchanged.
bool Terminal::StartControlClient() {
  int ends[2];
  // A socket pair rather than a pipe, because send with MSG_NOSIGNAL works only on sockets.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // If the client held a copy of our end, it would never see end of input when we close ours.
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  std::vector<std::string> args = {"tmux",           "-S", socket_.string(), "-f",
                                   config_.string(), "-C", "attach-session"};
  // These point into the strings of args, which must stay alive and unchanged until the spawn; the
  // list has to end with a null pointer.
  std::vector<char*> pointers;
  for (auto& a : args) {
    pointers.push_back(a.data());
  }
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "tmux", &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    return false;
  }
  controlPid_ = pid;
  controlFd_ = ends[0];
  return true;
}

// The client starts with the first keys sent, and a failed start is tried again at the next call.
// Arguments are joined with spaces and not quoted, so they must mean the same to tmux's command
// parser as they stand. True means that the whole line was handed to the socket, not that tmux has
// acted on it.
bool Terminal::SendKeys(const std::vector<std::string>& args) {
  if (controlFd_ < 0 && started_) {
    StartControlClient();
  }
  std::string line = "send-keys";
  for (const std::string& arg : args) {
    line += " " + arg;
  }
  line += "\n";
  // MSG_NOSIGNAL: a client gone with its server must not end the test.
  return controlFd_ >= 0 && ::send(controlFd_, line.data(), line.size(), MSG_NOSIGNAL) ==
                                static_cast<ssize_t>(line.size());
}

void Terminal::Keys(const std::vector<std::string>& keys) {
  if (!SendKeys(keys)) {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
  }
}

// The process tmux started in the pane, which is the shell and not the program under test; -1 if
// tmux gives no number.
int Terminal::PanePid() {
  const std::string text = Tmux({"display-message", "-p", "#{pane_pid}"});
  return text.empty() || text[0] < '0' || text[0] > '9' ? -1 : std::stoi(text);
}

void Terminal::Type(const std::string& text) {
  // As hexadecimal codes the text needs no quoting on the client's command
  // line; it goes the way Keys go, so that the two keep their order.
  std::vector<std::string> args = {"-H"};
  // Text with a byte from 0x80 up goes as literal text through a separate tmux command instead. In
  // the codes, A becomes 41.
  bool ascii = true;
  for (unsigned char c : text) {
    static constexpr char kHex[] = "0123456789abcdef";
    args.push_back({kHex[c >> 4], kHex[c & 15]});
    ascii = ascii && c < 0x80;
  }
  if (!ascii || !SendKeys(args)) {
    Tmux({"send-keys", "-l", text});
  }
}

Screen Terminal::Capture() { return Decode(Plain()); }

std::string Terminal::Plain() { return Tmux({"capture-pane", "-p"}); }

std::string Terminal::Joined() { return Tmux({"capture-pane", "-p", "-J"}); }

std::string Terminal::Colored() { return Tmux({"capture-pane", "-p", "-e", "-N"}); }

// Waits for a screen that satisfies ready and is the same in two captures in a row, so a screen
// caught halfway through drawing is not accepted. Gives nothing when the time runs out or stop
// returns true; stop may be empty, and is asked before each capture.
std::optional<Screen> Terminal::Settled(const std::function<bool(const Screen&)>& ready,
                                        std::chrono::milliseconds timeout,
                                        const std::function<bool()>& stop) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string previous;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    if (stop && stop()) {
      return std::nullopt;
    }
    const std::string capture = Tmux({"capture-pane", "-p"});
    if (capture == previous && ready(Decode(capture))) {
      return Decode(capture);
    }
    previous = capture;
  }
  return std::nullopt;
}

// Naming the socket in every call keeps these commands on this object's server, away from a tmux
// the user has running. Only the output is returned, so a failed command shows up at most as
// missing text.
std::string Terminal::Tmux(std::vector<std::string> args) {
  args.insert(args.begin(), {"tmux", "-S", socket_.string(), "-f", config_.string()});
  return RunProgram(directory_, args, {}, kTerminal, 10s).output;
}

// The status is written under another name and then moved into place, so Status never reads a
// half-written file. The command for terminal_ contains status_, so status_ must be declared
// before terminal_.
RunningProgram::RunningProgram(const fs::path& executable)
    : executable_(executable),
      status_(executable.parent_path().parent_path() / "status"),
      terminal_(executable.parent_path().parent_path(),
                "cd " + Quoted(executable.parent_path()) + " && ./" +
                    executable.filename().string() + "; echo $? > " + Quoted(status_) + ".new" +
                    " && mv " + Quoted(status_) + ".new " + Quoted(status_)) {}

RunningProgram::~RunningProgram() {
  // Once a status is recorded the process is gone and its number may belong to another, so it is
  // not signalled. This runs before terminal_ is destroyed and its server stopped.
  if (pid_ > 0 && !Status()) {
    ::kill(pid_, SIGKILL);
  }
}

namespace {

// The first line of a file under /proc, or empty.
std::string ProcLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

// Finds the program among the children of the pane's shell by its name and remembers it, so later
// calls return the same number even after the program has ended. A result that is not positive
// means it was not found, perhaps because the shell has not started it yet.
int RunningProgram::Pid() {
  if (pid_ > 0) {
    return pid_;
  }
  const int shell = terminal_.PanePid();
  if (shell <= 0 || Status()) {
    return -1;
  }
  const std::string id = std::to_string(shell);
  std::istringstream children(ProcLine(fs::path("/proc") / id / "task" / id / "children"));
  // The kernel shortens a command's name to 15 characters.
  const std::string name = executable_.filename().string().substr(0, 15);
  for (int child; children >> child;) {
    if (ProcLine(fs::path("/proc") / std::to_string(child) / "comm") == name) {
      pid_ = child;
    }
  }
  return pid_;
}

std::optional<std::chrono::milliseconds> RunningProgram::ProcessorTime() {
  const int pid = Pid();
  if (pid <= 0 || Status()) {
    return std::nullopt;
  }
  // The fields after the name in parentheses; utime and stime are the 12th
  // and 13th of them, in clock ticks.
  const std::string stat = ProcLine(fs::path("/proc") / std::to_string(pid) / "stat");
  // The name may itself hold spaces or parentheses, so the fields are counted from the last
  // closing one.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  long long ticks = 0;
  for (int k = 1; k <= 13 && fields >> field; ++k) {
    if (k >= 12) {
      ticks += std::stoll(field);
    }
  }
  // With 100 ticks a second, 250 ticks give 2500 ms.
  return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
}

// No value means that the shell has not yet recorded the end of the program.
std::optional<int> RunningProgram::Status() const {
  const std::string text = ReadFile(status_);
  if (text.empty()) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// Returns an empty string on success and otherwise a message with the reason and the screen. The
// end of the program stops the wait early, as the screen can no longer become ready.
std::string RunningProgram::WaitFor(std::string_view what,
                                    const std::function<bool(const Screen&)>& ready,
                                    std::chrono::milliseconds timeout) {
  if (terminal_.Settled(ready, timeout, [this] { return Status().has_value(); })) {
    return {};
  }
  const auto status = Status();
  const std::string why =
      status ? "the program ended with status " + std::to_string(*status) : "the time ran out";
  return "waiting for " + std::string(what) + ", " + why + "; the screen:\n" +
         Shown(terminal_.Capture());
}

std::string RunningProgram::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!Status() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
  }
  const auto status = Status();
  // An optional without a value never equals 0, so both a timeout and a nonzero status go on to
  // the message.
  if (status == 0) {
    return {};
  }
  return (status ? "the program ended with status " + std::to_string(*status)
                 : std::string("the program did not end")) +
         "; the screen:\n" + Shown(terminal_.Capture());
}

bool MenuBarShown(const Screen& screen) { return Shows(screen, U"See It"); }

}  // namespace boxsmith::testing
