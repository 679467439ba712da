// The recognised controls, in order of creation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace boxsmith {

enum class ControlKind : std::uint8_t {
  None = 0,
  StaticText = 1,
  RadioButtons = 2,
  CheckBoxes = 3,
  Button = 4,
  InputLine = 5,
  ListBox = 6,  // with --extended only
  Memo = 7,
};

constexpr int kMaxItems = 25;
// A cluster item keeps its first 40 characters; a longer one is cut.
constexpr std::size_t kMaxItemLength = 40;

// Places are 1-based columns and lines of the design. Nothing reaches past
// column 126 (a cluster of items of 40 characters at column 80) or line 27
// (a button on line 25).
struct ControlRecord {
  std::string text;                // StaticText: the text; Button: the title; others: the label
  std::vector<std::string> items;  // items 1..itemCount are items[0..itemCount-1]
  int ax = 0;
  int ay = 0;
  int bx = 0;
  int by = 0;
  int labelAx = 0;
  int labelAy = 0;
  int labelBx = 0;
  int labelBy = 0;
  int itemCount = 0;
  ControlKind kind = ControlKind::None;

  // A list box or a memo: a box with a scroll bar down its right column.
  bool IsBox() const { return kind == ControlKind::ListBox || kind == ControlKind::Memo; }

  // Whether a control of this kind takes a label: the clusters, input
  // lines, list boxes and memos. A static text's or a button's text is its own.
  bool TakesLabel() const {
    return kind == ControlKind::RadioButtons || kind == ControlKind::CheckBoxes ||
           kind == ControlKind::InputLine || kind == ControlKind::ListBox ||
           kind == ControlKind::Memo;
  }
  bool HasLabel() const { return TakesLabel() && !text.empty(); }
};

// Records are only appended. Every record starts at its own cell of the
// grid, so the table grows as far as a design needs and never drops one.
class ControlTable {
 public:
  int controlCount() const { return static_cast<int>(records_.size()); }

  // Room for n records in all, so that they are not moved as the table
  // grows to that size.
  void Reserve(int n) { records_.reserve(static_cast<std::size_t>(n)); }

  // Appends a cleared record (kind None, no texts, all places 0) and
  // returns it; it is the new last record.
  ControlRecord& Add() { return records_.emplace_back(); }

  // Record i, 1-based.
  const ControlRecord& Record(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<ControlRecord> records_;
};

}  // namespace boxsmith
