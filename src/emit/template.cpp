/*
 * Writes a template's lines to a SourceWriter with a value in the place of each named hole. A line
 * is consumed from its left: the text before a hole goes out, then the value, and the search goes
 * on in what remains. Holes are checked as they are reached, so lines may already be written when
 * a mistake throws.
 */
#include "emit/template.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/identifiers.h"

namespace boxsmith {

namespace {

// The name of the hole that starts at line[at] (a "$"), or empty when
// that "$" stands for itself.
std::string_view HoleName(std::string_view line, std::size_t at) {
  const std::size_t close = line.find('$', at + 1);
  if (close == std::string_view::npos) {
    return {};
  }
  const std::string_view name = line.substr(at + 1, close - at - 1);
  return IsIdentifier(name) ? name : std::string_view();
}

}  // namespace

void Template::TemplateMustStartAndEndWithALineEnd() {}

void Template::Write(SourceWriter& out, std::initializer_list<TemplateValue> values) const {
  // One bit per value, set when a hole takes it.
  unsigned long long taken = 0;
  if (values.size() > 64) {
    throw std::logic_error("a template takes at most 64 values");
  }
  std::string_view rest = lines_;
  while (!rest.empty()) {
    // The constructor accepts only text that ends in a line end, so one is found for every line.
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    for (std::size_t at = line.find('$'); at != std::string_view::npos; at = line.find('$', at)) {
      const std::string_view name = HoleName(line, at);
      if (name.empty()) {
        // Only this $ is passed over, as the next one may open a hole itself.
        ++at;
        continue;
      }
      const auto value = std::find_if(values.begin(), values.end(),
                                       [&](const TemplateValue& v) { return v.name == name; });
      if (value == values.end()) {
        throw std::logic_error("no value for the template's hole $" + std::string(name) + "$");
      }
      taken |= 1ull << (value - values.begin());
      out.Append(line.substr(0, at));
      out.Append(value->text);
      // The value has gone out already, so a $ inside it is never read as a hole.
      line.remove_prefix(at + name.size() + 2);
      at = 0;
    }
    out.Append(line);
    out.EndLine();
  }
  // Three values need the mask 7; for none, a shift by 64 would be undefined.
  if (values.size() > 0 && taken != (~0ull >> (64 - values.size()))) {
    throw std::logic_error("a value that no hole of the template takes");
  }
}

}  // namespace boxsmith
