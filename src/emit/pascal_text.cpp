/*
 * Makes Pascal literals and command identifiers from design text, a byte at a time.
 */
#include "emit/pascal_text.h"

namespace boxsmith {

std::string QuotedText(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('\'');
  for (char c : text) {
    if (c == '\'') {
      quoted.push_back('\'');
    }
    quoted.push_back(c);
  }
  quoted.push_back('\'');
  return quoted;
}

namespace {
// The ranges are spelled out so that no locale can let in a letter outside ASCII.
bool IsIdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// The title ~O~K gives cmOK. Titles that differ only in dropped characters give the same name, and
// one without usable characters gives just cm.
std::string CommandName(std::string_view title) {
  std::string name = "cm";
  for (char c : title) {
    if (IsIdentifierChar(c)) {
      name.push_back(c);
    }
  }
  return name;
}

}  // namespace boxsmith
