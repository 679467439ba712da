// The usage banner shown when the tool is run without parameters.
#pragma once

#include <span>
#include <string_view>

namespace boxsmith {

// The banner's 22 lines; the version among them comes from the one place
// that holds it.
std::span<const std::string_view> BannerLines();

}  // namespace boxsmith
