#include <algorithm>
#include <string>

#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

constexpr unsigned char kRightArrow = '>';
constexpr unsigned char kShadowTop = 0xdc;     // ▄
constexpr unsigned char kShadowBottom = 0xdf;  // ▀
constexpr std::string_view kRadioIcon = " ( ) ";
constexpr std::string_view kCheckIcon = " [ ] ";
// The library's draw buffer: an item that would end past it is not drawn.
constexpr int kDrawBufferWidth = 255;

// Where item's column starts: the items fill the lines top to bottom, then
// the next column, 6 columns right of the previous column's longest item.
int ItemColumn(const std::vector<std::string>& items, int item, int height) {
  if (item < height) {
    return 0;
  }
  int column = -6;
  int widest = 0;
  int length = 0;
  for (int i = 0; i <= item; ++i) {
    if (i % height == 0) {
      column += widest + 6;
      widest = 0;
    }
    if (i < static_cast<int>(items.size())) {
      length = MarkedLength(items[static_cast<std::size_t>(i)]);
    }
    widest = std::max(widest, length);
  }
  return column;
}

}  // namespace

void DrawInputLine(Canvas& canvas, const Palette& palette, bool focused) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kInputLine;
  const std::uint8_t attr = ColorOf(palette, own, Owner::Dialog, focused ? 2 : 1);
  // An empty text shows the arrow only where no character fits at all.
  const bool scrollsRight = 0 > width - 2;
  for (int y = 0; y < height; ++y) {
    canvas.Fill(0, y, ' ', attr, width);
    if (scrollsRight) {
      canvas.Fill(width - 1, y, kRightArrow, ColorOf(palette, own, Owner::Dialog, 4), 1);
    }
  }
}

void DrawCluster(Canvas& canvas, const Palette& palette, ClusterKind kind,
                 const std::vector<std::string>& items, bool focused) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kCluster;
  const ColorPair normal = ColorPairOf(palette, own, Owner::Dialog, 1, 3);
  const ColorPair selected = ColorPairOf(palette, own, Owner::Dialog, 2, 4);
  const std::string_view icon = kind == ClusterKind::RadioButtons ? kRadioIcon : kCheckIcon;
  const int count = static_cast<int>(items.size());
  // The current item is the first; of radio buttons the first is pressed.
  constexpr int kCurrent = 0;
  for (int y = 0; y < height; ++y) {
    canvas.Fill(0, y, ' ', normal.normal, width);
    for (int j = 0; j <= (count - 1) / std::max(1, height) + 1; ++j) {
      const int item = j * height + y;
      if (item >= count) {
        continue;
      }
      const std::string& text = items[static_cast<std::size_t>(item)];
      const int x = ItemColumn(items, item, height);
      if (x + MarkedLength(text) + 5 >= kDrawBufferWidth || x >= width) {
        continue;
      }
      const ColorPair colors = item == kCurrent && focused ? selected : normal;
      canvas.Fill(x, y, ' ', colors.normal, width - x);
      canvas.Put(x, y, icon, colors.normal);
      const bool pressed = kind == ClusterKind::RadioButtons && item == kCurrent;
      canvas.Fill(x + 2, y, pressed ? '*' : ' ', 0, 1);
      canvas.PutMarked(x + 5, y, text, colors);
    }
  }
}

void DrawButton(Canvas& canvas, const Palette& palette, std::string_view title, ButtonLook look) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kButton;
  const ColorPair colors =
      look == ButtonLook::Selected  ? ColorPairOf(palette, own, Owner::Dialog, 3, 7)
      : look == ButtonLook::Default ? ColorPairOf(palette, own, Owner::Dialog, 2, 6)
                                    : ColorPairOf(palette, own, Owner::Dialog, 1, 5);
  const std::uint8_t shadow = ColorOf(palette, own, Owner::Dialog, 8);
  // The title's line and the shadow's are drawn; any below them show blank.
  canvas.Clear();
  canvas.Fill(0, 0, ' ', colors.normal, width - 1);
  if (!title.empty()) {
    canvas.PutMarked((width - MarkedLength(title)) / 2, 0, title, colors);
  }
  canvas.Fill(width - 1, 0, ' ', shadow, 1);
  if (height > 1) {
    canvas.Fill(width - 1, 0, kShadowTop, shadow, 1);
    canvas.Fill(0, 1, ' ', shadow, 1);
    canvas.Fill(1, 1, kShadowBottom, shadow, width - 1);
  }
}

}  // namespace boxsmith::preview
