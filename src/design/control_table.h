// The recognised controls, in order of creation.
#pragma once

#include <vector>

#include "text/short_text.h"

namespace boxsmith {

enum class ControlKind : int {
  None = 0,
  StaticText = 1,
  RadioButtons = 2,
  CheckBoxes = 3,
  Button = 4,
  InputLine = 5,
};

constexpr int kMaxItems = 25;

struct ControlRecord {
  ControlKind kind = ControlKind::None;
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
  int itemCount = 0;
  std::vector<Text40> items;  // items 1..itemCount are items[0..itemCount-1]
  Text80 text;                // StaticText: the text; Button: the title; others: the label
  int labelAx = 0;
  int labelAy = 0;
  int labelBx = 0;
  int labelBy = 0;

  bool HasLabel() const {
    return (kind == ControlKind::RadioButtons || kind == ControlKind::CheckBoxes ||
            kind == ControlKind::InputLine) &&
           !text.empty();
  }
};

void ClearControlRecord(ControlRecord& record);

// Records are only appended. Every record starts at its own cell of the
// grid, so the table grows as far as a design needs and never drops one.
class ControlTable {
 public:
  int controlCount() const { return static_cast<int>(records_.size()); }

  // Room for n records in all, so that they are not moved as the table
  // grows to that size.
  void Reserve(int n) { records_.reserve(static_cast<std::size_t>(n)); }

  // Appends a cleared record and returns it; it is the new last record,
  // and stays where it is while the table is within its room.
  ControlRecord& Add();

  // Record i, 1-based.
  const ControlRecord& Record(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<ControlRecord> records_;
};

}  // namespace boxsmith
