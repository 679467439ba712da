// The test program of every bundled example, whole-output test design and
// regression design, and of random designs, compiled and run as a person
// runs it: F2 shows the dialog with no runtime error, two Escapes close it,
// Alt-X ends the program with status 0. Each program runs in a terminal of
// its own, several side by side.
//
// BOXSMITH_SHOW_DESIGNS sets the number of random designs (100 by default),
// BOXSMITH_SHOW_SEED the seed of the first (1); design i has seed + i, the
// same design the compile sweep makes from that seed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::EscapedBytes;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunningProgram;
using testing::RunTool;
using testing::Screen;
using testing::TempDir;
using testing::TmuxUnavailable;
using testing::WriteFile;

// Programs run side by side: most of a run is waiting for the screen.
constexpr int kTerminalsAtOnce = 6;

struct ShowCase {
  std::string name;  // the design file, or the seed and how to replay it
  std::string bytes;
};

// The dialog is up when its frame's top left corner is drawn; the desktop
// and the menu bar never hold that character, and the corner is always on
// the screen (the frame never starts left of or above the desktop).
bool DialogShown(const Screen& screen, const testing::Rectangle& frame) {
  return testing::At(screen, frame.ay + 1, frame.ax, 1) == U"╔";
}

// Writes, compiles and runs the test program of one design; empty when it
// behaved, else what went wrong.
std::string ShowAndClose(const ShowCase& c) {
  TempDir dir;
  WriteFile(dir.path() / testing::kDesignName, c.bytes);
  const auto written = RunTool(dir.path(), {testing::kDesignName, "-P"});
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " + written.console;
  }
  const auto frame = testing::FrameInSource(ReadFile(dir.path() / "TESTDIAL.PAS"));
  if (!frame) {
    return "TESTDIAL.PAS has no frame line before the dialog is created";
  }
  const auto compiled = CompilePascal(dir.path() / "TESTDIAL.PAS", dir.path() / "out");
  if (!compiled.ok) {
    return "TESTDIAL.PAS does not compile:\n" + compiled.messages;
  }
  RunningProgram program(dir.path() / "out" / "TESTDIAL");
  if (!program.started()) {
    return "tmux did not start";
  }
  std::string problem = program.WaitFor("the menu bar", testing::MenuBarShown);
  if (!problem.empty()) {
    return problem;
  }
  program.terminal().Keys({"F2"});
  problem = program.WaitFor("the dialog after F2",
                            [&](const Screen& s) { return DialogShown(s, *frame); });
  if (!problem.empty()) {
    return problem;
  }
  // A lone Esc is held back as the start of a key sequence: send two.
  program.terminal().Keys({"Escape", "Escape"});
  problem = program.WaitFor("the dialog to close after Esc Esc", [&](const Screen& s) {
    return !DialogShown(s, *frame) && testing::MenuBarShown(s);
  });
  if (!problem.empty()) {
    return problem;
  }
  program.terminal().Keys({"M-x"});
  problem = program.WaitForExit();
  return problem.empty() ? problem : "after Alt-X, " + problem;
}

// Runs every case, kTerminalsAtOnce at a time, and fails the test once for
// each case that went wrong, with its design.
void ExpectAllShowAndClose(const std::vector<ShowCase>& cases) {
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> reports(cases.size());
  auto worker = [&] {
    for (std::size_t i; (i = next++) < cases.size();) {
      std::string problem = ShowAndClose(cases[i]);
      if (!problem.empty()) {
        const std::lock_guard<std::mutex> hold(lock);
        reports[i] = cases[i].name + "\nbytes: " + EscapedBytes(cases[i].bytes) + "\n" + problem;
      }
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

TEST(PascalShow, DesignFilesShowAndClose) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  std::vector<ShowCase> cases;
  for (const auto& folder : {std::pair<fs::path, bool>{BOXSMITH_EXAMPLES, false},
                             {fs::path(BOXSMITH_TESTS_ROOT) / "golden", true},
                             {fs::path(BOXSMITH_TEST_DATA) / "designs", false}}) {
    for (const auto& design : DesignFiles(folder.first, folder.second)) {
      cases.push_back({design.string(), ReadFile(design)});
    }
  }
  ASSERT_GE(cases.size(), 3u);
  ExpectAllShowAndClose(cases);
}

TEST(PascalShow, RandomDesignsShowAndClose) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_SHOW_DESIGNS", 100);
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_SHOW_SEED", 1);
  std::cout << "show sweep: " << count << " designs, seeds " << seed << " to " << seed + count - 1
            << "\n";
  std::vector<ShowCase> cases;
  for (std::uint32_t s = seed; s < seed + count; ++s) {
    cases.push_back({"design seed " + std::to_string(s) + " (replay: BOXSMITH_SHOW_SEED=" +
                         std::to_string(s) + " BOXSMITH_SHOW_DESIGNS=1)",
                     testing::RandomDesign(s)});
  }
  ExpectAllShowAndClose(cases);
}

}  // namespace
}  // namespace boxsmith
