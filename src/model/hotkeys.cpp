/*
 * Scans a caption for the first character the shared set lacks, and records a marked letter there
 * so that later captions pass over it.
 */
#include "model/hotkeys.h"

#include "text/ascii.h"

namespace boxsmith {

std::string MarkHotkey(std::string_view caption, HotkeySet& hotkeys, char* chosen) {
  if (chosen != nullptr) {
    *chosen = 0;
  }
  const std::string_view s = caption.substr(0, kMaxCaptionLength);
  if (s == "Cancel" || s.empty()) {
    return std::string(s);
  }
  std::size_t i = 0;
  // Only letters are added here, so a space normally ends the scan: "No way" with N and o taken
  // stays unmarked.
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
  std::string marked;
  marked.reserve(s.size() + 2);
  marked.append(s.substr(0, i));
  marked += '~';
  marked += x;
  marked += '~';
  marked.append(s.substr(i + 1));
  if (marked.size() > kMaxCaptionLength) {
    marked.resize(kMaxCaptionLength);
  }
  return marked;
}

}  // namespace boxsmith
