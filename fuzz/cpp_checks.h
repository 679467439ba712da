// The properties of every C++ output, whatever the bytes of the design.
#pragma once

#include <string_view>

namespace boxsmith::fuzz {

// A C++ output: printable ASCII and LF alone, each string literal closed on
// its line, no trigraph, each constant declared once.
void CheckCpp(std::string_view text);

}  // namespace boxsmith::fuzz
