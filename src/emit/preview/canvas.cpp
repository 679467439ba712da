/*
 * Draws text and fills into a grid of cells, which a canvas either owns or borrows from a Screen.
 * Window gives a canvas on the same cells with its own origin and a narrower visible rectangle, so
 * drawing through it changes the parent's cells and is clipped to both. Text is either one byte to
 * a column or UTF-8, where a character takes no, one or two columns; the measuring functions
 * follow the same widths as the drawing, so that callers can place text before they put it. In the
 * drawing methods an attribute of 0 leaves a cell's colour alone.
 */
#include "emit/preview/canvas.h"

#include <algorithm>
#include <cstring>

#include "emit/preview/code_page.h"
#include "text/utf8.h"

namespace boxsmith::preview {

namespace {

// What shows for a character that cannot be printed.
constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD
// Never combined with the character before: terminals disagree on it.
constexpr std::string_view kZeroWidthJoiner = "\xe2\x80\x8d";

// A character of UTF-8 text as a cell takes it: its bytes and columns. A
// byte that starts no character is a character of the code page.
struct TextCharacter {
  std::size_t length;
  int width;
};

TextCharacter CharacterAt(std::string_view text) {
  const DecodedCharacter c = FirstCharacter(text);
  // A length of 0 or 1 becomes one byte and one column, so loops that step by the length move on
  // even at a byte that starts no character.
  if (c.length <= 1) {
    return {1, 1};
  }
  const int width = CharacterWidth(c.code);
  // A negative width, an unprintable character, counts as one column, the room its replacement
  // takes in PutCharacter.
  return {c.length, width == 0 ? 0 : std::max(width, 1)};
}

// The code is set to 0 because the cell now shows its text. The colour stays, the flags are
// replaced as a whole, and the bytes must fit the cell's text.
void SetText(Cell& cell, std::string_view bytes, std::uint8_t flags) {
  cell.code = 0;
  cell.length = static_cast<std::uint8_t>(bytes.size());
  cell.flags = flags;
  std::memcpy(cell.text.data(), bytes.data(), bytes.size());
}

// A mark that combines with the character in cell, as long as there is room.
void AppendMark(Cell& cell, std::string_view mark) {
  // Once one mark has found no room, later ones are dropped too, even a shorter one that would
  // still fit.
  if ((cell.flags & Cell::kFull) != 0) {
    return;
  }
  const std::string_view own = cell.HasText()   ? cell.Text()
                               : cell.code == 0 ? std::string_view(" ")
                                                : Utf8Of(cell.code);
  if (own.size() + mark.size() > kCellTextSize) {
    cell.flags |= Cell::kFull;
    return;
  }
  // Joined in a buffer of its own, since own may point into the very cell that SetText overwrites.
  char bytes[kCellTextSize];
  std::memcpy(bytes, own.data(), own.size());
  std::memcpy(bytes + own.size(), mark.data(), mark.size());
  SetText(cell, std::string_view(bytes, own.size() + mark.size()),
          static_cast<std::uint8_t>(cell.flags & Cell::kWide));
}

}  // namespace

int TextWidth(std::string_view text, TextCoding coding) {
  if (coding == TextCoding::Bytes) {
    return static_cast<int>(text.size());
  }
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const TextCharacter c = CharacterAt(text.substr(at));
    width += c.width;
    at += c.length;
  }
  return width;
}

// The columns of a text whose tildes only switch colours: "~S~how Dialog" has 13 bytes and takes
// 11 columns.
int MarkedLength(std::string_view text, TextCoding coding) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '~') {
      ++at;
      continue;
    }
    const std::size_t length = CharacterLength(text.substr(at), coding);
    width += TextWidth(text.substr(at, length), coding);
    at += length;
  }
  return width;
}

std::size_t CharacterLength(std::string_view text, TextCoding coding) {
  if (text.empty()) {
    return 0;
  }
  return coding == TextCoding::Bytes ? 1 : CharacterAt(text).length;
}

// The bytes that fit into columns without cutting a character: of two wide characters in three
// columns only the first fits, as the second would reach column four.
std::size_t LengthOfColumns(std::string_view text, int columns, TextCoding coding) {
  if (coding == TextCoding::Bytes) {
    return std::min(text.size(), static_cast<std::size_t>(std::max(0, columns)));
  }
  std::size_t at = 0;
  int width = 0;
  while (at < text.size() && width < columns) {
    const TextCharacter c = CharacterAt(text.substr(at));
    if (width + c.width > columns) {
      break;
    }
    width += c.width;
    at += c.length;
  }
  return at;
}

Canvas::Canvas(int width, int height, TextCoding coding)
    : own_(static_cast<std::size_t>(std::max(0, width)) *
           static_cast<std::size_t>(std::max(0, height))),
      cells_(own_.data()),
      stride_(std::max(0, width)),
      originX_(0),
      originY_(0),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      shown_{0, 0, width_, height_},
      coding_(coding) {}

// The rows are addressed as one run of cells from the first row's start, kScreenWidth apart. The
// screen is borrowed and must outlive the canvas and its windows.
Canvas::Canvas(Screen& screen, TextCoding coding)
    : cells_(screen[0].data()),
      stride_(kScreenWidth),
      originX_(0),
      originY_(0),
      width_(kScreenWidth),
      height_(kScreenHeight),
      shown_{0, 0, kScreenWidth, kScreenHeight},
      coding_(coding) {}

Canvas::Canvas(Cell* cells, int stride, int originX, int originY, int width, int height, Rect shown,
               TextCoding coding)
    : cells_(cells),
      stride_(stride),
      originX_(originX),
      originY_(originY),
      width_(width),
      height_(height),
      shown_(shown),
      coding_(coding) {}

// The position is relative to this canvas. The size stays as asked and only the visible part is
// cut: a window 20 wide at column 70 of an 80-column canvas still reports 20 but draws in 10.
Canvas Canvas::Window(int x, int y, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  const int left = originX_ + x;
  const int top = originY_ + y;
  Rect shown{std::max(shown_.ax, left), std::max(shown_.ay, top), std::min(shown_.bx, left + width),
             std::min(shown_.by, top + height)};
  // A window wholly outside gets an empty rectangle instead of an inverted one.
  if (shown.bx < shown.ax || shown.by < shown.ay) {
    shown = {shown.ax, shown.ay, shown.ax, shown.ay};
  }
  return Canvas(cells_, stride_, left, top, width, height, shown, coding_);
}

void Canvas::Clear() {
  for (int row = shown_.ay; row < shown_.by; ++row) {
    Cell* const start = cells_ + static_cast<std::ptrdiff_t>(row) * stride_;
    std::fill(start + shown_.ax, start + shown_.bx, Cell{});
  }
}

// A code of 0 keeps the characters and an attribute of 0 the colours, so a shadow can darken cells
// without erasing them.
void Canvas::Fill(int x, int y, unsigned char code, std::uint8_t attr, int count) {
  const int row = originY_ + y;
  if (row < shown_.ay || row >= shown_.by) {
    return;
  }
  const int from = std::max(shown_.ax, originX_ + x);
  const int to = std::min(shown_.bx, originX_ + x + count);
  if (from >= to) {
    return;
  }
  Cell* const start = cells_ + static_cast<std::ptrdiff_t>(row) * stride_;
  if (code != 0 && attr != 0) {
    std::fill(start + from, start + to, Cell{code, attr});
    return;
  }
  for (Cell* cell = start + from; cell != start + to; ++cell) {
    if (attr != 0) {
      cell->attr = attr;
    }
    if (code != 0) {
      cell->SetCode(code);
    }
  }
}

// Leaves out the first skip columns of text, then draws at most maxWidth columns from x on.
void Canvas::Put(int x, int y, std::string_view text, std::uint8_t attr, int maxWidth, int skip) {
  if (coding_ == TextCoding::Bytes) {
    text = text.substr(std::min(text.size(), static_cast<std::size_t>(std::max(0, skip))));
    text = text.substr(0, static_cast<std::size_t>(std::max(0, maxWidth)));
    for (std::size_t k = 0; k < text.size(); ++k) {
      const int column = x + static_cast<int>(k);
      if (!Shows(column, y)) {
        continue;
      }
      Cell* const cell = CellAt(column, y);
      if (attr != 0) {
        cell->attr = attr;
      }
      cell->SetCode(static_cast<unsigned char>(text[k]));
    }
    return;
  }
  if (maxWidth <= 0) {
    return;
  }
  const int end = x + maxWidth;
  int column = x;
  std::size_t at = 0;
  // The columns skipped; a wide character cut there shows as a blank.
  int skipped = 0;
  // With skip 1 and a wide character first, skipped becomes 2: its second half shows as a blank at
  // x, and the next character follows at x + 1.
  while (at < text.size() && skipped < skip) {
    const TextCharacter c = CharacterAt(text.substr(at));
    skipped += c.width;
    at += c.length;
    if (skipped > skip && column < end) {
      if (Shows(column, y)) {
        Cell* const cell = CellAt(column, y);
        cell->SetCode(' ');
        if (attr != 0) {
          cell->attr = attr;
        }
      }
      ++column;
    }
  }
  // PutCharacter moves column and at itself, so the loop needs no body.
  while (PutCharacter(column, end, y, text, at, attr)) {
  }
}

// Each tilde swaps the two colours and takes no column, so the text between a pair is highlighted.
void Canvas::PutMarked(int x, int y, std::string_view text, ColorPair colors) {
  std::uint8_t current = colors.normal;
  std::uint8_t other = colors.highlight;
  if (coding_ == TextCoding::Bytes) {
    int column = x;
    for (char c : text) {
      if (c == '~') {
        std::swap(current, other);
        continue;
      }
      if (Shows(column, y)) {
        Cell* const cell = CellAt(column, y);
        if (current != 0) {
          cell->attr = current;
        }
        cell->SetCode(static_cast<unsigned char>(c));
      }
      ++column;
    }
    return;
  }
  int column = x;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '~') {
      std::swap(current, other);
      ++at;
    } else if (!PutCharacter(column, kUnlimited, y, text, at, current)) {
      break;
    }
  }
}

// Draws the character at at and moves x and at past it. A clipped character still advances both,
// so the rest of the text keeps its place; false means that the text or the columns before end are
// used up.
bool Canvas::PutCharacter(int& x, int end, int y, std::string_view text, std::size_t& at,
                          std::uint8_t attr) {
  if (at >= text.size()) {
    return false;
  }
  const std::string_view rest = text.substr(at);
  const DecodedCharacter decoded = FirstCharacter(rest);
  if (decoded.length <= 1) {
    if (x >= end) {
      return false;
    }
    if (Shows(x, y)) {
      Cell* const cell = CellAt(x, y);
      cell->SetCode(static_cast<unsigned char>(rest[0]));
      if (attr != 0) {
        cell->attr = attr;
      }
    }
    ++x;
    ++at;
    return true;
  }
  const std::string_view bytes = rest.substr(0, decoded.length);
  const int width = CharacterWidth(decoded.code);
  // Handled before the test for end, so that a mark still joins a character that filled the last
  // column.
  if (width == 0) {
    // A mark joins the character before it in the buffer, the first
    // cell of a wide one.
    if (x > 0 && bytes != kZeroWidthJoiner) {
      int k = x - 1;
      // Steps back over the trailing cell of a wide character, because its text is in the first
      // cell.
      while (k > 0 && Shows(k, y) && CellAt(k, y)->IsTrail()) {
        --k;
      }
      if (Shows(k, y)) {
        AppendMark(*CellAt(k, y), bytes);
      }
    }
    at += decoded.length;
    return true;
  }
  if (x >= end) {
    return false;
  }
  const bool wide = width > 1;
  if (Shows(x, y)) {
    Cell* const cell = CellAt(x, y);
    SetText(*cell, width < 0 ? kReplacement : bytes,
            static_cast<std::uint8_t>(wide ? Cell::kWide : 0));
    if (attr != 0) {
      cell->attr = attr;
    }
  }
  ++x;
  // The second cell is a blank marked as trail. A wide character that starts in the last column
  // before end gets no such cell, and x stops at end.
  if (wide && x < end) {
    if (Shows(x, y)) {
      Cell* const cell = CellAt(x, y);
      cell->SetCode(' ');
      cell->flags = Cell::kTrail;
      if (attr != 0) {
        cell->attr = attr;
      }
    }
    ++x;
  }
  at += decoded.length;
  return true;
}

}  // namespace boxsmith::preview
