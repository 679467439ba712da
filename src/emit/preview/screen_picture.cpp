#include "emit/preview/screen_picture.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "emit/preview/code_page.h"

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

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> holes) {
  std::string out;
  out.reserve(pattern.size() + 64);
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
  return out;
}

// The characters of cells as XML text: the one place where what the design
// holds enters the document.
std::string EscapedText(const Cell* first, const Cell* last) {
  std::string text;
  for (const Cell* cell = first; cell != last; ++cell) {
    switch (cell->code) {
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
        text += Utf8Of(cell->code);
    }
  }
  return text;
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

}  // namespace

std::vector<std::string> PictureLines(const Screen& screen, Area area) {
  const std::string width = std::to_string((area.right - area.left) * kCellWidth);
  const std::string height = std::to_string((area.bottom - area.top) * kCellHeight);
  std::vector<std::string> lines = {Filled(kHead, {width, height, width, height})};
  for (int y = area.top; y < area.bottom; ++y) {
    const ScreenRow& row = screen[static_cast<std::size_t>(y)];
    const std::string top = std::to_string((y - area.top) * kCellHeight);
    const std::string baseline = std::to_string((y - area.top) * kCellHeight + kBaseline);
    auto left = [&](int x) { return std::to_string((x - area.left) * kCellWidth); };
    auto places = [&](int x, int end) {
      std::string list = left(x);
      for (int k = x + 1; k < end; ++k) {
        list += ' ';
        list += left(k);
      }
      return list;
    };
    auto across = [&](int x, int end) { return std::to_string((end - x) * kCellWidth); };
    ForEachRun(row, area, [](const Cell& cell) { return cell.Background(); },
               [&](int x, int end) {
                 lines.push_back(Filled(kBox, {left(x), top, across(x, end),
                                               std::to_string(kCellHeight),
                                               kColors[static_cast<std::size_t>(
                                                   row[static_cast<std::size_t>(x)].Background())]}));
               });
    ForEachRun(row, area, [](const Cell& cell) { return cell.Foreground(); },
               [&](int x, int end) {
                 const Cell* cells = row.data();
                 lines.push_back(Filled(
                     kText, {places(x, end), baseline,
                             kColors[static_cast<std::size_t>(cells[x].Foreground())],
                             EscapedText(cells + x, cells + end)}));
               });
  }
  lines.emplace_back(kTail);
  return lines;
}

}  // namespace boxsmith::preview
