// UTF-8 read strictly, one character at a time, and the columns a character
// takes on a terminal.
#pragma once

#include <cstddef>
#include <string_view>

namespace boxsmith {

struct DecodedCharacter {
  // Bytes taken: 0 when text does not start with a whole, well-formed
  // character (a stray or overlong byte, a surrogate, a character cut off).
  std::size_t length = 0;
  char32_t code = 0;
};

// The character text starts with.
DecodedCharacter FirstCharacter(std::string_view text);

// The columns code takes as the C library of a UTF-8 terminal counts them
// (wcwidth): 0 for a mark that combines with the character before, 2 for a
// wide character, -1 for one that cannot be printed, else 1.
int CharacterWidth(char32_t code);

}  // namespace boxsmith
