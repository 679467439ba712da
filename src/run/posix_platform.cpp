#include "run/posix_platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif
#include <poll.h>
#include <pthread.h>
#include <time.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "run/paths.h"

namespace boxsmith {

namespace {

// Writes all bytes, going on after short writes; false on any failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Keeps the reason of a failure for the message that tells of it.
bool Noted(bool ok, int& failure) {
  if (!ok) {
    failure = errno;
  }
  return ok;
}

class PosixInputFile final : public InputFile {
 public:
  PosixInputFile(int fd, const struct stat& info, int& failure)
      : fd_(fd), info_(info), failure_(failure) {}
  ~PosixInputFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return Noted(::close(fd) == 0, failure_);
  }

  // What the system said of the file when it was opened.
  const struct stat& info() const { return info_; }

 protected:
  long ReadBlock(char* buffer, std::size_t size) override {
    ssize_t got;
    do {
      got = ::read(fd_, buffer, size);
    } while (got < 0 && errno == EINTR);
    Noted(got >= 0, failure_);
    return got < 0 ? -1 : static_cast<long>(got);
  }

 private:
  int fd_;
  struct stat info_;
  int& failure_;
};

class PosixOutputFile : public OutputFile {
 public:
  PosixOutputFile(int fd, int& failure) : failure_(failure), fd_(fd) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  bool Write(std::string_view bytes) override { return Noted(WriteAll(fd_, bytes), failure_); }
  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return Noted(::close(fd) == 0, failure_);
  }

 protected:
  int& failure_;

 private:
  int fd_;
};

// A new file beside the target, renamed over it once it is whole and
// closed; removed when the run ends before that.
class PosixReplacement final : public PosixOutputFile {
 public:
  PosixReplacement(int fd, std::string temporary, std::string target, int& failure)
      : PosixOutputFile(fd, failure),
        temporary_(std::move(temporary)),
        target_(std::move(target)) {}
  ~PosixReplacement() override {
    if (!temporary_.empty()) {
      ::unlink(temporary_.c_str());
    }
  }
  bool Close() override {
    // A reader of the name sees the old file or the whole new one.
    const bool closed = PosixOutputFile::Close();
    if (!closed || !Noted(::rename(temporary_.c_str(), target_.c_str()) == 0, failure_)) {
      return false;
    }
    temporary_.clear();
    return true;
  }

 private:
  std::string temporary_;
  std::string target_;
};

// Standard output taking an output's bytes: it stays open for the console.
class PosixStandardOutput final : public OutputFile {
 public:
  explicit PosixStandardOutput(int& failure) : failure_(failure) {}
  bool Write(std::string_view bytes) override {
    return Noted(WriteAll(STDOUT_FILENO, bytes), failure_);
  }
  bool Close() override { return true; }

 private:
  int& failure_;
};

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      return "/";
    }
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// A standard descriptor that was closed at start would be handed to the next
// file opened, and console lines would land in the output file. Hold each
// closed one with a descriptor that takes no writes, so the console still fails.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
      continue;
    }
    const int held = ::open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

// Set by Ctrl-C while a watch lives.
volatile sig_atomic_t interrupted = 0;

void NoteInterrupt(int) { interrupted = 1; }

// A watch on one file. Ctrl-C is held back while the watch runs and let in
// only during a wait, so that it never cuts a run short. On Linux, inotify
// reports what happens to the file's name in its directory: an editor that
// saves by writing a new file and renaming it over the design gives news of
// the name, where a watch on the file itself would lose it.
class PosixFileWatch final : public FileWatch {
 public:
  explicit PosixFileWatch(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    directory_ = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    base_ = slash == std::string::npos ? name : name.substr(slash + 1);

    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &oldAction_);
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &held, &oldMask_);
    waitMask_ = oldMask_;
    sigdelset(&waitMask_, SIGINT);
#ifdef __linux__
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    AddWatch();
#endif
  }

  ~PosixFileWatch() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    ::pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    ::sigaction(SIGINT, &oldAction_, nullptr);
  }

  bool Notified() const override { return fd_ >= 0; }

  WatchWake Wait(std::chrono::milliseconds timeout) override {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A directory removed and made again is watched again.
    AddWatch();
    for (;;) {
      if (interrupted) {
        return WatchWake::Interrupted;
      }
      const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        return WatchWake::TimedOut;
      }
      struct timespec wait {};
      wait.tv_sec = static_cast<time_t>(left.count() / 1000000000);
      wait.tv_nsec = static_cast<long>(left.count() % 1000000000);
      struct pollfd poll {};
      poll.fd = watch_ >= 0 ? fd_ : -1;
      poll.events = POLLIN;
      const int ready = ::ppoll(&poll, 1, &wait, &waitMask_);
      if (ready > 0 && NewsOfTheName()) {
        return WatchWake::Changed;
      }
      if (ready < 0 && errno != EINTR) {
        return WatchWake::TimedOut;
      }
    }
  }

 private:
  void AddWatch() {
#ifdef __linux__
    if (fd_ >= 0 && watch_ < 0) {
      watch_ = ::inotify_add_watch(fd_, directory_.c_str(),
                                   IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                       IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
    }
#endif
  }

  // Reads what inotify holds; true when any of it may concern the design:
  // its name, the directory itself, or events lost.
  bool NewsOfTheName() {
    bool news = false;
#ifdef __linux__
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) {
        break;
      }
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
        if ((event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
          // The directory went: watch it again once it is back.
          ::inotify_rm_watch(fd_, watch_);
          watch_ = -1;
          news = true;
        } else if ((event->mask & IN_Q_OVERFLOW) != 0 || event->len == 0 || base_ == event->name) {
          news = true;
        }
        at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
      }
    }
#endif
    return news;
  }

  std::string directory_;
  std::string base_;
  int fd_ = -1;
  int watch_ = -1;
  struct sigaction oldAction_ {};
  sigset_t oldMask_{};
  sigset_t waitMask_{};
};

}  // namespace

PosixPlatform::PosixPlatform() {
  HoldClosedStandardDescriptors();
  // A closed pipe must be a write failure with its status, not a silent death.
  ::signal(SIGPIPE, SIG_IGN);
}

bool PosixPlatform::ClearScreen() {
  if (::isatty(STDOUT_FILENO)) {
    console_ += "\x1b[H\x1b[2J";
  }
  return true;
}

bool PosixPlatform::WriteConsoleLine(std::string_view text) {
  console_ += text;
  console_ += '\n';
  return true;
}

bool PosixPlatform::WriteConsoleUnended(std::string_view text) {
  console_ += text;
  return true;
}

bool PosixPlatform::FlushConsole() {
  if (!consoleFailed_ && !Noted(WriteAll(STDOUT_FILENO, console_), failure_)) {
    consoleFailed_ = true;
  }
  console_.clear();
  return !consoleFailed_;
}

bool PosixPlatform::IsConsoleTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

bool PosixPlatform::WriteErrorLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  return WriteAll(STDERR_FILENO, line);
}

bool PosixPlatform::WriteConsoleText(std::string_view text) {
  // Short texts are held, so that many go out in one write. A long one,
  // such as a writer's block, goes out as it is, after what the console
  // holds: copying it first would cost as much as writing it (the densest
  // design's --explain, 400 KB: 2.7 million instructions copied, 2.3 not).
  if (text.size() < kConsoleHeld / 4 && console_.size() + text.size() <= kConsoleHeld) {
    console_ += text;
    return true;
  }
  if (!FlushConsole()) {
    return false;
  }
  consoleFailed_ = !Noted(WriteAll(STDOUT_FILENO, text), failure_);
  return !consoleFailed_;
}

bool PosixPlatform::WriteErrorText(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

std::string PosixPlatform::ChangeExtension(std::string& path, std::string_view newExt) {
  return ChangeExtensionSlash(path, newExt, CurrentDirectory());
}

std::unique_ptr<InputFile> PosixPlatform::OpenInput(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (!Noted(fd >= 0, failure_)) {
    return nullptr;
  }
  struct stat info {};
  const bool stated = Noted(::fstat(fd, &info) == 0, failure_);
  if (!stated || S_ISDIR(info.st_mode)) {
    if (stated) {
      failure_ = EISDIR;
    }
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixInputFile>(fd, info, failure_);
}

bool PosixPlatform::IsSameFile(InputFile& input, const std::string& name) {
  const struct stat& design = static_cast<PosixInputFile&>(input).info();
  struct stat output {};
  if (::stat(name.c_str(), &output) != 0) {
    return false;
  }
  return design.st_dev == output.st_dev && design.st_ino == output.st_ino;
}

std::unique_ptr<OutputFile> PosixPlatform::OpenOutput(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (!Noted(fd >= 0, failure_)) {
    return nullptr;
  }
  return std::make_unique<PosixOutputFile>(fd, failure_);
}

std::unique_ptr<OutputFile> PosixPlatform::OpenReplacement(const std::string& name) {
  // Through a link, the file it leads to is replaced, not the link.
  std::string target = name;
  if (char* resolved = ::realpath(name.c_str(), nullptr)) {
    target = resolved;
    std::free(resolved);
  }
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) {
    failure_ = EISDIR;
    return nullptr;
  }
  // A device or a pipe (/dev/stdout, a fifo) takes the bytes as they come:
  // only a file can be replaced.
  if (exists && !S_ISREG(info.st_mode)) {
    return OpenOutput(name);
  }
  // A file the user may not write stays theirs, though its directory
  // would let it be renamed over.
  if (exists && !Noted(::access(target.c_str(), W_OK) == 0, failure_)) {
    return nullptr;
  }
  const std::size_t slash = target.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = directory + "." + base + ".boxsmith-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (!Noted(fd >= 0, failure_)) {
    return nullptr;
  }
  // The file gets the mode that one made in its place would have, or the
  // mode of the one it replaces.
  mode_t mode = 0666;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  ::fchmod(fd, mode);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return std::make_unique<PosixReplacement>(fd, std::move(temporary), std::move(target), failure_);
}

FileStart PosixPlatform::ReadFileStart(const std::string& name, std::size_t most) {
  FileStart start;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    start.exists = errno != ENOENT && errno != ENOTDIR;
    return start;
  }
  start.exists = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return start;
  }
  start.bytes.resize(most);
  std::size_t got = 0;
  while (got < most) {
    const ssize_t n = ::read(fd, start.bytes.data() + got, most - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      ::close(fd);
      return start;
    }
    if (n == 0) {
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  start.bytes.resize(got);
  start.read = true;
  return start;
}

std::string PosixPlatform::FailureReason() {
  return failure_ == 0 ? std::string() : std::string(std::strerror(failure_));
}

std::unique_ptr<FileWatch> PosixPlatform::WatchFile(const std::string& name) {
  return std::make_unique<PosixFileWatch>(name);
}

FileStamp PosixPlatform::StampOf(const std::string& name) {
  struct stat info {};
  FileStamp stamp;
  if (::stat(name.c_str(), &info) != 0) {
    return stamp;
  }
  constexpr std::int64_t kBillion = 1000000000;
  stamp.exists = true;
  stamp.identity = static_cast<std::uint64_t>(info.st_ino) ^
                   (static_cast<std::uint64_t>(info.st_dev) * 0x9E3779B97F4A7C15u);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * kBillion + info.st_mtim.tv_nsec;
  stamp.changed = static_cast<std::int64_t>(info.st_ctim.tv_sec) * kBillion + info.st_ctim.tv_nsec;
  return stamp;
}

std::string PosixPlatform::TimeOfDay() {
  const time_t now = ::time(nullptr);
  struct tm local {};
  char text[16] = "--:--:--";
  if (::localtime_r(&now, &local) != nullptr) {
    ::strftime(text, sizeof text, "%H:%M:%S", &local);
  }
  return text;
}

std::unique_ptr<OutputFile> PosixPlatform::OpenStandardOutput() {
  FlushConsole();
  return std::make_unique<PosixStandardOutput>(failure_);
}

}  // namespace boxsmith
