/*
 * Draws the controls of a dialog, each on a Canvas whose (0, 0) is the view's own corner. A
 * routine looks up its colours by their index in the view's palette, fills the background, then
 * lays text and marks over it, so the order of calls decides what shows. Selections, marks and
 * some shadow cells are added with a Fill whose code or attribute is 0, which changes only the
 * colour or only the character of a cell already drawn. No state is kept between calls, and cells
 * beyond the view are left for the canvas to cut.
 */
#include <algorithm>
#include <string>

#include "design/extended_controls.h"
#include "emit/preview/draw_views.h"

namespace boxsmith::preview {

namespace {

constexpr unsigned char kShadowTop = 0xdc;     // ▄
constexpr unsigned char kShadowSide = 0xdb;    // █
constexpr unsigned char kShadowBottom = 0xdf;  // ▀
// Both icons are five cells wide with the mark's place in the third; the x + 2 and x + 5 in
// DrawCluster depend on that.
constexpr std::string_view kRadioIcon = " ( ) ";
constexpr std::string_view kCheckIcon = " [ ] ";

// Where item's column starts: the items fill the lines top to bottom, then
// the next column, 6 columns right of the previous column's longest item.
int ItemColumn(const std::vector<std::string>& items, int item, int height, TextCoding coding) {
  if (item < height) {
    return 0;
  }
  // Starting at -6 cancels the 6 added for the first column. With height 2 and items of 4, 7 and 3
  // columns, item 2 starts at 0 + 7 + 6 = 13: the icon's five cells, the longest text and one
  // blank.
  int column = -6;
  int widest = 0;
  int length = 0;
  for (int i = 0; i <= item; ++i) {
    if (i % height == 0) {
      column += widest + 6;
      widest = 0;
    }
    if (i < static_cast<int>(items.size())) {
      length = MarkedLength(items[static_cast<std::size_t>(i)], coding);
    }
    widest = std::max(widest, length);
  }
  return column;
}

}  // namespace

void DrawInputLine(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                   std::string_view text, bool focused) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kInputLine;
  const std::uint8_t attr = ColorOf(palette, own, Owner::Dialog, focused ? 2 : 1);
  const std::uint8_t arrows = ColorOf(palette, own, Owner::Dialog, 4);
  const int length = TextWidth(text, canvas.coding());
  // The columns of text scrolled out on the left.
  const int first = style.inputShowsEnd ? std::max(0, length - width + 2) : 0;
  // The arrows show where the text goes on beyond an edge; an empty text
  // where no character fits at all.
  const bool scrollsRight = length - first + 2 > width;
  for (int y = 0; y < height; ++y) {
    canvas.Fill(0, y, ' ', attr, width);
    // One column at each edge stays free of text, so the arrows cover none of it.
    canvas.Put(1, y, text, attr, std::max(0, width - 2), first);
    if (scrollsRight) {
      canvas.Fill(width - 1, y, style.rightArrow, arrows, 1);
    }
    if (first > 0) {
      canvas.Fill(0, y, style.leftArrow, arrows, 1);
    }
    // Focused, the line has all its text selected.
    const int selected = std::min(length - first, width - 2);
    if (focused && selected > 0) {
      // Code 0 recolours the text just drawn without replacing it. The stretch ends with the text,
      // not with the line, and starts at column 1, so the arrows keep their colour.
      canvas.Fill(1, y, 0, ColorOf(palette, own, Owner::Dialog, 3), selected);
    }
  }
}

void DrawCluster(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                 ClusterKind kind,
                 const std::vector<std::string>& items, int value, bool focused) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kCluster;
  const ColorPair normal = ColorPairOf(palette, own, Owner::Dialog, 1, 3);
  const ColorPair selected = ColorPairOf(palette, own, Owner::Dialog, 2, 4);
  const std::string_view icon = kind == ClusterKind::RadioButtons ? kRadioIcon : kCheckIcon;
  const int count = static_cast<int>(items.size());
  // Radio buttons make the pressed button the current item; check boxes
  // start on the first.
  const bool radio = kind == ClusterKind::RadioButtons;
  // For radio buttons value is an index; for check boxes it is a set of bits, so it can't name the
  // current item.
  const int current = radio ? value : 0;
  for (int y = 0; y < height; ++y) {
    canvas.Fill(0, y, ' ', normal.normal, width);
    // Runs one column past the last that can hold an item; the test on item skips what isn't
    // there. Seven items in 3 lines fill columns 0 to 2, and column 3 is skipped. With no items
    // the lines stay blank.
    for (int j = 0; j <= (count - 1) / std::max(1, height) + 1; ++j) {
      const int item = j * height + y;
      if (item >= count) {
        continue;
      }
      const std::string& text = items[static_cast<std::size_t>(item)];
      const int x = ItemColumn(items, item, height, canvas.coding());
      // An item that reaches the limit is left out whole, not cut. At x = 13 a text of 10 columns
      // counts as 13 + 10 + 5 = 28. A limit of 0 means none.
      if (x >= width || (style.clusterItemLimit != 0 &&
                         x + MarkedLength(text, canvas.coding()) + 5 >= style.clusterItemLimit)) {
        continue;
      }
      const ColorPair colors = item == current && focused ? selected : normal;
      // Blanks run to the right edge, so the columns must be drawn left to right: each one wipes
      // the tail of the column before it, along with that item's highlight.
      canvas.Fill(x, y, ' ', colors.normal, width - x);
      canvas.Put(x, y, icon, colors.normal);
      // A value of 5 checks items 0 and 2. The test on 32 comes first because shifting an int by
      // its width or more is undefined.
      const bool marked = radio ? item == value : item < 32 && (value >> item & 1) != 0;
      canvas.Fill(x + 2, y, marked ? (radio ? style.radioMark : 'X') : ' ', 0, 1);
      canvas.PutMarked(x + 5, y, text, colors);
    }
  }
}

void DrawListBox(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                 const std::vector<std::string>& items, int columns, bool focused) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kListViewer;
  const std::uint8_t normal = ColorOf(palette, own, Owner::Dialog, focused ? 1 : 2);
  const std::uint8_t current = ColorOf(palette, own, Owner::Dialog, focused ? 3 : 4);
  const std::uint8_t divider = ColorOf(palette, own, Owner::Dialog, 5);
  const int count = static_cast<int>(items.size());
  // Every column as wide, its last cell the divider; the view cuts what
  // lies past its right edge.
  const int columnWidth = ListColumnWidth(width, columns);
  constexpr unsigned char kDivider = 0xb3;  // │
  for (int y = 0; y < height; ++y) {
    for (int j = 0; j < columns; ++j) {
      const int item = j * height + y;
      const int x = j * columnWidth;
      // The first item is the current one, so it alone gets the highlight; an empty list has none.
      const std::uint8_t attr = item == 0 && item < count ? current : normal;
      canvas.Fill(x, y, ' ', attr, columnWidth);
      if (item < count) {
        // The width allowed is one more than is left from x + 1, so a long item can run over the
        // divider's cell and the next column's first. The divider drawn afterwards and the next
        // column's Fill cover that, so this order has to stay.
        canvas.Put(x + 1, y, items[static_cast<std::size_t>(item)], attr, columnWidth);
      } else if (item == 0) {
        canvas.Put(x + 1, y, style.emptyList, ColorOf(palette, own, Owner::Dialog, 1));
      }
      canvas.Fill(x + columnWidth - 1, y, kDivider, divider, 1);
    }
  }
}

void DrawMemo(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
              const std::vector<std::string>& lines) {
  const std::uint8_t attr = ColorOf(palette, view_palette::kMemo, Owner::Dialog, 1);
  for (int y = 0; y < canvas.height(); ++y) {
    canvas.Fill(0, y, ' ', attr, canvas.width());
    if (y >= static_cast<int>(lines.size())) {
      continue;
    }
    const std::string_view line = lines[static_cast<std::size_t>(y)];
    if (!style.memoExpandsTabs) {
      canvas.Put(0, y, line, attr);
      continue;
    }
    // A tab takes the blanks to the next multiple of 8 columns.
    int x = 0;
    for (std::size_t at = 0; at < line.size() && x < canvas.width();) {
      const std::size_t next = line.find('\t', at);
      // When no tab is left, next is npos and the count is huge; substr cuts it to the rest of the
      // line.
      const std::string_view piece = line.substr(at, next - at);
      canvas.Put(x, y, piece, attr);
      x += TextWidth(piece, canvas.coding());
      if (next == std::string_view::npos) {
        break;
      }
      // From column 3 this gives 8 and from column 8 it gives 16, so a tab always moves on by at
      // least one column.
      x = (x | 7) + 1;
      at = next + 1;
    }
  }
}

void DrawScrollBar(Canvas& canvas, const Palette& palette, int max) {
  const auto& own = view_palette::kScrollBar;
  const std::uint8_t page = ColorOf(palette, own, Owner::Dialog, 1);
  const std::uint8_t arrows = ColorOf(palette, own, Owner::Dialog, 2);
  const std::uint8_t thumb = ColorOf(palette, own, Owner::Dialog, 3);
  constexpr unsigned char kUp = 0x1e;     // ▲
  constexpr unsigned char kDown = 0x1f;   // ▼
  constexpr unsigned char kPage = 0xb1;   // ▒
  constexpr unsigned char kThumb = 0xfe;  // ■
  constexpr unsigned char kFull = 0xb2;   // ▓ when there is nothing to scroll
  // A bar has at least its two arrows and one cell between. In a shorter view the down arrow falls
  // below the bottom edge and is cut.
  const int size = std::max(3, canvas.height());
  canvas.Fill(0, 0, kUp, arrows, canvas.width());
  if (max == 0) {
    for (int y = 1; y < size - 1; ++y) {
      canvas.Fill(0, y, kFull, page, canvas.width());
    }
  } else {
    for (int y = 1; y < size - 1; ++y) {
      canvas.Fill(0, y, kPage, page, canvas.width());
    }
    // At 0 the thumb stands just below the up arrow.
    canvas.Fill(0, 1, kThumb, thumb, canvas.width());
  }
  canvas.Fill(0, size - 1, kDown, arrows, canvas.width());
}

void DrawHistory(Canvas& canvas, const Palette& palette, const LibraryStyle& style) {
  // The arrow between the two half blocks.
  const ColorPair colors = ColorPairOf(palette, view_palette::kHistory, Owner::Dialog, 2, 1);
  canvas.PutMarked(0, 0, style.historyIcon, colors);
}

void DrawButton(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                std::string_view title, ButtonLook look) {
  const int width = canvas.width();
  const int height = canvas.height();
  const auto& own = view_palette::kButton;
  // Each look takes two entries four apart: the title's colour and that of its marked hotkey.
  const ColorPair colors =
      look == ButtonLook::Selected  ? ColorPairOf(palette, own, Owner::Dialog, 3, 7)
      : look == ButtonLook::Default ? ColorPairOf(palette, own, Owner::Dialog, 2, 6)
                                    : ColorPairOf(palette, own, Owner::Dialog, 1, 5);
  const std::uint8_t shadow = ColorOf(palette, own, Owner::Dialog, 8);
  const int titleWidth = MarkedLength(title, canvas.coding());
  if (style.button == ButtonLayout::Top) {
    // The title's line and the shadow's are drawn; any below them show blank.
    canvas.Clear();
    canvas.Fill(0, 0, ' ', colors.normal, width - 1);
    if (!title.empty()) {
      canvas.PutMarked((width - titleWidth) / 2, 0, title, colors);
    }
    // On a button one line high this cell stays a blank in the shadow's colour; the half block
    // replaces it only when there is a second line for the shadow to run on to.
    canvas.Fill(width - 1, 0, ' ', shadow, 1);
    if (height > 1) {
      canvas.Fill(width - 1, 0, kShadowTop, shadow, 1);
      canvas.Fill(0, 1, ' ', shadow, 1);
      canvas.Fill(1, 1, kShadowBottom, shadow, width - 1);
    }
    return;
  }
  // Every line but the last is the button, between a column in the
  // shadow's colour and the shadow; the title is on the middle one.
  const int right = width - 1;
  const int titleLine = height / 2 - 1;
  for (int y = 0; y <= height - 2; ++y) {
    canvas.Fill(0, y, ' ', colors.normal, width);
    canvas.Fill(0, y, 0, shadow, 1);
    canvas.Fill(right, y, y == 0 ? kShadowTop : kShadowSide, shadow, 1);
    if (y == titleLine) {
      // With width 10 and a title of 2 columns this is 1 + (9 - 2 - 1) / 2 = 4. A title too long
      // to centre starts at column 2.
      canvas.PutMarked(1 + std::max(1, (right - titleWidth - 1) / 2), y, title, colors);
    }
  }
  canvas.Fill(0, height - 1, ' ', shadow, 2);
  canvas.Fill(2, height - 1, kShadowBottom, shadow, right - 1);
}

}  // namespace boxsmith::preview
