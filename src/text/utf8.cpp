/*
 * Decodes one character from its lead byte and looks up column widths by binary search in a table
 * of code point runs. The two functions share no state; a caller passes the decoded code on to get
 * its width, after checking that length is not 0.
 */
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace boxsmith {

namespace {

struct WidthRun {
  char32_t first;
  char32_t last;
  int width;
};

// The search in CharacterWidth needs these runs in ascending order and without overlap; last
// belongs to its run.
constexpr WidthRun kWidthRuns[] = {
#include "text/char_width_table.inc"
};

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

DecodedCharacter FirstCharacter(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    return {1, lead};
  }
  // The bytes a lead byte starts, and the range its second byte must lie in
  // so that the character is neither overlong, nor a surrogate, nor past
  // the last code point.
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  char32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
    // After 0xe0, a second byte below 0xa0 would be overlong; after 0xed, one above 0x9f would be
    // a surrogate.
    low = lead == 0xe0 ? 0xa0 : 0x80;
    high = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return {};
  }
  if (text.size() < length) {
    return {};
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (k == 1 ? byte < low || byte > high : !IsContinuation(byte)) {
      return {};
    }
    // Each continuation byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
    code = code << 6 | (byte & 0x3fu);
  }
  return {length, code};
}

int CharacterWidth(char32_t code) {
  const WidthRun* run = std::upper_bound(std::begin(kWidthRuns), std::end(kWidthRuns), code,
                                         [](char32_t c, const WidthRun& r) { return c < r.first; });
  if (run == std::begin(kWidthRuns)) {
    return 1;
  }
  // Steps back to the last run starting at or before code, which may still end before it.
  --run;
  return code <= run->last ? run->width : 1;
}

}  // namespace boxsmith
