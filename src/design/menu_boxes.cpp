#include "design/menu_boxes.h"

#include <algorithm>

#include "design/key_texts.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

// The character at 1-based column x of 1-based line y; a blank beyond the text.
char At(const std::vector<std::string>& lines, int y, int x) {
  if (y < 1 || y > static_cast<int>(lines.size()) || x < 1) {
    return ' ';
  }
  const std::string& line = lines[static_cast<std::size_t>(y - 1)];
  return x <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(x - 1)] : ' ';
}

bool Holds(const MenuBox& box, int y, int x) {
  return y >= box.line && y <= box.bottom && x >= box.left && x <= box.right;
}

// Is columns left+1 to right-1 of line y all "-"?
bool IsEdge(const std::vector<std::string>& lines, int y, int left, int right) {
  for (int x = left + 1; x < right; ++x) {
    if (At(lines, y, x) != '-') {
      return false;
    }
  }
  return true;
}

// Reads the sides, rows and bottom edge of a box whose top edge is read;
// an error and an open box when it is not closed.
void ReadBoxBody(const std::vector<std::string>& lines, MenuBox& box, DiagnosticList& notes) {
  const int last = static_cast<int>(lines.size());
  for (int y = box.line + 1; y <= last; ++y) {
    const char left = At(lines, y, box.left);
    const char right = At(lines, y, box.right);
    if (left == '+' && right == '+' && IsEdge(lines, y, box.left, box.right)) {
      box.bottom = y;
      return;
    }
    if (left != '|' || right != '|') {
      const std::string side = left != '|' ? "left" : "right";
      notes.ReportError(ErrorKind::BrokenMenuBox, y, left != '|' ? box.left : box.right,
                        "its " + side + " side has no \"|\" on this line");
      box.bottom = y - 1;
      box.closed = false;
      return;
    }
    const std::string& line = lines[static_cast<std::size_t>(y - 1)];
    const std::string_view inside = Columns(line, box.left + 1, box.right - 1);
    MenuRow row;
    if (ReadMenuRow(inside, y, box.left + 1, row, notes)) {
      box.rows.push_back(std::move(row));
    }
  }
  notes.ReportError(ErrorKind::BrokenMenuBox, box.line, box.left, "it has no bottom edge");
  box.bottom = last;
  box.closed = false;
}

}  // namespace

bool ReadMenuRow(std::string_view inside, int line, int column, MenuRow& row,
                 DiagnosticList& notes) {
  const std::size_t first = inside.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return false;
  }
  row.line = line;
  const std::string_view text = TrimBlanks(inside);
  if (text.find_first_not_of('-') == std::string_view::npos) {
    row.separator = true;
    row.column = column + static_cast<int>(first);
    return true;
  }
  const std::vector<TextRun> runs = RunsBetweenGaps(inside);
  std::string_view itemText = runs.front().text;
  row.column = column + runs.front().column - 1;
  // What follows the first gap is the key text, gaps and all.
  if (runs.size() > 1) {
    const std::size_t keyAt = static_cast<std::size_t>(runs[1].column - 1);
    row.keyText = std::string(TrimBlanks(inside.substr(keyAt)));
    row.keyColumn = column + runs[1].column - 1;
  }
  if (row.keyText == ">") {
    row.keyText.clear();
    row.opensSubmenu = true;
  } else if (row.keyText.empty() && itemText.size() > 1 && itemText.back() == '>') {
    itemText = TrimEnd(itemText.substr(0, itemText.size() - 1));
    row.opensSubmenu = true;
  }
  row.text = std::string(itemText);
  if (!row.keyText.empty()) {
    row.keyCode = KeyCodeOf(row.keyText);
    if (row.keyCode.empty()) {
      notes.ReportError(ErrorKind::UnknownKeyText, line, row.keyColumn, row.keyText);
    }
  }
  return true;
}

std::vector<MenuBox> FindMenuBoxes(const std::vector<std::string>& lines, int firstLine,
                                   int lastLine, DiagnosticList& notes) {
  std::vector<MenuBox> boxes;
  // Where a box was tried and found broken: its corner is not tried again.
  std::vector<std::pair<int, int>> broken;
  for (int y = firstLine; y <= lastLine; ++y) {
    const std::string& line = lines[static_cast<std::size_t>(y - 1)];
    for (int x = 1; x + 1 <= static_cast<int>(line.size()); ++x) {
      if (At(lines, y, x) != '+' || At(lines, y, x + 1) != '-') {
        continue;
      }
      if (std::any_of(boxes.begin(), boxes.end(),
                      [&](const MenuBox& box) { return Holds(box, y, x); })) {
        continue;
      }
      const std::size_t close = line.find('+', static_cast<std::size_t>(x));
      if (close == std::string::npos) {
        continue;  // a lone "+-" is text, told of as such
      }
      MenuBox box;
      box.line = y;
      box.left = x;
      box.right = static_cast<int>(close) + 1;
      const std::string_view edge = Columns(line, x + 1, box.right - 1);
      const std::size_t titleStart = edge.find_first_not_of("- ");
      if (titleStart == std::string_view::npos) {
        notes.ReportError(ErrorKind::UntitledMenuBox, y, x);
      } else {
        const std::size_t titleEnd = edge.find_last_not_of("- ");
        box.title = std::string(edge.substr(titleStart, titleEnd - titleStart + 1));
        box.titleColumn = x + 1 + static_cast<int>(titleStart);
      }
      const int right = box.right;
      // An untitled or open box is kept for what it holds, which is no
      // text outside the menus; the model leaves it out.
      ReadBoxBody(lines, box, notes);
      boxes.push_back(std::move(box));
      x = right;
    }
  }
  return boxes;
}

void NoteTextOutsideMenus(const std::vector<std::string>& lines, int firstLine, int lastLine,
                          const std::vector<MenuBox>& boxes, DiagnosticList& notes) {
  if (!notes.Wants(Warning::OutsideMenu)) {
    return;
  }
  for (int y = firstLine; y <= lastLine; ++y) {
    const int width = static_cast<int>(lines[static_cast<std::size_t>(y - 1)].size());
    for (int x = 1; x <= width; ++x) {
      if (At(lines, y, x) == ' ' ||
          std::any_of(boxes.begin(), boxes.end(),
                      [&](const MenuBox& box) { return Holds(box, y, x); })) {
        continue;
      }
      // One warning for each piece of text, up to two blanks or a box.
      int end = x;
      while (end + 1 <= width && !(At(lines, y, end + 1) == ' ' && At(lines, y, end + 2) == ' ') &&
             std::none_of(boxes.begin(), boxes.end(),
                          [&](const MenuBox& box) { return Holds(box, y, end + 1); })) {
        ++end;
      }
      const std::string& line = lines[static_cast<std::size_t>(y - 1)];
      notes.Report(Warning::OutsideMenu, y, x, TrimEnd(Columns(line, x, end)));
      x = end;
    }
  }
}

}  // namespace boxsmith
