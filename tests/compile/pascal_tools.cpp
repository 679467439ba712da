/*
 * Starts child processes with posix_spawnp and writes the Pascal text that goes around a fragment.
 * Both launchers change directory in the child alone and hand it the inherited environment with
 * overrides; RunProgram then gathers output through pipes under a time limit, while RunDetached
 * only waits for the exit status. CompilePascal runs fpc through RunProgram, and PascalUnavailable
 * compiles one small program with it to learn whether the toolchain works. FragmentWrapper finds
 * the constants and units a fragment needs by searching its text, not by parsing Pascal.
 */
#include "compile/pascal_tools.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

#include "support/run_tool.h"

extern char** environ;

namespace boxsmith::testing {

namespace fs = std::filesystem;

namespace {

// Names are compared up to the '=', so an override "PATH=x" drops the inherited PATH but leaves
// PATHEXT alone. Without the drop, the child would hold two entries of one name and might read the
// old one.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool overridden = false;
    for (const auto& o : overrides) {
      overridden = overridden || o.substr(0, o.find('=')) == name;
    }
    if (!overridden) {
      entries.push_back(entry);
    }
  }
  entries.insert(entries.end(), overrides.begin(), overrides.end());
  return entries;
}

// The pointers borrow the strings' own storage, so texts must outlive the spawn call and stay
// unchanged until then. The null at the end is how the spawn call finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& t : texts) {
    pointers.push_back(t.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Reads the child's output until it closes it or the time is up.
bool CollectOutput(int fd, std::chrono::milliseconds timeout, std::string& output) {
  // Fixed once, so a child that keeps printing does not win more time; each poll waits only for
  // what is left.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline alone decides
    // whether to stop.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      continue;
    }
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // Zero means that every copy of the pipe's write end is closed. A process the child left
    // behind with its output still open therefore keeps this loop waiting after the child itself
    // has gone.
    if (got <= 0) {
      return true;
    }
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

ProgramResult RunProgram(const fs::path& directory, const std::vector<std::string>& argv,
                         const std::string& input, const std::vector<std::string>& extraEnvironment,
                         std::chrono::milliseconds timeout) {
  int out[2];
  int in[2];
  if (::pipe(out) != 0 || ::pipe(in) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The directory changes in the child only, so tests that run programs on several threads do not
  // move each other's working directory.
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // One pipe for both streams keeps their text in the order it was written.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // If the child kept this write end, its own standard input would never reach end of file.
  posix_spawn_file_actions_addclose(&actions, in[1]);

  std::vector<std::string> args = argv;
  std::vector<std::string> env = EnvironmentWith(extraEnvironment);
  auto cargs = Pointers(args);
  auto cenv = Pointers(env);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, cargs.data(), cenv.data());
  // After this the parent lets go of the child's pipe ends. Were out[1] still open here,
  // CollectOutput would never see the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(in[0]);
  ProgramResult result;
  // No child exists in this case, so there is nothing to wait for, and status keeps its -1.
  if (spawned != 0) {
    ::close(out[0]);
    ::close(in[1]);
    result.output = "cannot start " + args[0];
    return result;
  }
  // The inputs here are a few short lines: they fit in the pipe at once.
  if (!input.empty() && ::write(in[1], input.data(), input.size()) < 0) {
    result.output = "cannot write to " + args[0];
  }
  ::close(in[1]);
  // Output is read before the wait: a child that fills the pipe blocks until someone reads, and
  // would never exit if waited for first.
  if (!CollectOutput(out[0], timeout, result.output)) {
    result.timedOut = true;
    ::kill(pid, SIGKILL);
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  }
  return result;
}

int RunDetached(const fs::path& directory, const std::vector<std::string>& argv,
                const std::vector<std::string>& extraEnvironment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  // With no pipe to the caller, a daemon left running cannot hold it up; the wait below is for the
  // direct child alone and has no time limit.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = EnvironmentWith(extraEnvironment);
  auto cargs = Pointers(args);
  auto cenv = Pointers(env);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, cargs.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return -1;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string rest = path != nullptr ? path : "";
  std::size_t start = 0;
  // The "<=" lets the last entry through. For "/a:/b" the entries start at 0 and 3; then start
  // becomes 6, past the size of 5, and the loop ends.
  while (start <= rest.size()) {
    std::size_t end = rest.find(':', start);
    if (end == std::string::npos) {
      end = rest.size();
    }
    const fs::path candidate = fs::path(rest.substr(start, end - start)) / name;
    // An empty PATH entry leaves a plain name without a parent, which is skipped rather than
    // looked up in the current directory.
    if (!candidate.parent_path().empty() && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate.string();
    }
    start = end + 1;
  }
  return {};
}

bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

namespace {

std::string ProbePascal() {
  if (FindOnPath("fpc").empty()) {
    return "fpc (Free Pascal) not found on PATH";
  }
  TempDir dir;
  const fs::path probe = dir.path() / "PROBE.PAS";
  // These are the units FragmentWrapper names in every program, so the two lists should change
  // together.
  WriteFile(probe, "program probe;\nuses objects,views,app,drivers,menus,dialogs;\nbegin\nend.\n");
  const CompileResult compiled = CompilePascal(probe, dir.path() / "out");
  if (!compiled.ok) {
    return "Free Vision units not found: fpc cannot compile a program using Dialogs and App";
  }
  return {};
}

}  // namespace

const std::string& PascalUnavailable() {
  // Initialised on the first call only, so the trial compile happens once per process and the
  // returned reference stays valid.
  static const std::string reason = ProbePascal();
  return reason;
}

CompileResult CompilePascal(const fs::path& source, const fs::path& outputDirectory) {
  fs::create_directories(outputDirectory);
  // The compiler runs in the source's folder, while create_directories above resolves against this
  // process's directory. Pass an absolute outputDirectory so that both mean the same place.
  const ProgramResult run =
      RunProgram(source.parent_path(),
                 {"fpc", "-Mtp", "-Sew", "-v0we", "-l-", "-FE" + outputDirectory.string(),
                  source.filename().string()},
                 {}, {}, std::chrono::seconds(120));
  CompileResult result;
  // Both tests count: fpc may have exited with 0 while a process it started held the output open
  // past the limit.
  result.ok = run.status == 0 && !run.timedOut;
  result.messages = run.output;
  if (run.timedOut) {
    result.messages += "\n(fpc timed out)";
  }
  return result;
}

namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) {
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can be.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return u;
}

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The command of one button statement: after the quoted title, which may hold
// doubled apostrophes, comes ",", the command and ",". Empty when the
// statement does not read so; the compiler then reports it.
std::string CommandOfButton(std::string_view line, std::size_t at) {
  if (at >= line.size() || line[at] != '\'') {
    return {};
  }
  // For 'It''s',cmGo,bfNormal the loop steps over the doubled apostrophe, stops at the one before
  // the comma, and cmGo is returned.
  std::size_t i = at + 1;
  for (;;) {
    if (i >= line.size()) {
      return {};
    }
    if (line[i] == '\'') {
      if (i + 1 < line.size() && line[i + 1] == '\'') {
        i += 2;
        continue;
      }
      break;
    }
    ++i;
  }
  ++i;
  if (i >= line.size() || line[i] != ',') {
    return {};
  }
  const std::size_t start = ++i;
  while (i < line.size() && IsIdentifierChar(line[i])) {
    ++i;
  }
  if (i >= line.size() || line[i] != ',') {
    return {};
  }
  return std::string(line.substr(start, i - start));
}

}  // namespace

std::vector<std::string> UserCommands(std::string_view source) {
  // Inserted at once, or made as B first (a button with a help context).
  static constexpr std::string_view kButton = "New(PButton,Init(R,";
  std::vector<std::string> commands;
  // Seeding the set with the names declared elsewhere lets one insert test drop both these and
  // repeats. Upper is applied because Pascal ignores letter case.
  std::set<std::string> seen = {"CMOK", "CMCANCEL", "CMYES", "CMNO", "CMNOW"};
  for (std::size_t at = source.find(kButton); at != std::string_view::npos;
       at = source.find(kButton, at + 1)) {
    const std::size_t lineEnd = source.find('\n', at);
    // The view starts at the match, so kButton.size() is where the title begins. On a last line
    // without '\n' the length is huge and substr cuts it to what remains.
    const std::string_view line = source.substr(at, lineEnd - at);
    const std::string command = CommandOfButton(line, kButton.size());
    if (!command.empty() && seen.insert(Upper(command)).second) {
      commands.push_back(command);
    }
  }
  return commands;
}

std::string CommandConstants(std::string_view fragment) {
  std::string text = "const\r\n   cmNow = 100;\r\n";
  int number = 101;
  for (const auto& command : UserCommands(fragment)) {
    // Buttons sending cmSave, cmOk, cmsave and cmPrint give cmSave = 101 and cmPrint = 102, in
    // order of first appearance.
    text += "   " + command + " = " + std::to_string(number++) + ";\r\n";
  }
  return text;
}

std::string LegendUnits(std::string_view fragment) {
  std::string units;
  // The searches are exact in case and spacing, so they depend on how the generator spells these
  // names.
  if (fragment.find("SetValidator(") != std::string_view::npos) {
    units += ",validate";
  }
  if (fragment.find("object(TPXPictureValidator)") != std::string_view::npos ||
      fragment.find("object(TRangeValidator)") != std::string_view::npos) {
    units += ",msgbox";
  }
  return units;
}

// The fragment is only searched here; the compiler reads it through the {$I} directive. The file
// includeName must hold the same text, or the constants and units will not fit it.
std::string FragmentWrapper(std::string_view fragment, std::string_view includeName) {
  return "program FragmentCheck;\r\n\r\nuses objects,views,app,drivers,menus,dialogs" +
         LegendUnits(fragment) + ";\r\n\r\n" + CommandConstants(fragment) +
         "\r\n{$I " + std::string(includeName) + "}\r\n\r\nbegin\r\nend.\r\n";
}

}  // namespace boxsmith::testing
