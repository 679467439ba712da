/*
 * Builds the argument list and two pipes, then forks. The child goes through StartTool, which sets
 * the directory and the standard descriptors and turns into the tool. The parent closes its write
 * ends, lets Collect drain both pipes and waits for the child last. That order matters: an open
 * write end would keep Collect from ever seeing the end, and waiting first would hang once the
 * child filled a pipe.
 */
#include "faults/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace boxsmith::testing {

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // The flag closes these descriptors at exec, while the copies made by dup2 stay open, so the
    // tool gets no stray pipe ends.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe failed");
    }
    read = fds[0];
    write = fds[1];
  }
};

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void StartTool(const ChildRun& run, const Pipe& out, const Pipe& err, char** argv) {
  ::signal(SIGPIPE, SIG_DFL);
  const int changed =
      run.directoryFd >= 0 ? ::fchdir(run.directoryFd) : ::chdir(run.directory.c_str());
  // A directory can be removed while the child stands in it, so the change comes first.
  if (changed != 0 || (run.removeDirectory && ::rmdir(run.directory.c_str()) != 0)) {
    ::_exit(126);
  }
  switch (run.console) {
    case Console::Captured:
    case Console::BrokenPipe:
      ::dup2(out.write, STDOUT_FILENO);
      break;
    case Console::FullDevice: {
      const int full = ::open("/dev/full", O_WRONLY);
      ::dup2(full, STDOUT_FILENO);
      ::close(full);
      break;
    }
    case Console::Closed:
      ::close(STDOUT_FILENO);
      break;
  }
  if (run.closeInput) {
    ::close(STDIN_FILENO);
  }
  ::dup2(err.write, STDERR_FILENO);
  ::execv(argv[0], argv);
  ::_exit(127);
}

// Reads both pipes to their ends, whichever the child fills first.
void Collect(int outFd, int errFd, std::string& out, std::string& err) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = (outFd >= 0) + 1;
  if (outFd < 0) {
    // poll skips a negative descriptor, which also retires a pipe that has ended.
    fds[0].fd = -1;
  }
  char buffer[4096];
  while (open > 0 && ::poll(fds, 2, -1) >= 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ChildResult RunChild(const ChildRun& run) {
  std::vector<std::string> words = {BOXSMITH_BINARY};
  words.insert(words.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  // The pointers lead into words, which must not change from here until exec.
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  Pipe out;
  Pipe err;
  // Closed before the fork, so that neither process holds a read end.
  if (run.console == Console::BrokenPipe) {
    ::close(out.read);  // nobody will ever read what the tool writes
    out.read = -1;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    StartTool(run, out, err, argv.data());
  }
  ::close(out.write);
  ::close(err.write);

  ChildResult result;
  Collect(out.read, err.read, result.out, result.err);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  result.peakKiB = usage.ru_maxrss;
  return result;
}

}  // namespace boxsmith::testing
