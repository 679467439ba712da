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

// With a legend: the help constants and the hint function in the
// interface, the validators in the implementation, the record's fields in
// the Tab order, which is the order SetData and GetData go.
TEST(PascalUnit, LegendDesignsCompileAndTheirReorderedRecordsFitTheDialog) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "legend_designs", false);
  ASSERT_FALSE(designs.empty());
  designs.push_back(fs::path(BOXSMITH_TESTS_ROOT) / "golden" / "properties.txt");
  ExpectUnitsCompile(designs, true);
}

// A program that fills the memo of the unit Memofull one character short of
// full, then inserts two characters, one, and one more, and prints what
// each insertion gave, the buffer's size, the text's length, its first
// character and how far the dialog's data size is from the record's.
constexpr const char* kMemoCheck = R"(program MemoChk;

uses Objects, Views, Dialogs, Editors, Memofull;

var D: PDialog;
    V, Memo: PView;
    Data: TMemofullData;
    Two: array[0..1] of Char;
    Past, Last, Full: Boolean;
begin
  D:= NewMemofullDialog;
  { The memo is the one view that transfers a memo's record. }
  Memo:= nil;
  V:= D^.Last;
  repeat
    V:= V^.Next;
    if V^.DataSize = SizeOf(TMemofullMemo) then Memo:= V;
  until V = D^.Last;
  FillChar(Data, SizeOf(Data), 'a');
  Data.Note.Length:= MemofullMemoSize - 1;
  D^.SetData(Data);
  Two:= 'bc';
  Past:= PMemo(Memo)^.InsertText(@Two, 2, False);
  Last:= PMemo(Memo)^.InsertText(@Two, 1, False);
  Full:= PMemo(Memo)^.InsertText(@Two[1], 1, False);
  D^.GetData(Data);
  writeln(Past, ' ', Last, ' ', Full, ' ', PMemo(Memo)^.BufSize, ' ', Data.Note.Length, ' ',
          Data.Note.Buffer[0], ' ', D^.DataSize - SizeOf(Data));
  Dispose(D, Done);
end.
)";

// A memo keeps the buffer it was made with: Free Vision's own would grow
// and shrink it with its text, and the dialog's data would no longer be
// the record. Text fills it to the last character and no further.
TEST(PascalUnit, AMemoKeepsItsBufferAndTakesTextUntilItIsFull) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  TempDir dir;
  WriteFile(dir.path() / "memofull.txt",
            " Note:\n +========+\n |        |\n +========+\n { Ok }\n");
  std::string unit;
  ASSERT_EQ(WriteUnit(dir.path() / "memofull.txt", dir.path() / "out", unit, {"--extended"}), "");
  ASSERT_EQ(unit, "Memofull");
  WriteFile(dir.path() / "out" / "MEMOCHK.PAS", kMemoCheck);
  const auto compiled =
      CompileInMode(dir.path() / "out" / "MEMOCHK.PAS", dir.path() / "tp", kPascalModes[0]);
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const auto run = RunProgram(dir.path(), {(dir.path() / "tp" / "MEMOCHK").string()});
  EXPECT_EQ(run.status, 0) << run.output;
  // Two characters where one is left: refused; the last one: taken; one
  // more: refused. The buffer and the dialog's data size never change; the
  // text went in at the cursor, at the start.
  EXPECT_EQ(run.output, "FALSE TRUE FALSE 2048 2048 b 0\n");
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
