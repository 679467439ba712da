// Random designs for the compile sweep: the same seed always gives the same
// bytes, so a failing design can be replayed from its seed alone.
#pragma once

#include <cstdint>
#include <string>

namespace boxsmith::testing {

// A design of 0 to 25 lines of 0 to 80 characters, leaning toward what makes
// controls and texts: markers, blanks, capitals, colons and apostrophes, with
// some tabs, other control characters (never CR, LF or Ctrl-Z inside a line)
// and bytes of 128 and up. Lines end in LF, CR LF or CR.
std::string RandomDesign(std::uint32_t seed);

// The bytes as a C string literal, for replaying a design by hand.
std::string EscapedBytes(const std::string& bytes);

}  // namespace boxsmith::testing
