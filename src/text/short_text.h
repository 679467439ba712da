// Counted texts with a fixed maximum length: storing a longer value keeps
// its first characters up to the maximum.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace boxsmith {

// A design holds thousands of these and most are empty, so one takes the
// room of a pointer: none while empty, else a block of a length byte and
// the characters.
template <std::size_t Max>
class ShortText {
  static_assert(Max <= 255, "the length is kept in one byte");

 public:
  static constexpr std::size_t kMax = Max;

  ShortText() = default;
  ShortText(std::string_view value) { Assign(value); }  // NOLINT: implicit by design
  ShortText(const ShortText& other) { Assign(other); }
  ShortText(ShortText&&) noexcept = default;
  ShortText& operator=(const ShortText& other) {
    if (this != &other) {
      Assign(other);
    }
    return *this;
  }
  ShortText& operator=(ShortText&&) noexcept = default;
  ShortText& operator=(std::string_view value) {
    Assign(value);
    return *this;
  }

  void Assign(std::string_view value) {
    value = value.substr(0, Max);
    if (value.empty()) {
      block_.reset();
      return;
    }
    // The old block may hold value itself: the new one is filled first.
    std::unique_ptr<char[]> block(new char[value.size() + 1]);
    block[0] = static_cast<char>(value.size());
    std::memcpy(block.get() + 1, value.data(), value.size());
    block_ = std::move(block);
  }

  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT: reads like a text
  std::size_t length() const { return block_ ? static_cast<unsigned char>(block_[0]) : 0; }
  bool empty() const { return !block_; }
  void clear() { block_.reset(); }

  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

 private:
  std::string_view view() const {
    return block_ ? std::string_view(block_.get() + 1, length()) : std::string_view();
  }

  std::unique_ptr<char[]> block_;
};

// Two counted texts in one block, as two ShortTexts would keep them, in
// the room of one pointer: for pairs that most records leave empty.
template <std::size_t Max>
class ShortTextPair {
  static_assert(Max <= 255, "the lengths are kept in one byte each");

 public:
  ShortTextPair() = default;
  ShortTextPair(const ShortTextPair& other) { Assign(other.first(), other.second()); }
  ShortTextPair(ShortTextPair&&) noexcept = default;
  ShortTextPair& operator=(const ShortTextPair& other) {
    if (this != &other) {
      Assign(other.first(), other.second());
    }
    return *this;
  }
  ShortTextPair& operator=(ShortTextPair&&) noexcept = default;

  void Assign(std::string_view first, std::string_view second) {
    first = first.substr(0, Max);
    second = second.substr(0, Max);
    if (first.empty() && second.empty()) {
      block_.reset();
      return;
    }
    // The old block may hold the values themselves: the new one is filled first.
    std::unique_ptr<char[]> block(new char[first.size() + second.size() + 2]);
    block[0] = static_cast<char>(first.size());
    // An empty text may point nowhere, which memcpy does not allow.
    std::copy(first.begin(), first.end(), block.get() + 1);
    block[first.size() + 1] = static_cast<char>(second.size());
    std::copy(second.begin(), second.end(), block.get() + first.size() + 2);
    block_ = std::move(block);
  }

  std::string_view first() const {
    return block_ ? std::string_view(block_.get() + 1, Size(0)) : std::string_view();
  }
  std::string_view second() const {
    return block_ ? std::string_view(block_.get() + Size(0) + 2, Size(Size(0) + 1))
                  : std::string_view();
  }

 private:
  std::size_t Size(std::size_t at) const { return static_cast<unsigned char>(block_[at]); }

  std::unique_ptr<char[]> block_;
};

// A short text kept in place, with no block of its own: for names of a
// known, small length, such as the numbered names of data fields.
template <std::size_t Max>
class FixedText {
  static_assert(Max <= 255, "the length is kept in one byte");

 public:
  static constexpr std::size_t kMax = Max;

  FixedText() = default;
  FixedText(std::string_view value) { Assign(value); }  // NOLINT: implicit by design
  FixedText& operator=(std::string_view value) {
    Assign(value);
    return *this;
  }
  void Assign(std::string_view value) {
    const std::size_t n = std::min(value.size(), Max);
    // Names are mostly of 8 to 15 characters: two copies of eight that
    // overlap, rather than a call.
    if (n >= 8 && n <= 16) {
      std::memcpy(chars_, value.data(), 8);
      std::memcpy(chars_ + n - 8, value.data() + n - 8, 8);
    } else if (n > 0) {
      std::memcpy(chars_, value.data(), n);
    }
    size_ = static_cast<unsigned char>(n);
  }

  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT: reads like a text
  std::size_t length() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Character i, i < length(), to change in place.
  char& operator[](std::size_t i) { return chars_[i]; }
  // Appends c; a full text stays as it is.
  void push_back(char c) {
    if (size_ < Max) {
      chars_[size_++] = c;
    }
  }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  std::string_view view() const { return std::string_view(chars_, size_); }

  char chars_[Max];
  unsigned char size_ = 0;
};

using Text40 = ShortText<40>;
using Text80 = ShortText<80>;

}  // namespace boxsmith
