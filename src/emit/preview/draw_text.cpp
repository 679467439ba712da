#include <string>

#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

constexpr char kRightJustify = '\x02';
constexpr char kCentre = '\x03';
constexpr char kReturn = '\r';
constexpr char kLineFeed = '\n';

// Each line takes as many words as fit; a word longer than the line is cut.
// A leading ^C centres the lines up to the next LF, which ends a line; the
// blanks after a line are skipped. Words and widths are counted in the
// canvas's characters.
void DrawCStaticText(Canvas& canvas, std::uint8_t attr, std::string_view text) {
  const TextCoding coding = canvas.coding();
  const int width = canvas.width();
  const std::size_t length = text.size();
  std::size_t p = 0;
  bool centre = false;
  for (int y = 0; y < canvas.height(); ++y) {
    canvas.Fill(0, y, ' ', attr, width);
    if (p >= length) {
      continue;
    }
    if (text[p] == kCentre) {
      centre = true;
      ++p;
    }
    const std::size_t start = p;
    const std::size_t last = start + LengthOfColumns(text.substr(start), width, coding);
    std::size_t wordStart = p;
    do {
      wordStart = p;
      while (p < length && text[p] == ' ') {
        ++p;
      }
      while (p < length && text[p] != ' ' && text[p] != kLineFeed) {
        p += CharacterLength(text.substr(p), coding);
      }
    } while (p < length && p < last && text[p] != kLineFeed);
    if (p > last) {
      p = wordStart > start ? wordStart : last;
    }
    const std::string_view line = text.substr(start, p - start);
    const int shown = TextWidth(line, coding);
    canvas.Put(centre ? (width - shown) / 2 : 0, y, text.substr(start), attr, shown);
    while (p < length && text[p] == ' ') {
      ++p;
    }
    if (p < length && text[p] == kLineFeed) {
      centre = false;
      ++p;
    }
  }
}

// Each line takes as many words as fit; a word longer than the line is cut.
// A leading ^B or ^C right-justifies or centres that line, a CR ends it.
void DrawPascalStaticText(Canvas& canvas, std::uint8_t attr, std::string_view text) {
  const int width = canvas.width();
  const int height = canvas.height();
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

}  // namespace

void DrawStaticText(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                    std::string_view text) {
  const std::uint8_t attr = ColorOf(palette, view_palette::kStaticText, Owner::Dialog, 1);
  if (style.staticText == TextBreaking::Pascal) {
    DrawPascalStaticText(canvas, attr, text);
  } else {
    DrawCStaticText(canvas, attr, text);
  }
}

void DrawLabel(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
               std::string_view text, bool light) {
  // Only the first line is drawn; any below it show blank, or what lies
  // beneath.
  if (style.labelBlanksBelow) {
    canvas.Clear();
  }
  const auto& own = view_palette::kLabel;
  const ColorPair colors = light ? ColorPairOf(palette, own, Owner::Dialog, 2, 4)
                                 : ColorPairOf(palette, own, Owner::Dialog, 1, 3);
  canvas.Fill(0, 0, ' ', colors.normal, canvas.width());
  canvas.PutMarked(1, 0, text, colors);
}

}  // namespace boxsmith::preview
