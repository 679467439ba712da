/*
 * Finds the text that labels a control and stores it, with its rectangle, in the control's record.
 * AttachLabel looks at the drawing while records are being made, first on the control's left and
 * then on the line above. FindDetachedLabels works later on a finished table, pairing controls
 * that still lack a label with static texts that end in a LabelMark. NoteDetachedLabels only
 * reports those pairs, while AttachDetachedLabels rewrites the table with them. Columns, lines and
 * record numbers are 1-based, which leaves 0 free to mean none.
 */
#include "design/labels.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "design/design.h"

#include "design/control_kinds.h"
#include "design/markers.h"
#include "text/text_ops.h"

namespace boxsmith {

bool IsLabelStart(const DesignGrid& grid, int column, int line) {
  if (column == 1) {
    return true;
  }
  if (column == 2) {
    return IsLabelSeparator(grid.At(1, line));
  }
  // Columns 1 and 2 are settled above, so both reads stay on the line. A single separator does not
  // start a label, so words one separator apart stay in one label.
  return IsLabelSeparator(grid.At(column - 1, line)) && IsLabelSeparator(grid.At(column - 2, line));
}

bool AttachLabelOnLeft(const DesignGrid& grid, int column, int y, ControlRecord& record) {
  int p = column;
  // The walk begins at the control itself, so two separators right before the control end it at
  // once and no label is found. Column 1 counts as a label start, which keeps p from running off
  // the line.
  while (!IsLabelStart(grid, p, y) && grid.At(p, y) != LabelMark) {
    --p;
  }
  if (grid.At(p, y) != LabelMark) {
    return false;
  }
  // From the mark the walk goes on to the label's start. With a start at column 3 and the mark at
  // 7, the text is columns 3 to 7 and the rectangle runs from 3 to 9, right side exclusive.
  const int m = p;
  while (!IsLabelStart(grid, p, y)) {
    --p;
  }
  record.SetLabelPlace(p, y, m + 2, y + 1);
  record.text = Columns(grid.Line(y), p, m);
  return true;
}

void AttachLabelAbove(const DesignGrid& grid, int column, int y, ControlRecord& record) {
  const int r = y - 1;
  // The search is 0-based, hence column - 1 here and + 1 below. It takes the first mark at or
  // after the control's column, whatever gaps lie between.
  const std::size_t mark = grid.Line(r).find(LabelMark, static_cast<std::size_t>(column - 1));
  if (mark == std::string::npos) {
    return;
  }
  const int p = static_cast<int>(mark) + 1;
  record.text = Columns(grid.Line(r), column, p);
  record.SetLabelPlace(column, r, p + 2, r + 1);
}

void NoteSharedLabels(const ControlTable& table, DiagnosticList& notes) {
  // One bit for each cell of the drawing where a label begins.
  constexpr std::size_t kRow = kMaxLineLength + 1;
  // Rows and columns count from 1, so each dimension has one spare place and a label in the last
  // column cannot share a bit with the next row.
  std::bitset<(kMaxDesignLines + 1) * kRow> taken;
  for (const ControlRecord& record : table) {
    // The text first: most records of a crowded design have none.
    if (record.text.empty() || !record.HasLabel()) {
      continue;
    }
    const std::size_t cell =
        static_cast<std::size_t>(record.labelAy) * kRow + static_cast<std::size_t>(record.labelAx);
    // The first record with a label only sets the bit; each later one at the same start is
    // reported.
    if (taken.test(cell)) {
      notes.Report(Warning::LabelTwice, record.labelAy, record.labelAx, record.text);
    }
    taken.set(cell);
  }
}

std::vector<DetachedLabel> FindDetachedLabels(const DesignGrid& drawing,
                                              const ControlTable& table) {
  std::vector<DetachedLabel> found;
  // The static texts that end in a LabelMark, by line; most designs have none.
  std::vector<std::vector<int>> texts;
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    if (r.kind == ControlKind::StaticText && !r.text.empty() && r.text.back() == LabelMark) {
      // The list grows only to the last line that holds such a text, so later lookups must check
      // its size.
      texts.resize(std::max(texts.size(), static_cast<std::size_t>(r.ay) + 1));
      texts[static_cast<std::size_t>(r.ay)].push_back(i);
    }
  }
  if (texts.empty()) {
    return found;
  }
  // Where each control starts, to find the one a text stands beside.
  constexpr std::size_t kRow = kMaxLineLength + 1;
  const auto cell = [](int x, int y) {
    return static_cast<std::size_t>(y) * kRow + static_cast<std::size_t>(x);
  };
  std::vector<int> starts((kMaxDesignLines + 1) * kRow, 0);
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    if (r.kind != ControlKind::StaticText && r.ay >= 1 && r.ay <= kMaxDesignLines && r.ax >= 1 &&
        r.ax <= kMaxLineLength) {
      starts[cell(r.ax, r.ay)] = i;
    }
  }
  std::vector<bool> takenText(static_cast<std::size_t>(table.controlCount()) + 1, false);
  std::vector<bool> beside(takenText.size(), false);
  std::vector<int> labelled(takenText.size(), 0);  // the text a control took, by control
  // Checks labelled as well as the record, because the table stays unchanged while pairs are
  // collected.
  const auto wantsLabel = [&](int i) {
    const ControlRecord& r = table.Record(i);
    return r.TakesLabel() && !r.HasLabel() && labelled[static_cast<std::size_t>(i)] == 0;
  };
  // On the control's line: the next thing after the text, past blanks
  // only, is where a control starts.
  for (const std::vector<int>& line : texts) {
    for (const int t : line) {
      const ControlRecord& text = table.Record(t);
      int x = text.bx;
      while (x <= drawing.Length(text.ay) && drawing.At(x, text.ay) == ' ') {
        ++x;
      }
      const int control =
          x <= drawing.Length(text.ay) && x <= kMaxLineLength ? starts[cell(x, text.ay)] : 0;
      if (control == 0) {
        continue;
      }
      // Set even when the control already has a label: a text that stands beside a control must
      // not be taken by one on the line below.
      beside[static_cast<std::size_t>(t)] = true;
      if (wantsLabel(control)) {
        takenText[static_cast<std::size_t>(t)] = true;
        labelled[static_cast<std::size_t>(control)] = t;
        found.push_back({control, t, false});
      }
    }
  }
  // On the line above, indented over the control.
  constexpr int kMostIndent = 4;
  // Runs after the whole pass above, so a text on the control's own line wins and beside is
  // complete. A control from column 10 up to, not including, 13 accepts texts starting at 11 or
  // 12; a wider one accepts up to 14.
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    const auto above = static_cast<std::size_t>(r.ay - 1);
    if (!wantsLabel(i) || above >= texts.size()) {
      continue;
    }
    for (const int t : texts[above]) {
      const ControlRecord& text = table.Record(t);
      if (!takenText[static_cast<std::size_t>(t)] && !beside[static_cast<std::size_t>(t)] &&
          text.ax > r.ax && text.ax <= r.ax + kMostIndent && text.ax < r.bx) {
        takenText[static_cast<std::size_t>(t)] = true;
        labelled[static_cast<std::size_t>(i)] = t;
        found.push_back({i, t, true});
        break;
      }
    }
  }
  // The two passes add pairs in different orders. No control occurs twice, so the order has no
  // ties.
  std::sort(found.begin(), found.end(),
            [](const DetachedLabel& a, const DetachedLabel& b) { return a.control < b.control; });
  return found;
}

void NoteDetachedLabels(const DesignGrid& drawing, const ControlTable& table,
                        DiagnosticList& notes) {
  for (const DetachedLabel& d : FindDetachedLabels(drawing, table)) {
    const ControlRecord& text = table.Record(d.text);
    const std::string_view kind = FactsOf(table.Record(d.control).kind).name;
    notes.Report(Warning::DetachedLabel, text.ay, text.ax, text.text,
                 std::string(kind) + (d.above ? " below it" : " on its right"));
    notes.Report(Warning::ExtendedReading, text.ay, text.ax,
                 "this text becomes the " + std::string(kind) + "'s label");
  }
}

void AttachDetachedLabels(const DesignGrid& drawing, ControlTable& table) {
  const std::vector<DetachedLabel> detached = FindDetachedLabels(drawing, table);
  if (detached.empty()) {
    return;
  }
  // Both lists are indexed by places in the old table. Records after a dropped text move up in
  // kept, so numbers taken before this call no longer fit them.
  std::vector<int> labelOf(static_cast<std::size_t>(table.controlCount()) + 1, 0);
  std::vector<bool> taken(labelOf.size(), false);
  for (const DetachedLabel& d : detached) {
    labelOf[static_cast<std::size_t>(d.control)] = d.text;
    taken[static_cast<std::size_t>(d.text)] = true;
  }
  ControlTable kept;
  kept.Reserve(table.controlCount() - static_cast<int>(detached.size()));
  for (int i = 1; i <= table.controlCount(); ++i) {
    if (taken[static_cast<std::size_t>(i)]) {
      continue;
    }
    ControlRecord& record = kept.Add() = table.Record(i);
    if (const int t = labelOf[static_cast<std::size_t>(i)]; t != 0) {
      // The rectangle a label of this text has anywhere: from its first
      // character to one past its LabelMark.
      const ControlRecord& text = table.Record(t);
      record.text = text.text;
      record.SetLabelPlace(text.ax, text.ay, text.bx + 1, text.ay + 1);
    }
  }
  // Replaced only now, since the loop reads label texts from the old table, possibly from records
  // after the current one.
  table = std::move(kept);
}

int FirstLabelMark(const DesignGrid& grid, int line) {
  const std::size_t found = grid.Line(line).find(LabelMark);
  return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

void AttachLabel(const DesignGrid& grid, int column, int line, ControlRecord& record) {
  LineLabels(grid, line).Attach(column, record);
}

}  // namespace boxsmith
