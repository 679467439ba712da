#include "preview_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"

namespace boxsmith::fuzz {
namespace {

constexpr std::size_t kScreenWidth = 80;
constexpr std::size_t kScreenHeight = 25;

// A character's UTF-8 bytes (at most four) in one number, so that a cell
// holds it by value.
std::uint32_t Packed(std::string_view character) {
  std::uint32_t packed = 0;
  for (unsigned char c : character.substr(0, 4)) {
    packed = packed << 8 | c;
  }
  return packed;
}

constexpr std::uint32_t kBlank = ' ';

// One cell of a preview: its character and its colours (0..15).
struct ShownCell {
  std::uint32_t character = kBlank;
  int foreground = 0;
  int background = 0;
  bool operator==(const ShownCell&) const = default;
};

using CellRows = std::vector<std::vector<ShownCell>>;

// Where the character that starts at text[at] ends: a lead byte and its
// continuation bytes.
std::size_t CharacterEnd(std::string_view text, std::size_t at, std::string_view line) {
  const auto continues = [&](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
  };
  Check(!continues(at), "a UTF-8 continuation byte without its lead", line);
  Check(static_cast<unsigned char>(text[at]) >= 0x20 && text[at] != 0x7f,
        "a control character on the screen", line);
  std::size_t end = at + 1;
  while (end < text.size() && continues(end)) {
    ++end;
  }
  return end;
}

// The characters of a plain preview line.
std::vector<std::string_view> Characters(std::string_view line) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t end = CharacterEnd(line, i, line);
    characters.push_back(line.substr(i, end - i));
    i = end;
  }
  return characters;
}

// The cells of a coloured preview line. It starts from reset colours and
// ends by resetting them (a line of no cells is the reset alone); between
// them each escape is a change of the codes the library sends: 0 reset, 1
// and 22 a bright foreground on and off, 5 and 25 the same for the
// background, 30..37 and 40..47 the colours, in the terminal's numbering
// (red 1, blue 4, where the library has blue 1, red 4).
std::vector<ShownCell> ColorCells(std::string_view line) {
  constexpr std::string_view kReset = "\x1b[0m";
  constexpr int kLibraryColor[] = {0, 4, 2, 6, 1, 5, 3, 7};
  std::vector<ShownCell> cells;
  cells.reserve(kScreenWidth);
  if (Same(line, kReset)) {
    return cells;
  }
  Check(Starts(line, "\x1b[0;") && Ends(line, kReset), "coloured preview line not between resets",
        line);
  const std::string_view body = line.substr(0, line.size() - kReset.size());
  int foreground = -1;  // unset after a reset
  int background = -1;
  bool brightForeground = false;
  bool brightBackground = false;
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] != '\x1b') {
      Check(foreground >= 0 && background >= 0, "a cell before its colours are set", line);
      const std::size_t end = CharacterEnd(body, i, line);
      cells.push_back({Packed(body.substr(i, end - i)), foreground + 8 * brightForeground,
                       background + 8 * brightBackground});
      i = end;
      continue;
    }
    Check(i + 1 < body.size() && body[i + 1] == '[', "escape that is no colour change", line);
    std::size_t at = i + 2;
    for (;;) {
      int code = 0;
      std::size_t end = at;
      for (; end < body.size() && IsDigit(body[end]) && end - at < 2; ++end) {
        code = code * 10 + (body[end] - '0');
      }
      Check(end > at, "colour change of other codes", line);
      if (code == 0) {
        foreground = background = -1;
        brightForeground = brightBackground = false;
      } else if (code == 1 || code == 22) {
        brightForeground = code == 1;
      } else if (code == 5 || code == 25) {
        brightBackground = code == 5;
      } else if (code >= 30 && code <= 37) {
        foreground = kLibraryColor[code - 30];
      } else if (code >= 40 && code <= 47) {
        background = kLibraryColor[code - 40];
      } else {
        Broken("colour change of other codes", line);
      }
      Check(end < body.size() && (body[end] == ';' || body[end] == 'm'),
            "colour change of other codes", line);
      at = end + 1;
      if (body[end] == 'm') {
        break;
      }
    }
    i = at;
  }
  return cells;
}

// The characters of a plain preview's lines, each of at most width,
// without a trailing blank.
std::vector<std::vector<std::uint32_t>> PlainRows(const std::vector<std::string>& lines,
                                                  std::size_t width) {
  std::vector<std::vector<std::uint32_t>> rows;
  for (const std::string& line : lines) {
    std::vector<std::uint32_t>& row = rows.emplace_back();
    for (std::string_view character : Characters(line)) {
      row.push_back(Packed(character));
    }
    Check(row.size() <= width, "plain preview line over the preview's width", line);
    Check(row.empty() || row.back() != kBlank, "plain preview line ends in a blank", line);
  }
  return rows;
}

// The cells of a coloured preview's lines, each line of width cells; a
// width of npos takes the first line's.
CellRows ColorRows(const std::vector<std::string>& lines, std::size_t width) {
  CellRows rows;
  for (const std::string& line : lines) {
    rows.push_back(ColorCells(line));
    if (width == std::string_view::npos) {
      width = rows.back().size();
    }
    Check(rows.back().size() == width, "coloured preview line not of the preview's width", line);
  }
  return rows;
}

// The plain preview shows the coloured one's characters, each line without
// its trailing blanks.
void CheckSameCharacters(const std::vector<std::vector<std::uint32_t>>& plain,
                         const CellRows& colored) {
  Check(plain.size() == colored.size(), "plain and coloured previews of different heights");
  for (std::size_t y = 0; y < plain.size(); ++y) {
    std::size_t shown = colored[y].size();
    while (shown > 0 && colored[y][shown - 1].character == kBlank) {
      --shown;
    }
    bool same = plain[y].size() == shown;
    for (std::size_t x = 0; same && x < shown; ++x) {
      same = plain[y][x] == colored[y][x].character;
    }
    Check(same, "plain and coloured previews show different characters");
  }
}

// A picture's size and places: each cell 9 wide and 18 high, its text on
// the line 14 below its top.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;
constexpr int kBaseline = 14;

// The library's sixteen colours as a colour screen shows them.
int ColorNumber(std::string_view fill, std::string_view line) {
  constexpr std::string_view kColors[] = {
      "#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
      "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff",
  };
  for (int i = 0; i < 16; ++i) {
    if (Same(fill, kColors[i])) {
      return i;
    }
  }
  Broken("a picture colour that is none of the library's", line);
}

// One element of a picture line: its name, its attributes and, unless it
// closes at once, either its text with the entities read or the elements
// it holds.
struct Element {
  std::string_view name;
  // The picture's elements have at most eight.
  std::array<std::pair<std::string_view, std::string_view>, 8> attributes;
  std::size_t attributeCount = 0;
  std::string text;
  std::vector<Element> children;

  std::string_view Attribute(std::string_view key, std::string_view line) const {
    for (std::size_t i = 0; i < attributeCount; ++i) {
      if (Same(attributes[i].first, key)) {
        return attributes[i].second;
      }
    }
    Broken("a picture element without an attribute it needs", line);
  }
  // Its attributes are these, in this order.
  bool Has(std::initializer_list<std::string_view> keys) const {
    if (keys.size() != attributeCount) {
      return false;
    }
    std::size_t i = 0;
    for (std::string_view key : keys) {
      if (!Same(attributes[i++].first, key)) {
        return false;
      }
    }
    return true;
  }
};

// Reads the entity at text[at] ('&') into out; gives where it ends.
std::size_t ReadEntity(std::string_view text, std::size_t at, std::string& out,
                       std::string_view line) {
  constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [entity, character] : kEntities) {
    if (Starts(text.substr(at), entity)) {
      out += character;
      return at + entity.size();
    }
  }
  Broken("an ampersand that starts no entity", line);
}

// A name: a letter, then letters, digits, '-' and ':' (for a name space).
std::size_t NameEnd(std::string_view line, std::size_t at) {
  if (at >= line.size() || !IsLetter(line[at])) {
    return at;
  }
  while (++at < line.size() &&
         (IsLetter(line[at]) || IsDigit(line[at]) || line[at] == '-' || line[at] == ':')) {
  }
  return at;
}

// Reads the tag at line[at] into element: gives where it ends, and whether
// it left the element open.
std::pair<std::size_t, bool> ReadTag(std::string_view line, std::size_t at, Element& element) {
  Check(at < line.size() && line[at] == '<', "picture text outside an element", line);
  const std::size_t nameEnd = NameEnd(line, at + 1);
  Check(nameEnd > at + 1, "a picture element without a name", line);
  element.name = line.substr(at + 1, nameEnd - at - 1);
  at = nameEnd;
  for (;;) {
    Check(at < line.size(), "a picture element not closed", line);
    if (line[at] == ' ') {
      const std::size_t keyEnd = NameEnd(line, at + 1);
      Check(keyEnd > at + 1 && keyEnd + 1 < line.size() && line[keyEnd] == '=' &&
                line[keyEnd + 1] == '"',
            "a picture attribute not of a name and a quoted value", line);
      std::size_t valueEnd = keyEnd + 2;
      while (valueEnd < line.size() && line[valueEnd] != '"') {
        Check(line[valueEnd] != '<' && line[valueEnd] != '&',
              "an attribute value with a character to escape", line);
        ++valueEnd;
      }
      Check(valueEnd < line.size(), "an attribute value not closed", line);
      Check(element.attributeCount < element.attributes.size(),
            "a picture element of more attributes than any has", line);
      element.attributes[element.attributeCount++] = {
          line.substr(at + 1, keyEnd - at - 1), line.substr(keyEnd + 2, valueEnd - keyEnd - 2)};
      at = valueEnd + 1;
    } else if (Starts(line.substr(at), "/>")) {
      return {at + 2, false};
    } else {
      Check(line[at] == '>', "a picture element not closed", line);
      return {at + 1, true};
    }
  }
}

// Reads the element at line[at], its contents and its closing tag; gives
// where it ends.
std::size_t ReadElement(std::string_view line, std::size_t at, Element& element) {
  const auto [contents, open] = ReadTag(line, at, element);
  at = contents;
  if (!open) {
    return at;
  }
  const std::string closing = "</" + std::string(element.name) + ">";
  if (at < line.size() && line[at] == '<' && !Starts(line.substr(at), closing)) {
    while (!Starts(line.substr(at), closing)) {
      at = ReadElement(line, at, element.children.emplace_back());
    }
  } else {
    while (at < line.size() && line[at] != '<') {
      Check(line[at] != '>', "a picture text with a character to escape", line);
      if (line[at] == '&') {
        at = ReadEntity(line, at, element.text, line);
      } else {
        element.text += line[at++];
      }
    }
    Check(Starts(line.substr(at), closing), "a picture element not closed", line);
  }
  return at + closing.size();
}

// The elements that make up line from at on, each opened and closed on it,
// their attribute values quoted and their texts escaped.
std::vector<Element> ReadElements(std::string_view line, std::size_t at = 0) {
  std::vector<Element> elements;
  elements.reserve(32);
  while (at < line.size()) {
    at = ReadElement(line, at, elements.emplace_back());
  }
  return elements;
}

// A whole number, all digits.
int NumberIn(std::string_view text, std::string_view line) {
  Check(!text.empty() && text.size() <= 6, "a picture number", line);
  int value = 0;
  for (char c : text) {
    Check(IsDigit(c), "a picture number", line);
    value = value * 10 + (c - '0');
  }
  return value;
}

int HexDigit(char c, std::string_view line) {
  Check(IsDigit(c) || (c >= 'a' && c <= 'f'), "a picture shape's name not in hexadecimal", line);
  return IsDigit(c) ? c - '0' : c - 'a' + 10;
}

// The characters a picture draws as shapes, by their code, as these checks
// know the code page: its line, block and shade characters (0xB0 to 0xDF)
// and the small square (0xFE); empty for any other.
std::string_view ShapeCharacter(unsigned char code) {
  constexpr std::string_view kLines[] = {
      "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
      "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
      "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
  };
  if (code >= 0xB0 && code <= 0xDF) {
    return kLines[code - 0xB0];
  }
  return code == 0xFE ? "■" : "";
}

// Each box of a path of boxes ("M2 6h1v12h-1z"), as x, y, width and
// height; a tile's box may also close to its start ("M0 0h1v1H0z").
template <typename Each>
void ForEachPathBox(std::string_view d, bool closesToStart, std::string_view line, Each each) {
  Check(!d.empty(), "a picture path of no box", line);
  std::size_t at = 0;
  const auto number = [&](char before) {
    Check(at < d.size() && d[at] == before, "a picture path not of boxes", line);
    const std::size_t from = ++at;
    while (at < d.size() && IsDigit(d[at])) {
      ++at;
    }
    return NumberIn(d.substr(from, at - from), line);
  };
  while (at < d.size()) {
    const int x = number('M');
    const int y = number(' ');
    const int width = number('h');
    const int height = number('v');
    const bool closed = closesToStart && at < d.size() && d[at] == 'H'
                            ? number('H') == x
                            : at < d.size() && d[at++] == 'h' && number('-') == width;
    Check(closed && at < d.size() && d[at++] == 'z', "a picture box not closed", line);
    each(x, y, width, height);
  }
}

// A shape's tile: a cell, or a small tile that a shade repeats across
// cells; its boxes of whole pixels each inside the tile and none empty.
void CheckShapeTile(int width, int height, std::string_view d, std::string_view line) {
  Check((width == kCellWidth && height == kCellHeight) || (width == 2 && height == 2),
        "a picture shape's tile of another size than a cell's or a shade's", line);
  ForEachPathBox(d, true, line, [&](int x, int y, int w, int h) {
    Check(w > 0 && h > 0 && x + w <= width && y + h <= height,
          "a picture shape's box outside its tile", line);
  });
}

// The shapes a picture's head defines, by name: each draws a shape
// character in its colour, as its name says.
struct Shape {
  std::string_view name;
  std::uint32_t character;
  int color;
};

std::vector<Shape> PictureShapes(const std::vector<Element>& head, std::string_view line) {
  std::vector<Shape> shapes;
  if (head.empty()) {
    return shapes;
  }
  Check(head.size() == 1 && Same(head.front().name, "defs") && head.front().attributeCount == 0 &&
            !head.front().children.empty(),
        "a picture head of other than its shapes", line);
  for (const Element& pattern : head.front().children) {
    Check(Same(pattern.name, "pattern") && pattern.Has({"id", "width", "height", "patternUnits"}) &&
              Same(pattern.Attribute("patternUnits", line), "userSpaceOnUse") &&
              pattern.children.size() == 1 && Same(pattern.children.front().name, "path") &&
              pattern.children.front().Has({"fill", "d"}),
          "a picture shape not one path in a tile", line);
    const std::string_view name = pattern.Attribute("id", line);
    Check(name.size() == 4 && name[0] == 's', "a picture shape's name", line);
    const auto code =
        static_cast<unsigned char>(HexDigit(name[1], line) * 16 + HexDigit(name[2], line));
    const int color = HexDigit(name[3], line);
    const std::string_view character = ShapeCharacter(code);
    Check(!character.empty(), "a picture shape of a character that is none", line);
    const Element& path = pattern.children.front();
    CheckShapeTile(NumberIn(pattern.Attribute("width", line), line),
                   NumberIn(pattern.Attribute("height", line), line), path.Attribute("d", line),
                   line);
    Check(ColorNumber(path.Attribute("fill", line), line) == color,
          "a picture shape not in its name's colour", line);
    for (const Shape& before : shapes) {
      Check(!Same(before.name, name), "a picture shape defined twice", line);
    }
    shapes.push_back({name, Packed(character), color});
  }
  return shapes;
}

// The runs of cells a row's path covers, each of whole cells on the row
// at top: "M{x} {top}h{width}v18h-{width}z", one after the other.
template <typename Each>
void ForEachBox(std::string_view d, int top, std::string_view line, Each each) {
  ForEachPathBox(d, false, line, [&](int x, int y, int width, int height) {
    Check(y == top && height == kCellHeight, "a picture box not on its row", line);
    Check(x % kCellWidth == 0 && width > 0 && width % kCellWidth == 0,
          "a picture box not of whole cells", line);
    each(x / kCellWidth, (x + width) / kCellWidth);
  });
}

// The cells a picture shows: its head gives its size in whole cells and
// the shapes it draws, and each row's line holds paths of its backgrounds
// and shapes and texts of its characters that give each of its cells a
// background, left to right, once, and at most one shape or character.
// A cell of neither shows a blank, in no colour.
CellRows PictureRows(const std::vector<std::string>& picture) {
  Check(picture.size() >= 2, "a picture without its head and tail");
  const std::string_view headLine = picture.front();
  Element head;
  const auto [headEnd, open] = ReadTag(headLine, 0, head);
  Check(open, "the picture's head", headLine);
  const std::vector<Shape> shapes = PictureShapes(ReadElements(headLine, headEnd), headLine);
  const std::string_view wide = head.Attribute("width", headLine);
  const std::string_view high = head.Attribute("height", headLine);
  const int pixelWidth = NumberIn(wide, headLine);
  Check(Same(head.name, "svg") && pixelWidth % kCellWidth == 0 &&
            NumberIn(high, headLine) == static_cast<int>(picture.size() - 2) * kCellHeight &&
            Same(head.Attribute("viewBox", headLine),
                 "0 0 " + std::string(wide) + " " + std::string(high)),
        "the picture's size is not of its rows of whole cells", headLine);
  Check(Same(picture.back(), "</svg>"), "the picture not closed", picture.back());
  const std::size_t width = static_cast<std::size_t>(pixelWidth / kCellWidth);
  CellRows rows(picture.size() - 2);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::string_view line = picture[y + 1];
    const int top = static_cast<int>(y) * kCellHeight;
    std::vector<ShownCell>& cells = rows[y];
    cells.assign(width, {kBlank, -1, -1});
    std::vector<bool> drawn(width);
    const auto cell = [&](int x) -> ShownCell& {
      Check(x >= 0 && static_cast<std::size_t>(x) < width, "a picture cell outside it", line);
      return cells[static_cast<std::size_t>(x)];
    };
    const auto draw = [&](int x, std::uint32_t character, int color) {
      ShownCell& shown = cell(x);
      Check(!drawn[static_cast<std::size_t>(x)], "two characters on one picture cell", line);
      drawn[static_cast<std::size_t>(x)] = true;
      shown.character = character;
      shown.foreground = color;
    };
    for (const Element& element : ReadElements(line)) {
      if (Same(element.name, "path")) {
        Check(element.Has({"fill", "d"}) && element.children.empty() && element.text.empty(),
              "a picture path of other than a fill and boxes", line);
        const std::string_view fill = element.Attribute("fill", line);
        const std::string_view d = element.Attribute("d", line);
        if (Starts(fill, "url(#")) {
          const Shape* shape = nullptr;
          for (const Shape& defined : shapes) {
            if (Same(fill, "url(#" + std::string(defined.name) + ")")) {
              shape = &defined;
            }
          }
          Check(shape != nullptr, "a picture shape the head does not define", line);
          ForEachBox(d, top, line, [&](int x, int end) {
            for (; x < end; ++x) {
              draw(x, shape->character, shape->color);
            }
          });
        } else {
          const int color = ColorNumber(fill, line);
          ForEachBox(d, top, line, [&](int x, int end) {
            for (; x < end; ++x) {
              ShownCell& shown = cell(x);
              Check(shown.background == -1, "two backgrounds on one picture cell", line);
              shown.background = color;
            }
          });
        }
        continue;
      }
      Check(Same(element.name, "text") && element.Has({"y", "fill"}) && element.text.empty() &&
                !element.children.empty(),
            "a picture element other than paths and texts of characters", line);
      Check(NumberIn(element.Attribute("y", line), line) == top + kBaseline,
            "a picture text not on its row's baseline", line);
      const int color = ColorNumber(element.Attribute("fill", line), line);
      for (const Element& part : element.children) {
        Check(Same(part.name, "tspan") && part.Has({"x"}) && part.children.empty() &&
                  !part.text.empty(),
              "a picture text of other than placed characters", line);
        const int place = NumberIn(part.Attribute("x", line), line);
        Check(place % kCellWidth == 0, "a picture character not at a cell's place", line);
        Check(CharacterEnd(part.text, 0, line) == part.text.size() && Packed(part.text) != kBlank,
              "a picture character not one that shows", line);
        draw(place / kCellWidth, Packed(part.text), color);
      }
    }
    for (const ShownCell& shown : cells) {
      Check(shown.background != -1, "a picture cell without a background", line);
    }
  }
  return rows;
}

// The cells as a picture shows them: a blank's foreground shows nowhere.
CellRows Visible(CellRows rows) {
  for (auto& row : rows) {
    for (ShownCell& cell : row) {
      if (cell.character == kBlank) {
        cell.foreground = -1;
      }
    }
  }
  return rows;
}

// Where rows lie in the whole screen's cells: the top row and left column
// of a rectangle of them with the same cells; false when there is none.
bool Inside(const CellRows& rows, std::size_t width, const CellRows& screen) {
  const std::size_t screenWidth = screen.empty() ? 0 : screen.front().size();
  if (rows.size() > screen.size() || width > screenWidth) {
    return false;
  }
  for (std::size_t top = 0; top + rows.size() <= screen.size(); ++top) {
    for (std::size_t left = 0; left + width <= screenWidth; ++left) {
      bool same = true;
      for (std::size_t y = 0; same && y < rows.size(); ++y) {
        same = std::equal(rows[y].begin(), rows[y].end(), screen[top + y].begin() + left);
      }
      if (same) {
        return true;
      }
    }
  }
  return false;
}

// The whole screen's rows, or cropped, the dialog's part of the desktop:
// at most every row but the first and last.
void CheckHeight(std::size_t height, bool crop) {
  Check(crop ? height <= kScreenHeight - 2 : height == kScreenHeight,
        "preview not of the screen's height");
}

// Each form of the preview alone, as CheckPreviewForm has it; each gives
// the rows it read, which CheckPreview compares.
std::vector<std::vector<std::uint32_t>> PlainForm(bool crop,
                                                  const std::vector<std::string>& lines) {
  CheckHeight(lines.size(), crop);
  return PlainRows(lines, kScreenWidth);
}

// The whole screen's rows are of its width already (ColorRows).
CellRows ColoredForm(bool crop, const std::vector<std::string>& lines) {
  CheckHeight(lines.size(), crop);
  CellRows rows = ColorRows(lines, crop ? std::string_view::npos : kScreenWidth);
  Check(!crop || rows.empty() || rows.front().size() <= kScreenWidth,
        "preview wider than the screen");
  return rows;
}

// A picture's rows are all as wide as its head says.
CellRows PictureForm(bool crop, const std::vector<std::string>& lines) {
  CellRows rows = PictureRows(lines);
  CheckHeight(rows.size(), crop);
  Check(rows.empty() || rows.front().size() <= kScreenWidth, "preview wider than the screen");
  Check(crop || rows.front().size() == kScreenWidth, "preview not of the screen's width");
  return rows;
}

}  // namespace

void CheckPreviewForm(PreviewForm form, bool crop, const std::vector<std::string>& lines) {
  switch (form) {
    case PreviewForm::Plain:
      PlainForm(crop, lines);
      break;
    case PreviewForm::Colored:
      ColoredForm(crop, lines);
      break;
    case PreviewForm::Picture:
      PictureForm(crop, lines);
      break;
  }
}

void CheckPreview(const PreviewForms& whole, const PreviewForms& cropped) {
  const CellRows screen = ColoredForm(false, whole.colored);
  CheckSameCharacters(PlainForm(false, whole.plain), screen);
  Check(PictureForm(false, whole.picture) == Visible(screen),
        "the picture shows other cells than the colours");
  const CellRows dialog = ColoredForm(true, cropped.colored);
  CheckSameCharacters(PlainForm(true, cropped.plain), dialog);
  Check(PictureForm(true, cropped.picture) == Visible(dialog),
        "the cropped picture shows other cells than the colours");
  Check(Inside(dialog, dialog.empty() ? 0 : dialog.front().size(), screen),
        "the cropped preview is no part of the whole");
}

}  // namespace boxsmith::fuzz
