#include "emit/preview/terminal_screen.h"

#include <algorithm>

namespace boxsmith::preview {

namespace {

// One update of the cells in area that sent picks by row and column: each
// row from its left, a run of blanks on one background in the colour of
// its first.
template <typename Sent>
void Send(Screen& shown, const Screen& drawn, Rect area, Sent sent) {
  for (int y = std::max(0, area.ay); y < std::min(kScreenHeight, area.by); ++y) {
    const auto row = static_cast<std::size_t>(y);
    bool inBlanks = false;
    std::uint8_t blankAttr = 0;
    for (int x = std::max(0, area.ax); x < std::min(kScreenWidth, area.bx); ++x) {
      const auto column = static_cast<std::size_t>(x);
      Cell cell = drawn[row][column];
      if (!sent(row, column)) {
        inBlanks = false;
        continue;
      }
      if (cell.IsBlank()) {
        if (!inBlanks || (cell.attr & 0xf0) != (blankAttr & 0xf0)) {
          blankAttr = cell.attr;
        }
        inBlanks = true;
        cell.attr = blankAttr;
      } else {
        inBlanks = false;
      }
      shown[row][column] = cell;
    }
  }
}

// The cells in area that belong to the parts picked and differ from what
// the terminal shows, sent.
template <typename Picked>
void Update(Screen& shown, const DrawnScreen& drawn, Rect area, Picked picked) {
  Send(shown, drawn.screen, area, [&](std::size_t y, std::size_t x) {
    return picked(drawn.part[y][x]) && !(drawn.screen[y][x] == shown[y][x]);
  });
}

// tvision sends a wide character's trail as a blank of its own, which the
// terminal takes as writing over half of the character: it drops the
// character, and shows a blank in its own colours in its place. At the
// screen's right edge the character is sent as a blank.
void DropWideCharacters(Screen& shown) {
  for (ScreenRow& row : shown) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      Cell& cell = row[x];
      if ((cell.flags & Cell::kWide) == 0) {
        continue;
      }
      cell.SetCode(' ');
      if (x + 1 == row.size()) {
        continue;
      }
      cell.attr = 0x07;
      cell.flags = Cell::kTerminalColors;
      if (row[x + 1].IsTrail()) {
        row[x + 1].SetCode(' ');
      }
    }
  }
}

}  // namespace

Screen TerminalStart(const Screen& drawn, const LibraryStyle& style) {
  Screen shown = drawn;
  if (style.blanksTakeRunColour) {
    Send(shown, drawn, {0, 0, kScreenWidth, kScreenHeight},
         [](std::size_t, std::size_t) { return true; });
  }
  if (style.wideCharactersDropped) {
    DropWideCharacters(shown);
  }
  return shown;
}

void TerminalUpdate(Screen& shown, const Screen& buffer, Rect area, const LibraryStyle& style) {
  if (!style.blanksTakeRunColour) {
    Screen whole = TerminalStart(buffer, style);
    for (int y = std::max(0, area.ay); y < std::min(kScreenHeight, area.by); ++y) {
      for (int x = std::max(0, area.ax); x < std::min(kScreenWidth, area.bx); ++x) {
        shown[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
            whole[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      }
    }
    return;
  }
  const Screen before = shown;
  Send(shown, buffer, area,
       [&](std::size_t y, std::size_t x) { return !(buffer[y][x] == before[y][x]); });
}

Screen TerminalScreen(const DrawnScreen& drawn, const DialogViews& dialog,
                      const LibraryStyle& style) {
  Screen shown = drawn.screen;
  if (style.wideCharactersDropped) {
    DropWideCharacters(shown);
  }
  if (!style.blanksTakeRunColour) {
    return shown;
  }
  for (std::size_t y = 0; y < shown.size(); ++y) {
    for (std::size_t x = 0; x < shown[y].size(); ++x) {
      if (drawn.part[y][x] != kPartBar) {
        shown[y][x] = drawn.background;
      }
    }
  }
  // The desktop starts on the screen's second row.
  const int left = dialog.bounds.ax;
  const int top = dialog.bounds.ay + 1;
  const Rect box{left, top, dialog.bounds.bx, dialog.bounds.by + 1};
  Update(shown, drawn, box, [](int part) { return part >= 0 || part == kPartFrame; });
  const Rect shadow{box.ax, box.ay, box.bx + kShadowWidth, box.by + kShadowHeight};
  Update(shown, drawn, shadow, [](int part) { return part == kPartShadow; });
  for (std::size_t i = dialog.views.size(); i-- > 0;) {
    const DialogView& view = dialog.views[i];
    if (view.kind == ViewKind::Button) {
      const Rect area{left + view.bounds.ax, top + view.bounds.ay, left + view.bounds.bx,
                      top + view.bounds.by};
      Update(shown, drawn, area, [i](int part) { return part == static_cast<int>(i); });
    }
  }
  return shown;
}

}  // namespace boxsmith::preview
