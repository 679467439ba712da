#include "emit/preview/screen_picture.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "emit/preview/cell_shapes.h"
#include "emit/preview/code_page.h"
#include "emit/source_writer.h"

namespace boxsmith::preview {

namespace {

// A cell's size in the picture, as the shapes have it, and where the line
// its text stands on lies in it.
constexpr int kCellWidth = kShapeCellWidth;
constexpr int kCellHeight = kShapeCellHeight;
constexpr int kBaseline = 14;

// The document's fixed parts; each {} a hole, filled in order. The font's
// size gives its characters about the cell's width, but no renderer's own
// advance places them: each stands at its cell's place.
constexpr std::string_view kHead =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
    R"(font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="15" )"
    R"(shape-rendering="crispEdges">)";
constexpr std::string_view kDefinitions = "<defs>{}</defs>";
// A shape in one colour, its tile repeated from the picture's corner, so
// that a run of cells of one shape is one box.
constexpr std::string_view kShape =
    R"(<pattern id="{}" width="{}" height="{}" patternUnits="userSpaceOnUse">)"
    R"(<path fill="{}" d="{}"/></pattern>)";
// The cells of a row in one fill, as one path of a box for each run of them.
constexpr std::string_view kBoxesStart = R"(<path fill="{}" d=")";
constexpr std::string_view kBox = "M{} {}h{}v{}h-{}z";
constexpr std::string_view kBoxesEnd = R"("/>)";
constexpr std::string_view kShapeFill = "url(#{})";
// A row's characters in one colour, each in a part of its own placed at its
// cell: a renderer that takes one place for a text and sets the rest at its
// font's advance still puts every character where it belongs. Blanks draw
// nothing and are left out.
constexpr std::string_view kTextStart = R"(<text y="{}" fill="{}">)";
constexpr std::string_view kCharacter = R"(<tspan x="{}">{}</tspan>)";
constexpr std::string_view kTextEnd = "</text>";
constexpr std::string_view kTail = "</svg>";

// The library's sixteen colours as a colour screen shows them.
constexpr std::array<std::string_view, 16> kColors = {
    "#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
    "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff",
};

// Appends pattern to out with each hole filled, in order.
void Fill(std::string& out, std::string_view pattern,
          std::initializer_list<std::string_view> holes) {
  auto hole = holes.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t next = pattern.find("{}", at);
    out.append(pattern.substr(at, next - at));
    if (next == std::string_view::npos) {
      break;
    }
    out.append(*hole++);
    at = next + 2;
  }
}

// What a cell shows as XML text: the one place where what the design holds
// enters the document.
std::string EscapedText(const Cell& cell) {
  std::string text;
  for (const char c : CellText(cell)) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

// A code page character with a shape is drawn; a character a library drew
// from UTF-8 is text, as is any other that shows.
bool IsShape(const Cell& cell) {
  return !cell.HasText() && !cell.IsTrail() && !ShapeOf(cell.code).path.empty();
}
bool IsText(const Cell& cell) {
  const std::string_view text = CellText(cell);
  return !IsShape(cell) && !text.empty() && text != " ";
}

// A shape's name in one colour: its code and its colour in hexadecimal.
class ShapeName {
 public:
  explicit ShapeName(const Cell& cell) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    name_[1] = kDigits[cell.code >> 4];
    name_[2] = kDigits[cell.code & 0x0f];
    name_[3] = kDigits[static_cast<std::size_t>(cell.Foreground())];
  }
  operator std::string_view() const { return {name_.data(), name_.size()}; }  // NOLINT

 private:
  std::array<char, 4> name_ = {'s', '0', '0', '0'};
};

std::string_view ColorOf(int color) { return kColors[static_cast<std::size_t>(color)]; }

// Each run of cells of row that share what key gives, as [first, last).
template <typename Key, typename Each>
void ForEachRun(const ScreenRow& row, Rect area, Key key, Each each) {
  for (int x = area.ax; x < area.bx;) {
    int end = x + 1;
    while (end < area.bx &&
           key(row[static_cast<std::size_t>(end)]) == key(row[static_cast<std::size_t>(x)])) {
      ++end;
    }
    each(x, end);
    x = end;
  }
}

// Each kind that key gives a cell of row that keep picks, once, in the
// order the kinds first appear, with one such cell.
template <typename Key, typename Keep, typename Each>
void ForEachKind(const ScreenRow& row, Rect area, Key key, Keep keep, Each each) {
  std::array<bool, 256 * 16> done{};
  for (int x = area.ax; x < area.bx; ++x) {
    const Cell& cell = row[static_cast<std::size_t>(x)];
    const std::size_t kind = key(cell);
    if (keep(cell) && !done[kind]) {
      done[kind] = true;
      each(cell);
    }
  }
}

// The patterns of the shapes the cells of area show, each shape and colour
// once, in the order they first appear.
std::string ShapeDefinitions(const Screen& screen, Rect area) {
  std::array<bool, 256 * 16> defined{};
  std::string definitions;
  for (int y = area.ay; y < area.by; ++y) {
    for (int x = area.ax; x < area.bx; ++x) {
      const Cell& cell = screen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const std::size_t key =
          std::size_t{cell.code} * 16 + static_cast<std::size_t>(cell.Foreground());
      if (!IsShape(cell) || defined[key]) {
        continue;
      }
      defined[key] = true;
      const CellShape& shape = ShapeOf(cell.code);
      Fill(definitions, kShape,
           {ShapeName(cell), Decimal(shape.width), Decimal(shape.height),
            ColorOf(cell.Foreground()), shape.path});
    }
  }
  return definitions;
}

}  // namespace

std::vector<std::string> PictureLines(const Screen& screen, Rect area) {
  const Decimal width((area.bx - area.ax) * kCellWidth);
  const Decimal height((area.by - area.ay) * kCellHeight);
  const Decimal cellHeight(kCellHeight);
  std::vector<std::string> lines(1);
  lines.reserve(static_cast<std::size_t>(area.by - area.ay) + 2);
  Fill(lines.back(), kHead, {width, height, width, height});
  if (const std::string shapes = ShapeDefinitions(screen, area); !shapes.empty()) {
    Fill(lines.back(), kDefinitions, {shapes});
  }
  const auto background = [](const Cell& cell) {
    return static_cast<std::size_t>(cell.Background());
  };
  const auto shape = [](const Cell& cell) {
    return std::size_t{cell.code} * 16 + static_cast<std::size_t>(cell.Foreground());
  };
  const auto foreground = [](const Cell& cell) {
    return static_cast<std::size_t>(cell.Foreground());
  };
  // A row a line: its backgrounds, then its shapes, then its characters,
  // each fill in the order it first appears.
  for (int y = area.ay; y < area.by; ++y) {
    const ScreenRow& row = screen[static_cast<std::size_t>(y)];
    const Decimal top((y - area.ay) * kCellHeight);
    std::string& line = lines.emplace_back();
    const auto boxes = [&](std::string_view fill, auto key, const Cell& kind) {
      Fill(line, kBoxesStart, {fill});
      ForEachRun(row, area, key, [&](int x, int end) {
        if (key(row[static_cast<std::size_t>(x)]) == key(kind)) {
          const Decimal runWidth((end - x) * kCellWidth);
          Fill(line, kBox,
               {Decimal((x - area.ax) * kCellWidth), top, runWidth, cellHeight, runWidth});
        }
      });
      line.append(kBoxesEnd);
    };
    ForEachKind(
        row, area, background, [](const Cell&) { return true; },
        [&](const Cell& kind) { boxes(ColorOf(kind.Background()), background, kind); });
    ForEachKind(row, area, shape, IsShape, [&](const Cell& kind) {
      std::string fill;
      Fill(fill, kShapeFill, {ShapeName(kind)});
      boxes(
          fill, [&](const Cell& cell) { return IsShape(cell) ? shape(cell) : 0; }, kind);
    });
    ForEachKind(row, area, foreground, IsText, [&](const Cell& kind) {
      Fill(line, kTextStart,
           {Decimal((y - area.ay) * kCellHeight + kBaseline), ColorOf(kind.Foreground())});
      for (int x = area.ax; x < area.bx; ++x) {
        const Cell& cell = row[static_cast<std::size_t>(x)];
        if (IsText(cell) && cell.Foreground() == kind.Foreground()) {
          Fill(line, kCharacter, {Decimal((x - area.ax) * kCellWidth), EscapedText(cell)});
        }
      }
      line.append(kTextEnd);
    });
  }
  lines.emplace_back(kTail);
  return lines;
}

}  // namespace boxsmith::preview
