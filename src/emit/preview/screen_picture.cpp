#include "emit/preview/screen_picture.h"

#include <array>
#include <string>
#include <string_view>

#include "emit/preview/cell_shapes.h"
#include "emit/preview/code_page.h"
#include "emit/source_writer.h"
#include "emit/template.h"

namespace boxsmith::preview {

namespace {

// A cell's size in the picture, as the shapes have it, and where the line
// its text stands on lies in it.
constexpr int kCellWidth = kShapeCellWidth;
constexpr int kCellHeight = kShapeCellHeight;
constexpr int kBaseline = 14;

// The document's fixed parts, with their holes. The font's size gives its
// characters about the cell's width, but no renderer's own advance places
// them: each stands at its cell's place.
constexpr PieceTemplate kHead =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="$width$" height="$height$" )"
    R"(viewBox="0 0 $width$ $height$" )"
    R"(font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="15" )"
    R"(shape-rendering="crispEdges">)";
constexpr PieceTemplate kDefinitions = "<defs>$shapes$</defs>";
// A shape in one colour, its tile repeated from the picture's corner, so
// that a run of cells of one shape is one box.
constexpr PieceTemplate kShape =
    R"(<pattern id="$name$" width="$width$" height="$height$" patternUnits="userSpaceOnUse">)"
    R"(<path fill="$color$" d="$path$"/></pattern>)";
// The cells of a row in one fill, as one path of a box for each run of them.
constexpr PieceTemplate kBoxesStart = R"(<path fill="$fill$" d=")";
constexpr PieceTemplate kBox = "M$x$ $y$h$width$v$height$h-$width$z";
constexpr std::string_view kBoxesEnd = R"("/>)";
constexpr PieceTemplate kShapeFill = "url(#$shape$)";
// A row's characters in one colour, each in a part of its own placed at its
// cell: a renderer that takes one place for a text and sets the rest at its
// font's advance still puts every character where it belongs. Blanks draw
// nothing and are left out.
constexpr PieceTemplate kTextStart = R"(<text y="$y$" fill="$color$">)";
constexpr PieceTemplate kCharacter = R"(<tspan x="$x$">$text$</tspan>)";
constexpr std::string_view kTextEnd = "</text>";
constexpr std::string_view kTail = "</svg>";

// The library's sixteen colours as a colour screen shows them.
constexpr std::array<std::string_view, 16> kColors = {
    "#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
    "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff",
};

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
      kShape.AppendTo(definitions, {{"name", ShapeName(cell)},
                                    {"width", Decimal(shape.width)},
                                    {"height", Decimal(shape.height)},
                                    {"color", ColorOf(cell.Foreground())},
                                    {"path", shape.path}});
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
  kHead.AppendTo(lines.back(), {{"width", width}, {"height", height}});
  if (const std::string shapes = ShapeDefinitions(screen, area); !shapes.empty()) {
    kDefinitions.AppendTo(lines.back(), {{"shapes", shapes}});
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
      kBoxesStart.AppendTo(line, {{"fill", fill}});
      ForEachRun(row, area, key, [&](int x, int end) {
        if (key(row[static_cast<std::size_t>(x)]) == key(kind)) {
          const Decimal runWidth((end - x) * kCellWidth);
          kBox.AppendTo(line, {{"x", Decimal((x - area.ax) * kCellWidth)},
                               {"y", top},
                               {"width", runWidth},
                               {"height", cellHeight}});
        }
      });
      line.append(kBoxesEnd);
    };
    ForEachKind(
        row, area, background, [](const Cell&) { return true; },
        [&](const Cell& kind) { boxes(ColorOf(kind.Background()), background, kind); });
    ForEachKind(row, area, shape, IsShape, [&](const Cell& kind) {
      std::string fill;
      kShapeFill.AppendTo(fill, {{"shape", ShapeName(kind)}});
      boxes(
          fill, [&](const Cell& cell) { return IsShape(cell) ? shape(cell) : 0; }, kind);
    });
    ForEachKind(row, area, foreground, IsText, [&](const Cell& kind) {
      kTextStart.AppendTo(line, {{"y", Decimal((y - area.ay) * kCellHeight + kBaseline)},
                                 {"color", ColorOf(kind.Foreground())}});
      for (int x = area.ax; x < area.bx; ++x) {
        const Cell& cell = row[static_cast<std::size_t>(x)];
        if (IsText(cell) && cell.Foreground() == kind.Foreground()) {
          kCharacter.AppendTo(line, {{"x", Decimal((x - area.ax) * kCellWidth)},
                                     {"text", EscapedText(cell)}});
        }
      }
      line.append(kTextEnd);
    });
  }
  lines.emplace_back(kTail);
  return lines;
}

}  // namespace boxsmith::preview
