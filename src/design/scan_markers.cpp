#include "design/scan_markers.h"

#include <algorithm>
#include <string>
#include <string_view>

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
// the line rather than once per control: its characters and where its
// closing markers stand. A line of 80 markers has 80 controls. Kept in
// locals, so that writing a record reloads none of it.
class LineMarks {
 public:
  explicit LineMarks(std::string_view line) : line_(line), length_(static_cast<int>(line.size())) {}

  std::string_view line() const { return line_; }
  int length() const { return length_; }
  // The character at column x, 1 <= x <= the line's length.
  char At(int x) const { return line_[static_cast<std::size_t>(x - 1)]; }

  // The column of the first closing marker from column x on, or the line's
  // last column when none comes before it; the last column itself is never
  // examined. Asked from columns of the line that only grow, so one search
  // serves every control up to the marker it found.
  int FindClose(char close, int x) {
    int& at = close == InputClose ? inputClose_ : buttonClose_;
    if (x > at) {
      const std::size_t found = line_.find(close, static_cast<std::size_t>(x - 1));
      at = found == std::string_view::npos ? length_
                                           : std::min(static_cast<int>(found) + 1, length_);
    }
    return at;
  }

 private:
  std::string_view line_;
  int length_;
  // What FindClose found last for each kind of marker; 0 before the first
  // search.
  int inputClose_ = 0;
  int buttonClose_ = 0;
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

// Builds the input lines of the run of InputOpens that starts at column x
// and gives the column after the run. Input lines drawn over one another,
// as in "<<<<", share their closing marker: it is found, and looked at,
// once for the run.
int AddInputLines(LineMarks& marks, const LineLabels& labels, int x, int y, ControlTable& table,
                  DiagnosticList* notes) {
  const int close = marks.FindClose(InputClose, x);
  const bool unclosed = marks.At(close) != InputClose;
  do {
    ControlRecord& record = table.Add();
    record.kind = ControlKind::InputLine;
    record.SetPlace(x, y, close + 1, y + 1);
    if (notes != nullptr && unclosed) {
      notes->Report(Warning::Unclosed, y, x, "<", ">");
    }
    labels.Attach(x, record);
    ++x;
  } while (x <= marks.length() && marks.At(x) == InputOpen);
  return x;
}

void AddButton(LineMarks& marks, int x, int y, ControlTable& table, DiagnosticList* notes) {
  ControlRecord& record = table.Add();
  record.kind = ControlKind::Button;
  const int close = marks.FindClose(ButtonClose, x);
  record.SetPlace(x, y, close + 1, y + 2);
  if (notes != nullptr && marks.At(close) != ButtonClose) {
    notes->Report(Warning::Unclosed, y, x, "{", "}");
  }
  // The character just before the ButtonClose never belongs to the title.
  record.text = Trim(Columns(marks.line(), x + 1, close - 2));
}

void AddCluster(const DesignGrid& grid, const LineLabels& labels, ControlKind kind, char marker,
                int x, int y, ControlTable& table, DiagnosticList* notes) {
  ControlRecord& record = table.Add();
  record.kind = kind;
  int j = y;
  while (j <= grid.lineCount() && grid.Length(j) > x && grid.At(x, j) == marker) {
    ++j;
  }
  record.itemCount = static_cast<std::uint8_t>(j - y);
  int longest = 0;
  for (int r = y; r < j; ++r) {
    // An item's text begins behind its box, as in "( ) " or "[X] ".
    const int s = x + 4;
    std::string_view item;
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
      item = text.substr(0, kMaxItemLength);
      if (notes != nullptr) {
        if (text.size() > kMaxItemLength) {
          notes->Report(Warning::CutText, r, s, "item", "40");
        }
        NoteMarkerEndingText(grid, s, e, r, notes);
      }
    }
    // A box is three characters: a marker whose third one closes nothing
    // opens an item all the same, as the "(" of "(optional)" does.
    if (notes != nullptr && (x + 2 > grid.Length(r) || grid.At(x + 2, r) != close)) {
      notes->Report(Warning::OddMarker, r, x, std::string_view(&marker, 1), item);
    }
    longest = std::max(longest, static_cast<int>(item.size()));
    record.items.emplace_back(item);
  }
  record.SetPlace(x, y, x + longest + 6, j);
  labels.Attach(x, record);
}

// The control that an opening marker other than an InputOpen starts, if
// any.
void AddOtherControl(const DesignGrid& grid, LineMarks& marks, const LineLabels& labels,
                     char marker, int x, int y, ControlTable& table, DiagnosticList* notes) {
  switch (marker) {
    case RadioOpen:
      if (StartsCluster(grid, RadioOpen, x, y)) {
        AddCluster(grid, labels, ControlKind::RadioButtons, RadioOpen, x, y, table, notes);
      }
      break;
    case CheckOpen:
      if (StartsCluster(grid, CheckOpen, x, y)) {
        AddCluster(grid, labels, ControlKind::CheckBoxes, CheckOpen, x, y, table, notes);
      }
      break;
    case ButtonOpen:
      AddButton(marks, x, y, table, notes);
      break;
    default:
      break;
  }
}

}  // namespace

void ScanMarkers(const DesignGrid& grid, ControlTable& table, DiagnosticList* notes) {
  // Every record, here and among the static texts, starts at a cell of its
  // own that is not blank: the table never needs more room than that.
  int cells = 0;
  for (int y = 1; y <= grid.lineCount(); ++y) {
    const std::string_view line = grid.Line(y);
    cells += grid.Length(y) - static_cast<int>(std::count(line.begin(), line.end(), ' '));
  }
  table.Reserve(table.controlCount() + cells);
  for (int y = 1; y <= grid.lineCount(); ++y) {
    const std::string_view line = grid.Line(y);
    const int length = static_cast<int>(line.size());
    LineMarks marks(line);
    const LineLabels labels(grid, y);
    // Most cells open nothing: the walk goes from one opening marker to the
    // next, looking first at the cell right after it, which in a crowded
    // line is the next one.
    const auto nextOpening = [&](int from) {
      return static_cast<int>(std::find_if(line.begin() + from - 1, line.end(), OpensControl) -
                              line.begin()) +
             1;
    };
    for (int x = nextOpening(1); x <= length;) {
      const char marker = line[static_cast<std::size_t>(x - 1)];
      if (marker == InputOpen) {
        x = AddInputLines(marks, labels, x, y, table, notes);
      } else {
        AddOtherControl(grid, marks, labels, marker, x, y, table, notes);
        ++x;
      }
      if (x <= length && !OpensControl(line[static_cast<std::size_t>(x - 1)])) {
        x = nextOpening(x);
      }
    }
  }
}

}  // namespace boxsmith
