/*
 * Turns one row of cells into a UTF-8 line, either bare or with SGR colour escapes. Both forms
 * collect their bytes in a TextBuffer and share one step that picks a cell's own text or its code
 * page character. The coloured form carries the last attribute sent from cell to cell, so that an
 * escape is written only where the colours change.
 */
#include "emit/preview/screen_text.h"

#include <array>
#include <string_view>

#include "emit/preview/code_page.h"
#include "emit/source_writer.h"

namespace boxsmith::preview {

namespace {

// The terminal's colour numbers of the library's colours 0..7.
constexpr std::array<char, 8> kTerminalColor = {'0', '4', '2', '6', '1', '5', '3', '7'};

// Appends the escape that takes a terminal from previous to attr; from
// reset colours (fresh) every part of attr is set.
void AppendColorChange(TextBuffer& out, std::uint8_t attr, std::uint8_t previous, bool fresh) {
  const int fg = attr & 0x0f;
  const int bg = attr >> 4;
  const int oldFg = fresh ? 0 : previous & 0x0f;
  const int oldBg = fresh ? 0 : previous >> 4;
  // Callers come here only when fresh or when attr differs from previous, so at least one
  // parameter follows; an empty list would mean a reset. From 0x07 to 0x1e the parameters are
  // 1;33;44.
  out.append("\x1b[");
  const std::size_t start = out.size();
  auto add = [&](std::string_view parameter) {
    if (out.size() != start) {
      out.push_back(';');
    }
    out.append(parameter);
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
  out.push_back('m');
}

void AppendCharacter(TextBuffer& out, const Utf8Character& character) {
  for (std::size_t i = 0; i < character.length; ++i) {
    out.push_back(character.bytes[i]);
  }
}

void AppendCell(TextBuffer& out, const Cell& cell,
                const std::array<Utf8Character, 256>& characters) {
  // A trail has no bytes and so adds nothing: the wide character before it already fills both
  // columns.
  if (cell.HasText() || cell.IsTrail()) {
    out.append(cell.Text());
  } else {
    AppendCharacter(out, characters[cell.code]);
  }
}

}  // namespace

std::string PlainLine(std::span<const Cell> row) {
  std::size_t end = row.size();
  // Blanks go whatever their background; a row of nothing but blanks gives an empty line.
  while (end > 0 && row[end - 1].IsBlank()) {
    --end;
  }
  TextBuffer line;
  const auto& characters = Utf8Characters();
  for (const Cell& cell : row.first(end)) {
    AppendCell(line, cell, characters);
  }
  return std::string(line.view());
}

std::string ColorLine(std::span<const Cell> row) {
  TextBuffer line;
  bool fresh = true;
  std::uint8_t current = 0;
  const auto& characters = Utf8Characters();
  bool terminalColors = false;
  for (const Cell& cell : row) {
    if (cell.HasTerminalColors()) {
      // The terminal's own colours: a reset, after which the next cell's
      // colours are set afresh.
      if (!terminalColors) {
        line.append("\x1b[0m");
        terminalColors = true;
        fresh = true;
      }
    } else if (fresh || cell.attr != current) {
      // The reset above left fresh set, so the first coloured cell after such a run gets here even
      // if its attr equals current.
      AppendColorChange(line, cell.attr, current, fresh);
      current = cell.attr;
      fresh = false;
      terminalColors = false;
    }
    AppendCell(line, cell, characters);
  }
  line.append("\x1b[0m");
  return std::string(line.view());
}

}  // namespace boxsmith::preview
