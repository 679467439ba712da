#include "emit/preview/dialog_views.h"

#include "design/design.h"
#include "emit/hotkeys.h"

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

ViewBounds BoundsOf(const ControlRecord& r) { return {r.ax, r.ay, r.bx, r.by}; }

}  // namespace

DialogViews ViewsOfDesign(const Design& design, std::string_view title) {
  DialogViews dialog;
  dialog.bounds = {design.frame.left, design.frame.top, design.frame.right, design.frame.bottom};
  dialog.title = std::string(title);
  HotkeySet hotkeys;
  for (const ControlRecord& r : design.table) {
    DialogView view;
    view.bounds = BoundsOf(r);
    switch (r.kind) {
      case ControlKind::StaticText:
        view.kind = ViewKind::StaticText;
        view.text = AsCompiled(r.text);
        break;
      case ControlKind::InputLine:
        view.kind = ViewKind::InputLine;
        break;
      case ControlKind::RadioButtons:
      case ControlKind::CheckBoxes:
        view.kind = r.kind == ControlKind::RadioButtons ? ViewKind::RadioButtons : ViewKind::CheckBoxes;
        for (int k = 0; k < r.itemCount; ++k) {
          const Text40& item = r.items[static_cast<std::size_t>(k)];
          view.items.push_back(AsCompiled(item.empty() ? " " : item.str()));
        }
        break;
      case ControlKind::Button:
        view.kind = ViewKind::Button;
        view.isDefault = r.text == "Ok";
        view.text = AsCompiled(MarkHotkey(r.text, hotkeys));
        break;
      case ControlKind::None:
        continue;
    }
    dialog.views.push_back(view);
    if (r.HasLabel()) {
      DialogView label;
      label.kind = ViewKind::Label;
      label.bounds = {r.labelAx, r.labelAy, r.labelBx, r.labelBy};
      label.text = AsCompiled(MarkHotkey(r.text, hotkeys));
      label.link = static_cast<int>(dialog.views.size()) - 1;
      dialog.views.push_back(label);
    }
  }
  return dialog;
}

}  // namespace boxsmith::preview
