// The characters of the drawing that each record is read from, and the
// warning for a character that two records read. A record has two parts
// here, in the order the dialog inserts them: the control (or static text)
// and its label.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"

namespace boxsmith {

// Calls visit(line, from, to) for each run of the drawing's cells, to
// exclusive, that the record's part was read from: a label its text; a
// cluster each item's box and text; a list box or memo its whole box;
// any other record its first line from its opening marker or first
// character through its end as drawn. Runs stay inside the drawing's lines.
template <typename Visit>
void ForEachReadRun(const DesignGrid& drawing, const ControlRecord& record, bool label,
                    Visit visit) {
  const auto run = [&](int line, int from, int to) {
    if (line >= 1 && line <= drawing.lineCount()) {
      const int end = std::min(to, drawing.Length(line) + 1);
      if (from < end) {
        visit(line, from, end);
      }
    }
  };
  if (label) {
    run(record.labelAy, record.labelAx, record.labelAx + static_cast<int>(record.text.size()));
    return;
  }
  switch (record.kind) {
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes:
      for (int r = record.ay; r < record.by; ++r) {
        run(r, record.ax, record.ax + 3);
        const auto& item = record.items[static_cast<std::size_t>(r - record.ay)];
        run(r, record.ax + 4, record.ax + 4 + static_cast<int>(item.size()));
      }
      break;
    case ControlKind::ListBox:
    case ControlKind::Memo:
      for (int r = record.ay; r < record.by; ++r) {
        run(r, record.ax, record.bx);
      }
      break;
    default:
      run(record.ay, record.ax, record.bx);
      break;
  }
}

// A record's part as one number, as the passes that mark cells with the
// part that took them keep it: 2 * record, and 1 more for its label. A
// record starts at a cell of its own, so the numbers stay below 2 * 2000 + 2.
struct RecordPart {
  const ControlRecord& record;
  bool label;
};

inline RecordPart PartOf(const ControlTable& table, unsigned id) {
  return {table.Record(static_cast<int>(id / 2)), (id & 1) != 0};
}

// Calls each(record, label, id) for each part of each record, in table
// order: the control, then its label where it has one.
template <typename Each>
void ForEachPart(const ControlTable& table, Each each) {
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& record = table.Record(i);
    each(record, false, static_cast<std::uint16_t>(2 * i));
    if (record.HasLabel()) {
      each(record, true, static_cast<std::uint16_t>(2 * i + 1));
    }
  }
}

// Are both parts the one label that two controls take?
bool SameLabel(const ControlRecord& a, bool labelA, const ControlRecord& b, bool labelB);

// The record's part as a warning names it: "the label "Name:"", "the
// button "Ok"", "the input line at 2:7"; a cluster by its item on line.
std::string RecordName(const ControlRecord& record, bool label, int line);

// Do the two parts share a character they are read from?
bool ReadFromOneCell(const DesignGrid& drawing, const ControlRecord& a, bool labelA,
                     const ControlRecord& b, bool labelB);

// Reports each part that is read from a character an earlier part was read
// from, with the earliest such part, at their first shared character: a
// label and a cluster's item made of the same characters. A label that two
// controls share is label-twice's affair; input lines drawn over one
// another are told once a run.
void NoteReadTwice(const DesignGrid& drawing, const ControlTable& table, DiagnosticList& notes);

}  // namespace boxsmith
