#include "run/posix_platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

class PosixInputFile final : public InputFile {
 public:
  PosixInputFile(int fd, const struct stat& info) : fd_(fd), info_(info) {}
  ~PosixInputFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

  // What the system said of the file when it was opened.
  const struct stat& info() const { return info_; }

 protected:
  long ReadBlock(char* buffer, std::size_t size) override {
    ssize_t got;
    do {
      got = ::read(fd_, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got < 0 ? -1 : static_cast<long>(got);
  }

 private:
  int fd_;
  struct stat info_;
};

class PosixOutputFile final : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  bool Write(std::string_view bytes) override { return WriteAll(fd_, bytes); }
  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Standard output taking an output's bytes: it stays open for the console.
class PosixStandardOutput final : public OutputFile {
 public:
  bool Write(std::string_view bytes) override { return WriteAll(STDOUT_FILENO, bytes); }
  bool Close() override { return true; }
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

bool PosixPlatform::FlushConsole() {
  if (!consoleFailed_ && !WriteAll(STDOUT_FILENO, console_)) {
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
  consoleFailed_ = !WriteAll(STDOUT_FILENO, text);
  return !consoleFailed_;
}

bool PosixPlatform::WriteErrorText(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

std::string PosixPlatform::ChangeExtension(std::string& path, std::string_view newExt) {
  return ChangeExtensionSlash(path, newExt, CurrentDirectory());
}

std::unique_ptr<InputFile> PosixPlatform::OpenInput(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixInputFile>(fd, info);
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
  if (fd < 0) {
    return nullptr;
  }
  return std::make_unique<PosixOutputFile>(fd);
}

std::unique_ptr<OutputFile> PosixPlatform::OpenStandardOutput() {
  FlushConsole();
  return std::make_unique<PosixStandardOutput>();
}

}  // namespace boxsmith
