// The test programs, Pascal and C++, used as a new user might: F2, then a
// few hundred keys picked at random and sent one at a time, then Esc until
// the desktop shows and Alt-X. Whatever the keys do to the dialog, the
// program must not end early, show a runtime error or stop answering, and
// Alt-X must end it with status 0. Every example, golden and regression
// design and a run of random designs go through it, several programs side by
// side.
//
// A program that stops answering is seen by its processor time: waiting for
// a key it uses none, caught in a loop of its own it keeps using it while no
// key comes. The screen that must follow the closing Escapes is the second
// check.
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
// same seed. BOXSMITH_KEYS_COUNT sets the number of keys (300).
// BOXSMITH_KEYS_TOOL names another build of the tool to write the programs,
// such as an older one, to see what the test finds in it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
#include "model/run_mode.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::RunningProgram;
using testing::Screen;

// Programs run side by side: most of a run is the pause between keys.
constexpr int kTerminalsAtOnce = 12;
// The random designs are split over this many tests, which CTest runs side
// by side as well.
constexpr int kShards = 4;
// Long enough for a program to take each key alone: the C++ library takes a
// burst of keys for pasted text.
constexpr auto kKeyGap = 15ms;
constexpr std::size_t kCheckEvery = 10;
// Waiting for a key a program uses none of the processor (measured: not a
// clock tick in 3 s). One that used an eighth of the time since the last
// look is watched with no key sent, kQuietLooks times kQuiet, and has
// stopped answering if it uses an eighth of each: a loaded machine may leave
// it keys to catch up on, but not for two seconds of its own. An eighth, not
// more: a program caught in a loop shares two cores with a dozen others,
// some of them caught as well.
constexpr auto kQuiet = 400ms;
constexpr int kQuietLooks = 5;
constexpr int kBusyShare = 8;
// How long the screen may take to stand still after a closing key. Long: on
// a loaded machine each look at the screen takes a while, and a program that
// has stopped answering is told by its processor time, not by this.
constexpr std::chrono::milliseconds kSettleTime = 20s;
// Longer than both libraries wait for the rest of a key sequence after an Esc.
constexpr auto kEscapeHeld = 300ms;

// What went wrong with a case, in a word for the summary, and in full.
struct Problem {
  std::string kind;
  std::string text;

  bool empty() const { return kind.empty(); }
};

struct KeyCase {
  std::string name;  // the design file, or the seed and how to replay it
  std::string bytes;
  std::uint32_t keySeed = 0;
  bool extended = false;  // read with --extended
};

// The keys as tmux names them, each kind with its weight in a hundred, and
// Tab and Shift-Tab as a person presses them, up to five times running. They
// and the arrows come most often: they are what moves between controls and
// through clusters, and the faults are in controls the focus must reach
// first; Shift-Tab reaches the last ones, which end the design's lines. Keys
// that close the dialog (Enter, Esc, Space or a letter on a button) come
// seldom, and F2 often enough to open it again soon.
std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count) {
  // Mixed, so that the keys of a design seed are not the dice of its design.
  std::mt19937 engine(seed ^ 0x5eed4b65u);
  auto below = [&](int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); };
  auto letter = [&] { return static_cast<char>('a' + below(26)); };
  static const char* const kArrows[] = {"Up", "Down", "Left", "Right"};
  struct Kind {
    int weight;
    int longestRun;
    std::function<std::string()> key;
  };
  const std::vector<Kind> kinds = {
      {12, 5, [] { return std::string("Tab"); }},
      {7, 5, [] { return std::string("BTab"); }},
      {30, 1, [&] { return std::string(kArrows[below(4)]); }},
      {5, 1, [&] { return std::string(below(2) == 0 ? "Home" : "End"); }},
      {6, 1, [&] { return std::string(below(2) == 0 ? "BSpace" : "DC"); }},
      {4, 1, [] { return std::string("Space"); }},
      {12, 1,
       [&] { return std::string(1, below(4) == 0 ? static_cast<char>(letter() - 32) : letter()); }},
      {7, 1, [&] { return std::string(1, static_cast<char>('0' + below(10))); }},
      {3, 1, [&] { return "M-" + std::string(1, letter()); }},
      {3, 1, [] { return std::string("Enter"); }},
      {3, 1, [] { return std::string("Escape"); }},
      {8, 1, [] { return std::string("F2"); }},
  };
  std::vector<std::string> keys;
  while (keys.size() < count) {
    int roll = below(100);
    std::size_t k = 0;
    for (; roll >= kinds[k].weight; ++k) {
      roll -= kinds[k].weight;
    }
    std::string key = kinds[k].key();
    const bool afterEscape = !keys.empty() && keys.back() == "Escape";
    if (key == "M-x" || (afterEscape && (key == "x" || key == "X"))) {
      continue;
    }
    for (int run = 1 + below(kinds[k].longestRun); run > 0 && keys.size() < count; --run) {
      keys.push_back(key);
    }
  }
  return keys;
}

fs::path ToolPath() {
  const char* tool = std::getenv("BOXSMITH_KEYS_TOOL");
  return tool != nullptr && *tool != '\0' ? fs::path(tool) : fs::path(BOXSMITH_BINARY);
}

std::string Joined(const std::vector<std::string>& keys, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < keys.size(); ++i) {
    text += (i == 0 ? "" : " ") + keys[i];
  }
  return text;
}

std::string Milliseconds(std::chrono::milliseconds time) {
  return std::to_string(time.count()) + " ms";
}

// The program has ended: a runtime error if its last screen says so, or if
// it is the Pascal one, which the run-time library alone ends early, with the
// error's number as its status (its message may be drawn over as the library
// gives the screen back); else its status.
Problem Ended(Language language, RunningProgram& program, int status, const std::string& when) {
  const Screen screen = program.terminal().Capture();
  const bool runtimeError =
      testing::Shows(screen, U"Runtime error") || (language == Language::Pascal && status != 0);
  const std::string kind = runtimeError ? "runtime error " + std::to_string(status)
                                        : "ended with status " + std::to_string(status);
  return {kind, "the program ended " + when + " with status " + std::to_string(status) +
                    "; the screen:\n" + testing::Shown(screen)};
}

// Nothing while the program runs and waits for keys as it should; since and
// used hold the time and processor time of the last look.
Problem StillAnswering(Language language, RunningProgram& program,
                       std::chrono::steady_clock::time_point& since,
                       std::chrono::milliseconds& used) {
  if (const auto status = program.Status()) {
    return Ended(language, program, *status, "early");
  }
  const auto now = std::chrono::steady_clock::now();
  const auto time = program.ProcessorTime();
  if (!time) {
    return {"vanished", "the program is no longer running, but has left no status"};
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - since);
  if (*time - used > elapsed / kBusyShare) {
    auto before = *time;
    for (int look = 1;; ++look) {
      std::this_thread::sleep_for(kQuiet);
      const auto later = program.ProcessorTime();
      if (!later || *later - before <= kQuiet / kBusyShare) {
        break;
      }
      if (look == kQuietLooks) {
        return {"hang", "the program stopped answering: it used " + Milliseconds(*later - *time) +
                            " of processor time in the " + Milliseconds(kQuiet * kQuietLooks) +
                            " after the last key; the screen:\n" +
                            testing::Shown(program.terminal().Capture())};
      }
      before = *later;
    }
  }
  since = std::chrono::steady_clock::now();
  used = program.ProcessorTime().value_or(*time);
  return {};
}

// Escapes until the desktop shows as it did before F2 (the dialog may be
// closed already, or a menu open), then Alt-X; nothing when the program then
// ends with status 0. The Alt-X waits a moment on the settled desktop: an
// Esc that reached a busy program late is held back as the start of a key
// sequence, and would take the Alt-X's Esc for its own; for that reason too
// Alt-X is tried up to three times.
Problem CloseAndQuit(Language language, RunningProgram& program, const Screen& desktop) {
  testing::Terminal& terminal = program.terminal();
  int quits = 0;
  int escapes = 0;
  bool settled = true;
  while (escapes < 8 && quits < 3) {
    const auto screen = terminal.Settled([](const Screen&) { return true; }, kSettleTime,
                                         [&] { return program.Status().has_value(); });
    if (const auto status = program.Status()) {
      return Ended(language, program, *status, "before Alt-X");
    }
    if (!screen) {
      settled = false;
      break;
    }
    if (*screen == desktop) {
      std::this_thread::sleep_for(kEscapeHeld);
      terminal.Keys({"M-x"});
      ++quits;
      const std::string problem = program.WaitForExit(3s);
      if (const auto status = program.Status()) {
        if (*status == 0) {
          return {};
        }
        return {"ended with status " + std::to_string(*status), "after Alt-X, " + problem};
      }
      continue;
    }
    terminal.Keys({"Escape"});
    ++escapes;
  }
  const auto time = program.ProcessorTime();
  return {
      "not ended by Esc and Alt-X",
      "Esc and Alt-X did not end the program: " + std::to_string(escapes) + " Esc and " +
          std::to_string(quits) + " Alt-X sent, " +
          (settled ? ""
                   : "the screen never the same twice in " + Milliseconds(kSettleTime) + ", ") +
          (time ? Milliseconds(*time) + " of processor time used" : std::string("not running")) +
          "; the screen:\n" + testing::Shown(terminal.Capture())};
}

// Runs the test program of one case with its keys; nothing when it behaved,
// else what went wrong, and in sent how many keys it had been sent.
Problem PressKeys(Language language, const fs::path& executable,
                  const std::vector<std::string>& keys, std::size_t& sent) {
  RunningProgram program(executable);
  if (!program.started()) {
    return {"no terminal", "tmux did not start"};
  }
  std::string problem = program.WaitFor("the menu bar", testing::MenuBarShown);
  if (!problem.empty()) {
    return {"no menu bar", problem};
  }
  const Screen desktop = program.terminal().Capture();
  program.terminal().Keys({"F2"});
  // The screen changes when the dialog shows: in a narrow one the close box
  // covers the frame's corner.
  problem = program.WaitFor("the dialog after F2", [&](const Screen& s) { return s != desktop; });
  if (!problem.empty()) {
    return {"no dialog", problem};
  }
  auto since = std::chrono::steady_clock::now();
  std::chrono::milliseconds used = program.ProcessorTime().value_or(0ms);
  for (sent = 0; sent < keys.size();) {
    program.terminal().Keys({keys[sent++]});
    std::this_thread::sleep_for(kKeyGap);
    if (sent % kCheckEvery == 0 || sent == keys.size()) {
      Problem answering = StillAnswering(language, program, since, used);
      if (!answering.empty()) {
        return answering;
      }
    }
  }
  return CloseAndQuit(language, program, desktop);
}

Problem RunCase(Language language, const KeyCase& c, std::size_t keyCount) {
  testing::TempDir dir;
  fs::path executable;
  const std::vector<std::string> keys = RandomKeys(c.keySeed, keyCount);
  std::size_t sent = 0;
  Problem problem;
  const std::vector<std::string> options =
      c.extended ? std::vector<std::string>{"--extended"} : std::vector<std::string>{};
  if (std::string built =
          testing::BuildTestProgram(language, c.bytes, dir.path(), executable, options, ToolPath());
      !built.empty()) {
    problem = {"not built", built};
  } else {
    problem = PressKeys(language, executable, keys, sent);
  }
  if (problem.empty()) {
    return {};
  }
  problem.text = c.name + "\nbytes: " + testing::EscapedBytes(c.bytes) + "\nkeys (seed " +
                 std::to_string(c.keySeed) + "): F2, then " + std::to_string(sent) + " of " +
                 std::to_string(keys.size()) + ": " + Joined(keys, sent) + "\n" + problem.text;
  return problem;
}

// Runs every case, kTerminalsAtOnce at a time, and fails the test once for
// each case that went wrong.
void ExpectAllKeepAnswering(Language language, const std::vector<KeyCase>& cases) {
  const std::size_t keyCount = testing::EnvironmentNumber("BOXSMITH_KEYS_COUNT", 300);
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<Problem> problems(cases.size());
  auto worker = [&] {
    for (std::size_t i; (i = next++) < cases.size();) {
      Problem problem = RunCase(language, cases[i], keyCount);
      const std::lock_guard<std::mutex> hold(lock);
      problems[i] = std::move(problem);
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < kTerminalsAtOnce; ++w) {
    workers.emplace_back(worker);
  }
  for (auto& w : workers) {
    w.join();
  }
  std::map<std::string, int> kinds;
  for (const auto& problem : problems) {
    if (!problem.empty()) {
      ++kinds[problem.kind];
      ADD_FAILURE() << problem.text;
    }
  }
  if (!kinds.empty()) {
    std::string summary;
    for (const auto& [kind, count] : kinds) {
      summary += (summary.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    }
    ADD_FAILURE() << "of " << cases.size() << " designs: " << summary;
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

// The examples, and every design under tests/: the golden ones and the
// regression cases of the compile and preview tests.
std::vector<KeyCase> DesignFileCases() {
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_KEYS_SEED", 1);
  std::vector<KeyCase> cases;
  for (const auto& folder : {std::pair<fs::path, bool>{BOXSMITH_EXAMPLES, false},
                             {fs::path(BOXSMITH_TESTS_ROOT), true}}) {
    const auto designs = testing::DesignFiles(folder.first, folder.second);
    EXPECT_FALSE(designs.empty()) << "no designs in " << folder.first;
    for (const auto& design : designs) {
      const std::string bytes = testing::ReadFile(design);
      cases.push_back({design.string(), bytes, seed ^ Hash(bytes)});
    }
  }
  return cases;
}

// The random designs of one shard: every kShards-th seed.
std::vector<KeyCase> RandomCases(Language language, int shard) {
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_KEYS_DESIGNS", 100);
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_KEYS_SEED", 1);
  std::vector<KeyCase> cases;
  for (std::uint32_t s = seed + static_cast<std::uint32_t>(shard); s < seed + count; s += kShards) {
    const std::string n = std::to_string(s);
    cases.push_back({"design seed " + n + " (replay: BOXSMITH_KEYS_SEED=" + n +
                         " BOXSMITH_KEYS_DESIGNS=1 random_keys_test"
                         " --gtest_filter='Shard/RandomDesignKeys.KeepAnswering/" +
                         testing::LanguageName(language) + "_0')",
                     testing::RandomDesign(s), s});
  }
  return cases;
}

// The designs drawn for --extended and random ones of the kind, read with
// it: list boxes, memos, histories and marks; and the designs with legends,
// whose validators show their message boxes.
std::vector<KeyCase> ExtendedCases() {
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_KEYS_SEED", 1);
  std::vector<KeyCase> cases;
  for (const char* folder : {"extended_designs", "legend_designs"}) {
    for (const auto& design : testing::DesignFiles(fs::path(BOXSMITH_TEST_DATA) / folder, false)) {
      const std::string bytes = testing::ReadFile(design);
      cases.push_back({design.string() + " --extended", bytes, seed ^ Hash(bytes), true});
    }
  }
  for (std::uint32_t s = seed; s < seed + 12; ++s) {
    cases.push_back({"extended design seed " + std::to_string(s),
                     testing::RandomExtendedDesign(s), s, true});
  }
  // Random legends: validators that refuse keys and show messages.
  for (std::uint32_t s = seed; s < seed + 6; ++s) {
    cases.push_back({"extended design with a legend, seed " + std::to_string(s),
                     testing::WithRandomLegend(testing::RandomExtendedDesign(s), s), s, true});
  }
  return cases;
}

class KeysOnDesigns : public ::testing::TestWithParam<Language> {};

TEST_P(KeysOnDesigns, DesignFilesKeepAnswering) {
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(GetParam()));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  const auto cases = DesignFileCases();
  ExpectAllKeepAnswering(GetParam(), cases);
}

TEST_P(KeysOnDesigns, ExtendedDesignsKeepAnswering) {
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(GetParam()));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  ExpectAllKeepAnswering(GetParam(), ExtendedCases());
}

INSTANTIATE_TEST_SUITE_P(Languages, KeysOnDesigns,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const auto& info) { return testing::LanguageName(info.param); });

// The random designs in shards, each language apart.
class RandomDesignKeys : public ::testing::TestWithParam<std::tuple<Language, int>> {};

TEST_P(RandomDesignKeys, KeepAnswering) {
  const auto& [language, shard] = GetParam();
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(language));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  ExpectAllKeepAnswering(language, RandomCases(language, shard));
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomDesignKeys,
                         ::testing::Combine(::testing::Values(Language::Pascal, Language::Cpp),
                                            ::testing::Range(0, kShards)),
                         [](const auto& info) {
                           return testing::LanguageName(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace boxsmith
