// A view's draw area: a rectangle of cells that the drawing routines fill
// the way the library fills its own buffer, cut at the view's edges and at
// those of every view it lies in. A view is drawn straight onto the cells of
// its owner, so a dialog of 2000 overlapping input lines costs a fill of each
// line's cells and no buffer and copy of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "emit/preview/library_style.h"
#include "emit/preview/palette.h"
#include "emit/preview/screen.h"

namespace boxsmith::preview {

// The columns a text takes as the library draws it, and the same with each
// "~" taking none.
int TextWidth(std::string_view text, TextCoding coding);
int MarkedLength(std::string_view text, TextCoding coding);
// The bytes a character of text takes, at least one (none at the end).
std::size_t CharacterLength(std::string_view text, TextCoding coding);
// The bytes of the start of text that takes at most columns columns.
std::size_t LengthOfColumns(std::string_view text, int columns, TextCoding coding);

class Canvas {
 public:
  // A canvas of its own, width by height blank cells.
  Canvas(int width, int height, TextCoding coding = TextCoding::Bytes);
  // The screen's cells, drawn on in place.
  explicit Canvas(Screen& screen, TextCoding coding = TextCoding::Bytes);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&&) = default;

  // A view of width by height with its top left corner at (x, y) of this
  // canvas, sharing its cells and cut at its edges. Its cells are those
  // drawn there before: most views draw every cell of theirs.
  Canvas Window(int x, int y, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  TextCoding coding() const { return coding_; }
  // The cells that show, in the coordinates of the outermost canvas.
  Rect Shown() const { return shown_; }
  // Only asked for cells that show.
  const Cell& At(int x, int y) const { return *CellAt(x, y); }

  // Every cell blank, as a fresh draw buffer is.
  void Clear();
  // count cells from (x, y) set to code in attr. A code of 0 keeps each
  // cell's character and an attribute of 0 its colour, as the library does,
  // which recolours a stretch that way.
  void Fill(int x, int y, unsigned char code, std::uint8_t attr, int count);
  // text from (x, y), in attr (0 keeps the colours): at most maxWidth
  // columns of it, from its column skip on.
  void Put(int x, int y, std::string_view text, std::uint8_t attr, int maxWidth = kUnlimited,
           int skip = 0);
  // text from (x, y) with each "~" switching between the two colours and
  // taking no cell.
  void PutMarked(int x, int y, std::string_view text, ColorPair colors);

  static constexpr int kUnlimited = 1 << 20;

 private:
  Canvas(Cell* cells, int stride, int originX, int originY, int width, int height, Rect shown,
         TextCoding coding);
  Cell* CellAt(int x, int y) const {
    return cells_ + static_cast<std::ptrdiff_t>(originY_ + y) * stride_ + (originX_ + x);
  }
  bool Shows(int x, int y) const {
    return x + originX_ >= shown_.ax && x + originX_ < shown_.bx && y + originY_ >= shown_.ay &&
           y + originY_ < shown_.by;
  }
  // One character of text from byte at, drawn read as UTF-8 at column x
  // of a buffer that ends at column end; x and at move past it. False at
  // the end of the text or of the buffer.
  bool PutCharacter(int& x, int end, int y, std::string_view text, std::size_t& at,
                    std::uint8_t attr);

  std::vector<Cell> own_;
  Cell* cells_;
  int stride_;
  // Where (0, 0) of this canvas lies in the outermost one.
  int originX_;
  int originY_;
  int width_;
  int height_;
  Rect shown_;
  TextCoding coding_;
};

}  // namespace boxsmith::preview
