#include "design/key_texts.h"

#include <optional>

#include "text/ascii.h"

namespace boxsmith {

namespace {

// The function key's number, 1 to 12, of "F1" to "F12"; none otherwise.
std::optional<int> FunctionKey(std::string_view text) {
  if (text.size() < 2 || text.size() > 3 || AsciiUpper(text[0]) != 'F' || text[1] == '0') {
    return std::nullopt;
  }
  int n = 0;
  for (const char c : text.substr(1)) {
    if (!IsAsciiDigit(c)) {
      return std::nullopt;
    }
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) {
    return std::nullopt;
  }
  return n;
}

// "kbF3" for F3 after the modifier's prefix.
std::string FunctionKeyCode(std::string_view modifier, int n) {
  return "kb" + std::string(modifier) + "F" + std::to_string(n);
}

}  // namespace

std::string KeyCodeOf(std::string_view text) {
  if (const std::optional<int> n = FunctionKey(text)) {
    return FunctionKeyCode("", *n);
  }
  // The keys of their own; the libraries bind no Ctrl-Del or Alt-Ins alike.
  for (const auto& [named, code] : {std::pair{"Ins", "kbIns"},
                                    {"Del", "kbDel"},
                                    {"Ctrl-Ins", "kbCtrlIns"},
                                    {"Shift-Del", "kbShiftDel"},
                                    {"Shift-Ins", "kbShiftIns"}}) {
    if (SameLetters(text, named)) {
      return code;
    }
  }
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    return {};
  }
  const std::string_view modifier = text.substr(0, dash);
  const std::string_view key = text.substr(dash + 1);
  for (const std::string_view known : {"Alt", "Ctrl", "Shift"}) {
    if (!SameLetters(modifier, known)) {
      continue;
    }
    if (const std::optional<int> n = FunctionKey(key)) {
      return FunctionKeyCode(known, *n);
    }
    // Shift with a letter is a capital, no key code.
    if (known != "Shift" && key.size() == 1 && IsAsciiLetter(key[0])) {
      return "kb" + std::string(known) + AsciiUpper(key[0]);
    }
  }
  return {};
}

}  // namespace boxsmith
