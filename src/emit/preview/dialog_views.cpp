#include "emit/preview/dialog_views.h"

#include <string_view>
#include <utility>

#include "model/cluster_items.h"
#include "model/control_bounds.h"

namespace boxsmith::preview {

namespace {

// Free Pascal reads a NUL byte inside a quoted literal as a blank.
std::string AsCompiled(std::string_view text) {
  std::string compiled(text);
  for (char& c : compiled) {
    if (c == '\0') {
      c = ' ';
    }
  }
  return compiled;
}

ViewKind KindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::RadioButtons:
      return ViewKind::RadioButtons;
    case ControlKind::CheckBoxes:
      return ViewKind::CheckBoxes;
    case ControlKind::Button:
      return ViewKind::Button;
    case ControlKind::InputLine:
      return ViewKind::InputLine;
    case ControlKind::StaticText:
    case ControlKind::ListBox:  // refused with --extended until written
    case ControlKind::Memo:
    case ControlKind::None:
      break;
  }
  return ViewKind::StaticText;
}

}  // namespace

bool IsSelectable(ViewKind kind) {
  return kind == ViewKind::InputLine || kind == ViewKind::RadioButtons ||
         kind == ViewKind::CheckBoxes || kind == ViewKind::Button;
}

DialogViews ViewsOf(const DialogModel& model) {
  DialogViews dialog;
  const DialogFrame& frame = model.frame();
  dialog.bounds = {frame.left, frame.top, frame.right, frame.bottom};
  dialog.title = AsCompiled(model.names.title);
  int viewCount = 0;
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    viewCount += r.kind == ControlKind::None ? 0 : r.HasLabel() ? 2 : 1;
  }
  // A crowded design has thousands of views: made in place, never moved.
  dialog.views.reserve(static_cast<std::size_t>(viewCount));
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    const ControlDecisions& decided = model.Decisions(i);
    if (r.kind == ControlKind::None) {
      continue;
    }
    DialogView& view = dialog.views.emplace_back();
    view.kind = KindOf(r.kind);
    const ControlBounds b = WrittenBounds(r);
    view.bounds = {b.ax, b.ay, b.bx, b.by};
    if (r.kind == ControlKind::StaticText) {
      view.text = AsCompiled(r.text);
    } else if (r.kind == ControlKind::Button) {
      view.text = AsCompiled(decided.caption());
      view.isDefault = decided.isDefault;
    }
    for (int k = 0; k < r.itemCount; ++k) {
      view.items.push_back(AsCompiled(PascalItemText(r.items[static_cast<std::size_t>(k)])));
    }
    if (r.HasLabel()) {
      DialogView& label = dialog.views.emplace_back();
      label.kind = ViewKind::Label;
      label.bounds = {r.labelAx, r.labelAy, r.labelBx, r.labelBy};
      label.text = AsCompiled(decided.caption());
      label.link = static_cast<int>(dialog.views.size()) - 2;
    }
  }
  return dialog;
}

}  // namespace boxsmith::preview
