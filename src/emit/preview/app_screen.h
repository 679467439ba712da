// The screen of the program that --app -P writes, as its library draws it:
// the menu bar, the desktop and the status line at its start, or with a
// menu dropped as F10 and the arrow keys leave it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/preview/library_style.h"
#include "emit/preview/palette.h"
#include "emit/preview/screen.h"
#include "model/application_model.h"

namespace boxsmith::preview {

// The menu a name gives: a title of the bar or the text of an item that
// opens a submenu, compared as the legend compares names; -1 for none.
int FindAppMenu(const ApplicationModel& app, std::string_view name);

// Every name FindAppMenu knows, as the menus show them, in their order.
std::vector<std::string> AppMenuNames(const ApplicationModel& app);

struct AppScreen {
  // What the library's screen buffer holds.
  Screen screen;
  // What the terminal shows: the library sends the screen at its start,
  // then what the menus changed.
  Screen shown;
  // The boxes of the menus dropped, their shadows left out; empty when
  // none is.
  Rect menus;
};

// With menu (an index of the model's menus, or -1 for none) dropped: the
// bar's menu that holds it and each submenu down to it open, each with the
// item that leads on highlighted, and menu with its first.
AppScreen DrawAppScreen(const ApplicationModel& app, const Palette& palette,
                        const LibraryStyle& style, int menu);

}  // namespace boxsmith::preview
