// The recognised controls, in order of creation.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// A cluster's items, kept out of line: most records have none, and a
// vector in place took 24 bytes of every record of a crowded design.
class ItemList {
 public:
  ItemList() = default;
  ItemList(const ItemList& other)
      : items_(other.items_ ? std::make_unique<std::vector<std::string>>(*other.items_) : nullptr) {
  }
  ItemList& operator=(const ItemList& other) {
    if (this != &other) {
      ItemList copy(other);
      items_ = std::move(copy.items_);
    }
    return *this;
  }
  ItemList(ItemList&&) noexcept = default;
  ItemList& operator=(ItemList&&) noexcept = default;
  ~ItemList() = default;

  void emplace_back(std::string_view item) {
    if (!items_) {
      items_ = std::make_unique<std::vector<std::string>>();
    }
    items_->emplace_back(item);
  }
  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::string& operator[](std::size_t i) const { return (*items_)[i]; }
  const std::string* data() const { return items_ ? items_->data() : nullptr; }
  const std::string* begin() const { return data(); }
  const std::string* end() const { return data() + size(); }

 private:
  std::unique_ptr<std::vector<std::string>> items_;
};

// A place of a record: a 1-based column or line, or 0 for none.
using Place = std::uint8_t;

// The place a column or line number is kept as; every place fits (below).
inline Place PlaceOf(int n) {
  assert(n >= 0 && n <= 255);
  return static_cast<Place>(n);
}

// Places are 1-based columns and lines of the design. Nothing reaches past
// column 126 (a cluster of items of 40 characters at column 80) or line 27
// (a button on line 25), so a byte holds each: a record of a crowded
// design's 2000 takes 56 bytes, where with int places and the items in
// place it took 96. With the plan's smaller nodes (view_plan.h) the densest
// design's -P went from 193 page faults to 142, and from 1.64 to 1.46 times
// the copy program (bench/interleave.py, 1500 rounds).
struct ControlRecord {
  std::string text;  // StaticText: the text; Button: the title; others: the label
  ItemList items;    // items 1..itemCount are items[0..itemCount-1]
  Place ax = 0;
  Place ay = 0;
  Place bx = 0;
  Place by = 0;
  Place labelAx = 0;
  Place labelAy = 0;
  Place labelBx = 0;
  Place labelBy = 0;
  std::uint8_t itemCount = 0;
  ControlKind kind = ControlKind::None;

  void SetPlace(int left, int top, int right, int bottom) {
    ax = PlaceOf(left);
    ay = PlaceOf(top);
    bx = PlaceOf(right);
    by = PlaceOf(bottom);
  }
  void SetLabelPlace(int left, int top, int right, int bottom) {
    labelAx = PlaceOf(left);
    labelAy = PlaceOf(top);
    labelBx = PlaceOf(right);
    labelBy = PlaceOf(bottom);
  }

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
