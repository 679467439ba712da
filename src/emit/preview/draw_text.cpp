#include <string>

#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

constexpr char kRightJustify = '\x02';
constexpr char kCentre = '\x03';
constexpr char kReturn = '\r';
constexpr char kLineFeed = '\n';

}  // namespace

// Each line takes as many words as fit; a word longer than the line is cut.
// A leading ^B or ^C right-justifies or centres that line, a CR ends it.
void DrawStaticText(Canvas& canvas, const Palette& palette, std::string_view text) {
  const int width = canvas.width();
  const int height = canvas.height();
  const std::uint8_t attr = ColorOf(palette, view_palette::kStaticText, Owner::Dialog, 1);
  const int length = static_cast<int>(text.size());
  // 1-based positions into text, as the line breaking is easiest read so.
  auto at = [&](int p) { return text[static_cast<std::size_t>(p - 1)]; };
  int p = 1;
  for (int y = 0; y < height; ++y) {
    canvas.Fill(0, y, ' ', attr, width);
    if (p > length) {
      continue;
    }
    int justify = 0;
    if (at(p) == kRightJustify) {
      justify = 2;
      ++p;
    }
    if (p <= length && at(p) == kCentre) {
      justify = 1;
      ++p;
    }
    const int start = p;
    int wordStart = p;
    do {
      wordStart = p;
      while (p <= length && at(p) == ' ') {
        ++p;
      }
      while (p <= length && at(p) != ' ' && at(p) != kReturn) {
        ++p;
      }
    } while (!(p > length || p >= start + width || at(p) == kReturn));
    if (p > start + width) {
      p = wordStart > start ? wordStart : start + width;
    }
    const int shown = p - start;
    const int x = justify == 0 ? 0 : justify == 1 ? (width - shown) / 2 : width - shown;
    canvas.Put(x, y,
               text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(shown)),
               attr);
    while (p <= length && p - start <= width && (at(p) == kReturn || at(p) == kLineFeed)) {
      ++p;
    }
  }
}

void DrawLabel(Canvas& canvas, const Palette& palette, std::string_view text, bool light) {
  // Only the first line is drawn; any below it show blank.
  canvas.Clear();
  const auto& own = view_palette::kLabel;
  const ColorPair colors = light ? ColorPairOf(palette, own, Owner::Dialog, 2, 4)
                                 : ColorPairOf(palette, own, Owner::Dialog, 1, 3);
  canvas.Fill(0, 0, ' ', colors.normal, canvas.width());
  canvas.PutMarked(1, 0, text, colors);
}

}  // namespace boxsmith::preview
