// How the library shows each byte of its code page on a UTF-8 terminal: the
// line-drawing and other characters of the PC code page, and a picture for
// each control character, so that no byte ever reaches the terminal raw.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "emit/preview/screen.h"

namespace boxsmith::preview {

// The character as UTF-8 (one to three bytes).
std::string_view Utf8Of(unsigned char code);

// The same in a fixed width, for copying a line at a time: the first length
// of the three bytes.
struct Utf8Character {
  std::array<char, 3> bytes;
  std::uint8_t length;
};
const std::array<Utf8Character, 256>& Utf8Characters();

// What a cell shows as UTF-8: its own text, its code's character, or
// nothing for the second half of a wide character.
inline std::string_view CellText(const Cell& cell) {
  return cell.HasText() || cell.IsTrail() ? cell.Text() : Utf8Of(cell.code);
}

}  // namespace boxsmith::preview
