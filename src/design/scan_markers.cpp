#include "design/scan_markers.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "design/labels.h"
#include "design/markers.h"
#include "text/text_ops.h"

namespace boxsmith {

bool IsItemEnd(const DesignGrid& grid, int p, int r) {
  const int length = grid.Length(r);
  if (p == length) {
    return true;
  }
  if (p == length - 1) {
    return IsItemSeparator(grid.At(length, r));
  }
  return IsItemSeparator(grid.At(p + 1, r)) && IsItemSeparator(grid.At(p + 2, r));
}

bool StartsCluster(const DesignGrid& grid, char marker, int x, int y) {
  const int above = y - 1;
  return x > grid.Length(above) || grid.At(x, above) != marker;
}

namespace {

// What a line holds that every control on it asks about, found once for
// the line rather than once per control: where its closing markers stand
// and where its first LabelMark is. A line of 80 markers has 80 controls.
class LineMarks {
 public:
  LineMarks(const DesignGrid& grid, int y)
      : line_(grid.Line(y)), firstLabelMark_(FirstLabelMark(grid, y)) {}

  int firstLabelMark() const { return firstLabelMark_; }

  // The column of the first closing marker from column x on, or the line's
  // last column when none comes before it; the last column itself is never
  // examined.
  int FindClose(char close, int x) {
    const int last = std::max(x, static_cast<int>(line_.size()));
    const int found = NextClose(close == InputClose ? input_ : button_, close, x);
    return found == 0 ? last : std::min(found, last);
  }

 private:
  // The first closing marker of one kind at or after column from: its
  // column, 0 when there is none. The scan asks from columns that only
  // grow, so one search serves every control up to the marker it found.
  struct Next {
    int from = kMaxLineLength + 1;
    int at = 0;
  };

  int NextClose(Next& next, char close, int x) const {
    if (x < next.from || (next.at != 0 && next.at < x)) {
      const std::size_t found = line_.find(close, static_cast<std::size_t>(x - 1));
      next.from = x;
      next.at = found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
    }
    return next.at;
  }

  std::string_view line_;
  int firstLabelMark_;
  Next input_;
  Next button_;
};

// Tells about an opening marker that ends the text running up to column e
// of line r and starts a control of its own.
void NoteMarkerEndingText(const DesignGrid& grid, int start, int e, int r, DiagnosticList* notes) {
  if (notes == nullptr) {
    return;
  }
  const int length = grid.Length(r);
  for (int m = e + 1; m <= std::min(e + 2, length); ++m) {
    const char c = grid.At(m, r);
    const bool starts =
        c == InputOpen || ((c == RadioOpen || c == CheckOpen) && StartsCluster(grid, c, m, r));
    if (starts) {
      notes->Report(Warning::MarkerInText, r, m, std::string_view(&c, 1),
                    Columns(grid.Line(r), start, e));
      return;
    }
  }
}

// Each builder reports, to notes when given, what it read differently from
// how it may look.

void AddInputLine(const DesignGrid& grid, LineMarks& marks, int x, int y, ControlTable& table,
                  DiagnosticList* notes) {
  ControlRecord& record = table.Add();
  record.kind = ControlKind::InputLine;
  record.ax = x;
  record.ay = y;
  record.by = y + 1;
  const int close = marks.FindClose(InputClose, x);
  record.bx = close + 1;
  if (notes != nullptr && grid.At(close, y) != InputClose) {
    notes->Report(Warning::Unclosed, y, x, "<", ">");
  }
  AttachLabel(grid, x, y, marks.firstLabelMark(), record);
}

void AddButton(const DesignGrid& grid, LineMarks& marks, int x, int y, ControlTable& table,
               DiagnosticList* notes) {
  ControlRecord& record = table.Add();
  record.kind = ControlKind::Button;
  record.ax = x;
  record.ay = y;
  record.by = y + 2;
  const int close = marks.FindClose(ButtonClose, x);
  record.bx = close + 1;
  if (notes != nullptr && grid.At(close, y) != ButtonClose) {
    notes->Report(Warning::Unclosed, y, x, "{", "}");
  }
  // The character just before the ButtonClose never belongs to the title.
  record.text = Trim(Columns(grid.Line(y), record.ax + 1, record.bx - 3));
}

void AddCluster(const DesignGrid& grid, const LineMarks& marks, ControlKind kind, char marker,
                int x, int y, ControlTable& table, DiagnosticList* notes) {
  ControlRecord& record = table.Add();
  record.kind = kind;
  record.ax = x;
  record.ay = y;
  int j = y;
  while (j <= grid.lineCount() && grid.Length(j) > x && grid.At(x, j) == marker) {
    ++j;
  }
  record.by = j;
  record.itemCount = record.by - record.ay;
  int longest = 0;
  for (int r = y; r < record.by; ++r) {
    // An item's text begins behind its box, as in "( ) " or "[X] ".
    const int s = x + 4;
    Text40 item;
    // A box drawn with a mark, as "(*)" or "[X]".
    const char close = marker == RadioOpen ? RadioClose : CheckClose;
    if (notes != nullptr && x + 2 <= grid.Length(r) && grid.At(x + 1, r) != ' ' &&
        grid.At(x + 2, r) == close) {
      notes->Report(Warning::MarksIgnored, r, x + 1, Columns(grid.Line(r), x + 1, x + 1));
    }
    if (s <= grid.Length(r)) {
      int e = s;
      while (!IsItemEnd(grid, e, r)) {
        ++e;
      }
      const std::string_view text = Columns(grid.Line(r), s, e);
      item = text;
      if (notes != nullptr) {
        if (text.size() > Text40::kMax) {
          notes->Report(Warning::CutText, r, s, "item", "40");
        }
        NoteMarkerEndingText(grid, s, e, r, notes);
      }
    }
    longest = std::max(longest, static_cast<int>(item.length()));
    record.items.push_back(std::move(item));
  }
  record.bx = record.ax + longest + 6;
  AttachLabel(grid, x, y, marks.firstLabelMark(), record);
}

}  // namespace

void ScanMarkers(const DesignGrid& grid, ControlTable& table, DiagnosticList* notes) {
  // Every record, here and among the static texts, starts at a cell of its
  // own that is not blank: the table never needs more room than that.
  int cells = 0;
  for (int y = 1; y <= grid.lineCount(); ++y) {
    const std::string& line = grid.Line(y);
    cells += grid.Length(y) - static_cast<int>(std::count(line.begin(), line.end(), ' '));
  }
  table.Reserve(table.controlCount() + cells);
  for (int y = 1; y <= grid.lineCount(); ++y) {
    const std::string_view line = grid.Line(y);
    LineMarks marks(grid, y);
    // Most cells open nothing: the walk goes from one opening marker to the
    // next.
    for (auto at = std::find_if(line.begin(), line.end(), OpensControl); at != line.end();
         at = std::find_if(at + 1, line.end(), OpensControl)) {
      const int x = static_cast<int>(at - line.begin()) + 1;
      switch (*at) {
        case InputOpen:
          AddInputLine(grid, marks, x, y, table, notes);
          break;
        case RadioOpen:
          if (StartsCluster(grid, RadioOpen, x, y)) {
            AddCluster(grid, marks, ControlKind::RadioButtons, RadioOpen, x, y, table, notes);
          }
          break;
        case CheckOpen:
          if (StartsCluster(grid, CheckOpen, x, y)) {
            AddCluster(grid, marks, ControlKind::CheckBoxes, CheckOpen, x, y, table, notes);
          }
          break;
        case ButtonOpen:
          AddButton(grid, marks, x, y, table, notes);
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace boxsmith
