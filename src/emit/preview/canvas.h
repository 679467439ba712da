// A view's draw buffer: a rectangle of cells that the drawing routines fill
// the way the library fills its own, cut at the rectangle's edges.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "emit/preview/palette.h"
#include "emit/preview/screen.h"

namespace boxsmith::preview {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Only asked for cells inside the canvas.
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  Cell& At(int x, int y) { return cells_[Index(x, y)]; }

  // count cells from (x, y) set to code in attr. A code of 0 keeps each
  // cell's character and an attribute of 0 its colour, as the library does,
  // which recolours a stretch that way.
  void Fill(int x, int y, unsigned char code, std::uint8_t attr, int count);
  // The bytes of text from (x, y), in attr (0 keeps the colours).
  void Put(int x, int y, std::string_view text, std::uint8_t attr);
  // text from (x, y) with each "~" switching between the two colours and
  // taking no cell.
  void PutMarked(int x, int y, std::string_view text, ColorPair colors);
  // Lays view over this canvas with its top left corner at (x, y).
  void Overlay(const Canvas& view, int x, int y);

 private:
  bool Inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Cell> cells_;
};

// The cells a marked text takes: its length less its tildes.
int MarkedLength(std::string_view text);

}  // namespace boxsmith::preview
