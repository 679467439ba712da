// The units of the bundled examples and of the test designs compile in each
// of Free Pascal's modes, and their data records are what their dialogs
// transfer; the units of two designs work together in one program, and the
// example program in examples/ compiles as the README shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/unit_sources.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileInMode;
using testing::DesignFiles;
using testing::kPascalModes;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunProgram;
using testing::RunTool;
using testing::TempDir;
using testing::WriteFile;
using testing::WriteUnit;

// Each design's unit, used by a program that prints the record's size and
// the dialog's data size, compiled in every mode; the Turbo Pascal mode's
// program is run, and the two sizes must agree.
void ExpectUnitsCompile(const std::vector<fs::path>& designs, bool extended = false) {
  for (const fs::path& design : designs) {
    SCOPED_TRACE(design.string());
    TempDir dir;
    std::string unitName;
    ASSERT_EQ(WriteUnit(design, dir.path(), unitName,
                        extended ? std::vector<std::string>{"--extended"} : std::vector<std::string>{}),
              "");
    WriteFile(dir.path() / "SIZECHK.PAS", testing::SizeCheckProgram(unitName, extended));
    for (const auto& mode : kPascalModes) {
      const fs::path out = dir.path() / mode.name;
      const auto compiled = CompileInMode(dir.path() / "SIZECHK.PAS", out, mode);
      ASSERT_TRUE(compiled.ok) << "mode " << mode.name << ":\n" << compiled.messages;
    }
    const auto run = RunProgram(dir.path(), {(dir.path() / "tp" / "SIZECHK").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    std::string recordSize, dataSize, word;
    std::istringstream(run.output) >> word >> recordSize >> dataSize;
    EXPECT_EQ(word, "size") << run.output;
    EXPECT_EQ(recordSize, dataSize)
        << "SizeOf(T" << unitName << "Data) against the dialog's DataSize";
    if (extended) {
      std::string back, difference;
      std::istringstream(run.output) >> word >> recordSize >> dataSize >> back >> difference;
      EXPECT_EQ(back + " " + difference, "back 0") << run.output;
    }
  }
}

TEST(PascalUnit, BundledExamplesCompileAsUnitsInEveryMode) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(BOXSMITH_EXAMPLES, false);
  ASSERT_FALSE(designs.empty());
  ExpectUnitsCompile(designs);
}

// The drawn values go through the dialog and back, list and memo fields
// included, and what InitXData made is freed.
TEST(PascalUnit, ExtendedDesignsCompileAndTheirDrawnValuesComeBack) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectUnitsCompile(designs, true);
}

TEST(PascalUnit, TestDesignsCompileAsUnitsInEveryMode) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  auto designs = DesignFiles(fs::path(BOXSMITH_TESTS_ROOT) / "golden", true);
  const auto regression = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "designs", false);
  designs.insert(designs.end(), regression.begin(), regression.end());
  ASSERT_FALSE(designs.empty());
  ExpectUnitsCompile(designs);
}

// The units of the login and prefs examples in one directory, with the
// test's host program beside them.
class PascalUnitHost : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* design : {"login.txt", "prefs.txt"}) {
      std::string unitName;
      ASSERT_EQ(WriteUnit(fs::path(BOXSMITH_EXAMPLES) / design, dir_.path(), unitName), "");
    }
  }
  TempDir dir_;
};

TEST_F(PascalUnitHost, HostUsesBothAndTheirDataComesBackThroughTheDialogs) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "UNITHOST.PAS", dir_.path() / "UNITHOST.PAS");
  for (const auto& mode : kPascalModes) {
    const auto compiled =
        CompileInMode(dir_.path() / "UNITHOST.PAS", dir_.path() / mode.name, mode);
    ASSERT_TRUE(compiled.ok) << "mode " << mode.name << ":\n" << compiled.messages;
  }
  for (const auto& mode : kPascalModes) {
    SCOPED_TRACE(mode.name);
    const auto run =
        RunProgram(dir_.path(), {(dir_.path() / mode.name / "UNITHOST").string(), "data"});
    EXPECT_EQ(run.status, 0);
    // login: two input lines of 20 and a check box; prefs: inputs of 3 and
    // 4, two clusters, an input of 40. Clusters transfer 4 bytes.
    EXPECT_EQ(run.output,
              "login size 46 46\n"
              "login UserName=alice\n"
              "login Password=s3cret\n"
              "login CBoxData1=1\n"
              "prefs size 58 58\n"
              "prefs TabSize=8\n"
              "prefs RightMargin=78\n"
              "prefs Save=5\n"
              "prefs Cursor=1\n"
              "prefs DefaultDirectory=/home/alice/src\n"
              "prefs cmHelp=101\n");
  }
}

TEST_F(PascalUnitHost, ExampleProgramCompilesInEveryMode) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  fs::copy_file(fs::path(BOXSMITH_EXAMPLES) / "myapp.pas", dir_.path() / "myapp.pas");
  for (const auto& mode : kPascalModes) {
    const auto compiled = CompileInMode(dir_.path() / "myapp.pas", dir_.path() / mode.name, mode);
    EXPECT_TRUE(compiled.ok) << "mode " << mode.name << ":\n" << compiled.messages;
  }
}

}  // namespace
}  // namespace boxsmith
