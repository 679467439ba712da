// The plan every writer walks: the views in the order the dialog inserts
// them, each linked to the rest of its control.
#include "model/view_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::InputLineRecord;
using model_test::TableOf;

std::string KindsOf(const ViewPlan& plan) {
  static const char* const kNames[] = {"text",   "label", "input", "radio", "check",
                                       "button", "list",  "memo",  "bar",   "history"};
  std::string kinds;
  for (const ViewNode& node : plan.nodes) {
    kinds += std::string(kinds.empty() ? "" : " ") + kNames[static_cast<int>(node.kind)];
  }
  return kinds;
}

ControlRecord ListBoxRecord(int ax, int ay, int bx, int by, std::string_view label) {
  ControlRecord r;
  r.kind = ControlKind::ListBox;
  r.SetPlace(ax, ay, bx, by);
  r.text = label;
  r.SetLabelPlace(ax, ay - 1, ax + static_cast<int>(label.size()), ay);
  return r;
}

// A box's scroll bar (its right column) before it, an input line's history
// button right after it, a label last; the links lead both ways.
TEST(LayOutPlan, EachControlsViewsInInsertionOrderLinkedToIt) {
  const ControlTable table = TableOf({
      ListBoxRecord(2, 2, 12, 6, "Items:"),
      InputLineRecord(20, 2, 30, 3, "Name:", {14, 2, 19, 3}),
      ButtonRecord(20, 5, 26, 7, "Ok"),
  });
  std::vector<ControlExtras> drawn(3);
  drawn[0].items = {"One", "Two"};
  drawn[1].history = true;
  int cut = -1;
  const ViewPlan plan = LayOutPlan(table, drawn, 7, cut);
  EXPECT_EQ(KindsOf(plan), "bar list label input history label button");
  EXPECT_EQ(cut, 0);

  const ViewNode& list = plan[1];
  EXPECT_EQ(list.bounds, (Rect{2, 2, 11, 6}));
  EXPECT_EQ(plan[list.bar].bounds, (Rect{11, 2, 12, 6}));
  EXPECT_EQ(plan[list.bar].control, 1);
  EXPECT_EQ(list.label, 2);
  EXPECT_EQ(plan[2].control, 1);
  EXPECT_EQ(list.Drawn().items, (std::vector<std::string>{"One", "Two"}));

  const ViewNode& input = plan[3];
  EXPECT_EQ(input.history, 4);
  EXPECT_EQ(plan[4].History().id, 7);
  EXPECT_EQ(plan[4].bounds, (Rect{30, 2, 33, 3}));
  EXPECT_EQ(plan[4].control, 3);
  EXPECT_EQ(input.label, 5);
  EXPECT_TRUE(input.HasField());
  EXPECT_FALSE(plan[6].HasField());
  EXPECT_EQ(plan.Count(ViewKind::Label), 2);
  EXPECT_TRUE(plan.HasBoxes());
}

// Ids are bytes: the input line that would need 256 gets no history button,
// nor does any after it, and the plan names the first one cut.
TEST(LayOutPlan, HistoriesPast255AreCutFromTheFirstThatWouldNeedIt) {
  const ControlTable table = TableOf({
      InputLineRecord(2, 1, 10, 2),
      InputLineRecord(2, 2, 10, 3),
      InputLineRecord(2, 3, 10, 4),
  });
  std::vector<ControlExtras> drawn(3);
  for (ControlExtras& d : drawn) {
    d.history = true;
  }
  int cut = 0;
  const ViewPlan plan = LayOutPlan(table, drawn, 255, cut);
  EXPECT_EQ(KindsOf(plan), "input history input input");
  EXPECT_EQ(cut, 2);
  EXPECT_EQ(plan[0].history, 1);
  EXPECT_EQ(plan[2].history, -1);
  EXPECT_EQ(plan[3].history, -1);
}

}  // namespace
}  // namespace boxsmith
