#include "design/static_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "design/markers.h"
#include "design/scan_markers.h"
#include "text/ascii.h"
#include "text/text_ops.h"

namespace boxsmith {

void BlankControlAreas(const ControlRecord& record, DesignGrid& grid) {
  grid.BlankRectangle(record.ax, record.ay, record.bx, record.by);
  if (record.HasLabel()) {
    grid.BlankRectangle(record.labelAx, record.labelAy, record.labelBx, record.labelBy);
  }
}

namespace {

// The opening marker that started a control at each cell, so that a text
// ended by one can say so once the controls are blanked out.
class ControlStarts {
 public:
  explicit ControlStarts(const ControlTable& table) {
    for (const ControlRecord& record : table) {
      char marker = 0;
      switch (record.kind) {
        case ControlKind::InputLine:
          marker = InputOpen;
          break;
        case ControlKind::RadioButtons:
          marker = RadioOpen;
          break;
        case ControlKind::CheckBoxes:
          marker = CheckOpen;
          break;
        default:
          break;
      }
      if (marker != 0 && record.ay >= 1 && record.ay <= kMaxDesignLines && record.ax >= 1 &&
          record.ax <= kMaxLineLength) {
        cells_[static_cast<std::size_t>(record.ay)][static_cast<std::size_t>(record.ax)] = marker;
      }
    }
  }
  char At(int x, int y) const {
    return cells_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  }

 private:
  std::array<std::array<char, kMaxLineLength + 3>, kMaxDesignLines + 1> cells_{};
};

// The end of the text that starts at column k and is left out: where a text
// would end, or before a capital letter (after a blank or not) that starts
// a static text of its own.
int IgnoredTextEnd(const DesignGrid& grid, int k, int j) {
  const int length = grid.Length(j);
  int e = k;
  while (!IsItemEnd(grid, e, j) && !(e + 1 < length && IsAsciiUpper(grid.At(e + 1, j))) &&
         !(e + 2 < length && grid.At(e + 1, j) == ' ' && IsAsciiUpper(grid.At(e + 2, j)))) {
    ++e;
  }
  return e;
}

}  // namespace

void AddStaticTexts(DesignGrid& grid, ControlTable& table, DiagnosticList* notes) {
  for (const ControlRecord& record : table) {
    BlankControlAreas(record, grid);
  }
  // Made when the first static text needs it: a drawing full of controls
  // has none.
  std::optional<ControlStarts> starts;
  for (int j = 1; j <= grid.lineCount(); ++j) {
    const std::string_view line = grid.Line(j);
    const int length = static_cast<int>(line.size());
    bool inIgnoredText = false;
    for (int k = 1; k <= length; ++k) {
      const char c = line[static_cast<std::size_t>(k - 1)];
      if (c == ' ') {
        // Two blanks in a row end an ignored text.
        if (k < length && line[static_cast<std::size_t>(k)] == ' ') {
          inIgnoredText = false;
        }
        continue;
      }
      // The last column never starts a text, though a text may run into it.
      if (k < length && IsAsciiUpper(c)) {
        ControlRecord& record = table.Add();
        record.kind = ControlKind::StaticText;
        const int start = k;
        while (!IsItemEnd(grid, k, j)) {
          ++k;
        }
        record.SetPlace(start, j, k + 1, j + 1);
        record.text = Columns(line, start, k);
        inIgnoredText = false;
        if (notes != nullptr) {
          if (!starts) {
            starts.emplace(table);
          }
          for (int m = k + 1; m <= std::min(k + 2, length); ++m) {
            if (const char marker = starts->At(m, j); marker != 0) {
              notes->Report(Warning::MarkerInText, j, m, std::string_view(&marker, 1), record.text);
              break;
            }
          }
        }
        continue;
      }
      if (notes != nullptr && !inIgnoredText) {
        inIgnoredText = true;
        notes->Report(Warning::IgnoredText, j, k, Columns(line, k, IgnoredTextEnd(grid, k, j)));
      }
    }
  }
}

}  // namespace boxsmith
