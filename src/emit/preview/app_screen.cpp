#include "emit/preview/app_screen.h"

#include <algorithm>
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
  return c.library && std::find(std::begin(kDisabledAtStart), std::end(kDisabledAtStart),
                                c.name) != std::end(kDisabledAtStart);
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

// An item as the program builds it: a submenu's item has no key, and no
// help context.
bool OpensSubmenu(const AppItem& item) { return item.submenu >= 0; }

// The columns a menu's box takes, its frame included.
int MenuWidth(const AppMenu& menu, const LibraryStyle& style) {
  int widest = 0;
  for (const AppItem& item : menu.items) {
    if (item.separator) {
      continue;
    }
    const int text = MarkedLength(item.text, style.coding);
    const bool key = !OpensSubmenu(item) && !item.keyText.empty();
    const int keyWidth = key ? MarkedLength(item.keyText, style.coding) : 0;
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

void DrawMenuBox(Canvas& box, const ApplicationModel& app, const AppMenu& menu, int current,
                 const MenuColors& colors) {
  const std::uint8_t normal = colors.normal.normal;
  FrameLine(box, 0, kTopLeft, kHorizontal, kTopRight, normal, normal);
  int y = 1;
  for (std::size_t i = 0; i < menu.items.size(); ++i, ++y) {
    const AppItem& item = menu.items[i];
    if (item.separator) {
      FrameLine(box, y, kLeftJoint, kHorizontal, kRightJoint, normal, normal);
      continue;
    }
    const ColorPair colour =
        colors.Of(static_cast<int>(i) == current, Disabled(app, item.command));
    FrameLine(box, y, kVertical, ' ', kVertical, normal, colour.normal);
    box.PutMarked(3, y, item.text, colour);
    if (OpensSubmenu(item)) {
      box.Fill(box.width() - 4, y, kSubmenuMark, colour.normal, 1);
    } else if (!item.keyText.empty()) {
      box.PutMarked(box.width() - 3 - MarkedLength(item.keyText, box.coding()), y, item.keyText,
                    colour);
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
    const AppMenu& menu = MenuAt(app, m);
    const int length = MarkedLength(menu.title, style.coding);
    left.push_back(x - style.menuBarLeft);
    if (!style.barEntriesFit || x + length < bar.width()) {
      const ColorPair colour = colors.Of(m == open, false);
      bar.Fill(x, 0, ' ', colour.normal, 1);
      bar.PutMarked(x + 1, 0, menu.title, colour);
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

// The screen with the menus of path dropped.
Screen Draw(const ApplicationModel& app, const Palette& palette, const LibraryStyle& style,
            const std::vector<int>& path, Rect& menus) {
  Screen screen;
  Canvas whole(screen, style.coding);
  const MenuColors colors = ColorsOf(palette, view_palette::kMenuBar);
  Canvas bar = whole.Window(0, 0, kScreenWidth, 1);
  std::vector<int> left;
  DrawMenuBar(bar, app, style, colors, path.empty() ? -1 : path.front(), left);
  Canvas desktop = whole.Window(0, kDesktopTop, kScreenWidth, kDesktopHeight);
  DrawDesktop(desktop, DesktopCell(palette));

  // The status line shows the hint of the item highlighted last, the first
  // of the menu dropped last; a submenu's item has none.
  std::string_view hint;
  if (!path.empty()) {
    const AppMenu& last = MenuAt(app, path.back());
    if (!last.items.empty() && !last.items.front().separator &&
        !OpensSubmenu(last.items.front())) {
      hint = last.items.front().hint;
    }
  }
  Canvas status = whole.Window(0, kScreenHeight - 1, kScreenWidth, 1);
  DrawStatus(status, app, palette, style, hint);

  menus = {};
  int x = path.empty() ? 0 : left[static_cast<std::size_t>(path.front())];
  int y = 1;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const AppMenu& menu = MenuAt(app, path[k]);
    int current = menu.items.empty() ? -1 : 0;
    if (k + 1 < path.size()) {
      for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (menu.items[i].submenu == path[k + 1]) {
          current = static_cast<int>(i);
        }
      }
    }
    const Rect b = PlaceBox(x, y, MenuWidth(menu, style),
                            static_cast<int>(menu.items.size()) + 2);
    Canvas box = whole.Window(b.ax, b.ay, b.Width(), b.Height());
    DrawMenuBox(box, app, menu, current, colors);
    DrawShadow(whole, b);
    menus = k == 0 ? b
                   : Rect{std::min(menus.ax, b.ax), std::min(menus.ay, b.ay),
                          std::max(menus.bx, b.bx), std::max(menus.by, b.by)};
    // A submenu drops from its item's line, two columns in.
    x = b.ax + 2;
    y = b.ay + current + 2;
  }
  return screen;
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
  Rect none;
  const Screen start = Draw(app, palette, style, {}, none);
  drawn.shown = TerminalStart(start, style);
  if (menu < 0) {
    drawn.screen = start;
    return drawn;
  }
  drawn.screen = Draw(app, palette, style, MenuPath(app, menu), drawn.menus);
  drawn.shown = TerminalUpdate(drawn.shown, start, drawn.screen, style);
  return drawn;
}

}  // namespace boxsmith::preview
