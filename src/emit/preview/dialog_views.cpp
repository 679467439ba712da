/*
 * Flattens the model's plan into the list of views to draw, one for each node and in the same
 * order, so a node's index in the plan is also its index in the view list. That is why a label's
 * link can be copied from the node unchanged. The title, captions, texts, items and hints all pass
 * through AsCompiled on the way, so the drawing code gets them as the compiled program holds them.
 */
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
  // "ab\0cd" gives "ab" here and "ab cd" below. With no NUL in it, find returns npos and substr
  // keeps the whole text.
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

}  // namespace

DialogViews ViewsOf(const DialogModel& model, const LibraryStyle& style) {
  DialogViews dialog;
  const Rect& frame = model.frame();
  dialog.bounds = {frame.ax, frame.ay, frame.bx, frame.by};
  dialog.title = AsCompiled(model.names.title, style);
  // A crowded design has thousands of views: made in place, never moved.
  dialog.views.reserve(model.plan.nodes.size());
  for (const ViewNode& node : model.plan.nodes) {
    const ControlRecord& r = model.Record(node);
    DialogView& view = dialog.views.emplace_back();
    view.kind = node.kind;
    view.bounds = node.bounds;
    view.link = node.kind == ViewKind::Label ? node.control : -1;
    const DrawnValues& drawn = node.Drawn();
    switch (node.kind) {
      case ViewKind::ScrollBar: {
        // The bar's control is the plan index of the list or memo it scrolls. Five items give a
        // list's bar a maximum of 4; five lines beside a bar 3 high give a memo's 2.
        const int count = static_cast<int>(model.plan[node.control].Drawn().items.size());
        // A list's bar ranges over its items, a memo's over the lines that
        // do not fit; an empty memo has one line.
        view.barMax = model.plan[node.control].kind == ViewKind::ListBox
                          ? std::max(0, count - 1)
                          : std::max(0, std::max(1, count) - node.bounds.Height());
        break;
      }
      case ViewKind::Label:
      case ViewKind::Button:
        view.text = AsCompiled(node.Caption().text, style);
        view.isDefault = node.IsDefault();
        break;
      case ViewKind::StaticText:
        view.text = AsCompiled(r.text, style);
        break;
      case ViewKind::InputLine:
        view.text = AsCompiled(drawn.text, style);
        break;
      case ViewKind::RadioButtons:
        view.value = drawn.chosen;
        break;
      case ViewKind::CheckBoxes:
        view.value = static_cast<int>(drawn.checked);
        break;
      case ViewKind::ListBox:
      case ViewKind::Memo:
        view.columns = drawn.columns;
        for (const std::string& item : drawn.items) {
          view.items.push_back(AsCompiled(item, style));
        }
        break;
      case ViewKind::History:
        break;
    }
    if (node.IsControl()) {
      // PascalItemText has to see the item before AsCompiled does, as it works on the model's
      // text.
      for (int k = 0; k < r.itemCount; ++k) {
        const std::string_view item = r.items[static_cast<std::size_t>(k)];
        view.items.push_back(
            AsCompiled(style.emptyItemIsBlank ? PascalItemText(item) : item, style));
      }
    }
    // An empty cluster is selectable only if the style allows it, even though its kind takes the
    // focus.
    view.selectable =
        TakesFocus(view.kind) && (style.emptyClusterSelectable || !IsEmptyCluster(r));
    if (node.HasHelp()) {
      view.hint = AsCompiled(node.Properties().help.hint, style);
    }
  }
  return dialog;
}

}  // namespace boxsmith::preview
