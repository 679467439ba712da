// The usage banner shown when the tool is run without parameters.
#pragma once

#include <array>
#include <string_view>

namespace boxsmith {

extern const std::array<std::string_view, 22> kBannerLines;

}  // namespace boxsmith
