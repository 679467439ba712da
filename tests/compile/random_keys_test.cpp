// The test programs, Pascal and C++, used as a new user might: F2, then a
// few hundred keys picked at random and sent one at a time, then Esc until
// the desktop shows and Alt-X. Whatever the keys do to the dialog, the
// program must not end early, show a runtime error or stop answering, and
// Alt-X must end it with status 0. Every design file and a run of random
// designs go through it, several programs side by side.
//
// A program that stops answering is seen by its processor time: waiting for
// a key it uses next to none, caught in a loop of its own it keeps using it
// while no key comes. The screen that must follow the closing Escapes is
// the second check.
//
// The keys: Tab, Shift-Tab, the arrows, Home, End, Backspace, Del, Space,
// letters, digits, Alt-letters, Enter, Esc and F2. Alt-X is left out, as it
// ends the program as it should, and so is an x right after an Esc, which
// both libraries read as Alt-X. Nothing else in the test program ends it: its
// one menu only shows the dialog again. Enter or Esc may close the dialog;
// F2 opens it again.
//
// BOXSMITH_KEYS_DESIGNS sets the number of random designs (100 by default),
// BOXSMITH_KEYS_SEED the seed of the first (1); design i has seed + i, the
// design the compile sweep makes from that seed, and its keys come from the
// same seed. BOXSMITH_KEYS_COUNT sets the number of keys (200).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::RunningProgram;
using testing::Screen;

// Programs run side by side: most of a run is the pause between keys.
constexpr int kTerminalsAtOnce = 8;
// The random designs are split over this many tests, which CTest runs side
// by side as well.
constexpr int kShards = 4;
// Long enough for a program to take each key alone: the C++ library takes a
// burst of keys for pasted text.
constexpr auto kKeyGap = 15ms;
constexpr std::size_t kCheckEvery = 10;
// Waiting for a key a program uses next to none of the processor; one that
// used half of the time since the last look is watched this long with no
// key sent, and has stopped answering if it goes on using half of it.
constexpr auto kQuiet = 400ms;

enum class Library { Pascal, Cpp };

struct KeyCase {
  std::string name;  // the design file, or the seed and how to replay it
  std::string bytes;
  std::uint32_t keySeed = 0;
};

std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0'
             ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10))
             : fallback;
}

// The keys as tmux names them. Arrows and Tab come most often: they are what
// moves through clusters and between controls.
std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count) {
  // Mixed, so that the keys of a design seed are not the dice of its design.
  std::mt19937 engine(seed ^ 0x5eed4b65u);
  auto below = [&](int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); };
  static const char* const kArrows[] = {"Up", "Down", "Left", "Right"};
  std::vector<std::string> keys;
  while (keys.size() < count) {
    const int roll = below(100);
    std::string key;
    if (roll < 12) {
      key = below(2) == 0 ? "Tab" : "BTab";
    } else if (roll < 36) {
      key = kArrows[below(4)];
    } else if (roll < 40) {
      key = below(2) == 0 ? "Home" : "End";
    } else if (roll < 46) {
      key = below(2) == 0 ? "BSpace" : "DC";
    } else if (roll < 50) {
      key = "Space";
    } else if (roll < 62) {
      key = std::string(1, static_cast<char>((below(4) == 0 ? 'A' : 'a') + below(26)));
    } else if (roll < 67) {
      key = std::string(1, static_cast<char>('0' + below(10)));
    } else if (roll < 75) {
      const char letter = static_cast<char>('a' + below(26));
      if (letter == 'x') {
        continue;
      }
      key = std::string("M-") + letter;
    } else if (roll < 84) {
      key = "Enter";
    } else if (roll < 92) {
      key = "Escape";
    } else {
      key = "F2";
    }
    if (!keys.empty() && keys.back() == "Escape" && (key == "x" || key == "X")) {
      continue;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

std::string Joined(const std::vector<std::string>& keys, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < keys.size(); ++i) {
    text += (i == 0 ? "" : " ") + keys[i];
  }
  return text;
}

// Writes and compiles the test program of a design; returns what went
// wrong, or empty with the program's path.
std::string BuildTestProgram(Library library, const KeyCase& c, const fs::path& dir,
                             fs::path& program) {
  testing::WriteFile(dir / testing::kDesignName, c.bytes);
  std::vector<std::string> args = {testing::kDesignName, "-P"};
  if (library == Library::Cpp) {
    args.push_back("--lang=cpp");
  }
  const auto written = testing::RunTool(dir, args);
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " + written.console;
  }
  if (library == Library::Pascal) {
    program = dir / "out" / "TESTDIAL";
    const auto compiled = testing::CompilePascal(dir / "TESTDIAL.PAS", dir / "out");
    return compiled.ok ? "" : "TESTDIAL.PAS does not compile:\n" + compiled.messages;
  }
  program = dir / "out" / "testdial";
  const auto compiled = testing::CompileCpp({dir / "testdial.cpp"}, program);
  return compiled.ok ? "" : "testdial.cpp does not compile:\n" + compiled.messages;
}

std::string Milliseconds(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

// Empty while the program runs and waits for keys as it should; since and
// used hold the time and processor time of the last look.
std::string StillAnswering(RunningProgram& program, std::chrono::steady_clock::time_point& since,
                           std::chrono::milliseconds& used) {
  if (const auto status = program.Status()) {
    return "the program ended early with status " + std::to_string(*status) + "; the screen:\n" +
           testing::Shown(program.terminal().Capture());
  }
  const auto now = std::chrono::steady_clock::now();
  const auto time = program.ProcessorTime();
  if (!time) {
    return "the program is no longer running, but has left no status";
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - since);
  if (*time - used > elapsed / 2) {
    std::this_thread::sleep_for(kQuiet);
    const auto later = program.ProcessorTime();
    if (later && *later - *time > kQuiet / 2) {
      return "the program stopped answering: it used " + Milliseconds(*later - *time) +
             " of processor time in the " + Milliseconds(kQuiet) +
             " after the last key; the screen:\n" + testing::Shown(program.terminal().Capture());
    }
  }
  since = std::chrono::steady_clock::now();
  used = program.ProcessorTime().value_or(*time);
  return {};
}

// Escapes until the desktop shows as it did before F2 (the dialog may be
// closed already, or a menu open), then Alt-X; empty when the program then
// ends with status 0.
std::string CloseAndQuit(RunningProgram& program, const Screen& desktop) {
  testing::Terminal& terminal = program.terminal();
  int quits = 0;
  for (int escapes = 0; escapes < 8;) {
    const auto screen = terminal.Settled([](const Screen&) { return true; }, 5s,
                                         [&] { return program.Status().has_value(); });
    if (const auto status = program.Status()) {
      return "the program ended before Alt-X with status " + std::to_string(*status) +
             "; the screen:\n" + testing::Shown(terminal.Capture());
    }
    if (!screen) {
      break;
    }
    if (*screen == desktop && quits < 2) {
      terminal.Keys({"M-x"});
      ++quits;
      const std::string problem = program.WaitForExit(3s);
      if (program.Status()) {
        return problem.empty() ? problem : "after Alt-X, " + problem;
      }
      // An Esc held back as the start of a key sequence took the Alt-X's Esc.
      continue;
    }
    terminal.Keys({"Escape"});
    ++escapes;
  }
  const auto time = program.ProcessorTime();
  return "Esc and Alt-X did not end the program (" +
         (time ? Milliseconds(*time) + " of processor time used" : std::string("not running")) +
         "); the screen:\n" + testing::Shown(terminal.Capture());
}

// Runs the test program of one case with its keys; empty when it behaved,
// else what went wrong, and in sent how many keys it had been sent.
std::string PressKeys(const fs::path& executable, const std::vector<std::string>& keys,
                      std::size_t& sent) {
  RunningProgram program(executable);
  if (!program.started()) {
    return "tmux did not start";
  }
  std::string problem = program.WaitFor("the menu bar", testing::MenuBarShown);
  if (!problem.empty()) {
    return problem;
  }
  const Screen desktop = program.terminal().Capture();
  program.terminal().Keys({"F2"});
  // The screen changes when the dialog shows: in a narrow one the close box
  // covers the frame's corner.
  problem = program.WaitFor("the dialog after F2", [&](const Screen& s) { return s != desktop; });
  if (!problem.empty()) {
    return problem;
  }
  auto since = std::chrono::steady_clock::now();
  std::chrono::milliseconds used = program.ProcessorTime().value_or(0ms);
  for (sent = 0; sent < keys.size();) {
    program.terminal().Keys({keys[sent++]});
    std::this_thread::sleep_for(kKeyGap);
    if (sent % kCheckEvery == 0 || sent == keys.size()) {
      problem = StillAnswering(program, since, used);
      if (!problem.empty()) {
        return problem;
      }
    }
  }
  return CloseAndQuit(program, desktop);
}

std::string RunCase(Library library, const KeyCase& c, std::size_t keyCount) {
  testing::TempDir dir;
  fs::path executable;
  std::string problem = BuildTestProgram(library, c, dir.path(), executable);
  const std::vector<std::string> keys = RandomKeys(c.keySeed, keyCount);
  std::size_t sent = 0;
  if (problem.empty()) {
    problem = PressKeys(executable, keys, sent);
  }
  if (problem.empty()) {
    return {};
  }
  return c.name + "\nbytes: " + testing::EscapedBytes(c.bytes) + "\nkeys (seed " +
         std::to_string(c.keySeed) + "), after F2, " + std::to_string(sent) + " of " +
         std::to_string(keys.size()) + " sent: " + Joined(keys, sent) + "\n" + problem;
}

// Runs every case, kTerminalsAtOnce at a time, and fails the test once for
// each case that went wrong.
void ExpectAllKeepAnswering(Library library, const std::vector<KeyCase>& cases) {
  const std::size_t keyCount = EnvironmentNumber("BOXSMITH_KEYS_COUNT", 200);
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> reports(cases.size());
  auto worker = [&] {
    for (std::size_t i; (i = next++) < cases.size();) {
      std::string report = RunCase(library, cases[i], keyCount);
      const std::lock_guard<std::mutex> hold(lock);
      reports[i] = std::move(report);
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < kTerminalsAtOnce; ++w) {
    workers.emplace_back(worker);
  }
  for (auto& w : workers) {
    w.join();
  }
  for (const auto& report : reports) {
    if (!report.empty()) {
      ADD_FAILURE() << report;
    }
  }
}

// FNV-1a: the keys of a design file follow from its bytes.
std::uint32_t Hash(const std::string& bytes) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) {
    h = (h ^ c) * 16777619u;
  }
  return h;
}

std::vector<KeyCase> DesignFileCases() {
  const std::uint32_t seed = EnvironmentNumber("BOXSMITH_KEYS_SEED", 1);
  std::vector<KeyCase> cases;
  for (const auto& folder : {std::pair<fs::path, bool>{BOXSMITH_EXAMPLES, false},
                             {fs::path(BOXSMITH_TESTS_ROOT) / "golden", true},
                             {fs::path(BOXSMITH_TEST_DATA) / "designs", false}}) {
    for (const auto& design : testing::DesignFiles(folder.first, folder.second)) {
      const std::string bytes = testing::ReadFile(design);
      cases.push_back({design.string(), bytes, seed ^ Hash(bytes)});
    }
  }
  return cases;
}

// The random designs of one shard: every kShards-th seed.
std::vector<KeyCase> RandomCases(int shard) {
  const std::uint32_t count = EnvironmentNumber("BOXSMITH_KEYS_DESIGNS", 100);
  const std::uint32_t seed = EnvironmentNumber("BOXSMITH_KEYS_SEED", 1);
  std::vector<KeyCase> cases;
  for (std::uint32_t s = seed + static_cast<std::uint32_t>(shard); s < seed + count;
       s += kShards) {
    const std::string n = std::to_string(s);
    cases.push_back({"design seed " + n + " (replay: BOXSMITH_KEYS_SEED=" + n +
                         " BOXSMITH_KEYS_DESIGNS=1)",
                     testing::RandomDesign(s), s});
  }
  return cases;
}

#define BOXSMITH_REQUIRE_LIBRARY(library)                     \
  do {                                                        \
    if ((library) == Library::Pascal) {                       \
      BOXSMITH_REQUIRE_TOOL(testing::PascalUnavailable());    \
    } else {                                                  \
      BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());   \
    }                                                         \
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());        \
  } while (false)

TEST(PascalRandomKeys, DesignFilesKeepAnswering) {
  BOXSMITH_REQUIRE_LIBRARY(Library::Pascal);
  const auto cases = DesignFileCases();
  ASSERT_GE(cases.size(), 3u);
  ExpectAllKeepAnswering(Library::Pascal, cases);
}

TEST(CppRandomKeys, DesignFilesKeepAnswering) {
  BOXSMITH_REQUIRE_LIBRARY(Library::Cpp);
  const auto cases = DesignFileCases();
  ASSERT_GE(cases.size(), 3u);
  ExpectAllKeepAnswering(Library::Cpp, cases);
}

class PascalRandomDesignKeys : public ::testing::TestWithParam<int> {};
class CppRandomDesignKeys : public ::testing::TestWithParam<int> {};

TEST_P(PascalRandomDesignKeys, KeepAnswering) {
  BOXSMITH_REQUIRE_LIBRARY(Library::Pascal);
  ExpectAllKeepAnswering(Library::Pascal, RandomCases(GetParam()));
}

TEST_P(CppRandomDesignKeys, KeepAnswering) {
  BOXSMITH_REQUIRE_LIBRARY(Library::Cpp);
  ExpectAllKeepAnswering(Library::Cpp, RandomCases(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shard, PascalRandomDesignKeys, ::testing::Range(0, kShards));
INSTANTIATE_TEST_SUITE_P(Shard, CppRandomDesignKeys, ::testing::Range(0, kShards));

}  // namespace
}  // namespace boxsmith
