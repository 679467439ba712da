#include "emit/preview/dialog_views.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "model/cluster_items.h"
#include "model/control_bounds.h"

namespace boxsmith::preview {

namespace {

// Free Pascal reads a NUL byte inside a quoted literal as a blank; a C
// string ends at it.
std::string AsCompiled(std::string_view text, const LibraryStyle& style) {
  if (style.nulEndsText) {
    return std::string(text.substr(0, text.find('\0')));
  }
  std::string compiled(text);
  for (char& c : compiled) {
    if (c == '\0') {
      c = ' ';
    }
  }
  return compiled;
}

ViewBounds Bounds(const ControlBounds& b) { return {b.ax, b.ay, b.bx, b.by}; }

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
    case ControlKind::ListBox:
      return ViewKind::ListBox;
    case ControlKind::Memo:
      return ViewKind::Memo;
    case ControlKind::StaticText:
    case ControlKind::None:
      break;
  }
  return ViewKind::StaticText;
}

}  // namespace

bool IsSelectable(ViewKind kind) {
  return kind == ViewKind::InputLine || kind == ViewKind::RadioButtons ||
         kind == ViewKind::CheckBoxes || kind == ViewKind::Button ||
         kind == ViewKind::ListBox || kind == ViewKind::Memo;
}

DialogViews ViewsOf(const DialogModel& model, const LibraryStyle& style) {
  DialogViews dialog;
  const DialogFrame& frame = model.frame();
  dialog.bounds = {frame.left, frame.top, frame.right, frame.bottom};
  dialog.title = AsCompiled(model.names.title, style);
  int viewCount = 0;
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    viewCount += r.kind == ControlKind::None ? 0 : r.HasLabel() ? 2 : 1;
    // A scroll bar or a history button more.
    viewCount += r.IsBox() || model.HistoryOf(i) != nullptr;
  }
  // A crowded design has thousands of views: made in place, never moved.
  dialog.views.reserve(static_cast<std::size_t>(viewCount));
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    const ControlDecisions& decided = model.Decisions(i);
    if (r.kind == ControlKind::None) {
      continue;
    }
    const ControlExtras& drawn = model.design.Extras(i);
    if (r.IsBox()) {
      // The box's right column is the scroll bar, inserted first.
      DialogView& bar = dialog.views.emplace_back();
      bar.kind = ViewKind::ScrollBar;
      bar.bounds = Bounds(ScrollBarBounds(r));
      const int count = static_cast<int>(drawn.items.size());
      // A list's bar ranges over its items, a memo's over the lines that
      // do not fit; an empty memo has one line.
      bar.barMax = r.kind == ControlKind::ListBox ? std::max(0, count - 1)
                                                  : std::max(0, std::max(1, count) - (r.by - r.ay));
    }
    const int control = static_cast<int>(dialog.views.size());
    DialogView& view = dialog.views.emplace_back();
    view.kind = KindOf(r.kind);
    view.bounds = Bounds(WrittenBounds(r));
    if (r.kind == ControlKind::StaticText) {
      view.text = AsCompiled(r.text, style);
    } else if (r.kind == ControlKind::Button) {
      view.text = AsCompiled(decided.caption(), style);
      view.isDefault = decided.isDefault;
    } else if (r.kind == ControlKind::InputLine) {
      view.text = AsCompiled(drawn.text, style);
    } else if (r.kind == ControlKind::RadioButtons) {
      view.value = drawn.chosen;
    } else if (r.kind == ControlKind::CheckBoxes) {
      view.value = static_cast<int>(drawn.checked);
    } else if (r.IsBox()) {
      view.bounds = Bounds(BoxBounds(r));
      view.columns = drawn.columns;
      for (const std::string& item : drawn.items) {
        view.items.push_back(AsCompiled(item, style));
      }
    }
    for (int k = 0; k < r.itemCount; ++k) {
      const std::string_view item = r.items[static_cast<std::size_t>(k)];
      view.items.push_back(AsCompiled(style.emptyItemIsBlank ? PascalItemText(item) : item, style));
    }
    view.selectable = IsSelectable(view.kind) &&
                      (style.emptyClusterSelectable || !IsEmptyCluster(r));
    if (model.HistoryOf(i) != nullptr) {
      DialogView& history = dialog.views.emplace_back();
      history.kind = ViewKind::History;
      history.bounds = Bounds(HistoryButtonBounds(r));
    }
    if (r.HasLabel()) {
      DialogView& label = dialog.views.emplace_back();
      label.kind = ViewKind::Label;
      label.bounds = Bounds(LabelBounds(r));
      label.text = AsCompiled(decided.caption(), style);
      label.link = control;
    }
  }
  return dialog;
}

}  // namespace boxsmith::preview
