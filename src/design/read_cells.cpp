#include "design/read_cells.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "design/control_kinds.h"
#include "design/design.h"

namespace boxsmith {

std::string RecordName(const ControlRecord& record, bool label, int line) {
  std::string name = "the ";
  const auto quoted = [&name](std::string_view text) {
    name.append(" \"").append(text).append("\"");
  };
  if (label) {
    name.append("label");
    quoted(record.text);
    return name;
  }
  name.append(FactsOf(record.kind).name);
  switch (record.kind) {
    case ControlKind::StaticText:
    case ControlKind::Button:
      quoted(record.text);
      return name;
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes:
      if (line >= record.ay && line < record.by &&
          !record.items[static_cast<std::size_t>(line - record.ay)].empty()) {
        name.append("'s item");
        quoted(record.items[static_cast<std::size_t>(line - record.ay)]);
        return name;
      }
      break;
    default:
      break;
  }
  // Written by hand: a formatted print took three times what the rest of
  // the name does, for the 2000 input lines of the densest design.
  const auto number = [&name](int n) {
    char digits[12];
    int at = 0;
    do {
      digits[at++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0 && at < 12);
    while (at > 0) {
      name.push_back(digits[--at]);
    }
  };
  name.append(" at ");
  number(record.ay);
  name.push_back(':');
  number(record.ax);
  return name;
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

bool SameLabel(const ControlRecord& a, bool labelA, const ControlRecord& b, bool labelB) {
  return labelA && labelB && a.labelAx == b.labelAx && a.labelAy == b.labelAy;
}

namespace {

// Input lines drawn over one another, as in "<<<>", share their closing
// marker: the run is told once, by its second input line against its first.
bool LaterInTheSameRun(const ControlRecord& a, bool labelA, const ControlRecord& b, bool labelB) {
  return !labelA && !labelB && a.kind == ControlKind::InputLine &&
         b.kind == ControlKind::InputLine && a.ay == b.ay && a.bx == b.bx && b.ax != a.ax + 1;
}

}  // namespace

void NoteReadTwice(const DesignGrid& drawing, const ControlTable& table, DiagnosticList& notes) {
  // The first part read from each cell of the drawing, as its number; 0
  // for none.
  const std::size_t row = static_cast<std::size_t>(drawing.Width()) + 1;
  std::vector<std::uint16_t> reader(static_cast<std::size_t>(drawing.lineCount() + 1) * row, 0);
  ForEachPart(table, [&](const ControlRecord& record, bool label, std::uint16_t id) {
    // The earliest part read from one of this part's cells, and where first.
    unsigned earliest = 0;
    int atLine = 0;
    int atColumn = 0;
    // A part already looked at adds nothing at its further cells: runs
    // of them, as input lines drawn over one another have, go by at once.
    unsigned seen = id;
    ForEachReadRun(drawing, record, label, [&](int line, int from, int to) {
      std::uint16_t* const cells = &reader[static_cast<std::size_t>(line) * row];
      for (int x = from; x < to; ++x) {
        const unsigned first = cells[x];
        if (first == seen) {
          continue;
        }
        if (first == 0) {
          cells[x] = id;
          continue;
        }
        seen = first;
        const auto [other, otherLabel] = PartOf(table, first);
        if (first / 2 == id / 2 || SameLabel(other, otherLabel, record, label) ||
            LaterInTheSameRun(other, otherLabel, record, label)) {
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
      const auto [other, otherLabel] = PartOf(table, earliest);
      notes.Report(Warning::ReadTwice, atLine, atColumn, RecordName(other, otherLabel, atLine),
                   RecordName(record, label, atLine));
    }
  });
}

}  // namespace boxsmith
