// The test program of each bundled example, in each language, run in a
// terminal of its own: F2 shows the dialog with its frame where the drawing
// puts it and every caption, label, cluster item and static text at its
// cell; Escape closes it, Alt-X ends the program with status 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/screen_texts.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {

// The language in a test's name and parameter.
void PrintTo(Language language, std::ostream* out) {
  *out << (language == Language::Pascal ? "Pascal" : "C++");
}

namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::Encode;
using testing::ReadFile;
using testing::Screen;
using testing::TempDir;

// The test program of design in the language, built under dir/out; empty
// with a failure recorded when the tool or the compiler failed.
fs::path BuildTestProgram(Language language, const fs::path& design, const fs::path& dir) {
  if (language == Language::Pascal) {
    fs::copy_file(design, dir / testing::kDesignName);
    EXPECT_EQ(testing::RunTool(dir, {testing::kDesignName, "-P"}).status, 0);
    const auto compiled = testing::CompilePascal(dir / "TESTDIAL.PAS", dir / "out");
    EXPECT_TRUE(compiled.ok) << compiled.messages;
    return compiled.ok ? dir / "out" / "TESTDIAL" : fs::path();
  }
  EXPECT_EQ(testing::WriteCppOutputs(design, dir), "");
  const auto compiled = testing::CompileCpp({dir / "testdial.cpp"}, dir / "out" / "testdial");
  EXPECT_TRUE(compiled.ok) << compiled.messages;
  return compiled.ok ? dir / "out" / "testdial" : fs::path();
}

// The frame's top left corner: the title may be cut in a narrow dialog.
bool DialogShown(const Screen& screen, const DialogFrame& frame) {
  return At(screen, frame.top + 1, frame.left, 1) == U"╔";
}

class DialogScreen : public ::testing::TestWithParam<std::tuple<Language, fs::path>> {};

TEST_P(DialogScreen, AppearsWhereDrawnAndProgramEnds) {
  const auto& [language, design] = GetParam();
  BOXSMITH_REQUIRE_TOOL(language == Language::Pascal ? testing::PascalUnavailable()
                                                     : testing::TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  const fs::path executable = BuildTestProgram(language, design, dir.path());
  ASSERT_FALSE(executable.empty());

  ModelOptions options;
  options.designBaseName = design.stem().string();
  options.language = language;
  const DialogModel model = testing::ModelOf(ReadFile(design), options);
  const DialogFrame& f = model.frame();

  testing::RunningProgram program(executable);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  program.terminal().Keys({"F2"});
  ASSERT_TRUE(testing::Done(
      program.WaitFor("the dialog", [&](const Screen& s) { return DialogShown(s, f); })));
  const Screen screen = program.terminal().Capture();

  SCOPED_TRACE("screen:\n" + testing::Shown(screen));
  EXPECT_EQ(At(screen, f.top + 1, f.right - 1, 1), U"╗");
  EXPECT_EQ(At(screen, f.bottom, f.left, 1), U"╚");
  EXPECT_EQ(At(screen, f.bottom, f.right - 1, 1), U"╝");
  for (const testing::Placed& p : testing::ExpectedTexts(model)) {
    const std::u32string expected = testing::Widened(p.text);
    EXPECT_EQ(Encode(At(screen, p.row, p.column, expected.size())), p.text)
        << p.what << " \"" << p.text << "\" at row " << p.row << ", column " << p.column;
  }

  // Free Vision holds a lone Esc back as the start of a key sequence, so it
  // gets two; to tvision two Escapes in one burst are Alt+Escape, so it gets one.
  if (language == Language::Pascal) {
    program.terminal().Keys({"Escape", "Escape"});
  } else {
    program.terminal().Keys({"Escape"});
  }
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog to close", [&](const Screen& s) {
    return !DialogShown(s, f) && testing::MenuBarShown(s);
  })));
  program.terminal().Keys({"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Language, fs::path>>& info) {
  std::string name = std::get<0>(info.param) == Language::Pascal ? "Pascal_" : "Cpp_";
  name += std::get<1>(info.param).stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, DialogScreen,
                         ::testing::Combine(::testing::Values(Language::Pascal, Language::Cpp),
                                            ::testing::ValuesIn(testing::DesignFiles(
                                                BOXSMITH_EXAMPLES, false))),
                         CaseName);

}  // namespace
}  // namespace boxsmith
