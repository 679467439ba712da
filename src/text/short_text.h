// Counted texts with a fixed maximum length: storing a longer value keeps
// its first characters up to the maximum.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace boxsmith {

template <std::size_t Max>
class ShortText {
 public:
  static constexpr std::size_t kMax = Max;

  ShortText() = default;
  ShortText(std::string_view value) { Assign(value); }  // NOLINT: implicit by design

  void Assign(std::string_view value) { text_.assign(value.substr(0, Max)); }
  ShortText& operator=(std::string_view value) {
    Assign(value);
    return *this;
  }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT: reads like a text
  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }

  friend bool operator==(const ShortText& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

using Text40 = ShortText<40>;
using Text80 = ShortText<80>;

}  // namespace boxsmith
