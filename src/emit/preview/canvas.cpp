/*
 * Draws text and colours into a grid of cells, cut to the part that shows. A canvas either owns
 * its cells or borrows them, and Window makes smaller canvases that write into the same cells.
 * Each canvas keeps its origin and its shown area in the outermost canvas's coordinates, so
 * drawing calls take local positions and add the origin. The owner of the cells must outlive its
 * windows.
 */
#include "emit/preview/canvas.h"

#include <algorithm>

namespace boxsmith::preview {

// The initializers rely on the member order: own_ is built before cells_ points into it, and
// width_ and height_ before shown_ reads them. A negative size counts as 0.
Canvas::Canvas(int width, int height)
    : own_(static_cast<std::size_t>(std::max(0, width)) *
           static_cast<std::size_t>(std::max(0, height))),
      cells_(own_.data()),
      stride_(std::max(0, width)),
      originX_(0),
      originY_(0),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      shown_{0, 0, width_, height_} {}

// Rows are reached by stride from the first row's data, so the screen's rows must lie one after
// another in memory.
Canvas::Canvas(Screen& screen)
    : cells_(screen[0].data()),
      stride_(kScreenWidth),
      originX_(0),
      originY_(0),
      width_(kScreenWidth),
      height_(kScreenHeight),
      shown_{0, 0, kScreenWidth, kScreenHeight} {}

Canvas::Canvas(Cell* cells, int stride, int originX, int originY, int width, int height,
               Area shown)
    : cells_(cells),
      stride_(stride),
      originX_(originX),
      originY_(originY),
      width_(width),
      height_(height),
      shown_(shown) {}

Canvas Canvas::Window(int x, int y, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  const int left = originX_ + x;
  const int top = originY_ + y;
  // On an outermost canvas of 20 by 5, Window(-2, 1, 10, 3) has its origin at (-2, 1) and shows
  // columns 0 to 7 and rows 1 to 3. Its width stays 10.
  Area shown{std::max(shown_.left, left), std::max(shown_.top, top),
             std::min(shown_.right, left + width), std::min(shown_.bottom, top + height)};
  if (shown.right < shown.left || shown.bottom < shown.top) {
    // A window wholly outside becomes an empty area; otherwise Clear would hand std::fill a
    // reversed range.
    shown = {shown.left, shown.top, shown.left, shown.top};
  }
  return Canvas(cells_, stride_, left, top, width, height, shown);
}

void Canvas::Clear() {
  for (int row = shown_.top; row < shown_.bottom; ++row) {
    Cell* const start = cells_ + static_cast<std::ptrdiff_t>(row) * stride_;
    std::fill(start + shown_.left, start + shown_.right, Cell{});
  }
}

void Canvas::Fill(int x, int y, unsigned char code, std::uint8_t attr, int count) {
  const int row = originY_ + y;
  if (row < shown_.top || row >= shown_.bottom) {
    return;
  }
  // Five cells from x = -2 on an outermost canvas become columns 0 to 2.
  const int from = std::max(shown_.left, originX_ + x);
  const int to = std::min(shown_.right, originX_ + x + count);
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
      cell->code = code;
    }
  }
}

// Bytes that don't show are skipped but still take their column. Unlike in Fill, a 0 byte is
// written as a character.
void Canvas::Put(int x, int y, std::string_view text, std::uint8_t attr) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int column = x + static_cast<int>(k);
    if (!Shows(column, y)) {
      continue;
    }
    Cell* const cell = CellAt(column, y);
    if (attr != 0) {
      cell->attr = attr;
    }
    cell->code = static_cast<unsigned char>(text[k]);
  }
}

void Canvas::PutMarked(int x, int y, std::string_view text, ColorPair colors) {
  std::uint8_t current = colors.normal;
  std::uint8_t other = colors.highlight;
  int column = x;
  for (char c : text) {
    if (c == '~') {
      // The colours swap even where the text is cut off, so the part that shows keeps its right
      // colour.
      std::swap(current, other);
      continue;
    }
    if (Shows(column, y)) {
      Cell* const cell = CellAt(column, y);
      if (current != 0) {
        cell->attr = current;
      }
      cell->code = static_cast<unsigned char>(c);
    }
    ++column;
  }
}

int MarkedLength(std::string_view text) {
  return static_cast<int>(text.size() -
                          static_cast<std::size_t>(std::count(text.begin(), text.end(), '~')));
}

}  // namespace boxsmith::preview
