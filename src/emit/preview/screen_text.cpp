#include "emit/preview/screen_text.h"

#include <array>

#include "emit/preview/code_page.h"

namespace boxsmith::preview {

namespace {

// The terminal's colour numbers of the library's colours 0..7.
constexpr std::array<char, 8> kTerminalColor = {'0', '4', '2', '6', '1', '5', '3', '7'};

void AddParameter(std::string& parameters, std::string_view parameter) {
  if (!parameters.empty()) {
    parameters += ';';
  }
  parameters += parameter;
}

// The parameters that take a terminal from previous to attr; from reset
// colours (fresh) every part of attr is set.
std::string ColorChange(std::uint8_t attr, std::uint8_t previous, bool fresh) {
  const int fg = attr & 0x0f;
  const int bg = attr >> 4;
  const int oldFg = fresh ? 0 : previous & 0x0f;
  const int oldBg = fresh ? 0 : previous >> 4;
  std::string parameters = fresh ? "0" : "";
  if ((fg & 8) != (oldFg & 8)) {
    AddParameter(parameters, (fg & 8) != 0 ? "1" : "22");
  }
  if ((bg & 8) != (oldBg & 8)) {
    AddParameter(parameters, (bg & 8) != 0 ? "5" : "25");
  }
  if (fresh || (fg & 7) != (oldFg & 7)) {
    AddParameter(parameters, std::string{'3', kTerminalColor[static_cast<std::size_t>(fg & 7)]});
  }
  if (fresh || (bg & 7) != (oldBg & 7)) {
    AddParameter(parameters, std::string{'4', kTerminalColor[static_cast<std::size_t>(bg & 7)]});
  }
  return "\x1b[" + parameters + "m";
}

}  // namespace

std::string PlainLine(const ScreenRow& row) {
  std::size_t end = row.size();
  while (end > 0 && row[end - 1].code == ' ') {
    --end;
  }
  std::string line;
  for (std::size_t x = 0; x < end; ++x) {
    line += Utf8Of(row[x].code);
  }
  return line;
}

std::string ColorLine(const ScreenRow& row) {
  std::string line;
  bool fresh = true;
  std::uint8_t current = 0;
  for (const Cell& cell : row) {
    const std::uint8_t attr = cell.attr;
    if (fresh || attr != current) {
      line += ColorChange(attr, current, fresh);
      current = attr;
      fresh = false;
    }
    line += Utf8Of(cell.code);
  }
  line += "\x1b[0m";
  return line;
}

}  // namespace boxsmith::preview
