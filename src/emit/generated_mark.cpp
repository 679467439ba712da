#include "emit/generated_mark.h"

namespace boxsmith {

bool CarriesGeneratedMark(std::string_view start) {
  start = start.substr(0, kGeneratedMarkReach);
  // A Pascal comment or a C++ one, first thing in the file.
  if (!start.starts_with("{") && !start.starts_with("//")) {
    return false;
  }
  const std::size_t maker = start.find("BOXSMITH");
  return maker != std::string_view::npos &&
         start.find("o not edit this file", maker) != std::string_view::npos;
}

}  // namespace boxsmith
