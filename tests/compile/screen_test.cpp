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
#include "compile/test_programs.h"
#include "support/run_tool.h"

namespace boxsmith {

namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::Encode;
using testing::ReadFile;
using testing::Screen;
using testing::TempDir;

class DialogScreen : public ::testing::TestWithParam<std::tuple<Language, fs::path>> {};

TEST_P(DialogScreen, AppearsWhereDrawnAndProgramEnds) {
  const auto& [language, design] = GetParam();
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(language));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  fs::path executable;
  ASSERT_EQ(testing::BuildTestProgram(language, ReadFile(design), dir.path(), executable), "");

  ModelOptions options;
  options.designBaseName = design.stem().string();
  options.language = language;
  const DialogModel model = testing::ModelOf(ReadFile(design), options);
  const Rect& f = model.frame();

  testing::RunningProgram program(executable);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  program.terminal().Keys({"F2"});
  ASSERT_TRUE(testing::Done(
      program.WaitFor("the dialog", [&](const Screen& s) { return testing::DialogShown(s, f); })));
  const Screen screen = program.terminal().Capture();

  SCOPED_TRACE("screen:\n" + testing::Shown(screen));
  EXPECT_EQ(At(screen, f.ay + 1, f.bx - 1, 1), U"╗");
  EXPECT_EQ(At(screen, f.by, f.ax, 1), U"╚");
  EXPECT_EQ(At(screen, f.by, f.bx - 1, 1), U"╝");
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
    return !testing::DialogShown(s, f) && testing::MenuBarShown(s);
  })));
  program.terminal().Keys({"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DialogScreen,
    ::testing::Combine(::testing::Values(Language::Pascal, Language::Cpp),
                       ::testing::ValuesIn(testing::DesignFiles(BOXSMITH_EXAMPLES, false))),
    testing::CaseName);

}  // namespace
}  // namespace boxsmith
