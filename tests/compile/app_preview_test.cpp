// `--app --preview` is the screen of the program that `--app -P` writes, in
// either language (TESTAPP.PAS for Free Vision, testapp.cpp for tvision):
// for the accounts drawing (tests/golden/shop.txt) and one of library
// commands the program starts with disabled, nested submenus, hints in
// them, an empty menu, one at the screen's right edge and one taller than
// the desktop (compile/app_designs/tools.txt), the program is compiled, run
// in a terminal of its own, and taken to each menu with F10, the arrows and
// Enter. The screen must then equal `--preview --menu=TITLE` line for line
// and `--color=always` cell for cell; at the start, `--preview` alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "compile/app_programs.h"
#include "compile/pascal_tools.h"
#include "compile/screen_compare.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TerminalRows;

// A menu as --menu names it and the keys that drop it in the program; no
// menu: the screen at the start.
struct Dropped {
  std::string menu;
  std::vector<std::string> keys;
};

struct AppCase {
  std::string drawing;              // in its folder under tests/
  std::vector<std::string> others;  // the dialogs it links, beside it
  std::vector<Dropped> views;
};

const std::vector<AppCase>& Cases() {
  static const std::vector<AppCase> cases = {
      {"golden/shop.txt",
       {"login.txt", "personal.txt"},
       {{"", {}},
        {"File", {"F10", "Enter"}},
        {"account", {"F10", "Right", "Enter"}},
        {"~H~elp", {"F10", "Right", "Right", "Enter"}},
        {"Recent files", {"F10", "Enter", "Down", "Down", "Down", "Enter"}}}},
      {"compile/app_designs/tools.txt",
       {"confirm.txt"},
       {{"", {}},
        {"Edit", {"F10", "Enter"}},
        {"Window", {"F10", "Right", "Enter"}},
        {"Long", {"F10", "Right", "Right", "Enter"}},
        {"Tools", {"F10", "Right", "Right", "Right", "Enter"}},
        {"Convert", {"F10", "Right", "Right", "Right", "Enter", "Enter"}},
        {"To picture", {"F10", "Right", "Right", "Right", "Enter", "Enter", "Enter"}},
        {"Preferences of the whole program", {"F10", "Right", "Right", "Right", "Right", "Enter"}},
        {"Right", {"F10", "Left", "Enter"}}}},
  };
  return cases;
}

// The tool's standard output alone; its standard error goes to errors.
testing::ProgramResult Preview(Language language, const fs::path& dir, const std::string& drawing,
                               const Dropped& view, const std::string& color,
                               const fs::path& errors) {
  std::vector<std::string> argv = {"sh",
                                   "-c",
                                   "exec \"$0\" \"$@\" 2>\"" + errors.string() + "\"",
                                   BOXSMITH_BINARY,
                                   drawing,
                                   "--app",
                                   "--preview",
                                   color};
  if (!view.menu.empty()) {
    argv.push_back("--menu=" + view.menu);
  }
  if (language == Language::Cpp) {
    argv.emplace_back("--lang=cpp");
  }
  return testing::RunProgram(dir, argv);
}

// Empty when the program's screen, once the view's keys are sent, is the
// preview; else what differs.
std::string CheckView(Language language, const fs::path& dir, const std::string& drawing,
                      const Dropped& view, const fs::path& runDir) {
  const fs::path errors = runDir / "preview.err";
  const testing::ProgramResult plain =
      Preview(language, dir, drawing, view, "--color=never", errors);
  const testing::ProgramResult colored =
      Preview(language, dir, drawing, view, "--color=always", errors);
  if (plain.status != 0 || colored.status != 0) {
    return "--preview ended with status " + std::to_string(plain.status) + " and " +
           std::to_string(colored.status) + ": " + testing::ReadFile(errors);
  }
  const TerminalRows previewCells = testing::ParseTerminalText(colored.output);
  if (previewCells.size() != testing::kScreenRows) {
    return "the preview has " + std::to_string(previewCells.size()) + " lines, not 25";
  }
  testing::RunningProgram program(runDir / "out" / "program");
  if (!program.started()) {
    return "tmux did not start";
  }
  const std::string bar = testing::Lines(plain.output).front();
  const std::string started = program.WaitFor("the menu bar", [&](const testing::Screen& s) {
    return testing::Encode(s.front()).starts_with(bar);
  });
  if (!started.empty()) {
    return started;
  }
  for (const std::string& key : view.keys) {
    program.terminal().Keys({key});
    std::this_thread::sleep_for(100ms);
  }
  // Until the screen is the preview, and still is a moment later; or until
  // it has stood still for a second.
  const std::string screen = testing::ScreenOnceItIs(program.terminal(), previewCells,
                                                     [](const std::string&) { return true; });
  std::string difference =
      testing::FirstCellDifference(testing::ParseTerminalText(screen), previewCells);
  if (difference.empty()) {
    difference = testing::FirstLineDifference(program.terminal().Plain(), plain.output);
  }
  return difference;
}

// Writes the program of the drawing in dir and compiles it to
// dir/out/program; what went wrong, or empty.
std::string Build(Language language, const fs::path& dir, const std::string& drawing) {
  fs::path program;
  const std::string problem = testing::BuildApp(language, dir, program, drawing);
  if (problem.empty()) {
    fs::rename(program, dir / "out" / "program");
  }
  return problem;
}

class AppPreview : public ::testing::TestWithParam<Language> {};

TEST_P(AppPreview, EachMenuDroppedPreviewsAsTheProgramShowsIt) {
  const Language language = GetParam();
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(language));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  testing::TempDir temp;
  struct Job {
    std::size_t drawing;
    std::size_t view;
  };
  std::vector<Job> jobs;
  for (std::size_t c = 0; c < Cases().size(); ++c) {
    const AppCase& app = Cases()[c];
    const fs::path source = fs::path(BOXSMITH_TESTS_ROOT) / app.drawing;
    const fs::path dir = temp.path() / std::to_string(c);
    fs::create_directories(dir);
    fs::copy_file(source, dir / source.filename());
    for (const std::string& other : app.others) {
      fs::copy_file(source.parent_path() / other, dir / other);
    }
    const std::string built = Build(language, dir, source.filename().string());
    ASSERT_TRUE(built.empty()) << app.drawing << ": " << built;
    // Each run in a directory of its own, the program copied there before
    // any is started: a copy still open for writing would be inherited by
    // the terminal started meanwhile, and could not be run.
    for (std::size_t v = 0; v < app.views.size(); ++v) {
      const fs::path run = temp.path() / ("run" + std::to_string(jobs.size()));
      fs::create_directories(run / "out");
      fs::copy_file(dir / "out" / "program", run / "out" / "program");
      jobs.push_back({c, v});
    }
  }
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      const AppCase& app = Cases()[jobs[i].drawing];
      const Dropped& view = app.views[jobs[i].view];
      const fs::path dir = temp.path() / std::to_string(jobs[i].drawing);
      const std::string difference =
          CheckView(language, dir, fs::path(app.drawing).filename().string(), view,
                    temp.path() / ("run" + std::to_string(i)));
      if (!difference.empty()) {
        const std::lock_guard<std::mutex> hold(lock);
        failures.push_back(app.drawing + " --menu=" + view.menu + ": " + difference);
      }
    }
  };
  std::vector<std::thread> helpers;
  for (int k = 1; k < 4; ++k) {
    helpers.emplace_back(worker);
  }
  worker();
  for (std::thread& helper : helpers) {
    helper.join();
  }
  for (const std::string& failure : failures) {
    ADD_FAILURE() << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, AppPreview,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const auto& info) { return testing::LanguageName(info.param); });

}  // namespace
}  // namespace boxsmith
