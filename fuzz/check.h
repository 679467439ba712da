// What every check of the fuzz targets shares: the way a broken property
// is reported, and the oracle's own reading of text. The checks decide from
// an output and the design alone: nothing here comes from the writers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace boxsmith::fuzz {

// Aborts, saying what broke and the output line it broke in.
[[noreturn]] inline void Broken(std::string_view what, std::string_view line) {
  std::fprintf(stderr, "broken: %.*s\n  in line: %.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(line.size()), line.data());
  std::abort();
}

// Broken unless holds.
inline void Check(bool holds, std::string_view what, std::string_view line = {}) {
  if (!holds) [[unlikely]] {
    Broken(what, line);
  }
}

// Where the checks walk a whole output they compare in loops of their own:
// libFuzzer records every comparison made through the C library's memcmp
// and strstr while an input runs, whoever makes it, and takes it as
// guidance (a profile of the Pascal target found 4% of its time recording
// the checks' ones). Only the tool's comparisons should guide it.
// Whether the n characters at a and at b are the same.
inline bool SameAt(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

inline bool Starts(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameAt(text.data(), prefix.data(), prefix.size());
}

inline bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameAt(a.data(), b.data(), b.size());
}

inline bool Ends(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         SameAt(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size());
}

// Where needle (not empty) first stands in text at or after from; npos when
// nowhere.
inline std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0) {
  const char* const data = text.data();
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (data[i] == needle[0] && SameAt(data + i, needle.data(), needle.size())) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Where needle last starts in text at or before from; npos when nowhere.
inline std::size_t FindLast(std::string_view text, std::string_view needle,
                            std::size_t from = std::string_view::npos) {
  if (text.size() < needle.size()) {
    return std::string_view::npos;
  }
  for (std::size_t i = std::min(from, text.size() - needle.size()) + 1; i-- > 0;) {
    if (SameAt(text.data() + i, needle.data(), needle.size())) {
      return i;
    }
  }
  return std::string_view::npos;
}

inline std::string_view TrimLeft(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == ' ') {
    ++first;
  }
  return text.substr(first);
}

inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsIdentifier(std::string_view name) {
  if (name.empty() || !IsLetter(name[0]) || name.size() > 127) {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

// Letters a..z become A..Z; every other byte stays: Pascal's identifiers
// are the same in either case.
inline std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

}  // namespace boxsmith::fuzz
