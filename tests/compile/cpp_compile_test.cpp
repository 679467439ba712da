// Every bundled example, every design of the whole-output tests and every
// regression design gives C++ that compiles in all three modes with g++
// -std=c++17 -Wall -Wextra -Werror against tvision. The header's data struct
// is the dialog's data, byte for byte: its size is dataSize(), and distinct
// values come back through setData and getData. A header goes into several
// sources of one program, twice into one source, and beside the headers of
// other dialogs, among them ones that declare the same history constant or
// the same help context.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/random_design.h"
#include "compile/generated_sources.h"
#include "model/commands.h"
#include "emit/cpp/cpp_text.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileCpp;
using testing::DesignFiles;
using testing::HeaderCheckFunction;
using testing::HeaderOf;
using testing::ModelOf;
using testing::ProgramResult;
using testing::ReadFile;
using testing::RunProgram;
using testing::RunTool;
using testing::TempDir;
using testing::TvisionUnavailable;
using testing::WriteFile;

ModelOptions OptionsFor(const fs::path& design) {
  ModelOptions options;
  options.designBaseName = design.stem().string();
  options.language = Language::Cpp;
  return options;
}

// The header through two sources: one includes it twice and checks the data
// struct, the other builds the dialog too.
void ExpectHeaderChecks(const fs::path& design, const fs::path& dir, bool extended = false) {
  ModelOptions options = OptionsFor(design);
  options.extended = extended;
  const DialogModel model = ModelOf(ReadFile(design), options);
  const std::string header = HeaderOf(design).string();
  WriteFile(dir / "check.cpp", "#include \"" + header + "\"\n#include \"" + header +
                                   "\"\n\n#include <cstdio>\n#include <cstring>\n\n"
                                   "TDialog* otherDialog();\n\n" +
                                   HeaderCheckFunction(model) +
                                   "\nint main()\n{\n    int failures = check" +
                                   model.names.dialog +
                                   "();\n    TObject::destroy(otherDialog());\n"
                                   "    std::printf(\"checked\\n\");\n    return failures;\n}\n");
  WriteFile(dir / "other.cpp", "#include \"" + header +
                                   "\"\n\nTDialog* otherDialog()\n{\n    return " +
                                   model.names.cpp.newFunction + "();\n}\n");
  const auto compiled = CompileCpp({dir / "check.cpp", dir / "other.cpp"}, dir / "check");
  ASSERT_TRUE(compiled.ok) << header << " in a program of two sources:\n" << compiled.messages;
  const ProgramResult run = RunProgram(dir, {(dir / "check").string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "checked\n");
}

void ExpectAllCompile(const std::vector<fs::path>& designs, bool extended = false) {
  for (const auto& design : designs) {
    SCOPED_TRACE(design.string());
    TempDir dir;
    ASSERT_EQ(testing::WriteCppOutputs(design, dir.path(),
                                       extended ? std::vector<std::string>{"--extended"}
                                                : std::vector<std::string>{}),
              "");
    ExpectHeaderChecks(design, dir.path(), extended);
    for (const char* program : {"testdial", "genres"}) {
      const fs::path source = dir.path() / (std::string(program) + ".cpp");
      const auto compiled = CompileCpp({source}, dir.path() / program);
      EXPECT_TRUE(compiled.ok) << source.filename() << " does not compile:\n" << compiled.messages;
    }
  }
}

// List boxes, memos and histories: the data struct fits, list and memo
// members and the drawn values come back through getData.
TEST(CppCompile, ExtendedDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "extended_designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectAllCompile(designs, true);
}

// A few random designs drawn for --extended; each costs three compiles.
TEST(CppCompile, RandomExtendedDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  TempDir designs;
  std::vector<fs::path> files;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    files.push_back(designs.path() / ("random" + std::to_string(seed) + ".txt"));
    WriteFile(files.back(), testing::RandomExtendedDesign(seed));
  }
  ExpectAllCompile(files, true);
}

TEST(CppCompile, BundledExamplesInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const auto designs = DesignFiles(BOXSMITH_EXAMPLES, false);
  ASSERT_FALSE(designs.empty()) << "no designs in " << BOXSMITH_EXAMPLES;
  ExpectAllCompile(designs);
}

TEST(CppCompile, WholeOutputTestDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TESTS_ROOT) / "golden", true);
  ASSERT_FALSE(designs.empty());
  ExpectAllCompile(designs);
}

TEST(CppCompile, RegressionDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectAllCompile(designs);
}

// Headers of several dialogs in one source, among them two that declare
// the same command (cmPrint) with different numbers.
TEST(CppCompile, HeadersOfSeveralDialogsInOneSource) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const fs::path examples = BOXSMITH_EXAMPLES;
  const fs::path regression = fs::path(BOXSMITH_TEST_DATA) / "designs";
  const std::vector<fs::path> designs = {examples / "login.txt", examples / "prefs.txt",
                                         examples / "print.txt", examples / "search.txt",
                                         regression / "command_names.txt"};
  TempDir dir;
  std::string includes;
  std::string checks;
  std::string calls;
  for (const fs::path& design : designs) {
    fs::copy_file(design, dir.path() / design.filename());
    ASSERT_EQ(RunTool(dir.path(), {design.filename().string(), "--lang=cpp"}).status, 0);
    const DialogModel model = ModelOf(ReadFile(design), OptionsFor(design));
    includes += "#include \"" + HeaderOf(design).string() + "\"\n";
    checks += HeaderCheckFunction(model) + "\n";
    calls += "    failures += check" + model.names.dialog + "();\n";
  }
  WriteFile(dir.path() / "host.cpp",
            includes + "\n#include <cstdio>\n#include <cstring>\n\n" + checks +
                "int main()\n{\n    int failures = 0;\n" + calls +
                "    std::printf(\"checked\\n\");\n    return failures;\n}\n");
  const auto compiled = CompileCpp({dir.path() / "host.cpp"}, dir.path() / "host");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const ProgramResult run = RunProgram(dir.path(), {(dir.path() / "host").string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "checked\n");
}

// The headers of designs (each read with --extended) included in one
// source whose main runs each header's data check, then prints with the
// statements of report; what the program writes, after it ran with status 0.
std::string RunHeadersInOneSource(const std::vector<std::pair<std::string, std::string>>& designs,
                                  const std::string& report) {
  TempDir dir;
  std::string includes;
  std::string checks;
  std::string calls;
  for (const auto& [file, drawing] : designs) {
    WriteFile(dir.path() / file, drawing);
    EXPECT_EQ(RunTool(dir.path(), {file, "--lang=cpp", "--extended"}).status, 0);
    ModelOptions options = OptionsFor(file);
    options.extended = true;
    const DialogModel model = ModelOf(drawing, options);
    includes += "#include \"" + HeaderOf(file).string() + "\"\n";
    checks += HeaderCheckFunction(model) + "\n";
    calls += "    failures += check" + model.names.dialog + "();\n";
  }
  WriteFile(dir.path() / "host.cpp",
            includes + "\n#include <cstdio>\n#include <cstring>\n\n" + checks +
                "int main()\n{\n    int failures = 0;\n" + calls + report +
                "    return failures;\n}\n");
  const auto compiled = CompileCpp({dir.path() / "host.cpp"}, dir.path() / "host");
  EXPECT_TRUE(compiled.ok) << compiled.messages;
  if (!compiled.ok) {
    return {};
  }
  const ProgramResult run = RunProgram(dir.path(), {(dir.path() / "host").string()});
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

// The headers of two dialogs with history lists in one source: both name
// the history of their "Name:" line hiName, with the id 1, and the second
// header's declaration gives way to the first's.
TEST(CppCompile, HeadersOfTwoDialogsWithHistoriesInOneSource) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  EXPECT_EQ(RunHeadersInOneSource(
                {
                    {"ask.txt", " Name: <        >v\n\n   { Ok }\n"},
                    {"find.txt", " Name: <      >v\n Text: <      >v\n\n   { Ok }  { Cancel }\n"},
                },
                "    std::printf(\"hiName %d, hiText %d\\n\", hiName, hiText);\n"),
            "hiName 1, hiText 2\n");
}

// Designs with a legend: each validator, help contexts and their hints, a
// Tab order that reorders the data struct, commands with and without
// numbers, texts that trip an escaper.
TEST(CppCompile, LegendDesignsInAllModes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const auto designs = DesignFiles(fs::path(BOXSMITH_TEST_DATA) / "legend_designs", false);
  ASSERT_FALSE(designs.empty());
  ExpectAllCompile(designs, true);
}

// The headers of two dialogs whose "User name:" lines both have help: both
// declare hcUserName as 1000, the second header's declaration gives way,
// and each dialog's hint function gives its own hint.
TEST(CppCompile, HeadersOfTwoDialogsWithHintsInOneSource) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  EXPECT_EQ(
      RunHeadersInOneSource(
          {
              {"ask.txt", " User name: <        >\n\n   { Ok }\n%%\nUser name: help \"Who\"\n"},
              {"find.txt",
               " User name: <      >\n Text: <      >\n\n   { Ok }  { Cancel }\n%%\n"
               "User name: help \"Whose\"\nText: help \"What\"\n"},
          },
          "    std::printf(\"%d %s, %s, %s, [%s]\\n\", hcUserName, askHint(hcUserName),\n"
          "                findHint(hcUserName), findHint(hcText), askHint(hcText));\n"),
      "1000 Who, Whose, What, []\n");
}

// Every byte but the null, in the neighbourhoods that trip an escaper: after
// a backslash, a quote, an octal escape followed by digits, runs of "?".
TEST(CppCompile, StringLiteralsHoldExactlyTheDesignsBytes) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  std::vector<std::string> texts = {"\\\"\\",
                                    "?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-",
                                    "?\?\?",
                                    "?\\?",
                                    "\xc3\xa9t\xc3\xa9",
                                    "\xe9"
                                    "123",
                                    "\x01"
                                    "7\x7f"
                                    "8",
                                    "\t\x1b[31m",
                                    "a\"b'c"};
  std::string all;
  for (int c = 1; c < 256; ++c) {
    all.push_back(static_cast<char>(c));
    all.push_back(static_cast<char>('0' + c % 10));
  }
  texts.push_back(all);
  std::string program = "#include <cstdio>\n\nint main()\n{\n";
  for (const std::string& text : texts) {
    const std::string literal = PieceText(CppQuoted{text});
    program += "    std::fputs(" + literal + ", stdout);\n    std::fputs(\"|\", stdout);\n";
  }
  program += "    return 0;\n}\n";
  TempDir dir;
  WriteFile(dir.path() / "literals.cpp", program);
  const auto compiled = CompileCpp({dir.path() / "literals.cpp"}, dir.path() / "literals");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  std::string expected;
  for (const std::string& text : texts) {
    expected += text + "|";
  }
  EXPECT_EQ(RunProgram(dir.path(), {(dir.path() / "literals").string()}).output, expected);
}

// A button's command that is the library's is never declared again: the
// table of the library's commands must hold every one its headers declare,
// and each must be declared by the defines the header writes for it.
TEST(CppCompile, LibraryCommandsAreAllKnownAndDeclared) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const fs::path headers = testing::TvisionIncludeDirectory() / "tvision";
  const std::regex command(R"(\bcm[A-Z][A-Za-z0-9_]*)");
  std::set<std::string> declared;
  for (const auto& entry : fs::directory_iterator(headers)) {
    if (entry.path().extension() != ".h") {
      continue;
    }
    const std::string text = ReadFile(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), command), end; m != end; ++m) {
      declared.insert(m->str());
    }
  }
  ASSERT_FALSE(declared.empty()) << "no commands found in " << headers;
  std::map<std::string, std::string> byUses;
  for (const std::string& name : declared) {
    EXPECT_EQ(LibraryCommand(name), name) << "the library declares " << name;
    const std::string uses(LibraryCommandUses(name));
    byUses[uses] += "    (void)" + name + ";\n";
  }
  TempDir dir;
  for (const auto& [uses, references] : byUses) {
    SCOPED_TRACE("Uses_" + uses);
    std::string source = "#define Uses_TDialog\n#define Uses_TRect\n";
    if (!uses.empty()) {
      source += "#define Uses_" + uses + "\n";
    }
    source += "#include <tvision/tv.h>\n\nint main()\n{\n" + references + "    return 0;\n}\n";
    WriteFile(dir.path() / "commands.cpp", source);
    const auto compiled =
        CompileCpp({dir.path() / "commands.cpp"}, dir.path() / "commands.o", true);
    EXPECT_TRUE(compiled.ok) << compiled.messages;
  }
}

}  // namespace
}  // namespace boxsmith
