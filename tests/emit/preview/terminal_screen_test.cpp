// What the terminal holds once the library has sent its updates: a blank's
// foreground depends on the run of blanks it was sent in.
#include "emit/preview/terminal_screen.h"

#include <gtest/gtest.h>

namespace boxsmith::preview {
namespace {

TEST(TerminalScreen, BlanksTakeTheirRunsColourUntilALaterUpdateSendsThemAlone) {
  DialogViews dialog;
  dialog.bounds = {0, 0, 20, 5};
  DialogView label;
  label.kind = ViewKind::Label;
  label.bounds = {3, 1, 9, 2};
  label.text = "Name:";
  DialogView button;
  button.kind = ViewKind::Button;
  button.bounds = {4, 2, 10, 4};
  button.text = "Go";
  dialog.views = {label, button};
  const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
  const Screen shown = TerminalScreen(drawn, dialog, StyleOf(Language::Pascal));
  // Screen line 2: the label's leading blank comes after the frame's own
  // blanks and takes their bright white.
  EXPECT_EQ(drawn.screen[2][3].attr, 0x70);
  EXPECT_EQ(shown[2][3].attr, 0x7f);
  // The button's shadow line starts with a blank after the frame's blanks:
  // sent again alone when the button is redrawn, it gets its own colour.
  EXPECT_EQ(shown[4][4].attr, 0x70);
  EXPECT_EQ(shown[4][3].attr, 0x7f);
  // Everything else is as drawn.
  for (std::size_t y = 0; y < shown.size(); ++y) {
    for (std::size_t x = 0; x < shown[y].size(); ++x) {
      if (!(y == 2 && x == 3)) {
        EXPECT_EQ(shown[y][x], drawn.screen[y][x]) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace boxsmith::preview
