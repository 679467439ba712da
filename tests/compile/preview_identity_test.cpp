// The preview is the real program's screen, in either language. For every
// example, golden, regression and preview design (some with a title of their
// own) and for a seeded set of random designs, the test program is written
// in the language (TESTDIAL.PAS for Free Vision, testdial.cpp for tvision),
// compiled, run in a terminal of its own, and F2 opens the dialog. Then the
// screen must equal `--preview` in that language line for line, and
// `--preview --color=always` cell for cell, foreground and background. A
// difference names the design and the first cell that differs, with both
// values.
//
// BOXSMITH_PREVIEW_DESIGNS sets the number of random designs (100),
// BOXSMITH_PREVIEW_SEED the seed of the first (1); BOXSMITH_PREVIEW_JOBS the
// programs run side by side (6).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/screen_compare.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
#include "support/run_tool.h"
#include "text/utf8.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::FirstCellDifference;
using testing::FirstLineDifference;
using testing::Lines;
using testing::TerminalCell;
using testing::TerminalRows;

constexpr int kRows = testing::kScreenRows;
constexpr int kColumns = testing::kScreenColumns;

struct PreviewCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> options;  // given to both the -P run and the preview
};

// The columns a row of cells takes: a wide character two, a combining mark
// (a cell of its own here) none.
int ColumnsOf(const std::vector<TerminalCell>& row) {
  int columns = 0;
  for (const TerminalCell& cell : row) {
    const DecodedCharacter c = FirstCharacter(cell.character);
    columns += c.length == 0 ? 1 : std::max(0, CharacterWidth(c.code));
  }
  return columns;
}

bool Shows(const std::string& screen, std::string_view text) {
  return screen.find(text) != std::string::npos;
}

// The tool's standard output alone: its warnings go to a file.
testing::ProgramResult RunPreview(const fs::path& dir, const std::vector<std::string>& options) {
  std::vector<std::string> argv = {
      "sh",       "-c", "exec \"$0\" \"$@\" 2>preview.err", BOXSMITH_BINARY, testing::kDesignName,
      "--preview"};
  argv.insert(argv.end(), options.begin(), options.end());
  return testing::RunProgram(dir, argv);
}

// Empty when the program's screen is the preview, else what differs.
std::string CheckCase(Language language, const PreviewCase& c, const fs::path& dir) {
  fs::create_directories(dir);
  fs::path program;
  const std::string built = testing::BuildTestProgram(language, c.bytes, dir, program, c.options);
  if (!built.empty()) {
    return built;
  }
  std::vector<std::string> options = c.options;
  if (language == Language::Cpp) {
    options.emplace_back("--lang=cpp");
  }
  std::vector<std::string> plainArgs = options;
  plainArgs.push_back("--color=never");
  std::vector<std::string> colorArgs = options;
  colorArgs.push_back("--color=always");
  const testing::ProgramResult plain = RunPreview(dir, plainArgs);
  const testing::ProgramResult colored = RunPreview(dir, colorArgs);
  if (plain.status != 0 || colored.status != 0) {
    return "--preview ended with status " + std::to_string(plain.status) + " and " +
           std::to_string(colored.status);
  }
  const TerminalRows previewCells = testing::ParseTerminalText(colored.output);
  if (Lines(plain.output).size() != kRows || previewCells.size() != kRows) {
    return "the preview has " + std::to_string(Lines(plain.output).size()) + " plain and " +
           std::to_string(previewCells.size()) + " coloured lines, not 25";
  }
  for (const auto& row : previewCells) {
    if (ColumnsOf(row) != kColumns) {
      return "a coloured preview line has " + std::to_string(ColumnsOf(row)) + " columns, not 80";
    }
  }

  testing::Terminal terminal(dir, program.string());
  if (!terminal.started()) {
    return "tmux did not start";
  }
  if (!terminal.Settled(testing::MenuBarShown, 15s)) {
    return "the program's menu bar never appeared";
  }
  terminal.Keys({"F2"});
  // Until the screen is the preview, and still is a moment later; or until
  // the open dialog has stood still for a second.
  const std::string screen = testing::ScreenOnceItIs(
      terminal, previewCells, [](const std::string& s) { return Shows(s, "╔"); });
  std::string difference = FirstCellDifference(testing::ParseTerminalText(screen), previewCells);
  if (difference.empty()) {
    difference = FirstLineDifference(terminal.Plain(), plain.output);
  }
  return difference;
}

std::string CaseName(const PreviewCase& c) {
  std::string name = c.name;
  for (const std::string& option : c.options) {
    name += " " + option;
  }
  return name;
}

// Runs every case, jobs at a time, each in a directory of its own.
std::vector<std::string> CheckCases(Language language, const std::vector<PreviewCase>& cases) {
  const unsigned jobs = testing::EnvironmentNumber("BOXSMITH_PREVIEW_JOBS", 6);
  testing::TempDir dir;
  std::atomic<std::size_t> next = 0;
  std::mutex lock;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < cases.size();) {
      const fs::path caseDir = dir.path() / std::to_string(i);
      const std::string difference = CheckCase(language, cases[i], caseDir);
      fs::remove_all(caseDir);
      if (!difference.empty()) {
        const std::lock_guard<std::mutex> hold(lock);
        failures.push_back(CaseName(cases[i]) + ": " + difference);
      }
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned k = 1; k < std::max(1u, jobs); ++k) {
    helpers.emplace_back(worker);
  }
  worker();
  for (std::thread& helper : helpers) {
    helper.join();
  }
  return failures;
}

std::vector<PreviewCase> DesignCases() {
  std::vector<PreviewCase> cases;
  const fs::path tests = BOXSMITH_TESTS_ROOT;
  for (const fs::path& folder :
       {fs::path(BOXSMITH_EXAMPLES), tests / "golden", tests / "compile" / "designs",
        tests / "compile" / "preview_designs"}) {
    for (const fs::path& design : testing::DesignFiles(folder, false)) {
      cases.push_back(
          {(folder.filename() / design.filename()).string(), testing::ReadFile(design), {}});
    }
  }
  // Titles: one cut to the room the frame leaves, one with tildes, which a
  // title shows as they are, and none at all.
  const std::string login = testing::ReadFile(fs::path(BOXSMITH_EXAMPLES) / "login.txt");
  const std::string narrow =
      testing::ReadFile(tests / "compile" / "preview_designs" / "focus_ok.txt");
  cases.push_back({"login.txt",
                   login,
                   {"--title=A title much longer than the room that the frame leaves for it"}});
  cases.push_back({"focus_ok.txt", narrow, {"--title=~T~ilde"}});
  cases.push_back({"login.txt", login, {"--title="}});
  // List boxes, memos, histories and the drawn values; legends, whose Tab
  // order moves the first focus and whose hints show on the status line.
  for (const fs::path& folder :
       {tests / "compile" / "extended_designs", tests / "compile" / "legend_designs",
        fs::path(BOXSMITH_EXAMPLES) / "extended"}) {
    for (const fs::path& design : testing::DesignFiles(folder, false)) {
      cases.push_back({(folder.filename() / design.filename()).string(),
                       testing::ReadFile(design),
                       {"--extended"}});
    }
  }
  return cases;
}

class PreviewIdentity : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(GetParam()));
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  }
  void Check(const std::vector<PreviewCase>& cases) {
    for (const std::string& failure : CheckCases(GetParam(), cases)) {
      ADD_FAILURE() << failure;
    }
  }
};

TEST_P(PreviewIdentity, EveryBundledDesignPreviewsAsTheProgramShowsIt) {
  const std::vector<PreviewCase> cases = DesignCases();
  ASSERT_GT(cases.size(), 20u);
  Check(cases);
}

TEST_P(PreviewIdentity, RandomDesignsPreviewAsTheProgramShowsThem) {
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_PREVIEW_DESIGNS", 100);
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_PREVIEW_SEED", 1);
  std::vector<PreviewCase> cases;
  for (std::uint32_t s = seed; s < seed + count; ++s) {
    cases.push_back({"random design, seed " + std::to_string(s), testing::RandomDesign(s), {}});
  }
  Check(cases);
}

// Designs drawn for --extended: list boxes, memos, histories and marks.
TEST_P(PreviewIdentity, RandomExtendedDesignsPreviewAsTheProgramShowsThem) {
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_PREVIEW_DESIGNS", 100) / 4;
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_PREVIEW_SEED", 1);
  std::vector<PreviewCase> cases;
  for (std::uint32_t s = seed; s < seed + count; ++s) {
    cases.push_back({"random extended design, seed " + std::to_string(s),
                     testing::RandomExtendedDesign(s),
                     {"--extended"}});
    cases.push_back({"random design with a legend, seed " + std::to_string(s),
                     testing::WithRandomLegend(testing::RandomDesign(s), s),
                     {"--extended"}});
  }
  Check(cases);
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, PreviewIdentity,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return testing::LanguageName(info.param);
                         });

// The comparison itself: colours read from the codes both sides use, and a
// difference found where it is.
TEST(PreviewComparison, ReadsColoursAsATerminalDoes) {
  const TerminalRows rows = testing::ParseTerminalText(
      "\x1b[0;30;47m a\x1b[1;34mb\x1b[22;5;31mc\n"
      "d\x1b[0m\x1b[97;104me\x1b[39;49mf\x1b[38;5;200mg\n");
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<TerminalCell> first = {{" ", 0, 7}, {"a", 0, 7}, {"b", 12, 7}, {"c", 1, 15}};
  const std::vector<TerminalCell> second = {
      {"d", 1, 15}, {"e", 15, 12}, {"f", -1, -1}, {"g", 200, -1}};
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[1], second);
  EXPECT_EQ(testing::ParseTerminalText("╔═")[0][1].character, "═");

  TerminalRows other = rows;
  other[1][2].background = 4;
  EXPECT_EQ(FirstCellDifference(rows, other),
            "line 2, column 3: the program shows 'f' in -1 on -1, the preview 'f' in -1 on 4");
  EXPECT_EQ(FirstLineDifference("a\nb\n", "a\nc\n"),
            "line 2: the program shows\n  \"b\"\nthe preview\n  \"c\"");
  EXPECT_EQ(FirstLineDifference("a\nb\n", "a\nb\n"), "");
}

}  // namespace
}  // namespace boxsmith
