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
  // At most three views a record (a box's scroll bar, or an input line's
  // history button, and a label): made in place, never moved. The pages
  // past those written are never touched.
  plan.nodes.reserve(static_cast<std::size_t>(3 * table.controlCount()));
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    // A record of no kind the reading makes (none is) inserts no view.
    if (!IsControlKind(r.kind)) {
      continue;
    }
    const ControlKindFacts& facts = FactsOf(r.kind);
    const int bar = r.IsBox() ? plan.Add(ViewKind::ScrollBar, i, ScrollBarBounds(r)) : -1;
    const int control = plan.Add(facts.view, i, r.IsBox() ? BoxBounds(r) : WrittenBounds(r));
    // The room reserved keeps every node in place as this record's are added.
    ViewNode& node = plan[control];
    node.bar = LinkTo(bar);
    if (bar >= 0) {
      plan[bar].control = LinkTo(control);
    }
    const auto at = static_cast<std::size_t>(i - 1);
    if (facts.transfers != Transfer::Nothing) {
      FieldPart& field = node.part.emplace<FieldPart>();
      if (at < drawn.size()) {
        field.drawn = std::make_unique<DrawnValues>(std::move(drawn[at]));
      }
    } else if (r.kind == ControlKind::Button) {
      node.AddCaption();
    }
    if (at < drawn.size() && drawn[at].history && cutHistory == 0) {
      const int id = historyBase + histories;
      if (id > 255) {
        cutHistory = i;
      } else {
        ++histories;
        node.history = LinkTo(plan.Add(ViewKind::History, i, HistoryButtonBounds(r)));
        ViewNode& button = plan[node.history];
        button.part.emplace<HistoryPart>().id = id;
        button.control = LinkTo(control);
      }
    }
    if (r.HasLabel()) {
      node.label = LinkTo(plan.Add(ViewKind::Label, i, LabelBounds(r)));
      ViewNode& label = plan[node.label];
      label.AddCaption();
      label.control = LinkTo(control);
    }
  }
  drawn.clear();
  return plan;
}

}  // namespace boxsmith
