// Reads the application drawing: its lines, then each part in its place.
#include <algorithm>

#include "design/app_drawing.h"
#include "design/app_legend.h"
#include "design/byte_order_mark.h"
#include "design/menu_bar.h"
#include "design/menu_boxes.h"
#include "design/status_line.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

// The file's lines, as a dialog's are read: CR, CR LF or LF ends a line, a
// Ctrl-Z or the end of the source ends the text. The drawing's lines and
// the legend's are read whole.
std::vector<std::string> ReadLines(ByteSource& file) {
  SkipByteOrderMark source(file);
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun and is not yet ended
  bool afterCR = false;
  for (std::string_view window = source.Window(); !window.empty(); window = source.Window()) {
    std::size_t i = 0;
    for (; i < window.size(); ++i) {
      const char c = window[i];
      if (afterCR && c == kLF) {
        afterCR = false;
        continue;
      }
      afterCR = false;
      if (c == kCtrlZ) {
        break;
      }
      if (c == kCR || c == kLF) {
        lines.push_back(std::move(line));
        line.clear();
        open = false;
        afterCR = c == kCR;
        continue;
      }
      line.push_back(c);
      open = true;
    }
    if (i < window.size()) {
      break;
    }
    source.Consume(window.size());
  }
  if (open) {
    lines.push_back(std::move(line));
  }
  return lines;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::optional<AppDrawing> ReadAppDrawing(ByteSource& source, bool gatherWarnings) {
  std::optional<AppDrawing> read(std::in_place);
  AppDrawing& app = *read;
  if (!gatherWarnings) {
    app.diagnostics.StopGathering();
  }
  app.sourceLines = ReadLines(source);
  if (source.Failed()) {
    return std::nullopt;
  }
  const std::vector<std::string>& lines = app.sourceLines;
  const auto legend = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.starts_with("%%"); });
  int drawingEnd = static_cast<int>(legend - lines.begin());  // the drawing's last line
  if (legend != lines.end()) {
    app.legendLine = drawingEnd + 1;
    const std::vector<std::string> legendLines(legend + 1, lines.end());
    app.legend = ReadAppLegend(legendLines, app.legendLine + 1, app.diagnostics);
  }
  if (drawingEnd == 0) {
    return read;
  }
  app.bar = ReadMenuBar(lines[0]);
  int last = drawingEnd;
  while (last > 1 && IsBlank(lines[static_cast<std::size_t>(last - 1)])) {
    --last;
  }
  app.boxes = FindMenuBoxes(lines, 2, last, app.diagnostics);
  // The last line is the status line unless it is a box's.
  const bool inBox = std::any_of(app.boxes.begin(), app.boxes.end(),
                                 [&](const MenuBox& box) { return box.bottom >= last; });
  if (last > 1 && !inBox) {
    app.statusLine = last;
    app.status = ReadStatusLine(lines[static_cast<std::size_t>(last - 1)], last, app.diagnostics);
  }
  NoteTextOutsideMenus(lines, 2, app.statusLine > 0 ? last - 1 : last, app.boxes, app.diagnostics);
  return read;
}

}  // namespace boxsmith
