// The ASCII classifications every pass and writer shares. The design and
// the generated languages know only ASCII letters and digits; bytes of 128
// or more are never letters, whatever the locale says.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiLetter(char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetterOrDigit(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }
// A letter, digit or underscore: what Pascal and C++ identifiers are made of.
constexpr bool IsIdentifierChar(char c) { return IsAsciiLetterOrDigit(c) || c == '_'; }

constexpr char AsciiUpper(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters a..z become A..Z; every other byte is copied unchanged.
inline std::string UpperCase(std::string_view s) {
  std::string result(s);
  for (char& c : result) {
    c = AsciiUpper(c);
  }
  return result;
}

// Letters A..Z become a..z; every other byte is copied unchanged.
inline std::string LowerCase(std::string_view s) {
  std::string result(s);
  for (char& c : result) {
    c = AsciiLower(c);
  }
  return result;
}

// a and b equal but for the case of ASCII letters.
constexpr bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace boxsmith
