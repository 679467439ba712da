// The test program of each bundled example, run in a terminal of its own:
// F2 shows the dialog with its frame where R.Assign puts it and every
// caption, label, cluster item and static text where the drawing has it;
// two Escapes close it, Alt-X ends the program with status 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "design/byte_source.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::At;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::Encode;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunTool;
using testing::Screen;
using testing::Shows;
using testing::TempDir;
using testing::TmuxUnavailable;

std::u32string Wide(std::string_view text) { return {text.begin(), text.end()}; }

struct Placed {
  std::string what;
  std::string text;
  int row = 0;
  int column = 0;
};

// Where the dialog puts each text of the drawing on the screen. The desktop
// begins on screen row 1; inside the frame a control at (x, y) starts at the
// frame's column + x. Labels and cluster items are drawn one column further
// than drawn (behind a blank or a box), button captions centred.
std::vector<Placed> ExpectedTexts(const Design& design) {
  const int left = design.frame.left;
  const int top = design.frame.top + 1;
  std::vector<Placed> texts;
  for (const ControlRecord& r : design.table) {
    if (r.kind == ControlKind::StaticText) {
      texts.push_back({"static text", r.text, top + r.ay, left + r.ax});
    } else if (r.kind == ControlKind::Button) {
      const int width = r.bx - r.ax;
      const int offset = (width - static_cast<int>(r.text.length())) / 2;
      texts.push_back({"button", r.text, top + r.ay, left + r.ax + offset});
    } else if (r.kind == ControlKind::RadioButtons || r.kind == ControlKind::CheckBoxes) {
      for (int k = 0; k < r.itemCount; ++k) {
        texts.push_back(
            {"item", r.items[static_cast<std::size_t>(k)], top + r.ay + k, left + r.ax + 5});
      }
    }
    if (r.HasLabel()) {
      texts.push_back({"label", r.text, top + r.labelAy, left + r.labelAx + 1});
    }
  }
  return texts;
}

class PascalScreen : public ::testing::TestWithParam<fs::path> {};

TEST_P(PascalScreen, DialogAppearsWhereDrawnAndProgramEnds) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  fs::copy_file(GetParam(), dir.path() / testing::kDesignName);
  ASSERT_EQ(RunTool(dir.path(), {testing::kDesignName, "-P"}).status, 0);
  const auto compiled = CompilePascal(dir.path() / "TESTDIAL.PAS", dir.path() / "out");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  const std::string bytes = ReadFile(GetParam());
  MemorySource source(bytes);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  const Design& design = model->design;

  testing::RunningProgram program(dir.path() / "out" / "TESTDIAL");
  testing::Terminal& terminal = program.terminal();
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  terminal.Keys({"F2"});
  ASSERT_TRUE(testing::Done(program.WaitFor(
      "the dialog", [](const Screen& s) { return Shows(s, U"Made by BOXSMITH"); })));
  const Screen screen = terminal.Capture();

  const DialogFrame& f = design.frame;
  SCOPED_TRACE("screen:\n" + testing::Shown(screen));
  EXPECT_EQ(At(screen, f.top + 1, f.left, 1), U"╔");
  EXPECT_EQ(At(screen, f.top + 1, f.right - 1, 1), U"╗");
  EXPECT_EQ(At(screen, f.bottom, f.left, 1), U"╚");
  EXPECT_EQ(At(screen, f.bottom, f.right - 1, 1), U"╝");
  for (const Placed& p : ExpectedTexts(design)) {
    const std::u32string expected = Wide(p.text);
    EXPECT_EQ(Encode(At(screen, p.row, p.column, expected.size())), p.text)
        << p.what << " \"" << p.text << "\" at row " << p.row << ", column " << p.column;
  }

  // A lone Esc is held back as the start of a key sequence: send two.
  terminal.Keys({"Escape", "Escape"});
  ASSERT_TRUE(testing::Done(program.WaitFor(
      "the dialog to close", [](const Screen& s) { return !Shows(s, U"Made by BOXSMITH"); })));
  terminal.Keys({"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, PascalScreen,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);

}  // namespace
}  // namespace boxsmith
