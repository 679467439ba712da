#include "emit/preview/screen_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "emit/preview/code_page.h"

namespace boxsmith::preview {

namespace {

// The terminal's colour numbers of the library's colours 0..7.
constexpr std::array<char, 8> kTerminalColor = {'0', '4', '2', '6', '1', '5', '3', '7'};

// Writes the escape that takes a terminal from previous to attr; from reset
// colours (fresh) every part of attr is set. At most 17 bytes.
char* PutColorChange(char* out, std::uint8_t attr, std::uint8_t previous, bool fresh) {
  const int fg = attr & 0x0f;
  const int bg = attr >> 4;
  const int oldFg = fresh ? 0 : previous & 0x0f;
  const int oldBg = fresh ? 0 : previous >> 4;
  *out++ = '\x1b';
  *out++ = '[';
  char* const start = out;
  auto add = [&](std::string_view parameter) {
    if (out != start) {
      *out++ = ';';
    }
    out = std::copy(parameter.begin(), parameter.end(), out);
  };
  if (fresh) {
    add("0");
  }
  if ((fg & 8) != (oldFg & 8)) {
    add((fg & 8) != 0 ? "1" : "22");
  }
  if ((bg & 8) != (oldBg & 8)) {
    add((bg & 8) != 0 ? "5" : "25");
  }
  if (fresh || (fg & 7) != (oldFg & 7)) {
    const char code[] = {'3', kTerminalColor[static_cast<std::size_t>(fg & 7)]};
    add(std::string_view(code, 2));
  }
  if (fresh || (bg & 7) != (oldBg & 7)) {
    const char code[] = {'4', kTerminalColor[static_cast<std::size_t>(bg & 7)]};
    add(std::string_view(code, 2));
  }
  *out++ = 'm';
  return out;
}

// Copies the character's three bytes and keeps as many as it has: out must
// have room for three.
char* PutCharacter(char* out, const Utf8Character& character) {
  std::memcpy(out, character.bytes.data(), 3);
  return out + character.length;
}

}  // namespace

std::string PlainLine(std::span<const Cell> row) {
  std::size_t end = row.size();
  while (end > 0 && row[end - 1].code == ' ') {
    --end;
  }
  std::array<char, 3 * kScreenWidth> buffer;
  char* out = buffer.data();
  const auto& characters = Utf8Characters();
  for (std::size_t x = 0; x < end; ++x) {
    out = PutCharacter(out, characters[row[x].code]);
  }
  return std::string(buffer.data(), out);
}

std::string ColorLine(std::span<const Cell> row) {
  // Each cell: its character and at most one colour change; then the reset.
  std::array<char, (3 + 17) * kScreenWidth + 4> buffer;
  char* out = buffer.data();
  bool fresh = true;
  std::uint8_t current = 0;
  const auto& characters = Utf8Characters();
  for (const Cell& cell : row) {
    if (fresh || cell.attr != current) {
      out = PutColorChange(out, cell.attr, current, fresh);
      current = cell.attr;
      fresh = false;
    }
    out = PutCharacter(out, characters[cell.code]);
  }
  constexpr std::string_view kReset = "\x1b[0m";
  out = std::copy(kReset.begin(), kReset.end(), out);
  return std::string(buffer.data(), out);
}

}  // namespace boxsmith::preview
