#include "emit/preview/app_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "emit/preview/canvas.h"
#include "emit/preview/draw_screen.h"
#include "emit/preview/terminal_screen.h"

namespace boxsmith::preview {

namespace {

// A menu's frame in the code page: the corners, edges and joints of single
// lines.
constexpr unsigned char kTopLeft = 0xda;      // ┌
constexpr unsigned char kTopRight = 0xbf;     // ┐
constexpr unsigned char kBottomLeft = 0xc0;   // └
constexpr unsigned char kBottomRight = 0xd9;  // ┘
constexpr unsigned char kHorizontal = 0xc4;   // ─
constexpr unsigned char kVertical = 0xb3;     // │
constexpr unsigned char kLeftJoint = 0xc3;    // ├
constexpr unsigned char kRightJoint = 0xb4;   // ┤
constexpr unsigned char kSubmenuMark = 0x10;  // ►

// The commands that both libraries disable when they start: their items
// and status keys are drawn disabled.
constexpr std::string_view kDisabledAtStart[] = {"cmZoom", "cmClose", "cmResize", "cmNext",
                                                 "cmPrev"};

// The four colours a menu view draws an entry in.
struct MenuColors {
  ColorPair normal;
  ColorPair selected;
  ColorPair disabled;
  ColorPair selectedDisabled;

  ColorPair Of(bool isSelected, bool isDisabled) const {
    if (isDisabled) {
      return isSelected ? selectedDisabled : disabled;
    }
    return isSelected ? selected : normal;
  }
};

MenuColors ColorsOf(const Palette& palette, std::span<const std::uint8_t> own) {
  return {ColorPairOf(palette, own, Owner::Application, 1, 3),
          ColorPairOf(palette, own, Owner::Application, 4, 6),
          ColorPairOf(palette, own, Owner::Application, 2, 2),
          ColorPairOf(palette, own, Owner::Application, 5, 5)};
}

bool Disabled(const ApplicationModel& app, int command) {
  if (command < 0) {
    return false;
  }
  const AppCommand& c = app.Command(command);
  return c.library && std::find(std::begin(kDisabledAtStart), std::end(kDisabledAtStart), c.name) !=
                          std::end(kDisabledAtStart);
}

const AppMenu& MenuAt(const ApplicationModel& app, int m) {
  return app.menus[static_cast<std::size_t>(m)];
}

// The menus from the bar's down to menu, each opened from the one before.
std::vector<int> MenuPath(const ApplicationModel& app, int menu) {
  std::vector<int> path;
  for (int m = menu; m >= 0 && path.size() <= app.menus.size(); m = MenuAt(app, m).parent) {
    path.push_back(m);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// A menu's text as the library keeps it.
std::string_view Kept(std::string_view text, const LibraryStyle& style) {
  return style.menuTextLimit == 0 ? text : text.substr(0, style.menuTextLimit);
}

// The items of a menu as the program holds them.
std::span<const AppItem> ItemsOf(const AppMenu& menu, const LibraryStyle& style) {
  static const AppItem kBlank;
  if (menu.items.empty() && style.emptyMenuHasBlankItem) {
    return {&kBlank, 1};
  }
  return menu.items;
}

// An item as the program builds it: a submenu's item has no key, and no
// help context.
bool OpensSubmenu(const AppItem& item) { return item.submenu >= 0; }

// The columns a menu's box takes, its frame included.
int MenuWidth(const AppMenu& menu, const LibraryStyle& style) {
  int widest = 0;
  for (const AppItem& item : ItemsOf(menu, style)) {
    if (item.separator) {
      continue;
    }
    const int text = MarkedLength(Kept(item.text, style), style.coding);
    const bool key = !OpensSubmenu(item) && !item.keyText.empty();
    const int keyWidth = key ? MarkedLength(Kept(item.keyText, style), style.coding) : 0;
    if (style.menuWidth == MenuWidth::Dash) {
      widest = std::max(widest, text + 2 + (key ? 3 + keyWidth : 0));
    } else {
      widest = std::max(widest, text + 6 + (OpensSubmenu(item) ? 3 : key ? keyWidth + 2 : 0));
    }
  }
  return style.menuWidth == MenuWidth::Dash ? widest + 5 : std::max(widest, 10);
}

// A box of width by height from (x, y), moved left or up where it would
// pass the screen's right or bottom edge, as the libraries place a menu.
Rect PlaceBox(int x, int y, int width, int height) {
  Rect r{x, y, kScreenWidth, kScreenHeight};
  if (r.ax + width >= r.bx) {
    r.ax = r.bx - width;
  }
  if (r.ay + height >= r.by) {
    r.ay = r.by - height;
  }
  return {r.ax, r.ay, r.ax + width, r.ay + height};
}

// One line of a menu's frame: a blank and the left character, the middle
// in colour, the right character and a blank.
void FrameLine(Canvas& box, int y, unsigned char left, unsigned char middle, unsigned char right,
               std::uint8_t normal, std::uint8_t colour) {
  const int width = box.width();
  box.Fill(0, y, ' ', normal, 1);
  box.Fill(1, y, left, normal, 1);
  box.Fill(2, y, middle, colour, width - 4);
  box.Fill(width - 2, y, right, normal, 1);
  box.Fill(width - 1, y, ' ', normal, 1);
}

void DrawMenuBox(Canvas& box, const ApplicationModel& app, const LibraryStyle& style,
                 const AppMenu& menu, int current, const MenuColors& colors) {
  const std::uint8_t normal = colors.normal.normal;
  FrameLine(box, 0, kTopLeft, kHorizontal, kTopRight, normal, normal);
  int y = 1;
  const std::span<const AppItem> items = ItemsOf(menu, style);
  for (std::size_t i = 0; i < items.size(); ++i, ++y) {
    const AppItem& item = items[i];
    if (item.separator) {
      FrameLine(box, y, kLeftJoint, kHorizontal, kRightJoint, normal, normal);
      continue;
    }
    const ColorPair colour = colors.Of(static_cast<int>(i) == current, Disabled(app, item.command));
    FrameLine(box, y, kVertical, ' ', kVertical, normal, colour.normal);
    box.PutMarked(3, y, Kept(item.text, style), colour);
    const std::string_view key = Kept(item.keyText, style);
    if (OpensSubmenu(item)) {
      box.Fill(box.width() - 4, y, kSubmenuMark, colour.normal, 1);
    } else if (!key.empty()) {
      box.PutMarked(box.width() - 3 - MarkedLength(key, box.coding()), y, key, colour);
    }
  }
  FrameLine(box, y, kBottomLeft, kHorizontal, kBottomRight, normal, normal);
}

// A window's shadow: the cells right of it from its second line and below
// it from its third column keep their characters, darkened.
void DrawShadow(Canvas& screen, const Rect& b) {
  Canvas shadows[] = {
      screen.Window(b.bx, b.ay + kShadowHeight, kShadowWidth, b.Height() - kShadowHeight),
      screen.Window(b.ax + kShadowWidth, b.by, b.Width(), kShadowHeight)};
  for (Canvas& shadow : shadows) {
    for (int y = 0; y < shadow.height(); ++y) {
      shadow.Fill(0, y, 0, kShadowAttribute, shadow.width());
    }
  }
}

// The bar's titles, path's first highlighted; left gets each title's
// column, where its menu drops.
void DrawMenuBar(Canvas& bar, const ApplicationModel& app, const LibraryStyle& style,
                 const MenuColors& colors, int open, std::vector<int>& left) {
  bar.Fill(0, 0, ' ', colors.normal.normal, bar.width());
  int x = style.menuBarLeft;
  for (int m = 0; m < app.barMenus; ++m) {
    const std::string_view title = Kept(MenuAt(app, m).title, style);
    const int length = MarkedLength(title, style.coding);
    left.push_back(x - style.menuBarLeft);
    if (!style.barEntriesFit || x + length < bar.width()) {
      const ColorPair colour = colors.Of(m == open, false);
      bar.Fill(x, 0, ' ', colour.normal, 1);
      bar.PutMarked(x + 1, 0, title, colour);
      bar.Fill(x + length + 1, 0, ' ', colour.normal, 1);
    }
    x += length + 2;
  }
}

// The status line's keys, and after them the hint.
void DrawStatus(Canvas& line, const ApplicationModel& app, const Palette& palette,
                const LibraryStyle& style, std::string_view hint) {
  const MenuColors colors = ColorsOf(palette, view_palette::kStatusLine);
  line.Fill(0, 0, ' ', colors.normal.normal, line.width());
  int x = 0;
  for (const AppStatusEntry& entry : app.status) {
    const int length = MarkedLength(entry.text, style.coding);
    if (!style.barEntriesFit || x + length < line.width()) {
      const ColorPair colour = colors.Of(false, Disabled(app, entry.command));
      line.Fill(x, 0, ' ', colour.normal, 1);
      line.PutMarked(x + 1, 0, entry.text, colour);
      line.Fill(x + length + 1, 0, ' ', colour.normal, 1);
    }
    x += length + 2;
  }
  DrawHint(line, palette, style, x, hint);
}

// The help context an item gives the status line while it is highlighted,
// and its hint: a submenu's item and a separator have none.
struct Context {
  int number = 0;
  std::string_view hint;
};

Context ContextOf(const AppItem& item) {
  if (item.separator || OpensSubmenu(item) || item.helpContext.empty()) {
    return {};
  }
  return {item.helpNumber, item.hint};
}

// The item of menu that opens next, the submenu; or its first.
int CurrentOf(const AppMenu& menu, const LibraryStyle& style, int next) {
  const std::span<const AppItem> items = ItemsOf(menu, style);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (next >= 0 && items[i].submenu == next) {
      return static_cast<int>(i);
    }
  }
  return items.empty() ? -1 : 0;
}

// The contexts the status line shows on the way down path, as the arrows
// take the highlight from each menu's first item to the one that opens the
// next, past the separators.
std::vector<Context> ContextsOnTheWay(const ApplicationModel& app, const LibraryStyle& style,
                                      const std::vector<int>& path) {
  std::vector<Context> contexts;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const AppMenu& menu = MenuAt(app, path[k]);
    const std::span<const AppItem> items = ItemsOf(menu, style);
    const int current = CurrentOf(menu, style, k + 1 < path.size() ? path[k + 1] : -1);
    for (int i = 0; i <= current; ++i) {
      const AppItem& item = items[static_cast<std::size_t>(i)];
      if (i == 0 || !item.separator) {
        contexts.push_back(ContextOf(item));
      }
    }
  }
  return contexts;
}

// The screen with the menus of path dropped and hint on the status line;
// boxes gets the rectangles each menu draws, its shadow's included.
Screen Draw(const ApplicationModel& app, const Palette& palette, const LibraryStyle& style,
            const std::vector<int>& path, std::string_view hint, std::vector<Rect>& boxes) {
  Screen screen;
  Canvas whole(screen, style.coding);
  const MenuColors colors = ColorsOf(palette, view_palette::kMenuBar);
  Canvas bar = whole.Window(0, 0, kScreenWidth, 1);
  std::vector<int> left;
  DrawMenuBar(bar, app, style, colors, path.empty() ? -1 : path.front(), left);
  Canvas desktop = whole.Window(0, kDesktopTop, kScreenWidth, kDesktopHeight);
  DrawDesktop(desktop, DesktopCell(palette));
  Canvas status = whole.Window(0, kScreenHeight - 1, kScreenWidth, 1);
  DrawStatus(status, app, palette, style, hint);

  int x = path.empty() ? 0 : left[static_cast<std::size_t>(path.front())];
  int y = 1;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const AppMenu& menu = MenuAt(app, path[k]);
    const int current = CurrentOf(menu, style, k + 1 < path.size() ? path[k + 1] : -1);
    const Rect b =
        PlaceBox(x, y, MenuWidth(menu, style), static_cast<int>(ItemsOf(menu, style).size()) + 2);
    Canvas box = whole.Window(b.ax, b.ay, b.Width(), b.Height());
    DrawMenuBox(box, app, style, menu, current, colors);
    DrawShadow(whole, b);
    boxes.push_back(b);
    boxes.push_back({b.ax, b.ay, b.bx + kShadowWidth, b.by + kShadowHeight});
    // A submenu drops from its item's line, two columns in.
    x = b.ax + 2;
    y = b.ay + current + 2;
  }
  return screen;
}

// Copies the cells of area from one screen to another.
void CopyArea(Screen& to, const Screen& from, Rect area) {
  for (int y = std::max(0, area.ay); y < std::min(kScreenHeight, area.by); ++y) {
    const auto row = static_cast<std::size_t>(y);
    for (int x = std::max(0, area.ax); x < std::min(kScreenWidth, area.bx); ++x) {
      to[row][static_cast<std::size_t>(x)] = from[row][static_cast<std::size_t>(x)];
    }
  }
}

}  // namespace

int FindAppMenu(const ApplicationModel& app, std::string_view name) {
  const std::string key = NameKey(name);
  if (key.empty()) {
    return -1;
  }
  for (std::size_t m = 0; m < app.menus.size(); ++m) {
    if (NameKey(app.menus[m].title) == key) {
      return static_cast<int>(m);
    }
  }
  return -1;
}

std::vector<std::string> AppMenuNames(const ApplicationModel& app) {
  std::vector<std::string> names;
  for (const AppMenu& menu : app.menus) {
    std::string shown;
    for (const char c : menu.title) {
      if (c != '~') {
        shown += c;
      }
    }
    names.push_back(shown);
  }
  return names;
}

AppScreen DrawAppScreen(const ApplicationModel& app, const Palette& palette,
                        const LibraryStyle& style, int menu) {
  AppScreen drawn;
  std::vector<Rect> boxes;
  const Screen start = Draw(app, palette, style, {}, {}, boxes);
  drawn.shown = TerminalStart(start, style);
  if (menu < 0) {
    drawn.screen = start;
    return drawn;
  }
  const std::vector<int> path = MenuPath(app, menu);
  // The status line is drawn again each time the highlight moves to an
  // item of another help context, and the terminal sent what changed.
  const Rect statusLine{0, kScreenHeight - 1, kScreenWidth, kScreenHeight};
  int context = 0;
  std::string_view hint;
  for (const Context& next : ContextsOnTheWay(app, style, path)) {
    if (next.number == context) {
      continue;
    }
    context = next.number;
    hint = next.hint;
    std::vector<Rect> unused;
    Screen buffer = drawn.shown;
    CopyArea(buffer, Draw(app, palette, style, {}, hint, unused), statusLine);
    TerminalUpdate(drawn.shown, buffer, statusLine, style);
  }
  // Then the bar with its title highlighted, and each menu with its shadow.
  drawn.screen = Draw(app, palette, style, path, hint, boxes);
  Screen buffer = drawn.shown;
  CopyArea(buffer, drawn.screen, {0, 0, kScreenWidth, 1});
  for (const Rect& area : boxes) {
    CopyArea(buffer, drawn.screen, area);
  }
  TerminalUpdate(drawn.shown, buffer, {0, 0, kScreenWidth, kScreenHeight}, style);
  drawn.menus = boxes.front();
  for (std::size_t i = 0; i < boxes.size(); i += 2) {
    const Rect& b = boxes[i];
    drawn.menus = {std::min(drawn.menus.ax, b.ax), std::min(drawn.menus.ay, b.ay),
                   std::max(drawn.menus.bx, b.bx), std::max(drawn.menus.by, b.by)};
  }
  return drawn;
}

}  // namespace boxsmith::preview
