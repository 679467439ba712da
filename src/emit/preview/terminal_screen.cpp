#include "emit/preview/terminal_screen.h"

#include <functional>

namespace boxsmith::preview {

namespace {

// One update: every cell of next that differs from what the terminal shows
// is sent, each row from its left.
void Update(Screen& shown, const Screen& next) {
  for (std::size_t y = 0; y < shown.size(); ++y) {
    bool inBlanks = false;
    std::uint8_t blankAttr = 0;
    for (std::size_t x = 0; x < shown[y].size(); ++x) {
      Cell cell = next[y][x];
      if (cell == shown[y][x]) {
        inBlanks = false;
        continue;
      }
      if (cell.code == ' ') {
        if (!inBlanks || (cell.attr & 0xf0) != (blankAttr & 0xf0)) {
          blankAttr = cell.attr;
        }
        inBlanks = true;
        cell.attr = blankAttr;
      } else {
        inBlanks = false;
      }
      shown[y][x] = cell;
    }
  }
}

// Updates the cells of the parts that redraw picks.
void Redraw(Screen& shown, const DrawnScreen& drawn, const std::function<bool(int)>& redraw) {
  Screen next = shown;
  for (std::size_t y = 0; y < next.size(); ++y) {
    for (std::size_t x = 0; x < next[y].size(); ++x) {
      if (redraw(drawn.part[y][x])) {
        next[y][x] = drawn.screen[y][x];
      }
    }
  }
  Update(shown, next);
}

bool InDialog(int part) { return part >= 0 || part == kPartFrame; }

}  // namespace

Screen TerminalScreen(const DrawnScreen& drawn, const DialogViews& dialog) {
  Screen shown = drawn.screen;
  for (std::size_t y = 0; y < shown.size(); ++y) {
    for (std::size_t x = 0; x < shown[y].size(); ++x) {
      if (drawn.part[y][x] != kPartBar) {
        shown[y][x] = drawn.background;
      }
    }
  }
  Redraw(shown, drawn, InDialog);
  Redraw(shown, drawn, [](int part) { return part == kPartShadow; });
  for (std::size_t i = dialog.views.size(); i-- > 0;) {
    if (dialog.views[i].kind == ViewKind::Button) {
      Redraw(shown, drawn, [i](int part) { return part == static_cast<int>(i); });
    }
  }
  return shown;
}

}  // namespace boxsmith::preview
