// The platform layer of the built tool where the system is out of the
// ordinary: an output on another filesystem whose inode number is the
// design's, a console that is a real terminal, and a working directory
// whose name is longer than PATH_MAX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "compile/pascal_tools.h"
#include "faults/child_run.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ChildResult;
using testing::ChildRun;
using testing::ReadFile;
using testing::RunChild;
using testing::TempDir;
using testing::WriteFile;

const std::string kDesign = " Name: <          >\n  [ ] Remember me\n   { Ok }  { Cancel }\n";

// A fresh directory under a given parent, removed with its contents.
class ScratchDir {
 public:
  explicit ScratchDir(const fs::path& parent) {
    std::string pattern = (parent / "boxsmith-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) {
      fs::remove_all(path_, ignored);
    }
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
};

std::optional<FileId> IdOf(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    return std::nullopt;
  }
  return FileId{info.st_dev, info.st_ino};
}

// A small readable file on another device than skip, whose inode number is
// the smallest above after (and no more than limit above it): a design the
// tool can read. The installed programs' files are plenty and harmless.
std::optional<fs::path> FileWithInodeAbove(dev_t skip, ino_t after, ino_t limit) {
  std::optional<fs::path> best;
  ino_t bestInode = 0;
  std::error_code error;
  const auto options = fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator it("/usr", options, error), end; !error && it != end;
       it.increment(error)) {
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev == skip ||
        info.st_ino <= after || info.st_ino - after > limit || info.st_size > 65536 ||
        (best && info.st_ino >= bestInode) || ::access(it->path().c_str(), R_OK) != 0) {
      continue;
    }
    best = it->path();
    bestInode = info.st_ino;
    if (bestInode - after < 1000) {
      break;  // close enough: the rest of the walk would gain little
    }
  }
  return best;
}

// A new file dir/name: an empty file, with any inode number.
std::optional<ino_t> CreateFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat info {};
  ::fstat(fd, &info);
  ::close(fd);
  return info.st_ino;
}

// Creates dir/name with the inode number target on dir's filesystem, which
// hands out numbers in increasing order (a tmpfs does): unnamed files use up
// the numbers before it. False when a number past target came first.
bool CreateFileWithInode(const fs::path& dir, const std::string& name, ino_t target) {
  for (;;) {
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) {
      return false;
    }
    struct stat info {};
    ::fstat(fd, &info);
    ::close(fd);
    if (info.st_ino >= target - 1) {
      break;
    }
  }
  const auto inode = CreateFile(dir / name);
  if (inode == target) {
    return true;
  }
  fs::remove(dir / name);
  return false;
}

// Without the device in the comparison, an output that merely shares the
// design's inode number on another filesystem would be refused as "the
// design file". Here the design is a file of the installed system and the
// output lies in a tmpfs directory, made to get the same inode number.
TEST(Platform, AnOutputWithTheDesignsInodeNumberOnAnotherFilesystemIsWritten) {
  const fs::path tmpfs = "/dev/shm";
  ScratchDir dir(tmpfs);
  if (!dir.ok()) {
    GTEST_SKIP() << "no writable " << tmpfs;
  }
  const auto probe = CreateFile(dir.path() / "probe");
  const auto here = IdOf(dir.path());
  if (!probe || !here) {
    GTEST_SKIP() << "cannot create files in " << tmpfs;
  }
  fs::remove(dir.path() / "probe");
  // Within a few seconds of creating and dropping unnamed files.
  constexpr ino_t kMostSteps = 1000000;
  std::optional<fs::path> design;
  for (int attempt = 0; attempt < 5 && !design; ++attempt) {
    const ino_t next = CreateFile(dir.path() / "probe").value_or(*probe);
    fs::remove(dir.path() / "probe");
    // A little room, for files other programs create there meanwhile.
    design = FileWithInodeAbove(here->device, next + 16, kMostSteps);
    if (!design) {
      GTEST_SKIP() << "no readable file under /usr has an inode number a little above " << next
                   << ", the next one " << tmpfs << " hands out";
    }
    if (!CreateFileWithInode(dir.path(), "TESTDIAL.PAS", IdOf(*design)->inode)) {
      design.reset();  // another process took the number first
    }
  }
  if (!design) {
    GTEST_SKIP() << tmpfs << " never handed out the inode number sought";
  }
  const auto designId = IdOf(*design);
  const auto outputId = IdOf(dir.path() / "TESTDIAL.PAS");
  ASSERT_TRUE(designId && outputId);
  ASSERT_EQ(designId->inode, outputId->inode);
  ASSERT_NE(designId->device, outputId->device);

  const std::string bytes = ReadFile(*design);
  TempDir reference;
  WriteFile(reference.path() / "design", bytes);
  ASSERT_EQ(RunChild({reference.path(), {"design", "-P"}}).status, 0);

  const ChildResult result = RunChild({dir.path(), {design->string(), "-P"}});
  EXPECT_EQ(result.status, 0) << *design;
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(ReadFile(dir.path() / "TESTDIAL.PAS") == ReadFile(reference.path() / "TESTDIAL.PAS"))
      << "TESTDIAL.PAS is not what the design gives: " << result.out;
  EXPECT_EQ(ReadFile(*design), bytes);
}

// The banner clears the screen first only where that means something: on a
// terminal. Here the console is a pseudo-terminal that script(1) opens.
TEST(Platform, OnATerminalTheBannerClearsTheScreenFirst) {
  BOXSMITH_REQUIRE_TOOL(testing::FindOnPath("script").empty()
                            ? std::string("script (from util-linux) not found on PATH")
                            : std::string());
  TempDir dir;
  const auto run = testing::RunProgram(
      dir.path(), {"script", "-qec", "'" + std::string(BOXSMITH_BINARY) + "'", "/dev/null"});
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string clear = "\x1b[H\x1b[2J";
  ASSERT_EQ(run.output.substr(0, clear.size() + 3), clear + "---") << run.output;
  EXPECT_EQ(run.output.find(clear, 1), std::string::npos);
  // The terminal ends each line with CR LF; the 22 lines of the banner follow.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 22) << run.output;

  // Through a pipe the same banner comes without the sequence.
  std::string lines = run.output.substr(clear.size());
  for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) {
    lines.erase(at, 1);
  }
  const ChildResult piped = RunChild({dir.path(), {}});
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, lines);
}

// A chain of directories below root, deeper than PATH_MAX in all. No one
// name reaches the bottom, so each level is held open, and the chain is
// removed level by level from the bottom up.
class DeepDirectory {
 public:
  static constexpr std::string_view kLevel =
      "level-of-a-directory-name-that-is-long-enough-to-need-few-of-them-to-pass-PATH_MAX-"
      "level-of-a-directory-name-that-is-long-enough-to-need-few-of-them-to-pass-PATH_MAX-"
      "level-of-a-directory-name";

  DeepDirectory(const fs::path& root, std::size_t length) : name_(root.string()) {
    fds_.push_back(::open(root.c_str(), O_RDONLY | O_DIRECTORY));
    const std::string level(kLevel);
    while (name_.size() <= length && fds_.back() >= 0) {
      ::mkdirat(fds_.back(), level.c_str(), 0700);
      fds_.push_back(::openat(fds_.back(), level.c_str(), O_RDONLY | O_DIRECTORY));
      name_ += "/" + level;
    }
  }
  ~DeepDirectory() {
    const std::string level(kLevel);
    for (std::size_t k = fds_.size(); k-- > 1;) {
      ::close(fds_[k]);
      ::unlinkat(fds_[k - 1], level.c_str(), AT_REMOVEDIR);
    }
    ::close(fds_[0]);
  }
  DeepDirectory(const DeepDirectory&) = delete;
  DeepDirectory& operator=(const DeepDirectory&) = delete;

  bool ok() const { return fds_.back() >= 0; }
  int fd() const { return fds_.back(); }
  std::size_t levels() const { return fds_.size() - 1; }
  // The full name of the bottom level.
  const std::string& name() const { return name_; }

 private:
  std::vector<int> fds_;
  std::string name_;
};

// The current directory is asked for with a buffer of PATH_MAX that grows
// as needed: a relative design name gets the whole directory in front, and
// its ".." components then lead back up to where the design is.
TEST(Platform, AWorkingDirectoryLongerThanPathMaxGivesFullNames) {
  TempDir root;
  const fs::path top = fs::canonical(root.path());
  WriteFile(top / "form.txt", kDesign);
  ASSERT_EQ(RunChild({top, {"form.txt"}}).status, 0);
  const std::string expected = ReadFile(top / "form.BXS");
  fs::remove(top / "form.BXS");

  const DeepDirectory deep(top, PATH_MAX + 100);
  ASSERT_TRUE(deep.ok());
  ASSERT_GT(deep.name().size(), static_cast<std::size_t>(PATH_MAX));
  std::string up;
  for (std::size_t k = 0; k < deep.levels(); ++k) {
    up += "../";
  }
  ChildRun run{top, {up + "form.txt"}};
  run.directoryFd = deep.fd();
  ChildResult result = RunChild(run);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFile(top / "form.BXS"), expected);

  run.args = {"missing.txt"};
  result = RunChild(run);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "Couldn't open " + deep.name() + "/missing.txt\n");
}

}  // namespace
}  // namespace boxsmith
