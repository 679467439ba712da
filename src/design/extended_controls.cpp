#include "design/extended_controls.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "design/control_kinds.h"
#include "design/labels.h"
#include "design/markers.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

constexpr char kCorner = '+';
constexpr char kListEdge = '-';
constexpr char kMemoEdge = '=';
constexpr char kSide = '|';
constexpr char kHistoryMark = 'v';
// A box is at least this many lines high and columns wide: two edges and
// one line or column between them.
constexpr int kMinBoxSize = 3;
// The history button, as the library draws it.
constexpr int kHistoryWidth = 3;

char CellAt(const DesignGrid& grid, int x, int y) {
  return y >= 1 && y <= grid.lineCount() && x >= 1 && x <= grid.Length(y) ? grid.At(x, y) : ' ';
}

// Is line r, from column ax to bx-1, a bottom edge of the box's kind? A
// list's bottom edge may repeat the corners of its columns.
bool IsBottomEdge(const DesignGrid& grid, const DrawnBox& box, char edge, int r) {
  if (CellAt(grid, box.ax, r) != kCorner || CellAt(grid, box.bx - 1, r) != kCorner) {
    return false;
  }
  for (int x = box.ax + 1; x < box.bx - 1; ++x) {
    const char c = CellAt(grid, x, r);
    if (c != edge && !(edge == kListEdge && c == kCorner)) {
      return false;
    }
  }
  return true;
}

// The box whose top edge starts at (x, y), or why there is none: an empty
// text when nothing there starts a box.
struct BoxReading {
  bool found = false;
  DrawnBox box;
  std::string broken;  // what is missing, when a top edge starts a box but nothing closes it
};

BoxReading ReadBox(const DesignGrid& grid, int x, int y) {
  BoxReading reading;
  const char edge = CellAt(grid, x + 1, y);
  if (CellAt(grid, x, y) != kCorner || (edge != kListEdge && edge != kMemoEdge)) {
    return reading;
  }
  DrawnBox& box = reading.box;
  box.kind = edge == kListEdge ? ControlKind::ListBox : ControlKind::Memo;
  box.ax = x;
  box.ay = y;
  // The top edge runs over edge characters and, in a list, the corners of
  // its columns; the last corner of the run closes it.
  int k = x + 1;
  int lastCorner = 0;
  while (true) {
    const char c = CellAt(grid, k, y);
    if (c == kCorner) {
      lastCorner = k;
      if (edge == kMemoEdge) {
        break;
      }
    } else if (c != edge) {
      break;
    }
    ++k;
  }
  if (lastCorner == 0 || CellAt(grid, lastCorner + 1, y) == edge) {
    reading.broken = "its top edge ends without a \"+\"";
    return reading;
  }
  box.bx = lastCorner + 1;
  for (int c = x + 1; c < lastCorner; ++c) {
    if (grid.At(c, y) == kCorner) {
      box.splits.push_back(c);
    }
  }
  int r = y + 1;
  while (r <= grid.lineCount() && CellAt(grid, box.ax, r) == kSide &&
         CellAt(grid, box.bx - 1, r) == kSide) {
    ++r;
  }
  if (!IsBottomEdge(grid, box, edge, r)) {
    reading.broken = r > grid.lineCount() || CellAt(grid, box.ax, r) == kCorner
                         ? "no bottom edge closes it"
                         : "a side is missing on line " + std::to_string(r);
    return reading;
  }
  box.by = r + 1;
  if (box.by - box.ay < kMinBoxSize || box.bx - box.ax < kMinBoxSize) {
    reading.broken = "it is less than 3 lines high or 3 columns wide";
    return reading;
  }
  reading.found = true;
  return reading;
}

bool InsideAny(const std::vector<DrawnBox>& boxes, int x, int y) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const DrawnBox& b) {
    return x >= b.ax && x < b.bx && y >= b.ay && y < b.by;
  });
}

// The texts of a list's columns, column by column, each from top to bottom.
std::vector<std::string> ListItems(const DesignGrid& drawing, const DrawnBox& box) {
  std::vector<int> bounds{box.ax};
  bounds.insert(bounds.end(), box.splits.begin(), box.splits.end());
  bounds.push_back(box.bx - 1);
  std::vector<std::string> items;
  for (std::size_t c = 0; c + 1 < bounds.size(); ++c) {
    for (int r = box.ay + 1; r < box.by - 1; ++r) {
      const std::string_view text =
          TrimBlanks(Columns(drawing.Line(r), bounds[c] + 1, bounds[c + 1] - 1));
      if (!text.empty()) {
        items.emplace_back(text);
      }
    }
  }
  return items;
}

// A memo's lines as drawn, each without the blanks at its end; the empty
// lines after the last text are no part of it.
std::vector<std::string> MemoLines(const DesignGrid& drawing, const DrawnBox& box) {
  std::vector<std::string> lines;
  for (int r = box.ay + 1; r < box.by - 1; ++r) {
    lines.emplace_back(TrimEnd(Columns(drawing.Line(r), box.ax + 1, box.bx - 2)));
  }
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  return lines;
}

bool IsRadioMark(char c) { return c == '*'; }
bool IsCheckMark(char c) { return c == 'X' || c == 'x'; }

// Does the box that open starts at (x, y) hold its own kind's mark
// between its markers, as in "(*)" or "[X]"?
bool HoldsMark(const DesignGrid& grid, char open, int x, int y) {
  const char mark = CellAt(grid, x + 1, y);
  const char close = CellAt(grid, x + 2, y);
  return (open == RadioOpen && IsRadioMark(mark) && close == RadioClose) ||
         (open == CheckOpen && IsCheckMark(mark) && close == CheckClose);
}

// The cell of a cluster's item r that holds its mark, as in "(*)".
bool HasMark(const DesignGrid& drawing, const ControlRecord& record, int r) {
  const char open = record.kind == ControlKind::RadioButtons ? RadioOpen : CheckOpen;
  return HoldsMark(drawing, open, record.ax, r);
}

// An input line's text as drawn between its markers; none for input lines
// drawn over one another, whose markers fill it.
std::string_view InputText(const DesignGrid& drawing, const ControlRecord& record) {
  const std::string_view inside = Columns(drawing.Line(record.ay), record.ax + 1, record.bx - 2);
  if (inside.find(InputOpen) != std::string_view::npos) {
    return {};
  }
  const std::string_view text = TrimEnd(inside);
  const std::size_t most = static_cast<std::size_t>(std::max(1, record.bx - record.ax - 2));
  return text.substr(0, std::min(text.size(), most));
}

// Is the input line closed by a ">" with a "v" right behind it?
bool HasHistoryMark(const DesignGrid& drawing, const ControlRecord& record) {
  return CellAt(drawing, record.bx - 1, record.ay) == InputClose &&
         CellAt(drawing, record.bx, record.ay) == kHistoryMark;
}

}  // namespace

int ListColumnWidth(int width, int columns) { return width / std::max(1, columns) + 1; }

std::vector<DrawnBox> FindBoxes(const DesignGrid& grid, DiagnosticList* notes) {
  std::vector<DrawnBox> boxes;
  for (int y = 1; y <= grid.lineCount(); ++y) {
    for (int x = 1; x < grid.Length(y); ++x) {
      // A corner with an edge on its left is part of an edge drawn before.
      if (grid.At(x, y) != kCorner || InsideAny(boxes, x, y) ||
          (x > 1 && (grid.At(x - 1, y) == kListEdge || grid.At(x - 1, y) == kMemoEdge))) {
        continue;
      }
      BoxReading reading = ReadBox(grid, x, y);
      if (reading.found) {
        boxes.push_back(std::move(reading.box));
      } else if (notes != nullptr && !reading.broken.empty() && CellAt(grid, x, y + 1) == kSide) {
        // Only an edge with a side under its corner was meant as a box.
        notes->Report(Warning::BrokenBox, y, x, FactsOf(reading.box.kind).name, reading.broken);
      }
    }
  }
  return boxes;
}

void BlankForScan(const std::vector<DrawnBox>& boxes, DesignGrid& grid) {
  for (const DrawnBox& box : boxes) {
    grid.BlankRectangle(box.ax, box.ay, box.bx, box.by);
  }
  // Only a mark between its own box's markers, as in "(*)" or "[X]".
  for (int y = 1; y <= grid.lineCount(); ++y) {
    for (int x = 1; x + 2 <= grid.Length(y); ++x) {
      if (HoldsMark(grid, grid.At(x, y), x, y)) {
        grid.BlankRectangle(x + 1, y, x + 2, y + 1);
      }
    }
  }
}

void AddExtendedControls(const DesignGrid& drawing, const std::vector<DrawnBox>& boxes,
                         Design& design, DiagnosticList* notes) {
  // The boxes go among the scanned records in reading order, which is the
  // order in which the scan added those.
  ControlTable merged;
  merged.Reserve(design.table.controlCount() + static_cast<int>(boxes.size()));
  std::vector<ControlExtras> extras;
  auto box = boxes.begin();
  const auto addBox = [&](const DrawnBox& b) {
    ControlRecord& record = merged.Add();
    record.kind = b.kind;
    record.SetPlace(b.ax, b.ay, b.bx, b.by);
    AttachLabel(design.grid, b.ax, b.ay, record);
    ControlExtras& extra = extras.emplace_back();
    if (b.kind == ControlKind::ListBox) {
      extra.columns = static_cast<int>(b.splits.size()) + 1;
      extra.items = ListItems(drawing, b);
      const int width = ListColumnWidth(b.bx - 1 - b.ax, extra.columns);
      for (const std::string& item : extra.items) {
        if (notes != nullptr && static_cast<int>(item.size()) > width - 2) {
          notes->Report(Warning::WideItem, b.ay, b.ax, item, std::to_string(width - 2));
        }
      }
      // A text drawn over a divider's column is cut there into two items.
      for (int r = b.ay + 1; notes != nullptr && r < b.by - 1; ++r) {
        for (const int split : b.splits) {
          const char c = CellAt(drawing, split, r);
          if (c != ' ' && c != kSide) {
            notes->Report(Warning::WideItem, r, split,
                          TrimBlanks(Columns(drawing.Line(r), b.ax + 1, b.bx - 2)),
                          std::to_string(width - 2));
          }
        }
      }
    } else {
      extra.items = MemoLines(drawing, b);
    }
  };
  for (const ControlRecord& record : design.table) {
    while (box != boxes.end() &&
           (box->ay < record.ay || (box->ay == record.ay && box->ax < record.ax))) {
      addBox(*box++);
    }
    merged.Add() = record;
    extras.emplace_back();
  }
  while (box != boxes.end()) {
    addBox(*box++);
  }

  // The values the dialog opens with, read from the drawing as drawn.
  int taken = 0;  // the column of the last "v" that a history button took, on its line
  int takenLine = 0;
  for (int i = 1; i <= merged.controlCount(); ++i) {
    const ControlRecord& record = merged.Record(i);
    ControlExtras& extra = extras[static_cast<std::size_t>(i - 1)];
    switch (record.kind) {
      case ControlKind::RadioButtons: {
        int marks = 0;
        for (int r = record.ay; r < record.by; ++r) {
          if (HasMark(drawing, record, r)) {
            if (marks++ == 0) {
              extra.chosen = r - record.ay;
            } else if (notes != nullptr) {
              notes->Report(Warning::TwoMarks, r, record.ax + 1);
            }
          }
        }
        break;
      }
      case ControlKind::CheckBoxes:
        for (int r = record.ay; r < record.by; ++r) {
          if (HasMark(drawing, record, r)) {
            extra.checked |= std::uint32_t{1} << (r - record.ay);
          }
        }
        break;
      case ControlKind::InputLine:
        extra.text = InputText(drawing, record);
        if (HasHistoryMark(drawing, record) && !(takenLine == record.ay && taken == record.bx)) {
          // Input lines drawn over one another share their ">": the first
          // takes the button.
          extra.history = true;
          taken = record.bx;
          takenLine = record.ay;
          const std::string_view covered = TrimBlanks(
              Columns(drawing.Line(record.ay), record.bx + 1, record.bx + kHistoryWidth - 1));
          if (notes != nullptr && !covered.empty()) {
            notes->Report(Warning::CoveredHistory, record.ay, record.bx + 1, covered);
          }
          design.grid.BlankRectangle(record.bx, record.ay, record.bx + kHistoryWidth,
                                     record.ay + 1);
        }
        break;
      default:
        break;
    }
  }
  design.table = std::move(merged);
  design.extras = std::move(extras);
}

void NoteExtendedReadings(const DesignGrid& drawing, const ControlTable& table,
                          DiagnosticList& notes) {
  for (const DrawnBox& box : FindBoxes(drawing, nullptr)) {
    notes.Report(Warning::ExtendedReading, box.ay, box.ax,
                 "this box becomes a " + std::string(FactsOf(box.kind).name));
  }
  for (const ControlRecord& record : table) {
    switch (record.kind) {
      case ControlKind::RadioButtons:
      case ControlKind::CheckBoxes:
        for (int r = record.ay; r < record.by; ++r) {
          if (HasMark(drawing, record, r)) {
            notes.Report(Warning::ExtendedReading, r, record.ax + 1,
                         record.kind == ControlKind::RadioButtons
                             ? "this mark chooses the button"
                             : "this mark checks the box");
          }
        }
        break;
      case ControlKind::InputLine:
        if (!InputText(drawing, record).empty()) {
          notes.Report(Warning::ExtendedReading, record.ay, record.ax + 1,
                       "this text is the input line's initial text");
        }
        if (HasHistoryMark(drawing, record)) {
          notes.Report(Warning::ExtendedReading, record.ay, record.bx,
                       "this \"v\" becomes the input line's history button");
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace boxsmith
