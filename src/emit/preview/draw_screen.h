// The whole screen of the test program once its dialog is open: the menu
// bar, the desktop with the dialog and its shadow, the status line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "emit/preview/canvas.h"
#include "emit/preview/dialog_views.h"
#include "emit/preview/library_style.h"
#include "emit/preview/palette.h"
#include "emit/preview/screen.h"

namespace boxsmith::preview {

// A window's shadow: this many columns to its right, lines below it.
constexpr int kShadowWidth = 2;
constexpr int kShadowHeight = 1;

// The desktop: every row but the menu bar's and the status line's, filled
// with the library's background pattern.
constexpr unsigned char kDesktopPattern = 0xb0;  // ░
constexpr int kDesktopTop = 1;
constexpr int kDesktopHeight = kScreenHeight - 2;

// Which part of the picture a cell shows: one of these, or the index of the
// dialog view on top there.
enum : std::int16_t {
  kPartBar = -1,  // menu bar, status line
  kPartDesktop = -2,
  kPartShadow = -3,
  kPartFrame = -4,
};

using PartMap = std::array<std::array<std::int16_t, kScreenWidth>, kScreenHeight>;

struct DrawnScreen {
  // What the library's screen buffer holds.
  Screen screen;
  PartMap part;
  // The desktop's own cell, as it shows before the dialog opens.
  Cell background;
};

// The desktop's own cell, and every cell of a desktop filled with it.
Cell DesktopCell(const Palette& palette);
void DrawDesktop(Canvas& desktop, const Cell& background);

// The hint on the status line from column at, past a bar and a blank, as
// both libraries draw it after the keys; nothing when it is empty.
void DrawHint(Canvas& line, const Palette& palette, const LibraryStyle& style, int at,
              std::string_view hint);

DrawnScreen DrawScreen(const DialogViews& dialog, const Palette& palette,
                       const LibraryStyle& style);

}  // namespace boxsmith::preview
