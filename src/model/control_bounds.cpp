#include "model/control_bounds.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "design/control_kinds.h"
#include "design/read_cells.h"

namespace boxsmith {

void NoteMendedBounds(const Design& design, DiagnosticList& notes) {
  // The frame runs along x = width + 2, as NoteFrameReach has it. A mended
  // rectangle can reach it where the drawn one did not, which that pass
  // cannot see.
  const int rightFrame = design.grid.Width() + 2;
  for (const ControlRecord& record : design.table) {
    std::string_view kind;
    if (record.kind == ControlKind::InputLine) {
      const int width = record.bx - record.ax;
      if (width >= kMinInputLineWidth) {
        continue;
      }
      notes.Report(Warning::NarrowInput, record.ay, record.ax, std::to_string(width),
                   std::to_string(kMinInputLineWidth));
      kind = FactsOf(record.kind).name;
    } else if (IsEmptyCluster(record)) {
      const bool radio = record.kind == ControlKind::RadioButtons;
      notes.Report(Warning::EmptyCluster, record.ay, record.ax,
                   radio ? "radio-button" : "check-box");
      kind = FactsOf(record.kind).name;
    } else {
      continue;
    }
    // A drawn cluster without items covers no cell, so NoteFrameReach never
    // reports one.
    const bool reachedAsDrawn = record.bx > rightFrame && record.by > record.ay;
    if (WrittenBounds(record).bx > rightFrame && !reachedAsDrawn) {
      notes.Report(Warning::OnFrame, record.ay, record.ax, kind, "right");
    }
  }
}

void NoteOverlaps(const DesignGrid& drawing, const ControlTable& table, DiagnosticList& notes) {
  // Rectangles reach column 126 (a cluster of 40-character items at column
  // 80) and line 27 (a button on line 25); most end within the drawing.
  int columns = drawing.Width() + 1;
  int lines = drawing.lineCount() + 1;
  for (const ControlRecord& record : table) {
    const Rect b = WrittenBounds(record);
    columns = std::max({columns, b.bx, int{record.labelBx}});
    lines = std::max({lines, b.by, int{record.labelBy}});
  }
  // The first part written on each cell, as its number; 0 for none.
  std::vector<std::uint16_t> writer(static_cast<std::size_t>(lines * columns), 0);
  const auto onDrawing = [&](int x, int y) {
    return y >= 1 && y <= drawing.lineCount() && x <= drawing.Length(y);
  };
  // Whether each earlier part this part meets is left out, found once per pair.
  std::vector<std::pair<unsigned, bool>> leftOut;
  ForEachPart(table, [&](const ControlRecord& record, bool label, std::uint16_t id) {
    const Rect b = label ? LabelBounds(record) : WrittenBounds(record);
    leftOut.clear();
    unsigned earliest = 0;
    int atLine = 0;
    int atColumn = 0;
    bool atOnDrawing = false;
    // A part whose further cells can change nothing goes by at once: the
    // runs of cells of an input line's that those drawn over it cross.
    unsigned seen = id;
    for (int y = std::max(b.ay, 0); y < std::min(b.by, lines); ++y) {
      std::uint16_t* const cells = &writer[static_cast<std::size_t>(y * columns)];
      for (int x = std::max(b.ax, 0); x < std::min(b.bx, columns); ++x) {
        const unsigned first = cells[x];
        if (first == seen) {
          continue;
        }
        if (first == 0) {
          cells[x] = id;
          continue;
        }
        if (first / 2 == id / 2 || (earliest != 0 && first > earliest)) {
          seen = first;
          continue;
        }
        const auto known = std::find_if(leftOut.begin(), leftOut.end(),
                                        [&](const auto& p) { return p.first == first; });
        bool out = false;
        if (known != leftOut.end()) {
          out = known->second;
        } else {
          const auto [other, otherLabel] = PartOf(table, first);
          out = SameLabel(other, otherLabel, record, label) ||
                ReadFromOneCell(drawing, other, otherLabel, record, label);
          leftOut.emplace_back(first, out);
        }
        if (out) {
          seen = first;
          continue;
        }
        // The first shared cell that the drawing has, else the first.
        const bool drawn = onDrawing(x, y);
        if (first < earliest || earliest == 0 || (drawn && !atOnDrawing)) {
          earliest = first;
          atLine = y;
          atColumn = x;
          atOnDrawing = drawn;
        }
        if (atOnDrawing) {
          seen = first;
        }
      }
    }
    if (earliest != 0) {
      const auto [other, otherLabel] = PartOf(table, earliest);
      if (!atOnDrawing) {
        // A shared cell past its line's end: the later part's own first cell.
        atLine = label ? record.labelAy : record.ay;
        atColumn = label ? record.labelAx : record.ax;
      }
      notes.Report(Warning::Overlap, atLine, atColumn, RecordName(other, otherLabel, atLine),
                   RecordName(record, label, atLine));
    }
  });
}

}  // namespace boxsmith
