/*
 * Maps each of the 256 byte values to the UTF-8 text that shows it. The characters are written out
 * once, as string literals, and a second table of fixed-width entries is worked out from them at
 * compile time, so the two cannot disagree. Both tables are constant and last as long as the
 * program, so callers may keep the views and references they get.
 */
#include "emit/preview/code_page.h"

#include <array>

namespace boxsmith::preview {

namespace {

// Byte 0 shows as a figure space, not as a blank: the terminal keeps it
// where a trailing blank would be dropped.
// clang-format off
constexpr std::array<std::string_view, 256> kCharacters = {
    // 0x00
    "\u2007", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    // 0x10
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    // 0x20
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    // 0x30
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    // 0x40
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    // 0x50
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    // 0x60
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    // 0x70
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    // 0x80
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    // 0x90
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    // 0xA0
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    // 0xB0
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    // 0xC0
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    // 0xD0
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    // 0xE0
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    // 0xF0
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
};
// clang-format on

constexpr std::array<Utf8Character, 256> FixedWidth() {
  // Starts all zero, so the bytes after a short character are 0.
  std::array<Utf8Character, 256> table{};
  for (std::size_t code = 0; code < table.size(); ++code) {
    const std::string_view utf8 = kCharacters[code];
    for (std::size_t k = 0; k < utf8.size(); ++k) {
      // There is room for three bytes. As the table is built in a constant expression, a longer
      // character stops the compilation instead of writing past the end.
      table[code].bytes[k] = utf8[k];
    }
    // The length counts bytes, not columns: "A" has 1, "Ç" has 2 and "─" has 3, though each is one
    // character.
    table[code].length = static_cast<std::uint8_t>(utf8.size());
  }
  return table;
}

constexpr std::array<Utf8Character, 256> kFixedWidth = FixedWidth();

}  // namespace

// An unsigned char cannot go past 255, so the index needs no check.
std::string_view Utf8Of(unsigned char code) { return kCharacters[code]; }

const std::array<Utf8Character, 256>& Utf8Characters() { return kFixedWidth; }

}  // namespace boxsmith::preview
