#include "model/hotkeys.h"

#include "text/short_text.h"

namespace boxsmith {

namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string MarkHotkey(std::string_view caption, HotkeySet& hotkeys, char* chosen) {
  if (chosen != nullptr) {
    *chosen = 0;
  }
  const Text80 text(caption);
  const std::string& s = text.str();
  if (s == "Cancel" || s.empty()) {
    return s;
  }
  std::size_t i = 0;
  while (hotkeys.Contains(s[i]) && i + 1 < s.size()) {
    ++i;
  }
  const char x = s[i];
  if (hotkeys.Contains(x) || !IsLetter(x)) {
    return s;
  }
  hotkeys.Add(x);
  if (chosen != nullptr) {
    *chosen = x;
  }
  std::string marked = s.substr(0, i);
  marked += '~';
  marked += x;
  marked += '~';
  marked += s.substr(i + 1);
  return Text80(marked).str();
}

}  // namespace boxsmith
