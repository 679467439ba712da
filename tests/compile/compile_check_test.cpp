// Every bundled example, every design of the whole-output tests and every
// regression design, in all three modes, compiles with the compiler our
// users use. The folders are read when the test runs, so designs added later
// are checked without any change here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileAllOutputs;
using testing::DesignFiles;
using testing::PascalUnavailable;
using testing::TempDir;
using testing::WriteAllOutputs;

void ExpectAllCompile(const std::vector<fs::path>& designs,
                      const std::vector<std::string>& options = {}) {
  for (const auto& design : designs) {
    SCOPED_TRACE(design.string());
    TempDir dir;
    const std::string written = WriteAllOutputs(design, dir.path(), options);
    ASSERT_EQ(written, "");
    for (const auto& failure : CompileAllOutputs(dir.path())) {
      ADD_FAILURE() << failure;
    }
  }
}

TEST(PascalCompile, BundledExamplesInAllModes) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(BOXSMITH_EXAMPLES, false);
  ASSERT_FALSE(designs.empty()) << "no designs in " << BOXSMITH_EXAMPLES;
  ExpectAllCompile(designs);
}

TEST(PascalCompile, WholeOutputTestDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TESTS_ROOT) / "golden", true);
  if (designs.empty()) {
    GTEST_SKIP() << "no designs under tests/golden";
  }
  ExpectAllCompile(designs);
}

TEST(PascalCompile, RegressionDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectAllCompile(designs);
}

// Validators of every kind, help contexts, commands with numbers of their
// own and a default, each output with its own declarations of them.
TEST(PascalCompile, LegendDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "legend_designs", false);
  ASSERT_FALSE(designs.empty());
  designs.push_back(fs::path(BOXSMITH_TESTS_ROOT) / "golden" / "properties.txt");
  ExpectAllCompile(designs, {"--extended"});
}

// The wrapper declares what the fragment's buttons name, and only that: a
// wrong parse would hide or invent a missing declaration.
TEST(PascalCompile, WrapperDeclaresEachUserCommandOnce) {
  const std::string fragment =
      "          Insert(New(PButton,Init(R,'~S~ave',cmSave,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'It''s,cmFake,',cmIts,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));\r\n"
      "          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'SAVE',cmSAVE,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'Now',cmNow,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'~Y~es',cmYes,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'NO',cmNO,bfNormal)));\r\n"
      "          Insert(New(PButton,Init(R,'',cm,bfNormal)));\r\n";
  EXPECT_EQ(testing::CommandConstants(fragment),
            "const\r\n   cmNow = 100;\r\n   cmSave = 101;\r\n   cmIts = 102;\r\n   cm = 103;\r\n");
}

}  // namespace
}  // namespace boxsmith
