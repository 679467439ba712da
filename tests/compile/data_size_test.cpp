// The data record of every bundled example, whole-output test design and
// regression design matches what its dialog transfers under Free Pascal:
// the same size, and every byte back through SetData and GetData. (The
// random designs get the same check in the compile sweep.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compile/data_check.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompilePascal;
using testing::DataCheckProblem;
using testing::DataCheckProgram;
using testing::DataCheckResults;
using testing::DesignFiles;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunProgram;
using testing::RunTool;
using testing::TempDir;
using testing::WriteFile;

// Runs the check of one fragment; empty when it passes, else what failed.
std::string CheckFragment(const fs::path& dir, const std::string& fragment) {
  const auto check = DataCheckProgram(fragment);
  if (!check.problem.empty()) {
    return "no check could be written: " + check.problem;
  }
  WriteFile(dir / "DATACHK.PAS", check.text);
  const auto compiled = CompilePascal(dir / "DATACHK.PAS", dir / "out");
  if (!compiled.ok) {
    return "the check does not compile:\n" + compiled.messages;
  }
  const auto run = RunProgram(dir, {(dir / "out" / "DATACHK").string()});
  const auto results = DataCheckResults(run.output);
  if (run.status != 0 || !results.contains(1)) {
    return "the check ended with status " + std::to_string(run.status) + ":\n" + run.output;
  }
  return DataCheckProblem(results.at(1));
}

void ExpectRecordsMatch(const std::vector<fs::path>& designs,
                        const std::vector<std::string>& options = {}) {
  for (const auto& design : designs) {
    TempDir dir;
    fs::copy_file(design, dir.path() / testing::kDesignName);
    std::vector<std::string> arguments{testing::kDesignName};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ASSERT_EQ(RunTool(dir.path(), arguments).status, 0) << design;
    const std::string problem =
        CheckFragment(dir.path(), ReadFile(dir.path() / testing::kFragmentName));
    EXPECT_EQ(problem, "") << design.string();
  }
}

TEST(PascalDataSize, BundledExamples) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(BOXSMITH_EXAMPLES, false);
  ASSERT_FALSE(designs.empty());
  ExpectRecordsMatch(designs);
}

TEST(PascalDataSize, WholeOutputTestDesigns) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TESTS_ROOT) / "golden", true);
  ASSERT_FALSE(designs.empty());
  ExpectRecordsMatch(designs);
}

TEST(PascalDataSize, RegressionDesigns) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectRecordsMatch(designs);
}

// List boxes and memos: their fields hold what the library transfers, a
// collection and its selection, a memo's length and buffer.
TEST(PascalDataSize, ExtendedDesigns) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectRecordsMatch(designs, {"--extended"});
}

// A legend's %order reorders the record's fields with the views: a field of
// another size out of place would show here.
TEST(PascalDataSize, LegendDesigns) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "legend_designs", false);
  ASSERT_FALSE(designs.empty());
  designs.push_back(fs::path(BOXSMITH_TESTS_ROOT) / "golden" / "properties.txt");
  ExpectRecordsMatch(designs, {"--extended"});
}

// A sweep of random designs drawn for --extended: boxes of one to three
// columns, memos, histories and marks, some broken.
TEST(PascalDataSize, RandomExtendedDesigns) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  TempDir designs;
  std::vector<fs::path> files;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // The file's name tells the seed in a failure.
    files.push_back(designs.path() / ("extended_seed_" + std::to_string(seed) + ".txt"));
    WriteFile(files.back(), testing::RandomExtendedDesign(seed));
  }
  ExpectRecordsMatch(files, {"--extended"});
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The check must fail on records that do not fit the dialog: the prefs
// example's record as Turbo Vision declares it, each half of the Free
// Pascal change alone, and two input line fields in the wrong order.
TEST(PascalDataSize, CatchesRecordsThatDoNotFitTheDialog) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  TempDir dir;
  fs::copy_file(fs::path(BOXSMITH_EXAMPLES) / "prefs.txt", dir.path() / testing::kDesignName);
  ASSERT_EQ(RunTool(dir.path(), {testing::kDesignName}).status, 0);
  const std::string fragment = ReadFile(dir.path() / testing::kFragmentName);
  const std::string clusterType = "{$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF}";
  ASSERT_NE(fragment.find(clusterType), std::string::npos);
  ASSERT_NE(fragment.find("DataRecord : packed record"), std::string::npos);
  const std::string unpacked = Replaced(fragment, "packed record", "record");

  struct Case {
    std::string what;
    std::string fragment;
    std::string problem;
  };
  const Case cases[] = {
      {"word fields, unpacked", Replaced(unpacked, clusterType, "word"),
       "the sizes differ: SizeOf(DataRecord) = 56, Dialog^.DataSize = 58"},
      {"Sw_Word fields, unpacked", Replaced(unpacked, clusterType, "Sw_Word"),
       "the sizes differ: SizeOf(DataRecord) = 64, Dialog^.DataSize = 58"},
      {"word fields, packed", Replaced(fragment, clusterType, "word"),
       "the sizes differ: SizeOf(DataRecord) = 54, Dialog^.DataSize = 58"},
      {"input line fields swapped",
       Replaced(Replaced(fragment, "InpLineData1: string[3]", "InpLineData1: string[4]"),
                "InpLineData2: string[4]", "InpLineData2: string[3]"),
       ""},
  };
  for (const Case& c : cases) {
    TempDir caseDir;
    const std::string problem = CheckFragment(caseDir.path(), c.fragment);
    if (c.problem.empty()) {
      EXPECT_NE(problem.find("SizeOf(DataRecord) = 58, Dialog^.DataSize = 58"), std::string::npos)
          << c.what << ": " << problem;
      EXPECT_EQ(problem.find("the sizes differ"), std::string::npos) << c.what << ": " << problem;
    } else {
      EXPECT_EQ(problem, c.problem) << c.what;
    }
  }
}

}  // namespace
}  // namespace boxsmith
