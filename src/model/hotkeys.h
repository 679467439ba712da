// Shortcut letters of button titles and labels, handed out once a run.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace boxsmith {

// A caption keeps its first 80 characters, its hotkey's marks counted.
constexpr std::size_t kMaxCaptionLength = 80;

class HotkeySet {
 public:
  bool Contains(char c) const { return used_.test(static_cast<unsigned char>(c)); }
  void Add(char c) { used_.set(static_cast<unsigned char>(c)); }

 private:
  std::bitset<256> used_;
};

// The caption with its first not yet used character marked as "~x~" when
// that character is a letter; "Cancel" and empty captions stay as they are.
// The letter marked goes to chosen when given; 0 when none was.
std::string MarkHotkey(std::string_view caption, HotkeySet& hotkeys, char* chosen = nullptr);

}  // namespace boxsmith
