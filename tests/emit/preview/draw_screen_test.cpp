// The whole screen from a list of views: the bars, the desktop, where the
// dialog and its shadow land and what is cut, which view has the focus and
// which button looks like the default one.
#include "emit/preview/draw_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace boxsmith::preview {
namespace {

// Builds small dialogs by hand, draws them with DrawScreen and reads single cells back. Bounds
// count from the dialog's corner, or the desktop's for the dialog itself, with right and bottom
// exclusive, while Text and AttrAt read screen cells. The desktop starts on screen row 1, so a
// view at row 2 of a dialog at desktop row 0 shows on row 3. The order of dialog.views decides
// focus, stacking and what a label's link means.
std::string Text(const ScreenRow& row, int from, int count) {
  std::string text;
  for (int x = from; x < from + count; ++x) {
    text += static_cast<char>(row[static_cast<std::size_t>(x)].code);
  }
  return text;
}

int AttrAt(const DrawnScreen& drawn, int x, int y) {
  return drawn.screen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].attr;
}

DialogView Button(Rect bounds, std::string title, bool isDefault) {
  DialogView view;
  view.kind = ViewKind::Button;
  view.selectable = true;
  view.bounds = bounds;
  view.text = std::move(title);
  view.isDefault = isDefault;
  return view;
}

DialogView Input(Rect bounds) {
  DialogView view;
  view.kind = ViewKind::InputLine;
  view.selectable = true;
  view.bounds = bounds;
  return view;
}

// The link is the index in dialog.views of the label's control, so it must change when a view is
// inserted before that control.
DialogView Label(Rect bounds, std::string text, int link) {
  DialogView view;
  view.kind = ViewKind::Label;
  view.bounds = bounds;
  view.text = std::move(text);
  view.link = link;
  return view;
}

TEST(DrawScreen, BarsDesktopDialogAndItsShadow) {
  DialogViews dialog;
  dialog.bounds = {10, 5, 20, 9};
  const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
  EXPECT_EQ(Text(drawn.screen[0], 0, 8), " See It ");
  EXPECT_EQ(AttrAt(drawn, 1, 0), 0x74);
  EXPECT_EQ(AttrAt(drawn, 2, 0), 0x70);
  EXPECT_EQ(Text(drawn.screen[24], 0, 12), " Alt-X Exit ");
  EXPECT_EQ(AttrAt(drawn, 1, 24), 0x74);
  EXPECT_EQ(AttrAt(drawn, 79, 24), 0x70);
  EXPECT_EQ(Text(drawn.screen[1], 0, 2), "\xb0\xb0");
  EXPECT_EQ(AttrAt(drawn, 0, 1), 0x71);

  // The dialog's top line is the desktop's line 5, the screen's line 6.
  EXPECT_EQ(Text(drawn.screen[6], 10, 3), "\xc9\xcd[");
  EXPECT_EQ(Text(drawn.screen[9], 19, 1), "\xbc");
  // The shadow: two columns right from the dialog's second line, one line
  // below from its third column; the desktop's pattern stays.
  for (int y = 6; y <= 10; ++y) {
    // The scan reaches one column left of the dialog and two past the shadow, so a shadow too wide
    // or on the wrong side fails too.
    for (int x = 9; x <= 23; ++x) {
      const bool right = (x == 20 || x == 21) && y >= 7 && y <= 9;
      const bool below = y == 10 && x >= 12 && x <= 21;
      const bool inDialog = x >= 10 && x < 20 && y >= 6 && y < 10;
      if (!inDialog) {
        EXPECT_EQ(AttrAt(drawn, x, y), right || below ? 0x08 : 0x71) << x << "," << y;
        EXPECT_EQ(drawn.screen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].code,
                  0xb0);
      }
    }
  }
}

TEST(DrawScreen, ADialogLargerThanTheDesktopIsCutAtItsEdges) {
  DialogViews dialog;
  // The desktop shows 80 columns on rows 1 to 23, so the frame's right edge (column 82) and bottom
  // line (row 27) are cut. The button would begin on row 26, past the last screen row, 24.
  dialog.bounds = {0, 0, 83, 27};
  dialog.views.push_back(Button({70, 25, 80, 27}, "Lost", false));
  const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
  EXPECT_EQ(Text(drawn.screen[1], 0, 1), "\xc9");
  EXPECT_EQ(Text(drawn.screen[23], 0, 2), "\xba ");
  EXPECT_EQ(Text(drawn.screen[1], 79, 1), "\xcd");
  EXPECT_EQ(Text(drawn.screen[24], 0, 12), " Alt-X Exit ");
  EXPECT_EQ(Text(drawn.screen[0], 0, 8), " See It ");
}

TEST(DrawScreen, FirstSelectableViewHasTheFocusAndItsLabelLights) {
  DialogViews dialog;
  dialog.bounds = {0, 0, 40, 10};
  DialogView text;
  text.kind = ViewKind::StaticText;
  text.bounds = {1, 1, 5, 2};
  text.text = "Text";
  dialog.views = {text,
                  Input({8, 2, 14, 3}),
                  Label({1, 2, 7, 3}, "~N~ame:", 1),
                  Input({8, 3, 14, 4}),
                  Label({1, 3, 7, 4}, "~C~ity:", 3),
                  Button({2, 5, 8, 7}, "~O~k", true)};
  const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
  EXPECT_EQ(AttrAt(drawn, 3, 3), 0x7f);  // the focused input line's label
  EXPECT_EQ(AttrAt(drawn, 3, 4), 0x70);
  // Column 5 is the k: the face starts at 2 and the title two cells further in. The O has the
  // shortcut letter's own colour and would not tell the looks apart.
  EXPECT_EQ(AttrAt(drawn, 5, 6), 0x2b);  // Ok keeps its default look
}

TEST(DrawScreen, AFocusedButtonTakesTheDefaultLookFromOk) {
  struct Case {
    bool focusOnOk;
    int okAttr;
    int otherAttr;
  };
  for (const Case& c : {Case{false, 0x20, 0x2f}, Case{true, 0x2f, 0x20}}) {
    DialogViews dialog;
    dialog.bounds = {0, 0, 30, 6};
    const DialogView ok = Button({2, 1, 8, 3}, "~O~k", true);
    const DialogView apply = Button({10, 1, 19, 3}, "~A~pply", false);
    // Only the insertion order changes, not the bounds, and the first button gets the focus. With
    // Apply first, Ok falls back to the normal 0x20 instead of the default look.
    dialog.views =
        c.focusOnOk ? std::vector<DialogView>{ok, apply} : std::vector<DialogView>{apply, ok};
    const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
    // Offset 4 misses the shortcut letter in both titles: it is the blank after Ok and the second
    // p of Apply.
    EXPECT_EQ(AttrAt(drawn, 2 + 4, 2), c.okAttr) << c.focusOnOk;
    EXPECT_EQ(AttrAt(drawn, 10 + 4, 2), c.otherAttr) << c.focusOnOk;
  }
}

TEST(DrawScreen, LaterViewsLieOnTopAndEachCellKnowsItsPart) {
  DialogViews dialog;
  dialog.bounds = {0, 0, 20, 6};
  DialogView text;
  text.kind = ViewKind::StaticText;
  text.bounds = {1, 2, 10, 3};
  text.text = "Under the";
  // The text lies on dialog row 2, the button's shadow line, so it must replace both the
  // characters and the part recorded there.
  dialog.views = {Button({1, 1, 9, 3}, "Go", false), text};
  const DrawnScreen drawn = DrawScreen(dialog, kColorPalette, StyleOf(Language::Pascal));
  EXPECT_EQ(Text(drawn.screen[3], 1, 9), "Under the");
  // Where a view lies, the part is its index in dialog.views; the kPart constants mark the cells
  // outside the views.
  EXPECT_EQ(drawn.part[3][1], 1);
  EXPECT_EQ(drawn.part[2][1], 0);
  EXPECT_EQ(drawn.part[1][0], kPartFrame);
  EXPECT_EQ(drawn.part[1][25], kPartDesktop);
  EXPECT_EQ(drawn.part[7][2], kPartShadow);
  EXPECT_EQ(drawn.part[0][0], kPartBar);
}

}  // namespace
}  // namespace boxsmith::preview
