// The tool's version: the banner, --version and the package all take it
// from here.
#pragma once

#include <string_view>

namespace boxsmith {

inline constexpr std::string_view kVersion = "1.03";

}  // namespace boxsmith
