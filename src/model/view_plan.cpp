#include "model/view_plan.h"

#include <utility>

namespace boxsmith {

int ViewPlan::Add(ViewKind kind, int record, Rect bounds) {
  ViewNode& node = nodes.emplace_back();
  node.kind = kind;
  node.record = record;
  node.bounds = bounds;
  ++counts_[static_cast<std::size_t>(kind)];
  return static_cast<int>(nodes.size()) - 1;
}

int ViewPlan::FieldCount() const {
  return Count(ViewKind::InputLine) + Count(ViewKind::RadioButtons) + Count(ViewKind::CheckBoxes) +
         Count(ViewKind::ListBox) + Count(ViewKind::Memo);
}

ViewPlan LayOutPlan(const ControlTable& table, std::vector<ControlExtras>& drawn, int historyBase,
                    int& cutHistory) {
  ViewPlan plan;
  cutHistory = 0;
  int histories = 0;
  // At most four views a record: made in place, never moved.
  int viewCount = 0;
  for (const ControlRecord& r : table) {
    viewCount += 1 + (r.HasLabel() ? 1 : 0) + (r.IsBox() ? 1 : 0);
  }
  plan.nodes.reserve(static_cast<std::size_t>(viewCount + static_cast<int>(drawn.size())));
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    // A record of no kind the reading makes (none is) inserts no view.
    if (!IsControlKind(r.kind)) {
      continue;
    }
    const int bar = r.IsBox() ? plan.Add(ViewKind::ScrollBar, i, ScrollBarBounds(r)) : -1;
    const int control =
        plan.Add(FactsOf(r.kind).view, i, r.IsBox() ? BoxBounds(r) : WrittenBounds(r));
    const auto at = static_cast<std::size_t>(i - 1);
    const bool history = at < drawn.size() && drawn[at].history;
    if (at < drawn.size()) {
      DrawnValues& values = drawn[at];
      plan[control].drawn = std::move(values);
    }
    plan[control].bar = bar;
    if (bar >= 0) {
      plan[bar].control = control;
    }
    if (history && cutHistory == 0) {
      const int id = historyBase + histories;
      if (id > 255) {
        cutHistory = i;
      } else {
        ++histories;
        const int history = plan.Add(ViewKind::History, i, HistoryButtonBounds(r));
        plan[history].historyId = id;
        plan[history].control = control;
        plan[control].history = history;
      }
    }
    if (r.HasLabel()) {
      const int label = plan.Add(ViewKind::Label, i, LabelBounds(r));
      plan[label].control = control;
      plan[control].label = label;
    }
  }
  drawn.clear();
  return plan;
}

}  // namespace boxsmith
