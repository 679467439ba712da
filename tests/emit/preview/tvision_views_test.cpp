// What tvision draws where Free Vision draws otherwise, each view on a
// canvas of its own; the identity test holds the whole screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/preview/code_page.h"
#include "emit/preview/draw_views.h"

namespace boxsmith::preview {
namespace {

const LibraryStyle& Tv() { return StyleOf(Language::Cpp); }
const Palette& P() { return kColorPalette; }

// Row y as the terminal shows it, before it drops wide characters.
std::string Row(const Canvas& canvas, int y) {
  std::string text;
  for (int x = 0; x < canvas.width(); ++x) {
    text += CellText(canvas.At(x, y));
  }
  return text;
}

std::vector<std::string> Rows(const Canvas& canvas) {
  std::vector<std::string> rows;
  for (int y = 0; y < canvas.height(); ++y) {
    rows.push_back(Row(canvas, y));
  }
  return rows;
}

TEST(TvisionViews, ButtonsHaveTheirTitleOnTheMiddleLineAndTheShadowFromTheThirdColumn) {
  const std::uint8_t shadow = ColorOf(P(), view_palette::kButton, Owner::Dialog, 8);
  Canvas two(8, 2, TextCoding::Utf8);
  DrawButton(two, P(), Tv(), "~O~k", ButtonLook::Normal);
  EXPECT_EQ(Rows(two), (std::vector<std::string>{"   Ok  ▄", "  ▀▀▀▀▀▀"}));
  EXPECT_EQ(two.At(0, 0).attr, shadow);
  EXPECT_EQ(two.At(1, 0).attr, ColorOf(P(), view_palette::kButton, Owner::Dialog, 1));
  EXPECT_EQ(two.At(1, 1).attr, shadow);
  // Taller: every line but the last drawn, the side of the shadow in full blocks.
  Canvas four(8, 4, TextCoding::Utf8);
  DrawButton(four, P(), Tv(), "Go", ButtonLook::Normal);
  EXPECT_EQ(Rows(four), (std::vector<std::string>{"       ▄", "   Go  █", "       █", "  ▀▀▀▀▀▀"}));
}

TEST(TvisionViews, ControlsShowTheLibrarysGlyphs) {
  Canvas radio(12, 2, TextCoding::Utf8);
  DrawCluster(radio, P(), Tv(), ClusterKind::RadioButtons, {"One", "Two"}, 1, false);
  EXPECT_EQ(Rows(radio), (std::vector<std::string>{" ( ) One    ", " (•) Two    "}));
  Canvas history(3, 1, TextCoding::Utf8);
  DrawHistory(history, P(), Tv());
  EXPECT_EQ(Row(history, 0), "▐↓▌");
  // A column is the width and one more: its divider lies past the edge.
  Canvas list(10, 2, TextCoding::Utf8);
  DrawListBox(list, P(), Tv(), {}, 1, false);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{" <empty>  ", "          "}));
}

TEST(TvisionViews, AnInputLineScrollsALongTextToItsEnd) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"short", " short    "},
      // Scrolled as setData leaves it: the end and a column more show.
      {"0123456789abc", "◄56789abc "},
      {"0123456789abcd", "◄6789abcd "},
      // Wide characters, two columns each.
      {"ab\xe6\x97\xa5\xe6\x9c\xac", " ab日 本    "},
  };
  for (const auto& c : cases) {
    Canvas line(10, 1, TextCoding::Utf8);
    DrawInputLine(line, P(), Tv(), c.text, false);
    std::string shown;
    for (int x = 0; x < line.width(); ++x) {
      shown += line.At(x, 0).IsTrail() ? " " : std::string(CellText(line.At(x, 0)));
    }
    EXPECT_EQ(shown, c.shown) << c.text;
  }
}

TEST(TvisionViews, StaticTextCentresUpToALineFeedAndCountsCharactersNotBytes) {
  // The mark combines with the blank before it; a ^B is a character.
  Canvas text(8, 4, TextCoding::Utf8);
  DrawStaticText(text, P(), Tv(), "\x03" "ab cd\nGr\xc3\xbc\xc3\x9f" "e \xcc\x81x\x02 two");
  EXPECT_EQ(Rows(text), (std::vector<std::string>{" ab cd  ", "Grüße \xcc\x81x☻", "two     ",
                                                  "        "}));
}

TEST(TvisionViews, TheTitleShowsItsStartWhereFreeVisionShowsNone) {
  Canvas frame(20, 3, TextCoding::Utf8);
  DrawFrame(frame, P(), Tv(), "A long title");
  // The frame less 10 columns, centred; the close box comes last.
  EXPECT_EQ(Row(frame, 0), "╔═[■]A long tit ═══╗");
  Canvas untitled(12, 3, TextCoding::Utf8);
  DrawFrame(untitled, P(), Tv(), "");
  EXPECT_EQ(Row(untitled, 0), "╔═[■]  ════╗");
}

}  // namespace
}  // namespace boxsmith::preview
