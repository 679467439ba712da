// The tool under faults and hostile input: full devices, a console nobody
// can write to, reads that fail, names it cannot open, links back to the
// design, and designs far too big. It must end with the right status and
// line, never by a signal, and never change the design.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "faults/child_run.h"
#include "support/run_tool.h"

#if defined(__SANITIZE_ADDRESS__)
// Defined when the build reports AddressSanitizer in either of two ways: the macro above or the
// feature query below. The test of huge designs uses it to leave out its memory comparison.
#define BOXSMITH_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The query stands in an #if of its own because a preprocessor without __has_feature could not
// parse the call on the same line as the defined() check.
#define BOXSMITH_UNDER_SANITIZER 1
#endif
#endif

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ChildResult;
using testing::ChildRun;
using testing::Console;
using testing::ReadFile;
using testing::RunChild;
using testing::TempDir;
using testing::WriteFile;

// Four lines with CR LF ends, holding an input line, a check box and two buttons. Tests compare
// the file with this text byte for byte after a run to show that the design was left alone.
const std::string kDesign =
    " Please sign in.\r\n  Name: <          >\r\n  [ ] Remember me\r\n   { Ok }  { Cancel }\r\n";

// Resolved through links, because a process that asks for its working directory gets the real
// path, while the temporary directory may have been named through a link.
std::string Cwd(const TempDir& dir) { return fs::canonical(dir.path()).string(); }

// The output name is a link to /dev/full, which opens normally and refuses the data with ENOSPC.
// The failure therefore comes from writing or flushing, not from opening, and must end in 101
// rather than the 1 of a name that cannot be opened.
TEST(Faults, OutputOnAFullDeviceIsRuntimeError101AndNothingElse) {
  struct Case {
    std::vector<std::string> args;
    std::string output;
    bool fullPath;  // the location is the expanded name
  };
  const Case cases[] = {
      {{"design.txt"}, "design.BXS", true},
      {{"design.txt", "-P"}, "TESTDIAL.PAS", false},
      {{"design.txt", "-r"}, "GENRES.PAS", false},
      {{"design.txt", "--output=given.inc"}, "given.inc", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.path() / "design.txt", kDesign);
    fs::create_symlink("/dev/full", dir.path() / c.output);
    const ChildResult result = RunChild({dir.path(), c.args});
    // With the design alone the message names the whole path, such as the directory followed by
    // /design.BXS; with -P it names just TESTDIAL.PAS.
    const std::string location = c.fullPath ? Cwd(dir) + "/" + c.output : c.output;
    EXPECT_EQ(result.status, 101) << c.output;
    // The last argument decides where the message is expected: "design.txt", "-P" and "-r" take
    // the runtime error line on standard output, "--output=given.inc" the line on standard error.
    if (c.args.back().starts_with("--")) {
      // A long option: told on standard error, with the reason.
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "boxsmith: error: cannot write " + location +
                                ": No space left on device\n");
    } else {
      EXPECT_EQ(result.out, "Runtime error 101 at " + location + ".\n");
      EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(ReadFile(dir.path() / "design.txt"), kDesign);
    // Still a link, so the failed run neither deleted the output name nor put a regular file in
    // its place.
    EXPECT_TRUE(fs::is_symlink(dir.path() / c.output));
  }
}

TEST(Faults, AConsoleThatCannotBeWrittenGivesStatus101NeverASignal) {
  for (Console console : {Console::FullDevice, Console::Closed, Console::BrokenPipe}) {
    const int which = static_cast<int>(console);
    // No parameters, a missing design and a design sent to standard output: three runs that each
    // have something to print. A missing design gives status 1 on a working console, but here the
    // console's 101 wins.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"missing.txt"},
          std::vector<std::string>{"design.txt", "--output=-"}}) {
      TempDir dir;
      WriteFile(dir.path() / "design.txt", kDesign);
      const ChildResult result = RunChild({dir.path(), args, console});
      // A tool killed by SIGPIPE shows up here, since the child starts with that signal at its
      // default action; its status would then be -1.
      EXPECT_EQ(result.signal, 0) << "console " << which << ", " << args.size() << " parameters";
      EXPECT_EQ(result.status, 101) << "console " << which << ", " << args.size() << " parameters";
      // Two parameters occur only in the --output=- run, the one that gives its reason on standard
      // error.
      if (args.size() == 2) {
        EXPECT_TRUE(result.err.starts_with("boxsmith: error: cannot write standard output: "))
            << result.err;
      } else {
        EXPECT_EQ(result.err, "");
      }
    }
  }
}

TEST(Faults, AConsoleThatCannotBeWrittenDoesNotDisturbASuccessfulRun) {
  TempDir reference;
  WriteFile(reference.path() / "design.txt", kDesign);
  // The reference run has a captured console. It must succeed, or the text read from its output
  // would be no measure for the runs below.
  ASSERT_EQ(RunChild({reference.path(), {"design.txt", "-P"}}).status, 0);
  const std::string expected = ReadFile(reference.path() / "TESTDIAL.PAS");

  for (Console console : {Console::FullDevice, Console::Closed, Console::BrokenPipe}) {
    TempDir dir;
    WriteFile(dir.path() / "design.txt", kDesign);
    const ChildResult result = RunChild({dir.path(), {"design.txt", "-P"}, console});
    EXPECT_EQ(result.status, 0) << "console " << static_cast<int>(console);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadFile(dir.path() / "TESTDIAL.PAS"), expected);
    EXPECT_EQ(ReadFile(dir.path() / "design.txt"), kDesign);
  }
}

TEST(Faults, AReadThatFailsIsRuntimeError100AndTheOutputStays) {
  // Offset 0 of a process's memory is never mapped: the first read fails.
  for (const auto& [option, output] :
       {std::pair<std::string, std::string>{"-P", "TESTDIAL.PAS"}, {"-R", "GENRES.PAS"}}) {
    TempDir dir;
    const ChildResult result = RunChild({dir.path(), {"/proc/self/mem", option}});
    EXPECT_EQ(result.status, 100) << option;
    EXPECT_EQ(result.out, "Runtime error 100 at /proc/self/mem.\n");
    EXPECT_EQ(result.err, "");
    // The output exists although nothing could be read, so a failed read must not remove it.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / output)) << option;
  }
}

TEST(Faults, ConsoleLinesNeverLandInAFileWhenTheStandardDescriptorsAreClosed) {
  // With both closed, the design and the output would get descriptors 0 and 1.
  TempDir dir;
  // A new file gets the lowest free descriptor. With 0 and 1 free, the output could become
  // descriptor 1, and the runtime error line meant for the console would end up in TESTDIAL.PAS.
  ChildRun run{dir.path(), {"/proc/self/mem", "-P"}, Console::Closed};
  run.closeInput = true;
  const ChildResult result = RunChild(run);
  // The status stays that of the failed read, even though its message has nowhere to go.
  EXPECT_EQ(result.status, 100);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadFile(dir.path() / "TESTDIAL.PAS"), "");
}

TEST(Faults, NamesThatCannotBeOpenedGiveStatusOneAndLeaveTheDesignAlone) {
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string shown;  // after "Couldn't open "; a leading "/" is the working directory
    // Called once both directories and the design exist and before the tool starts, so it can put
    // an obstacle at any of these places.
    std::function<void(const fs::path& root)> prepare;
    bool removeDirectory = false;
  };
  // The design always lies at root/far/sub/design.txt; the run is in root/work.
  const Case cases[] = {
      {"design is a directory",
       {"adir"},
       "/adir",
       [](const fs::path& root) { fs::create_directory(root / "work/adir"); }},
      {"design is missing", {"missing.txt"}, "/missing.txt", [](const fs::path&) {}},
      {"design is a dangling link",
       {"dangling.txt"},
       "/dangling.txt",
       [](const fs::path& root) { fs::create_symlink("nowhere.txt", root / "work/dangling.txt"); }},
      {"output name is a directory",
       {"../far/sub/design.txt"},
       "far/sub/design.BXS",
       [](const fs::path& root) { fs::create_directory(root / "far/sub/design.BXS"); }},
      {"-P output name is a directory",
       {"../far/sub/design.txt", "-P"},
       "TESTDIAL.PAS",
       [](const fs::path& root) { fs::create_directory(root / "work/TESTDIAL.PAS"); }},
      // The names are expanded by the text alone, so a design that opens always has its
      // directory; only the working directory, where -P and -R write, can be gone.
      {"-P in a removed working directory",
       {"", "-P"},
       "TESTDIAL.PAS",
       [](const fs::path&) {},
       true},
      {"-R in a removed working directory", {"", "-R"}, "GENRES.PAS", [](const fs::path&) {}, true},
  };
  for (const Case& c : cases) {
    TempDir root;
    const fs::path work = root.path() / "work";
    const fs::path design = root.path() / "far/sub/design.txt";
    fs::create_directories(work);
    fs::create_directories(design.parent_path());
    WriteFile(design, kDesign);
    c.prepare(root.path());
    std::vector<std::string> args = c.args;
    // An empty first argument stands for the design's absolute path, which is not known until the
    // temporary directory is made. A relative path would not do, as it cannot be followed from a
    // removed directory.
    if (args[0].empty()) {
      args[0] = design.string();
    }
    const std::string top = fs::canonical(root.path()).string();
    // The first character picks the form: "/adir" becomes top/work/adir, "far/sub/design.BXS"
    // becomes top/far/sub/design.BXS, and "TESTDIAL.PAS" stays bare. A bare name added to the
    // table must therefore not begin with "f".
    const std::string shown = c.shown[0] == '/'   ? top + "/work" + c.shown
                              : c.shown[0] == 'f' ? top + "/" + c.shown
                                                  : c.shown;

    const ChildResult result = RunChild({work, args, Console::Captured, c.removeDirectory});
    EXPECT_EQ(result.status, 1) << c.what;
    EXPECT_EQ(result.out, "Couldn't open " + shown + "\n") << c.what;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_EQ(ReadFile(design), kDesign) << c.what;
    int files = 0;  // nothing was created beside the design
    // Directories and the dangling link made by prepare are not regular files, so the one file
    // counted is the design itself.
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
      files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1) << c.what;
  }
}

TEST(Faults, AnOutputLinkedToTheDesignIsRefusedAndTheDesignKept) {
  struct Case {
    std::vector<std::string> args;
    std::string output;  // relative to the working directory
    bool hardLink;
    bool fullPath;
  };
  const Case cases[] = {
      {{"form.txt"}, "form.BXS", true, true},
      {{"form.txt"}, "form.BXS", false, true},
      {{"form.txt", "-P"}, "TESTDIAL.PAS", true, false},
      {{"form.txt", "-r"}, "GENRES.PAS", false, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path design = dir.path() / "form.txt";
    WriteFile(design, kDesign);
    if (c.hardLink) {
      fs::create_hard_link(design, dir.path() / c.output);
    } else {
      // The target is relative and is looked up from the link's own directory, where the design
      // lies.
      fs::create_symlink("form.txt", dir.path() / c.output);
    }
    const ChildResult result = RunChild({dir.path(), c.args});
    const std::string name = c.fullPath ? Cwd(dir) + "/" + c.output : c.output;
    EXPECT_EQ(result.status, 1) << c.output << (c.hardLink ? " hard" : " symbolic");
    EXPECT_EQ(result.out, "Couldn't open " + name + " (it is the design file)\n");
    EXPECT_EQ(ReadFile(design), kDesign);
    // A hard link still counts 2 only if the output name was not removed or replaced; a symbolic
    // link adds nothing to the count, so 1 is right there.
    EXPECT_EQ(fs::hard_link_count(design), c.hardLink ? 2u : 1u);
  }
}

// Designs far beyond 25 lines of 80 characters, written in pieces so that
// the test itself stays small.
struct HostileDesign {
  std::string what;
  // Hands its pieces to put in order and stops as soon as put returns false, which is how a full
  // disk or a closed pipe ends the writing early.
  std::function<void(const std::function<bool(std::string_view)>& put)> generate;
};

void OneLongLine(const std::function<bool(std::string_view)>& put) {
  // One piece of 1 MiB is sent up to 200 times, without a line end anywhere.
  const std::string piece(1 << 20, 'x');
  for (int i = 0; i < 200 && put(piece); ++i) {
  }
}

void AMillionLines(const std::function<bool(std::string_view)>& put) {
  const std::string lines = [] {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
      // Each line is 43 bytes, so a thousand pieces of a thousand lines make about 43 MB. The
      // input line in each one lets a test count the lines that were kept.
      text += "  Name: <       >  [ ] Check  { Ok }  Text\n";
    }
    return text;
  }();
  for (int i = 0; i < 1000 && put(lines); ++i) {
  }
}

// Random bytes, Ctrl-Z excepted so that only line ends and the 25-line limit
// end the reading.
void BinaryNoise(const std::function<bool(std::string_view)>& put) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(6);
  std::string piece(1 << 16, '\0');
  for (int i = 0; i < 512; ++i) {
    for (char& c : piece) {
      c = static_cast<char>(random() & 0xFF);
      c = c == '\x1a' ? 'z' : c;
    }
    if (!put(piece)) {
      return;
    }
  }
}

// The pipe test picks entries 1 and 2 by index, so their order matters. Entry 0 has no line end
// and would never reach a twenty-fifth line.
const HostileDesign kHostile[] = {
    {"one 200 MB line", OneLongLine},
    {"a million lines", AMillionLines},
    {"32 MB of binary noise", BinaryNoise},
};

void WriteDesign(const fs::path& file, const HostileDesign& design) {
  std::ofstream out(file, std::ios::binary);
  design.generate([&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return static_cast<bool>(out);
  });
}

TEST(Faults, HugeDesignsFinishAndPeakMemoryDoesNotGrowWithTheirSize) {
  TempDir dir;
  WriteFile(dir.path() / "small.txt", kDesign);
  const ChildResult small = RunChild({dir.path(), {"small.txt", "-P"}});
  ASSERT_EQ(small.status, 0);
  for (const HostileDesign& design : kHostile) {
    WriteDesign(dir.path() / "huge.txt", design);
    const ChildResult result = RunChild({dir.path(), {"huge.txt", "-P"}});
    // Removed before the checks, so that two huge files never lie on the disk together.
    fs::remove(dir.path() / "huge.txt");
    EXPECT_EQ(result.status, 0) << design.what;
    EXPECT_EQ(result.out + result.err, "") << design.what;
    const std::string output = ReadFile(dir.path() / "TESTDIAL.PAS");
    // Looks only at the last ten bytes: the unit must be finished, not cut off somewhere.
    EXPECT_NE(output.find("end.\r\n", output.size() - 10), std::string::npos) << design.what;
#ifdef BOXSMITH_UNDER_SANITIZER
    (void)small;
#else
    // The smallest of these designs is 32 MiB, so a tool that held its whole input would go far
    // beyond the 1 MiB allowed over the small run.
    EXPECT_LE(result.peakKiB, small.peakKiB + 1024)
        << design.what << ": " << result.peakKiB << " KiB against " << small.peakKiB;
#endif
  }
#ifdef BOXSMITH_UNDER_SANITIZER
  // Placed after the loop so that status, messages and output are still checked for every design.
  GTEST_SKIP() << "peak memory not compared: the sanitizers' shadow memory and quarantine "
                  "make it follow the allocations, not the tool";
#endif
}

// The design is a named pipe fed from here: what the tool does not read stays
// in the pipe, and once the tool is gone every further write fails.
std::size_t BytesTakenFromPipe(const fs::path& fifo, const HostileDesign& design,
                               std::size_t& pipeCapacity) {
  int fd = -1;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Opening a pipe for writing without blocking fails until a reader has it open. Trying again for
  // up to 20 seconds waits for the tool, yet cannot hang if the tool never opens its design.
  while ((fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0 &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (fd < 0) {
    return 0;
  }
  ::fcntl(fd, F_SETFL, 0);
  // Writes block again from here on, so a full pipe makes the feeder wait instead of ending the
  // count early.
  pipeCapacity = static_cast<std::size_t>(::fcntl(fd, F_GETPIPE_SZ));
  std::size_t taken = 0;
  design.generate([&](std::string_view piece) {
    while (!piece.empty()) {
      // Small writes keep the count close to what the tool really used, as the limit in the test
      // allows for only two of them.
      const ssize_t written = ::write(fd, piece.data(), std::min<std::size_t>(piece.size(), 4096));
      if (written <= 0) {
        return false;
      }
      taken += static_cast<std::size_t>(written);
      piece.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  });
  ::close(fd);
  return taken;
}

TEST(Faults, ReadingStopsAfterTheTwentyFifthLine) {
  ::signal(SIGPIPE, SIG_IGN);  // here a closed pipe is what is being waited for
  for (const HostileDesign& design : {kHostile[1], kHostile[2]}) {
    TempDir dir;
    const fs::path fifo = dir.path() / "design.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::size_t taken = 0;
    std::size_t capacity = 0;
    // The feeder needs its own thread, because RunChild returns only when the tool has ended and
    // the tool waits for this data. Both counts are read after join, when the thread no longer
    // writes them.
    std::thread feeder([&] { taken = BytesTakenFromPipe(fifo, design, capacity); });
    const ChildResult result = RunChild({dir.path(), {"design.txt", "-P"}});
    feeder.join();
    EXPECT_EQ(result.status, 0) << design.what;
    // Zero would mean the pipe was never opened or fed, and the upper limit below would then hold
    // for no reason.
    EXPECT_GT(taken, 0u) << design.what;
    // At most what the pipe holds, the tool's read buffer and one write more.
    EXPECT_LE(taken, capacity + 65536 + 2 * 4096) << design.what << ": " << taken << " bytes";
    if (design.what == kHostile[1].what) {  // one input line on each of the 25 lines kept
      const std::string output = ReadFile(dir.path() / "TESTDIAL.PAS");
      EXPECT_NE(output.find("InpLineData25:"), std::string::npos);
      EXPECT_EQ(output.find("InpLineData26:"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace boxsmith
