// Each kind of view on a canvas of its own size: the characters and colours the
// library gives it in the state the dialog opens in.
#include "emit/preview/draw_views.h"

#include <gtest/gtest.h>

#include <string>

namespace boxsmith::preview {
namespace {

// The canvas' row y as code-page text.
std::string Row(const Canvas& canvas, int y) {
  std::string text;
  for (int x = 0; x < canvas.width(); ++x) {
    text += static_cast<char>(canvas.At(x, y).code);
  }
  return text;
}

// The colours of row y, one attribute per cell.
std::vector<int> Colors(const Canvas& canvas, int y) {
  std::vector<int> attrs;
  for (int x = 0; x < canvas.width(); ++x) {
    attrs.push_back(canvas.At(x, y).attr);
  }
  return attrs;
}

const Palette& P() { return kColorPalette; }
// Free Vision's drawing; tvision's is in tvision_views_test.cpp.
const LibraryStyle& FV() { return StyleOf(Language::Pascal); }

// Each view drawn on a canvas of its own, width by height.
Canvas Frame(int width, int height, std::string_view title) {
  Canvas canvas(width, height);
  DrawFrame(canvas, P(), FV(), title);
  return canvas;
}
Canvas Button(int width, int height, std::string_view title, ButtonLook look) {
  Canvas canvas(width, height);
  DrawButton(canvas, P(), FV(), title, look);
  return canvas;
}
Canvas Cluster(int width, int height, ClusterKind kind, const std::vector<std::string>& items,
               bool focused) {
  Canvas canvas(width, height);
  DrawCluster(canvas, P(), FV(), kind, items, 0, focused);
  return canvas;
}
Canvas Label(int width, int height, std::string_view text, bool light) {
  Canvas canvas(width, height);
  DrawLabel(canvas, P(), FV(), text, light);
  return canvas;
}
Canvas StaticText(int width, int height, std::string_view text) {
  Canvas canvas(width, height);
  DrawStaticText(canvas, P(), FV(), text);
  return canvas;
}
Canvas InputLine(int width, int height, bool focused) {
  Canvas canvas(width, height);
  DrawInputLine(canvas, P(), FV(), "", focused);
  return canvas;
}

TEST(Canvas, AWindowDrawsOnItsOwnersCellsCutAtEveryEdge) {
  Canvas owner(6, 3);
  owner.Fill(0, 1, 'x', 0x11, 6);
  owner.Fill(0, 2, 'y', 0x11, 6);
  // Two columns stick out to the right and one row below.
  Canvas view = owner.Window(4, 1, 4, 3);
  view.Fill(-1, 0, '#', 0x22, 10);
  // A character of 0 recolours and keeps the characters.
  view.Fill(0, 0, 0, 0x44, 1);
  EXPECT_EQ(Row(owner, 1), "xxxx##");
  EXPECT_EQ(Colors(owner, 1), (std::vector<int>{0x11, 0x11, 0x11, 0x11, 0x44, 0x22}));
  EXPECT_EQ(Row(owner, 2), "yyyyyy");
  // Cleared, the window's cells alone are blank, in the buffer's colour.
  view.Clear();
  view.Put(1, 1, "ab", 0x33);
  EXPECT_EQ(Row(owner, 1), "xxxx  ");
  EXPECT_EQ(Row(owner, 2), "yyyy a");
  EXPECT_EQ(owner.At(4, 1).attr, 0x07);
  // Within a window that shows nothing, nothing is drawn.
  Canvas hidden = view.Window(3, 0, 2, 1);
  hidden.Fill(0, 0, '!', 0x55, 2);
  hidden.Clear();
  EXPECT_EQ(Row(owner, 1), "xxxx  ");
}

TEST(DrawFrame, TitleGetsTheWidthLessSixteenAndTheCloseBoxComesLast) {
  struct Case {
    int width;
    std::string title;
    std::string top;
  };
  const Case cases[] = {
      {34, "Made by BOXSMITH",
       "\xc9\xcd[\xfe]\xcd\xcd\xcd Made by BOXSMITH \xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb"},
      {24, "Made by BOXSMITH", "\xc9\xcd[\xfe]\xcd\xcd Made by  \xcd\xcd\xcd\xcd\xcd\xcd\xbb"},
      {16, "Made by BOXSMITH", "\xc9\xcd[\xfe]\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb"},
      // Too narrow for the close box: it covers the corner and is cut.
      {3, "Made by BOXSMITH", "\xc9\xcd["},
      // A title's tildes are shown as they are.
      {24, "~A~", "\xc9\xcd[\xfe]\xcd\xcd\xcd\xcd ~A~ \xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb"},
  };
  for (const Case& c : cases) {
    const Canvas frame = Frame(c.width, 3, c.title);
    EXPECT_EQ(Row(frame, 0), c.top) << c.width;
  }
  const Canvas frame = Frame(5, 3, "");
  EXPECT_EQ(Row(frame, 1), "\xba   \xba");
  EXPECT_EQ(Row(frame, 2), "\xc8\xcd\xcd\xcd\xbc");
  // Bright white lines on grey, the close mark bright green.
  EXPECT_EQ(Colors(frame, 0), (std::vector<int>{0x7f, 0x7f, 0x7f, 0x7a, 0x7f}));
  EXPECT_EQ(frame.At(2, 1).attr, 0x7f);
}

TEST(DrawButton, TitleCentredShadowRightAndBelowInTheLookOfItsState) {
  const Canvas normal = Button(8, 2, "~O~k", ButtonLook::Normal);
  EXPECT_EQ(Row(normal, 0), "   Ok  \xdc");
  EXPECT_EQ(Row(normal, 1), " \xdf\xdf\xdf\xdf\xdf\xdf\xdf");
  EXPECT_EQ(Colors(normal, 0), (std::vector<int>{0x20, 0x20, 0x20, 0x2e, 0x20, 0x20, 0x20, 0x70}));
  EXPECT_EQ(Colors(normal, 1), std::vector<int>(8, 0x70));
  EXPECT_EQ(Button(8, 2, "~O~k", ButtonLook::Default).At(4, 0).attr, 0x2b);
  EXPECT_EQ(Button(8, 2, "~O~k", ButtonLook::Selected).At(4, 0).attr, 0x2f);
  EXPECT_EQ(Button(8, 2, "~O~k", ButtonLook::Selected).At(3, 0).attr, 0x2e);
  // No title: an empty button.
  EXPECT_EQ(Row(Button(4, 2, "", ButtonLook::Normal), 0), "   \xdc");
}

TEST(DrawCluster, FirstRadioPressedFocusedItemHighlightedTildesSwitchColours) {
  const Canvas radio = Cluster(12, 2, ClusterKind::RadioButtons, {"Red", "G~r~een"}, true);
  EXPECT_EQ(Row(radio, 0), " (*) Red    ");
  EXPECT_EQ(Row(radio, 1), " ( ) Green  ");
  EXPECT_EQ(Colors(radio, 0), std::vector<int>(12, 0x3f));
  EXPECT_EQ(radio.At(6, 1).attr, 0x3e);
  EXPECT_EQ(radio.At(5, 1).attr, 0x30);

  const Canvas boxes =
      Cluster(9, 2, ClusterKind::CheckBoxes, {"Bold", "An item cut"}, false);
  EXPECT_EQ(Row(boxes, 0), " [ ] Bold");
  EXPECT_EQ(Row(boxes, 1), " [ ] An i");
  EXPECT_EQ(Colors(boxes, 0), std::vector<int>(9, 0x30));
}

TEST(DrawTexts, LabelsLightWithTheirControlStaticTextFillsItsLine) {
  const Canvas dark = Label(7, 1, "~N~ame:", false);
  EXPECT_EQ(Row(dark, 0), " Name: ");
  EXPECT_EQ(Colors(dark, 0), (std::vector<int>{0x70, 0x7e, 0x70, 0x70, 0x70, 0x70, 0x70}));
  const Canvas light = Label(7, 1, "~N~ame:", true);
  EXPECT_EQ(Colors(light, 0), (std::vector<int>{0x7f, 0x7e, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f}));

  EXPECT_EQ(Row(StaticText(8, 1, "Hi ~ you"), 0), "Hi ~ you");
  EXPECT_EQ(StaticText(8, 1, "Hi").At(7, 0).attr, 0x70);
  // Longer than its line: broken before the first word that does not fit,
  // the blank going with it; a word longer than a line is cut. A leading ^C
  // centres a line, ^B sets it right.
  const Canvas wrapped = StaticText(8, 3, "One two three Fourteenth");
  EXPECT_EQ(Row(wrapped, 0), "One two ");
  EXPECT_EQ(Row(wrapped, 1), " three  ");
  EXPECT_EQ(Row(wrapped, 2), " Fourtee");
  EXPECT_EQ(Row(StaticText(8, 1, "\x03Mid"), 0), "  Mid   ");
  EXPECT_EQ(Row(StaticText(8, 1, "\x02Right"), 0), "   Right");
}

TEST(DrawInputLine, EmptyInWhiteOnBlueArrowOnlyWhereNothingFits) {
  const Canvas line = InputLine(5, 1, true);
  EXPECT_EQ(Row(line, 0), "     ");
  EXPECT_EQ(Colors(line, 0), std::vector<int>(5, 0x1f));
  EXPECT_EQ(InputLine(5, 1, false).At(0, 0).attr, 0x1f);
  EXPECT_EQ(Row(InputLine(1, 1, false), 0), ">");
}

}  // namespace
}  // namespace boxsmith::preview
