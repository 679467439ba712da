// The terminal screen the test program shows: 25 rows of 80 cells, each a
// character of the library's code page and a colour attribute, as the
// library keeps them in its video buffer.
#pragma once

#include <array>
#include <cstdint>

namespace boxsmith::preview {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

// attr: foreground colour in the low four bits, background in the high four
// (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light
// grey; plus 8 for the bright ones).
struct Cell {
  unsigned char code = ' ';
  std::uint8_t attr = 0x07;

  int Foreground() const { return attr & 0x0f; }
  int Background() const { return attr >> 4; }
  friend bool operator==(const Cell&, const Cell&) = default;
};

using ScreenRow = std::array<Cell, kScreenWidth>;
using Screen = std::array<ScreenRow, kScreenHeight>;

// Cells left..right-1 of rows top..bottom-1.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace boxsmith::preview
