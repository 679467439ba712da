// The terminal screen the test program shows: 25 rows of 80 cells, each a
// character of the library's code page and a colour attribute, as the
// library keeps them in its video buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "design/rect.h"

namespace boxsmith::preview {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

// The bytes a cell holds of a character drawn from UTF-8: the library keeps
// as many for a character and the marks combined with it.
constexpr std::size_t kCellTextSize = 15;

// attr: foreground colour in the low four bits, background in the high four
// (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light
// grey; plus 8 for the bright ones).
struct Cell {
  unsigned char code = ' ';
  std::uint8_t attr = 0x07;
  // Where a library that reads its texts as UTF-8 drew a character of more
  // than one byte: its bytes (with the marks combined with it) show in
  // place of code's character. A wide character takes two cells; the second
  // is its trail and shows nothing of its own.
  std::uint8_t length = 0;
  std::uint8_t flags = 0;
  std::array<char, kCellTextSize> text{};

  enum : std::uint8_t {
    kTrail = 1,
    kWide = 2,
    // A mark that did not fit was dropped, and so is every later one.
    kFull = 4,
    // The terminal shows the cell in its own colours (where it dropped a
    // wide character that the library wrote over); attr holds the light
    // grey on black that most terminals have.
    kTerminalColors = 8,
  };

  int Foreground() const { return attr & 0x0f; }
  int Background() const { return attr >> 4; }
  bool HasText() const { return length != 0; }
  bool IsBlank() const { return code == ' ' && length == 0 && !IsTrail(); }
  bool HasTerminalColors() const { return (flags & kTerminalColors) != 0; }
  bool IsTrail() const { return (flags & kTrail) != 0; }
  std::string_view Text() const { return {text.data(), length}; }
  // Shows the code page's character code, and nothing of any earlier text.
  void SetCode(unsigned char c) {
    code = c;
    length = 0;
    flags = 0;
  }
  // Bytes past length are left from earlier characters and do not count.
  friend bool operator==(const Cell& a, const Cell& b) {
    return a.code == b.code && a.attr == b.attr && a.length == b.length &&
           a.flags == b.flags && a.Text() == b.Text();
  }
};

using ScreenRow = std::array<Cell, kScreenWidth>;
using Screen = std::array<ScreenRow, kScreenHeight>;

}  // namespace boxsmith::preview
