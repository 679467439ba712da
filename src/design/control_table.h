// The recognised controls, in order of creation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "text/short_text.h"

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

// A cluster's items. Only clusters have any, so a list takes the room of a
// pointer and nothing more until its first item.
class ItemList {
 public:
  ItemList() = default;
  ItemList(const ItemList& other)
      : items_(other.items_ ? std::make_unique<std::vector<Text40>>(*other.items_) : nullptr) {}
  ItemList(ItemList&&) noexcept = default;
  ItemList& operator=(const ItemList& other) {
    if (this != &other) {
      *this = ItemList(other);
    }
    return *this;
  }
  ItemList& operator=(ItemList&&) noexcept = default;

  void push_back(Text40 item) { Items().push_back(std::move(item)); }
  template <typename... Args>
  Text40& emplace_back(Args&&... args) {
    return Items().emplace_back(std::forward<Args>(args)...);
  }
  void clear() { items_.reset(); }

  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const Text40& operator[](std::size_t i) const { return (*items_)[i]; }
  const Text40* begin() const { return items_ ? items_->data() : nullptr; }
  const Text40* end() const { return items_ ? items_->data() + items_->size() : nullptr; }

 private:
  std::vector<Text40>& Items() {
    if (!items_) {
      items_ = std::make_unique<std::vector<Text40>>();
    }
    return *items_;
  }

  std::unique_ptr<std::vector<Text40>> items_;
};

// A place fits in a byte: a design has at most 80 columns and 25 lines, and
// nothing reaches past column 126 (a cluster of items of 40 characters at
// column 80) or line 27 (a button on line 25). A table can hold thousands of
// records, so each is kept small.
struct ControlRecord {
  Text80 text;     // StaticText: the text; Button: the title; others: the label
  ItemList items;  // items 1..itemCount are items[0..itemCount-1]
  std::uint8_t ax = 0;
  std::uint8_t ay = 0;
  std::uint8_t bx = 0;
  std::uint8_t by = 0;
  std::uint8_t labelAx = 0;
  std::uint8_t labelAy = 0;
  std::uint8_t labelBx = 0;
  std::uint8_t labelBy = 0;
  std::uint8_t itemCount = 0;
  ControlKind kind = ControlKind::None;

  // The text first: most records of a crowded design have none.
  bool HasLabel() const {
    return !text.empty() && (kind == ControlKind::RadioButtons ||
                             kind == ControlKind::CheckBoxes || kind == ControlKind::InputLine ||
                             kind == ControlKind::ListBox || kind == ControlKind::Memo);
  }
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
  // returns it; it is the new last record, and stays where it is while the
  // table is within its room.
  ControlRecord& Add() { return records_.emplace_back(); }

  // Record i, 1-based.
  const ControlRecord& Record(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<ControlRecord> records_;
};

}  // namespace boxsmith
