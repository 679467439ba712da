/*
 * Draws a dialog's active frame: the top line, the title and close box over it, then the sides and
 * the bottom line. The lines between are filled with blanks across the whole width, so the frame
 * has to be drawn before the views that lie on it.
 */
#include <algorithm>
#include <string>

#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

// The active frame's characters in the code page.
constexpr unsigned char kTopLeft = 0xc9;      // ╔
constexpr unsigned char kTopRight = 0xbb;     // ╗
constexpr unsigned char kBottomLeft = 0xc8;   // ╚
constexpr unsigned char kBottomRight = 0xbc;  // ╝
constexpr unsigned char kHorizontal = 0xcd;   // ═
constexpr unsigned char kVertical = 0xba;     // ║
// Takes three cells, as the tildes take none, with the square in the pair's second colour. The
// tilde also ends the hex escape, which a hex digit there would extend.
constexpr std::string_view kCloseBox = "[~\xfe~]";

// A dialog can be closed and moved, not zoomed: Free Vision gives its title
// the width less 16 columns; tvision the width less 10.
constexpr int kTitleMargin = 16;
constexpr int kTitleStartMargin = 10;

void FrameLine(Canvas& canvas, int y, unsigned char left, unsigned char middle, unsigned char right,
               std::uint8_t attr) {
  canvas.Fill(0, y, middle, attr, canvas.width());
  canvas.Fill(0, y, left, attr, 1);
  canvas.Fill(canvas.width() - 1, y, right, attr, 1);
}

}  // namespace

void DrawFrame(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
               std::string_view title) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kFrame;
  const ColorPair frame = ColorPairOf(palette, own, Owner::Dialog, 3, 5);
  const std::uint8_t titleAttr = ColorOf(palette, own, Owner::Dialog, 4);

  FrameLine(canvas, 0, kTopLeft, kHorizontal, kTopRight, frame.normal);
  if (style.title == FrameTitle::Room) {
    // Width 30 leaves room for 14 bytes, starting at column 8 with blanks at 7 and 22. At width 16
    // or less the line stays unbroken.
    const int room = width - kTitleMargin;
    const std::string_view shown = title.substr(0, static_cast<std::size_t>(std::max(0, room)));
    if (!shown.empty()) {
      const int length = static_cast<int>(shown.size());
      const int at = (width - length) / 2;
      canvas.Fill(at - 1, 0, ' ', titleAttr, 1);
      canvas.Put(at, 0, shown, titleAttr);
      canvas.Fill(at + length, 0, ' ', titleAttr, 1);
    }
  } else {
    // Even an empty title gets its blanks, in the frame's colour.
    const int length =
        std::max(0, std::min(TextWidth(title, canvas.coding()), width - kTitleStartMargin));
    const int at = (width - length) / 2;
    canvas.Fill(at - 1, 0, ' ', 0, 1);
    canvas.Put(at, 0, title, titleAttr, length);
    canvas.Fill(at + length, 0, ' ', 0, 1);
  }
  // Comes after the title, so the box wins where the two meet.
  canvas.PutMarked(2, 0, kCloseBox, frame);
  for (int y = 1; y < height - 1; ++y) {
    FrameLine(canvas, y, kVertical, ' ', kVertical, frame.normal);
  }
  // At height 1 this overwrites the top line, title and box included.
  if (height > 0) {
    FrameLine(canvas, height - 1, kBottomLeft, kHorizontal, kBottomRight, frame.normal);
  }
}

}  // namespace boxsmith::preview
