// The small text operations shared by the passes and the writers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "text/ascii.h"

namespace boxsmith {

// s without leading and trailing blanks (code 32 only), as a part of s. A
// text of blanks alone gives a single blank; an empty text stays empty.
std::string_view Trim(std::string_view s);

// The characters of s from 1-based position first through last, clipped to s.
std::string_view Columns(std::string_view s, int first, int last);

// The index of the first character of s at or after index from that is not
// a blank (code 32), or s.size() when there is none. Eight characters at a
// time: a drawing whose controls are blanked out is mostly blanks.
inline std::size_t SkipBlanks(std::string_view s, std::size_t from) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  while (from + 8 <= s.size()) {
    std::uint64_t eight;
    std::memcpy(&eight, s.data() + from, 8);
    if (eight != kEightBlanks) {
      break;
    }
    from += 8;
  }
  while (from < s.size() && s[from] == ' ') {
    ++from;
  }
  return from;
}

// The lines of a text, each without the "\n" that ends it; a last line
// without one counts too.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace boxsmith
