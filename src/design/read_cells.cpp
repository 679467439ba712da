#include "design/read_cells.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "design/design.h"

namespace boxsmith {

std::string RecordName(const ControlRecord& record, bool label, int line) {
  if (label) {
    return "the label \"" + record.text + "\"";
  }
  const std::string kind(ControlKindName(record.kind));
  switch (record.kind) {
    case ControlKind::StaticText:
    case ControlKind::Button:
      return "the " + kind + " \"" + record.text + "\"";
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes:
      if (line >= record.ay && line < record.by &&
          !record.items[static_cast<std::size_t>(line - record.ay)].empty()) {
        return "the " + kind + "'s item \"" +
               record.items[static_cast<std::size_t>(line - record.ay)] + "\"";
      }
      break;
    default:
      break;
  }
  return "the " + kind + " at " + std::to_string(record.ay) + ":" + std::to_string(record.ax);
}

bool ReadFromOneCell(const DesignGrid& drawing, const ControlRecord& a, bool labelA,
                     const ControlRecord& b, bool labelB) {
  bool shared = false;
  ForEachReadRun(drawing, a, labelA, [&](int line, int from, int to) {
    ForEachReadRun(drawing, b, labelB, [&](int lineB, int fromB, int toB) {
      shared = shared || (line == lineB && from < toB && fromB < to);
    });
  });
  return shared;
}

namespace {

// The same label, taken by two controls.
bool SameLabel(const ControlRecord& a, bool labelA, const ControlRecord& b, bool labelB) {
  return labelA && labelB && a.labelAx == b.labelAx && a.labelAy == b.labelAy;
}

}  // namespace

void NoteReadTwice(const DesignGrid& drawing, const ControlTable& table, DiagnosticList& notes) {
  // The first part read from each cell: 2 * record + 1 for a label, 0 for none.
  constexpr std::size_t kRow = kMaxLineLength + 2;
  std::vector<std::uint32_t> reader((kMaxDesignLines + 1) * kRow, 0);
  const auto partOf = [&](std::uint32_t id) -> std::pair<const ControlRecord&, bool> {
    return {table.Record(static_cast<int>(id / 2)), (id & 1) != 0};
  };
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& record = table.Record(i);
    for (const bool label : {false, true}) {
      if (label && !record.HasLabel()) {
        continue;
      }
      const std::uint32_t id = static_cast<std::uint32_t>(2 * i) + (label ? 1U : 0U);
      // The earliest part read from one of this part's cells, and where first.
      std::uint32_t earliest = 0;
      int atLine = 0;
      int atColumn = 0;
      ForEachReadRun(drawing, record, label, [&](int line, int from, int to) {
        for (int x = from; x < to; ++x) {
          std::uint32_t& first =
              reader[static_cast<std::size_t>(line) * kRow + static_cast<std::size_t>(x)];
          if (first == 0) {
            first = id;
            continue;
          }
          const auto [other, otherLabel] = partOf(first);
          if (first / 2 == id / 2 || SameLabel(other, otherLabel, record, label)) {
            continue;
          }
          if (earliest == 0 || first < earliest) {
            earliest = first;
            atLine = line;
            atColumn = x;
          }
        }
      });
      if (earliest != 0) {
        const auto [other, otherLabel] = partOf(earliest);
        notes.Report(Warning::ReadTwice, atLine, atColumn, RecordName(other, otherLabel, atLine),
                     RecordName(record, label, atLine));
      }
    }
  }
}

}  // namespace boxsmith
