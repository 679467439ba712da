// Whole runs of the built tool on real files: where each output lands, what
// the console shows and the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "design/byte_source.h"
#include "emit/explain/explanation.h"
#include "emit/source_writer.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunTool;
using testing::TempDir;
using testing::WriteFile;

// Its lines end in a bare \n while the tests look for \r\n in the files written from it, so a line
// ending passed through from the design would show. Its Print button gives the cmPrint constant
// looked for in the test of an existing output.
const std::string kDesign = " Name: <      >\n   { Ok }   { Print }\n";

TEST(Tool, WithoutParametersPrintsTheBannerOnlyAndCreatesNothing) {
  TempDir dir;
  const auto result = RunTool(dir.path(), {});
  EXPECT_EQ(result.status, 0);
  // Not a terminal: no screen-clearing sequence.
  EXPECT_EQ(result.console.substr(0, 72), std::string(71, '-') + "\n");
  // The row of dashes takes the first 72 characters, its line end included. That line is among the
  // 22 counted here, so 21 more must follow it, and a line added to the banner changes this
  // number.
  EXPECT_EQ(std::count(result.console.begin(), result.console.end(), '\n'), 22);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Tool, EachModeWritesItsFileWhereItBelongsAndPrintsNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string output;  // relative to the run's directory
    std::string firstLine;
  };
  // Only the default output follows the design into forms/; the two .PAS names are fixed and land
  // in the run's directory, even for a design under ../other. Of several mode options the last one
  // decides: -p -r gives GENRES.PAS, -r -p gives TESTDIAL.PAS. Letter case is ignored, and so are
  // unknown options and extra parameters. An empty firstLine means that the text starts with a
  // line end.
  const Case cases[] = {
      {{"forms/design.txt"}, "forms/design.BXS", ""},
      {{"forms/design.txt", "-p"}, "TESTDIAL.PAS", ""},
      {{"forms/design.txt", "-P"}, "TESTDIAL.PAS", ""},
      {{"forms/design.txt", "-R"}, "GENRES.PAS", "{$R+}"},
      {{"forms/design.txt", "-p", "-r"}, "GENRES.PAS", "{$R+}"},
      {{"forms/design.txt", "-r", "-p"}, "TESTDIAL.PAS", ""},
      {{"forms/design.txt", "-x", "extra", "-"}, "forms/design.BXS", ""},
      {{"../other/forms/design.txt", "-P"}, "TESTDIAL.PAS", ""},
  };
  for (const Case& c : cases) {
    TempDir root;
    const fs::path work = root.path() / "work";
    fs::create_directories(work / "forms");
    fs::create_directories(root.path() / "other" / "forms");
    WriteFile(work / "forms" / "design.txt", kDesign);
    // Both designs are written in every case, whichever one the arguments name, so that the count
    // below is the same throughout: two designs and one output make 3.
    WriteFile(root.path() / "other" / "forms" / "design.txt", kDesign);
    const auto result = RunTool(work, c.args);
    EXPECT_EQ(result.status, 0) << c.args[0];
    EXPECT_EQ(result.console, "");
    const std::string text = ReadFile(work / c.output);
    // Stops here on an empty text, since size() - 2 would wrap round below and substr would throw
    // instead of giving a readable failure.
    ASSERT_FALSE(text.empty()) << c.output;
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstLine);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Exactly one file appeared, the output.
    int files = 0;
    // Walks from root and not from work, so that a file written beside the design in ../other
    // would be counted as well.
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
      files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 3) << c.output;
  }
}

TEST(Tool, FragmentOfADesignInAnotherDirectoryLandsBesideIt) {
  TempDir root;
  fs::create_directories(root.path() / "cwd");
  fs::create_directories(root.path() / "d");
  WriteFile(root.path() / "d" / "form.txt", kDesign);
  const auto result = RunTool(root.path() / "cwd", {"../d/form.txt"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(fs::exists(root.path() / "d" / "form.BXS"));
  EXPECT_TRUE(fs::is_empty(root.path() / "cwd"));
}

TEST(Tool, OptionFirstOpensADesignNamedLikeTheOption) {
  TempDir dir;
  WriteFile(dir.path() / "design.txt", kDesign);
  auto result = RunTool(dir.path(), {"-p", "design.txt"});
  EXPECT_EQ(result.status, 1);
  // The message is expected to hold the directory with its symbolic links resolved, which the
  // temporary directory's own path need not be.
  const std::string cwd = fs::canonical(dir.path()).string();
  EXPECT_EQ(result.console, "Couldn't open " + cwd + "/-p\n");
  EXPECT_FALSE(fs::exists(dir.path() / "TESTDIAL.PAS"));

  // Given such a file, it is the design, and the option still selects.
  WriteFile(dir.path() / "-p", kDesign);
  result = RunTool(dir.path(), {"-p", "design.txt"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(fs::exists(dir.path() / "TESTDIAL.PAS"));
}

TEST(Tool, DesignThatWouldBeItsOwnOutputIsRefusedUnchanged) {
  struct Case {
    std::string design;
    std::vector<std::string> args;
    std::string shown;  // the name in the message, relative to the directory or bare
    bool fullPath;
  };
  // The two .PAS outputs have fixed names and are shown bare. The fragment's name is made from the
  // design's path, with BXS as the extension, so form.BXS maps to itself and is shown in full.
  const Case cases[] = {
      {"TESTDIAL.PAS", {"TESTDIAL.PAS", "-P"}, "TESTDIAL.PAS", false},
      {"GENRES.PAS", {"GENRES.PAS", "-r"}, "GENRES.PAS", false},
      {"form.BXS", {"form.BXS"}, "form.BXS", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir.path() / c.design, kDesign);
    const auto result = RunTool(dir.path(), c.args);
    EXPECT_EQ(result.status, 1) << c.design;
    const std::string name =
        c.fullPath ? fs::canonical(dir.path()).string() + "/" + c.shown : c.shown;
    EXPECT_EQ(result.console, "Couldn't open " + name + " (it is the design file)\n");
    // The refusal has to come before the output is opened for writing: opening empties an existing
    // file, which here is the design itself.
    EXPECT_EQ(ReadFile(dir.path() / c.design), kDesign);
  }
}

TEST(Tool, UnopenableDesignOrOutputGivesStatusOne) {
  TempDir dir;
  const std::string cwd = fs::canonical(dir.path()).string();
  fs::create_directory(dir.path() / "adir");
  WriteFile(dir.path() / "design.txt", kDesign);
  // A directory that already holds the output's name makes the output impossible to open, even for
  // a run as root, which permission bits would not stop.
  fs::create_directory(dir.path() / "design.BXS");

  auto result = RunTool(dir.path(), {"missing.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.console, "Couldn't open " + cwd + "/missing.txt\n");

  result = RunTool(dir.path(), {"adir"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.console, "Couldn't open " + cwd + "/adir\n");

  result = RunTool(dir.path(), {"design.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.console, "Couldn't open " + cwd + "/design.BXS\n");
  EXPECT_EQ(ReadFile(dir.path() / "design.txt"), kDesign);
}

TEST(Tool, ExistingOutputIsEmptiedAndRewritten) {
  TempDir dir;
  WriteFile(dir.path() / "design.txt", kDesign);
  WriteFile(dir.path() / "TESTDIAL.PAS", std::string(100000, 'x'));
  EXPECT_EQ(RunTool(dir.path(), {"design.txt", "-p"}).status, 0);
  const std::string text = ReadFile(dir.path() / "TESTDIAL.PAS");
  // No pair of x may be left: writing over the old text without emptying the file first would
  // leave the rest of the 100000 behind the new text.
  EXPECT_EQ(text.find("xx"), std::string::npos);
  EXPECT_NE(text.find("   cmPrint = 101;\r\n"), std::string::npos);
}

// An explanation far longer than what the console holds goes out a block at
// a time: every block arrives, once and in order.
TEST(Tool, ALongExplanationReachesTheConsoleWhole) {
  std::string design;
  for (int y = 0; y < 25; ++y) {
    design += std::string(80, y % 2 == 0 ? '<' : '[') + "\n";
  }
  TempDir dir;
  WriteFile(dir.path() / "crowded.txt", design);
  const auto result = RunTool(dir.path(), {"crowded.txt", "--explain"});
  EXPECT_EQ(result.status, 0);
  // The expected text is built in this process from the same bytes, with the file name as given on
  // the command line. The test thus checks how the text travels to the console and not its
  // wording.
  MemorySource source(design);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  ASSERT_TRUE(model);
  SourceWriter expected("\n");
  WriteExplanation(expected, *model, "crowded.txt");
  // Keeps the test meaningful: an explanation of 262144 bytes or less would fail here and not pass
  // without having put the output in blocks to the test.
  ASSERT_GT(expected.Text().size(), 4u * 65536u);
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a failure; the
  // two sizes are shown instead.
  EXPECT_TRUE(result.console == expected.Text())
      << result.console.size() << " bytes, " << expected.Text().size() << " expected";
}

}  // namespace
}  // namespace boxsmith
