// A cluster item as the Pascal programs give it to the dialog.
#pragma once

#include <string_view>

namespace boxsmith {

// Free Vision draws a cluster item through its string pointer, which an
// empty text leaves nil: an empty item is written as one blank, and the
// preview draws that blank.
constexpr std::string_view PascalItemText(std::string_view item) {
  return item.empty() ? std::string_view(" ") : item;
}

}  // namespace boxsmith
