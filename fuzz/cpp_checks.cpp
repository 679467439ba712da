/*
 * Scans C++ output one LF-ended line at a time and aborts through Check at the first property that
 * fails. The last-LF test comes first because the loop stops when it finds no further LF, so an
 * unended tail would go unread.
 */
#include "cpp_checks.h"

#include <cstddef>
#include <set>
#include <string_view>

#include "check.h"

namespace boxsmith::fuzz {

void CheckCpp(std::string_view text) {
  Check(!text.empty() && text.back() == '\n', "C++ output without a last LF");
  Check(Find(text, "??") == std::string_view::npos, "a trigraph in the C++ output");
  std::set<std::string_view> constants;
  std::size_t start = 0;
  for (std::size_t end; (end = Find(text, "\n", start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = text.substr(start, end - start);
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      Check(c >= 0x20 && c < 0x7f, "a C++ output byte outside printable ASCII", line);
      // Steps over the escaped byte, so in "a\"b" the middle quote does not end the literal.
      if (inside && line[i] == '\\') {
        ++i;
      } else if (line[i] == '"') {
        inside = !inside;
      }
    }
    Check(!inside, "a C++ string literal not closed", line);
    constexpr std::string_view kConstant = "const ushort ";
    if (Starts(line, kConstant)) {
      const std::size_t nameEnd = Find(line, " ", kConstant.size());
      Check(constants.insert(line.substr(kConstant.size(), nameEnd - kConstant.size())).second,
            "a C++ constant declared twice", line);
    }
  }
}

}  // namespace boxsmith::fuzz
