#include "model/hotkeys.h"

#include "text/ascii.h"
#include "text/short_text.h"

namespace boxsmith {

std::string MarkHotkey(std::string_view caption, HotkeySet& hotkeys, char* chosen) {
  if (chosen != nullptr) {
    *chosen = 0;
  }
  const std::string_view s = caption.substr(0, Text80::kMax);
  if (s == "Cancel" || s.empty()) {
    return std::string(s);
  }
  std::size_t i = 0;
  while (hotkeys.Contains(s[i]) && i + 1 < s.size()) {
    ++i;
  }
  const char x = s[i];
  if (hotkeys.Contains(x) || !IsAsciiLetter(x)) {
    return std::string(s);
  }
  hotkeys.Add(x);
  if (chosen != nullptr) {
    *chosen = x;
  }
  // The marks count towards the caption's length, which stays within Text80.
  std::string marked;
  marked.reserve(s.size() + 2);
  marked.append(s.substr(0, i));
  marked += '~';
  marked += x;
  marked += '~';
  marked.append(s.substr(i + 1));
  if (marked.size() > Text80::kMax) {
    marked.resize(Text80::kMax);
  }
  return marked;
}

}  // namespace boxsmith
