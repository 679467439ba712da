// The small text operations shared by the passes and the writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/ascii.h"

namespace boxsmith {

// s without leading and trailing blanks (code 32 only), as a part of s. A
// text of blanks alone gives a single blank; an empty text stays empty.
std::string_view Trim(std::string_view s);

// The same, except that a text of blanks alone gives an empty text.
std::string_view TrimBlanks(std::string_view s);

// s without its trailing blanks (code 32 only); blanks alone give an empty text.
std::string_view TrimEnd(std::string_view s);

// The characters of s from 1-based position first through last, clipped to s.
std::string_view Columns(std::string_view s, int first, int last);

// A piece of a line and the 1-based column it starts at.
struct TextRun {
  std::string_view text;
  int column = 0;
};

// The pieces of line between runs of two or more blanks, each without the
// blanks around it; a single blank stays inside a piece.
std::vector<TextRun> RunsBetweenGaps(std::string_view line);

// The lines of a text, each without the "\n" that ends it; a last line
// without one counts too.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace boxsmith
