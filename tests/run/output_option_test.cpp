// Whole runs with --output: the file or standard output it names, and the
// same bytes from the same sources wherever a build runs the tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunTool;
using testing::TempDir;
using testing::WriteFile;

const std::string kDesign = " Name: <      >\n\n   { Ok }   { Print }\n\n";

const std::vector<std::vector<std::string>> kModes = {
    {}, {"-P"}, {"-R"}, {"--unit"}, {"--lang=cpp"}, {"--lang=cpp", "-P"}, {"--lang=cpp", "-R"}};

std::vector<std::string> With(std::vector<std::string> parameters,
                              const std::vector<std::string>& more) {
  parameters.insert(parameters.end(), more.begin(), more.end());
  return parameters;
}

// A build runs the tool in the design's folder on its plain name and writes
// into a build tree of its own: two such trees in different places must get
// the same files, with no trace of either place in them.
TEST(OutputOption, TwoBuildsOfTheSameSourcesInDifferentPlacesWriteTheSameFiles) {
  TempDir first;
  TempDir second;
  for (const TempDir* root : {&first, &second}) {
    fs::create_directories(root->path() / "sources" / "dialogs");
    fs::create_directories(root->path() / "build" / "generated");
    WriteFile(root->path() / "sources" / "dialogs" / "login.txt", kDesign);
  }
  for (const std::vector<std::string>& mode : kModes) {
    std::string files[2];
    for (int i = 0; i < 2; ++i) {
      const fs::path root = (i == 0 ? first : second).path();
      const fs::path output = root / "build" / "generated" / "login.out";
      const auto result = RunTool(root / "sources" / "dialogs",
                                  With({"login.txt", "--output=" + output.string()}, mode));
      ASSERT_EQ(result.status, 0) << result.console;
      EXPECT_EQ(result.console, "");
      files[i] = ReadFile(output);
      EXPECT_EQ(files[i].find(root.string()), std::string::npos) << files[i].substr(0, 300);
      // Nothing lands in the default place.
      EXPECT_EQ(std::distance(fs::directory_iterator(root / "sources" / "dialogs"),
                              fs::directory_iterator()),
                1);
      EXPECT_EQ(std::distance(fs::directory_iterator(root / "sources"), fs::directory_iterator()),
                1);
    }
    ASSERT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]) << (mode.empty() ? "" : mode.back());
  }
}

// The header names the command that writes it again; run beside the design,
// that command writes the very same bytes.
TEST(OutputOption, TheCommandInTheCommentWritesTheSameBytesBesideTheDesign) {
  TempDir dir;
  fs::create_directories(dir.path() / "design");
  fs::create_directories(dir.path() / "out");
  WriteFile(dir.path() / "design" / "login.txt", kDesign);
  const fs::path output = dir.path() / "out" / "login.hpp";
  ASSERT_EQ(RunTool(dir.path() / "design",
                    {"login.txt", "--lang=cpp", "--output", output.string()})
                .status,
            0);
  const std::string header = ReadFile(output);
  EXPECT_NE(header.find("run \"boxsmith login.txt --lang=cpp --output login.hpp\"."),
            std::string::npos)
      << header.substr(0, 200);
  ASSERT_EQ(RunTool(dir.path() / "design", {"login.txt", "--lang=cpp", "--output", "login.hpp"})
                .status,
            0);
  EXPECT_EQ(ReadFile(dir.path() / "design" / "login.hpp"), header);
}

// --output-dir takes each mode's file, under its own name, into the
// directory, the same bytes as beside the design: the command in the
// comment leaves the option out, as a build's place is no part of the output.
TEST(OutputOption, OutputDirWritesEachModesFileThereUnderItsOwnName) {
  const std::vector<std::string> names = {"login.BXS",    "TESTDIAL.PAS", "GENRES.PAS",
                                          "login.pas",    "login.hpp",    "testdial.cpp",
                                          "genres.cpp"};
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    TempDir plain;
    WriteFile(plain.path() / "login.txt", kDesign);
    ASSERT_EQ(RunTool(plain.path(), With({"login.txt"}, kModes[i])).status, 0);
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kDesign);
    fs::create_directories(dir.path() / "out");
    const auto result = RunTool(
        dir.path(), With({"login.txt", "--output-dir", "out", "--depfile=out/login.d"}, kModes[i]));
    ASSERT_EQ(result.status, 0) << result.console;
    EXPECT_EQ(ReadFile(dir.path() / "out" / names[i]), ReadFile(plain.path() / names[i]))
        << names[i];
    EXPECT_FALSE(fs::exists(dir.path() / names[i])) << names[i];
    EXPECT_EQ(ReadFile(dir.path() / "out" / "login.d").substr(0, 5 + names[i].size()),
              "out/" + names[i] + ":");
  }
}

TEST(OutputOption, OutputDirIsAUsageErrorWhereNoFileIsWrittenOrOutputSaysWhere) {
  TempDir dir;
  WriteFile(dir.path() / "login.txt", kDesign);
  const std::vector<std::vector<std::string>> cases = {{"--output-dir=out", "--output=x"},
                                                       {"--output-dir=out", "--check"},
                                                       {"--output-dir=out", "--preview"},
                                                       {"--output-dir="},
                                                       {"--output-dir=a", "--output-dir=b"}};
  for (const std::vector<std::string>& parameters : cases) {
    const auto result = RunTool(dir.path(), With({"login.txt"}, parameters));
    EXPECT_EQ(result.status, 2) << parameters.back() << result.console;
    EXPECT_NE(result.console.find("--output-dir"), std::string::npos) << result.console;
  }
}

TEST(OutputOption, DashWritesTheOutputToStandardOutputAndNoFile) {
  for (const std::vector<std::string>& mode : kModes) {
    TempDir plain;
    WriteFile(plain.path() / "login.txt", kDesign);
    ASSERT_EQ(RunTool(plain.path(), With({"login.txt", "--output=x"}, mode)).status, 0);
    std::string expected = ReadFile(plain.path() / "x");
    // Only the command in a header's or unit's comment tells the two apart.
    if (const std::size_t at = expected.find("--output=x"); at != std::string::npos) {
      expected.replace(at, 10, "--output=-");
    }
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kDesign);
    const auto result = RunTool(dir.path(), With({"login.txt", "--output=-"}, mode));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, expected) << (mode.empty() ? "" : mode.back());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace boxsmith
