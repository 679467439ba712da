// What --extended reads from a drawing: the boxes as list boxes and memos,
// their items and text, the marks and texts the dialog opens with, and the
// history buttons; and the named warnings where the drawing is ambiguous.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "emit/diagnostics/warning_table.h"
#include "model/model_fixtures.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

std::optional<DialogModel> Extended(const std::string& drawing, int historyBase = 1) {
  MemorySource source(drawing);
  ModelOptions options;
  options.extended = true;
  options.historyBase = historyBase;
  return AnalyseDesign(source, options);
}

std::string Warnings(const DialogModel& model) {
  std::ostringstream text;
  for (const Diagnostic& d : model.diagnostics().all()) {
    text << WarningName(d.warning) << " at " << d.line << ":" << d.column << "\n";
  }
  return text.str();
}

// What the drawing gave record i, as its control's node holds it.
const DrawnValues& Drawn(const DialogModel& model, int i) {
  return model_test::ControlNode(model, i).Drawn();
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) {
    all += "[" + text + "]";
  }
  return all;
}

TEST(ExtendedReading, ListWithColumnsItsItemsColumnByColumnAndItsLabel) {
  const auto model = Extended(
      "Colours:\n"
      "+------+------+\n"
      "|Red   | Black|\n"
      "|Green |      |\n"
      "+------+------+\n");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->table().controlCount(), 1);
  const ControlRecord& r = model->Record(1);
  EXPECT_EQ(r.kind, ControlKind::ListBox);
  EXPECT_EQ((std::vector<int>{r.ax, r.ay, r.bx, r.by}), (std::vector<int>{1, 2, 16, 6}));
  EXPECT_EQ(r.text, "Colours:");
  EXPECT_EQ(Drawn(*model, 1).columns, 2);
  EXPECT_EQ(Joined(Drawn(*model, 1).items), "[Red][Green][Black]");
  ASSERT_EQ(model->plan.FieldCount(), 1);
  EXPECT_EQ(model_test::ControlNode(*model, 1).Field().name, "ListBoxData1");
  EXPECT_EQ(Warnings(*model), "");
}

TEST(ExtendedReading, MemoLinesKeepTheirInnerEmptyLinesNotTheTrailingOnes) {
  const auto model = Extended(
      "+==========+\n"
      "|One  two  |\n"
      "|          |\n"
      "|  three   |\n"
      "|          |\n"
      "+==========+\n");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->table().controlCount(), 1);
  EXPECT_EQ(model->Record(1).kind, ControlKind::Memo);
  EXPECT_EQ(Joined(Drawn(*model, 1).items), "[One  two][][  three]");
  EXPECT_EQ(model_test::ControlNode(*model, 1).Field().length, kMemoBufferSize);
}

TEST(ExtendedReading, MarksTextsAndHistoriesAreTheValuesTheDialogOpensWith) {
  const auto model = Extended(
      "( ) Small    [x] Bold     Name: <guest   >v\n"
      "(*) Medium   [ ] Italic   Find: <        >v\n"
      "( ) Large    [X] Under    Plain: <    >\n"
      "                                             Room\n",
      7);
  ASSERT_TRUE(model);
  std::vector<const ControlRecord*> inputs;
  for (int i = 1; i <= model->table().controlCount(); ++i) {
    const ControlRecord& r = model->Record(i);
    const DrawnValues& x = Drawn(*model, i);
    if (r.kind == ControlKind::RadioButtons) {
      EXPECT_EQ(x.chosen, 1);
    } else if (r.kind == ControlKind::CheckBoxes) {
      EXPECT_EQ(x.checked, 5u);
    } else if (r.kind == ControlKind::InputLine) {
      inputs.push_back(&r);
      EXPECT_EQ(x.text, inputs.size() == 1 ? "guest" : "");
      EXPECT_EQ(model_test::ControlNode(*model, i).history >= 0, inputs.size() < 3);
    }
  }
  EXPECT_EQ(inputs.size(), 3u);
  std::vector<const ViewNode*> histories;
  for (const ViewNode& history : model->plan.Histories()) {
    histories.push_back(&history);
  }
  ASSERT_EQ(histories.size(), 2u);
  EXPECT_EQ(histories[0]->History().id, 7);
  EXPECT_EQ(histories[0]->History().constant, "hiName");
  EXPECT_EQ(histories[1]->History().id, 8);
  // The "v" is the button's, no static text; the marks are values, not
  // ignored marks.
  EXPECT_EQ(Warnings(*model), "");
}

// A text that the label rules pass by, in a column beside its control or
// indented above it, is the label: its rectangle a label's of that text, its
// hotkey, and the field named after it; it is no static text, and nothing
// warns. A text five columns in, or beside a control of its own line, stays
// static text.
TEST(ExtendedReading, DetachedLabelsAreTheLabelsOfTheirControls) {
  const auto model = Extended(
      "  Server:    <          >\n"
      "  Password:  <          >\n"
      "   Colour:\n"
      "  ( ) Red\n"
      "   Notes:    { Go }\n"
      "  <     >\n"
      "       Size:\n"
      "  <     >\n");
  ASSERT_TRUE(model);
  struct Label {
    ControlKind kind;
    std::string text;
    std::vector<int> rectangle;  // labelAx, labelAy, labelBx, labelBy
    char hotkey;
    std::string member;
  };
  const std::vector<Label> expected = {
      {ControlKind::InputLine, "Server:", {3, 1, 11, 2}, 'S', "Server"},
      {ControlKind::InputLine, "Password:", {3, 2, 13, 3}, 'P', "Password"},
      {ControlKind::RadioButtons, "Colour:", {4, 3, 12, 4}, 'C', "Colour"},
      {ControlKind::InputLine, "", {0, 0, 0, 0}, 0, ""},
      {ControlKind::InputLine, "", {0, 0, 0, 0}, 0, ""},
  };
  std::vector<std::string> statics;
  std::size_t control = 0;
  for (int i = 1; i <= model->table().controlCount(); ++i) {
    const ControlRecord& r = model->Record(i);
    if (r.kind == ControlKind::StaticText) {
      statics.push_back(r.text);
      continue;
    }
    if (r.kind == ControlKind::Button) {
      continue;
    }
    ASSERT_LT(control, expected.size());
    const Label& e = expected[control++];
    EXPECT_EQ(r.kind, e.kind) << i;
    EXPECT_EQ(r.text, e.text) << i;
    if (!e.text.empty()) {
      EXPECT_EQ((std::vector<int>{r.labelAx, r.labelAy, r.labelBx, r.labelBy}), e.rectangle) << i;
    }
    EXPECT_EQ(model_test::CaptionOf(*model, i).hotkey, e.hotkey) << i;
    const ViewNode& node = model_test::ControlNode(*model, i);
    ASSERT_TRUE(node.HasField()) << i;
    EXPECT_EQ(node.Field().HasOwnMemberName() ? node.Field().MemberName() : "", e.member) << i;
  }
  EXPECT_EQ(control, expected.size());
  EXPECT_EQ(Joined(statics), "[Notes:][Size:]");
  EXPECT_EQ(Warnings(*model), "");
}

struct WarningCase {
  const char* name;
  std::string drawing;
  bool extended;
  std::string warnings;
};

const WarningCase kWarningCases[] = {
    // A broken box is no control: its lines are read as they are without it.
    {"SideMissing", "+----+\n|Red |\n|Blue\n+----+\n", true,
     "broken-box at 1:1\nignored-text at 1:1\nignored-text at 2:1\nignored-text at 3:1\n"
     "ignored-text at 4:1\n"},
    {"NoBottomEdge", "+====+\n|Red |\n|Blue|\n", true,
     "broken-box at 1:1\nignored-text at 1:1\nignored-text at 2:1\nignored-text at 3:1\n"},
    // Nor is a box whose top edge stands right over its bottom edge, with
    // no line for an item: its two lines stay text.
    {"TwoLinesHigh", "+----+\n+----+\n", true,
     "ignored-text at 1:1\nno-controls at 1:1\nignored-text at 2:1\n"},
    {"SomethingInTheHistoryButton", "Name: <     >vX\n", true, "covered-history at 1:15\n"},
    // The history button makes the dialog too wide where no line is: the
    // warning stands on the button's line, at its "v", not past a line's end.
    {"HistoryButtonPastEveryLineMakesItTooWide",
     " Name: <" + std::string(67, ' ') + ">v\n Ok\n", true, "off-desktop at 1:77\n"},
    {"TwoMarksInACluster", "(*) One\n(*) Two\n", true, "two-marks at 2:2\n"},
    // The library gives every column the same width: the second shows 4.
    {"ItemWiderThanItsColumn", "+--+------+\n|A |Magent|\n+--+------+\n", true,
     "wide-item at 1:1\n"},
    {"ItemOverADivider", "+---+---+\n|Redder |\n|   |   |\n+---+---+\n", true,
     "wide-item at 2:5\n"},
    // Without --extended each place that it would read differently says so.
    {"WithoutExtended",
     "(*) One     Name: <abc >v\n"
     "( ) Two\n"
     "+--+\n|A |\n+--+\n",
     false,
     "marks-ignored at 1:2\nextended-reading at 1:2\nextended-reading at 1:20\n"
     "ignored-text at 1:25\nextended-reading at 1:25\nignored-text at 3:1\n"
     "extended-reading at 3:1\nignored-text at 4:1\nignored-text at 5:1\n"},
    // A detached label is the label with --extended: nothing to say.
    {"DetachedLabelWithExtended", "  Server:    <          >\n   Name:\n  <     >\n", true, ""},
    {"DetachedLabelWithoutExtended", "  Server:    <          >\n   Name:\n  <     >\n", false,
     "detached-label at 1:3\nextended-reading at 1:3\ndetached-label at 2:4\n"
     "extended-reading at 2:4\n"},
};

class ExtendedWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(ExtendedWarnings, GivesExactlyTheseWarnings) {
  const WarningCase& c = GetParam();
  MemorySource source(c.drawing);
  ModelOptions options;
  options.extended = c.extended;
  const auto model = AnalyseDesign(source, options);
  ASSERT_TRUE(model);
  std::string warnings = Warnings(*model);
  // The frame's warnings are not what these drawings are about.
  std::string kept;
  std::istringstream lines(warnings);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("on-frame", 0) != 0) {
      kept += line + "\n";
    }
  }
  EXPECT_EQ(kept, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Drawings, ExtendedWarnings, testing::ValuesIn(kWarningCases),
                         [](const testing::TestParamInfo<WarningCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace boxsmith
