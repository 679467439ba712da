/*
 * Turns a dialog or application model into lines of text or of a picture. For a dialog the model
 * becomes views, the views a drawn screen, and that, where needed, the screen as the terminal
 * shows it; an application is drawn in one call. Cropping only chooses which cells of the finished
 * screen are put out, so it never changes how they are drawn.
 */
#include "emit/preview/preview.h"

#include <algorithm>
#include <span>

#include "emit/preview/app_screen.h"
#include "emit/preview/dialog_views.h"
#include "emit/preview/draw_screen.h"
#include "emit/preview/screen_picture.h"
#include "emit/preview/screen_text.h"
#include "emit/preview/terminal_screen.h"

namespace boxsmith::preview {

namespace {

// The whole screen, or the dialog's frame as far as it lies on the desktop.
Rect Shown(const DialogViews& views, bool crop) {
  if (!crop) {
    return {0, 0, kScreenWidth, kScreenHeight};
  }
  // The desktop: every row but the first and the last.
  const Rect& b = views.bounds;
  // The 1 added to the rows turns desktop rows into screen rows: a dialog on rows 5 to 15 of the
  // desktop, end excluded, gives screen rows 6 to 16. The shadow lies outside this area and is
  // cropped away.
  Rect area{std::max(0, b.ax), std::max(1, b.ay + 1), std::min(kScreenWidth, b.bx),
            std::min(kScreenHeight - 1, b.by + 1)};
  // A dialog wholly to the left, say columns -10 to -2, would give ax 0 and bx -2. Raising the end
  // to the start makes the area empty, where a negative size would become a huge one once cast to
  // size_t.
  area.bx = std::max(area.ax, area.bx);
  area.by = std::max(area.ay, area.by);
  return area;
}

// The span points into row, so the screen it belongs to must outlive it. The area must lie within
// the row with ax no greater than bx.
std::span<const Cell> Columns(const ScreenRow& row, Rect area) {
  return std::span<const Cell>(row).subspan(static_cast<std::size_t>(area.ax),
                                            static_cast<std::size_t>(area.bx - area.ax));
}

Rect AppShown(const AppScreen& drawn, int menu, bool crop) {
  // A negative menu means that none is open, so there is nothing to crop to and the whole screen
  // is shown.
  return crop && menu >= 0 ? drawn.menus : Rect{0, 0, kScreenWidth, kScreenHeight};
}

}  // namespace

std::vector<std::string> PreviewLines(const DialogModel& model, Language language,
                                      Colors colors, bool crop) {
  const LibraryStyle& style = StyleOf(language);
  const DialogViews views = ViewsOf(model, style);
  const DrawnScreen drawn = DrawScreen(views, kColorPalette, style);
  const Rect area = Shown(views, crop);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(area.by - area.ay));
  // The terminal shows the library's characters, but for the wide ones it
  // drops: only where it does are they worked out for plain lines.
  if (colors == Colors::Plain && !style.wideCharactersDropped) {
    for (int y = area.ay; y < area.by; ++y) {
      lines.push_back(PlainLine(Columns(drawn.screen[static_cast<std::size_t>(y)], area)));
    }
  } else if (colors == Colors::Plain) {
    const Screen shown = TerminalScreen(drawn, views, style);
    for (int y = area.ay; y < area.by; ++y) {
      lines.push_back(PlainLine(Columns(shown[static_cast<std::size_t>(y)], area)));
    }
  } else {
    // Colour lines take the terminal's screen for both libraries, since the terminal can also
    // change the colour of blanks, not just drop characters.
    const Screen shown = TerminalScreen(drawn, views, style);
    for (int y = area.ay; y < area.by; ++y) {
      lines.push_back(ColorLine(Columns(shown[static_cast<std::size_t>(y)], area)));
    }
  }
  return lines;
}

std::vector<std::string> PictureLines(const DialogModel& model, Language language,
                                      bool crop) {
  const LibraryStyle& style = StyleOf(language);
  const DialogViews views = ViewsOf(model, style);
  const DrawnScreen drawn = DrawScreen(views, kColorPalette, style);
  // Calls the overload that takes a screen and an area, not this function again.
  return PictureLines(TerminalScreen(drawn, views, style), Shown(views, crop));
}

std::vector<std::string> AppPreviewLines(const ApplicationModel& app, Language language,
                                         Colors colors, int menu, bool crop) {
  // The menu is passed to the drawing as well as to the crop, so both must get the same value.
  const AppScreen drawn = DrawAppScreen(app, kColorPalette, StyleOf(language), menu);
  const Rect area = AppShown(drawn, menu, crop);
  std::vector<std::string> lines;
  for (int y = area.ay; y < area.by; ++y) {
    const std::span<const Cell> row = Columns(drawn.shown[static_cast<std::size_t>(y)], area);
    lines.push_back(colors == Colors::Plain ? PlainLine(row) : ColorLine(row));
  }
  return lines;
}

std::vector<std::string> AppPictureLines(const ApplicationModel& app, Language language,
                                         int menu, bool crop) {
  const AppScreen drawn = DrawAppScreen(app, kColorPalette, StyleOf(language), menu);
  return PictureLines(drawn.shown, AppShown(drawn, menu, crop));
}

}  // namespace boxsmith::preview
