// The drawing as read: lines 1..lineCount of up to 80 characters, with
// line 0 a sentinel of blanks above line 1.
#pragma once

#include <array>
#include <string_view>

namespace boxsmith {

constexpr int kMaxDesignLines = 25;
constexpr int kMaxLineLength = 80;

// The cells are kept in place, a row of 80 per line: a grid takes no
// allocation, and a copy of it is one copy of its bytes.
class DesignGrid {
 public:
  DesignGrid() { Reset(); }

  // Empties every line and sets the sentinel line 0 to 80 blanks.
  void Reset();

  int lineCount() const { return lineCount_; }

  // Appends the next design line (cut to 80 characters); ignored after 25.
  void AddLine(std::string_view text);

  std::string_view Line(int y) const {
    const auto i = static_cast<std::size_t>(y);
    return std::string_view(rows_[i].data(), static_cast<std::size_t>(lengths_[i]));
  }
  int Length(int y) const { return lengths_[static_cast<std::size_t>(y)]; }

  // The character at column x (1-based) of line y; only asked for
  // 1 <= x <= Length(y).
  char At(int x, int y) const {
    return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)];
  }

  // Overwrites the existing cells of columns ax..bx-1 on lines ay..by-1
  // with blanks; cells past a line's end and lines outside 1..lineCount are
  // left alone.
  void BlankRectangle(int ax, int ay, int bx, int by);

  // The longest line's length, 0 without lines.
  int Width() const;

 private:
  std::array<std::array<char, kMaxLineLength>, kMaxDesignLines + 1> rows_;
  std::array<int, kMaxDesignLines + 1> lengths_;
  int lineCount_ = 0;
};

}  // namespace boxsmith
