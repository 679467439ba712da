#include "emit/preview/screen_picture.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "emit/preview/code_page.h"
#include "emit/source_writer.h"

namespace boxsmith::preview {

namespace {

// A cell's size in the picture, and where the line its text stands on lies
// in it: the font's size is chosen so that its line characters and blocks
// fill the cell's height and join their neighbours.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;
constexpr int kBaseline = 14;

// The document's fixed parts; each {} a hole, filled in order.
constexpr std::string_view kHead =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
    R"(font-family="DejaVu Sans Mono, Menlo, Consolas, monospace" font-size="15.5" )"
    R"(shape-rendering="crispEdges">)";
constexpr std::string_view kBox = R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)";
// Each character of a text placed in its cell: a font's own advance would
// drift from the cells, and browsers drop the blanks a stretched text needs.
constexpr std::string_view kText =
    R"(<text x="{}" y="{}" fill="{}" xml:space="preserve">{}</text>)";
constexpr std::string_view kTail = "</svg>";

// The library's sixteen colours as a colour screen shows them.
constexpr std::array<std::string_view, 16> kColors = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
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

// The characters of cells as XML text, in place of what text held: the one
// place where what the design holds enters the document.
void EscapeText(std::string& text, const Cell* first, const Cell* last) {
  text.clear();
  for (const Cell* cell = first; cell != last; ++cell) {
    for (const char c : CellText(*cell)) {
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
  }
}

// Each run of cells of row that share what key gives, as [first, last).
template <typename Key, typename Each>
void ForEachRun(const ScreenRow& row, Area area, Key key, Each each) {
  for (int x = area.left; x < area.right;) {
    int end = x + 1;
    while (end < area.right && key(row[static_cast<std::size_t>(end)]) ==
                                   key(row[static_cast<std::size_t>(x)])) {
      ++end;
    }
    each(x, end);
    x = end;
  }
}

// The places of every column of area, "0 9 18 ...", and where each column's
// starts in them: a run's places are one piece of it.
class ColumnPlaces {
 public:
  explicit ColumnPlaces(Area area) : left_(area.left) {
    for (int x = area.left; x <= area.right; ++x) {
      starts_[static_cast<std::size_t>(x - left_)] = places_.size();
      places_.append(Decimal((x - area.left) * kCellWidth));
      places_ += ' ';
    }
  }
  std::string_view Of(int x, int end) const {
    const std::size_t from = starts_[static_cast<std::size_t>(x - left_)];
    return std::string_view(places_).substr(from,
                                            starts_[static_cast<std::size_t>(end - left_)] - 1 - from);
  }

 private:
  int left_;
  std::string places_;
  std::array<std::size_t, kScreenWidth + 1> starts_{};
};

}  // namespace

std::vector<std::string> PictureLines(const Screen& screen, Area area) {
  const Decimal width((area.right - area.left) * kCellWidth);
  const Decimal height((area.bottom - area.top) * kCellHeight);
  const Decimal cellHeight(kCellHeight);
  const ColumnPlaces places(area);
  std::vector<std::string> lines(1);
  lines.reserve(static_cast<std::size_t>(area.bottom - area.top) + 2);
  Fill(lines.back(), kHead, {width, height, width, height});
  std::string text;
  // A row a line: its boxes, then its texts.
  for (int y = area.top; y < area.bottom; ++y) {
    const ScreenRow& row = screen[static_cast<std::size_t>(y)];
    const Decimal top((y - area.top) * kCellHeight);
    const Decimal baseline((y - area.top) * kCellHeight + kBaseline);
    std::string& line = lines.emplace_back();
    ForEachRun(row, area, [](const Cell& cell) { return cell.Background(); },
               [&](int x, int end) {
                 Fill(line, kBox,
                      {Decimal((x - area.left) * kCellWidth), top,
                       Decimal((end - x) * kCellWidth), cellHeight,
                       kColors[static_cast<std::size_t>(
                           row[static_cast<std::size_t>(x)].Background())]});
               });
    ForEachRun(row, area, [](const Cell& cell) { return cell.Foreground(); },
               [&](int x, int end) {
                 const Cell* cells = row.data();
                 EscapeText(text, cells + x, cells + end);
                 Fill(line, kText,
                      {places.Of(x, end), baseline,
                       kColors[static_cast<std::size_t>(cells[x].Foreground())], text});
               });
  }
  lines.emplace_back(kTail);
  return lines;
}

}  // namespace boxsmith::preview
