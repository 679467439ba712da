// The test program used as a person uses it, with a fixed sequence of keys
// and the screen polled after each: what is typed lands in the first input
// line, Enter ends the dialog through its default or focused button with no
// runtime error (the data is read back then), and afterwards the dialog
// opens and closes again and Alt-X ends the program with status 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::Rectangle;
using testing::RunningProgram;
using testing::RunTool;
using testing::Screen;
using testing::TempDir;
using testing::TmuxUnavailable;

bool DialogShown(const Screen& screen, const Rectangle& frame) {
  return At(screen, frame.ay + 1, frame.ax, 1) == U"╔";
}

bool DialogClosed(const Screen& screen, const Rectangle& frame) {
  return !DialogShown(screen, frame) && testing::MenuBarShown(screen);
}

// The test program of one design, compiled, with what its source says about
// where the dialog and its views are.
class PascalInteraction : public ::testing::Test {
 protected:
  void Build(const fs::path& design) {
    fs::copy_file(design, dir_.path() / testing::kDesignName);
    ASSERT_EQ(RunTool(dir_.path(), {testing::kDesignName, "-P"}).status, 0);
    const std::string source = ReadFile(dir_.path() / "TESTDIAL.PAS");
    const auto frame = testing::FrameInSource(source);
    ASSERT_TRUE(frame) << "no frame line in TESTDIAL.PAS";
    frame_ = *frame;
    views_ = testing::ViewsInSource(source);
    hasDefaultButton_ = source.find(",bfDefault)));") != std::string::npos;
    const auto compiled = CompilePascal(dir_.path() / "TESTDIAL.PAS", dir_.path() / "out");
    ASSERT_TRUE(compiled.ok) << compiled.messages;
  }

  fs::path Executable() const { return dir_.path() / "out" / "TESTDIAL"; }

  // F2 and the dialog is up.
  void Open(RunningProgram& program) {
    program.terminal().Keys({"F2"});
    ASSERT_TRUE(testing::Done(program.WaitFor(
        "the dialog after F2", [&](const Screen& s) { return DialogShown(s, frame_); })));
  }

  void ExpectClosedAfter(RunningProgram& program, const std::vector<std::string>& keys) {
    program.terminal().Keys(keys);
    EXPECT_TRUE(
        testing::Done(program.WaitFor("the dialog to close, the program still running",
                                      [&](const Screen& s) { return DialogClosed(s, frame_); })));
  }

  // Once more F2, then Esc Esc and Alt-X: the program ends with status 0.
  void ExpectOpensClosesAndEnds(RunningProgram& program) {
    Open(program);
    // A lone Esc is held back as the start of a key sequence: send two.
    ExpectClosedAfter(program, {"Escape", "Escape"});
    program.terminal().Keys({"M-x"});
    EXPECT_TRUE(testing::Done(program.WaitForExit()));
  }

  TempDir dir_;
  Rectangle frame_;
  std::vector<testing::PlacedView> views_;
  bool hasDefaultButton_ = false;
};

class PascalTyping : public PascalInteraction, public ::testing::WithParamInterface<fs::path> {};

TEST_P(PascalTyping, TypedTextShowsInTheFirstInputLineAndEnterPressesTheDefaultButton) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  ASSERT_NO_FATAL_FAILURE(Build(GetParam()));
  // The focus starts on the first view that can take it.
  const testing::PlacedView* first = nullptr;
  for (const auto& view : views_) {
    if (testing::Selectable(view)) {
      first = &view;
      break;
    }
  }
  ASSERT_TRUE(first != nullptr && first->type == "PInputLine")
      << "the design's first control is no input line";
  // The text starts one cell into the input line, behind room for an arrow.
  const int row = frame_.ay + 1 + first->rectangle.ay;
  const int column = frame_.ax + first->rectangle.ax + 1;

  RunningProgram program(Executable());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  ASSERT_NO_FATAL_FAILURE(Open(program));
  program.terminal().Type("xy");
  EXPECT_TRUE(testing::Done(program.WaitFor("xy in the first input line", [&](const Screen& s) {
    return At(s, row, column, 2) == U"xy";
  })));
  if (hasDefaultButton_) {
    // Enter presses the default button (Ok): the data is read back and the dialog ends.
    ExpectClosedAfter(program, {"Enter"});
  } else {
    // With no default button Enter presses nothing: the dialog stays and takes the next key.
    program.terminal().Keys({"Enter", "BSpace"});
    EXPECT_TRUE(testing::Done(
        program.WaitFor("the dialog still up after Enter, y erased", [&](const Screen& s) {
          return DialogShown(s, frame_) && At(s, row, column, 2) == U"x ";
        })));
    ExpectClosedAfter(program, {"Escape", "Escape"});
  }
  ExpectOpensClosesAndEnds(program);
}

std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, PascalTyping,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);

// The library's own cmYes and cmNo end a modal dialog: Enter presses the
// focused Yes button, and Alt-N the No button.
TEST_F(PascalInteraction, EnterPressesYesOrNoAndTheDialogEnds) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  ASSERT_NO_FATAL_FAILURE(Build(fs::path(BOXSMITH_TEST_DATA) / "designs" / "yes_no.txt"));
  RunningProgram program(Executable());
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  ASSERT_NO_FATAL_FAILURE(Open(program));
  ExpectClosedAfter(program, {"Enter"});
  ASSERT_NO_FATAL_FAILURE(Open(program));
  ExpectClosedAfter(program, {"M-n"});
  ExpectOpensClosesAndEnds(program);
}

}  // namespace
}  // namespace boxsmith
