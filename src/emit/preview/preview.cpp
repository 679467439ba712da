#include "emit/preview/preview.h"

#include "emit/preview/dialog_views.h"
#include "emit/preview/draw_screen.h"
#include "emit/preview/screen_text.h"
#include "emit/preview/terminal_screen.h"

namespace boxsmith::preview {

std::vector<std::string> PreviewLines(const DialogModel& model, Colors colors) {
  const DialogViews views = ViewsOf(model);
  const DrawnScreen drawn = DrawScreen(views, kColorPalette);
  std::vector<std::string> lines;
  lines.reserve(kScreenHeight);
  if (colors == Colors::Plain) {
    for (const ScreenRow& row : drawn.screen) {
      lines.push_back(PlainLine(row));
    }
  } else {
    for (const ScreenRow& row : TerminalScreen(drawn, views)) {
      lines.push_back(ColorLine(row));
    }
  }
  return lines;
}

}  // namespace boxsmith::preview
