// The dialog as the test program builds it: the views it inserts, in the
// order it inserts them, each with what it draws. Later views lie on top.
#pragma once

#include <string>
#include <vector>

#include "design/rect.h"
#include "emit/preview/library_style.h"
#include "model/dialog_model.h"

namespace boxsmith::preview {

struct DialogView {
  ViewKind kind = ViewKind::StaticText;
  Rect bounds;
  // The static text, the label's caption or the button's title, with its
  // hotkey marked ~x~ as the dialog gets it.
  std::string text;
  // A cluster's or a list box's items, a memo's lines, as the dialog gets
  // them. An input line's text is in text.
  std::vector<std::string> items;
  // The radio button chosen or the boxes checked (the first in bit 0); a
  // list box's columns.
  int value = 0;
  int columns = 1;
  // A scroll bar's range, as its control sets it; it stands at 0.
  int barMax = 0;
  // A button made the default one.
  bool isDefault = false;
  // A label's control: its index in the view list.
  int link = -1;
  // Can take the focus.
  bool selectable = false;
  // The hint the status line shows while the control has the focus, as
  // the program holds it; empty for none.
  std::string hint;
};

struct DialogViews {
  // Relative to the desktop, which starts on the screen's second row.
  Rect bounds;
  std::string title;
  std::vector<DialogView> views;
};

// The views the test program of the library inserts for model: the model's
// plan, every text as the compiled program holds it.
DialogViews ViewsOf(const DialogModel& model, const LibraryStyle& style);

}  // namespace boxsmith::preview
