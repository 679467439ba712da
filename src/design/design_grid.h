// The drawing as read: lines 1..lineCount of up to 80 characters, with
// line 0 a sentinel of blanks above line 1.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace boxsmith {

constexpr int kMaxDesignLines = 25;
constexpr int kMaxLineLength = 80;

class DesignGrid {
 public:
  DesignGrid() { Reset(); }

  // Empties every line and sets the sentinel line 0 to 80 blanks.
  void Reset();

  int lineCount() const { return lineCount_; }

  // Appends the next design line (cut to 80 characters); ignored after 25.
  void AddLine(std::string_view text);

  const std::string& Line(int y) const { return lines_[static_cast<std::size_t>(y)]; }
  int Length(int y) const { return static_cast<int>(Line(y).size()); }

  // The character at column x (1-based) of line y; only asked for
  // 1 <= x <= Length(y).
  char At(int x, int y) const { return Line(y)[static_cast<std::size_t>(x - 1)]; }

  // Overwrites the existing cells of columns ax..bx-1 on lines ay..by-1
  // with blanks; cells past a line's end and lines outside 1..lineCount are
  // left alone.
  void BlankRectangle(int ax, int ay, int bx, int by);

  // The longest line's length, 0 without lines.
  int Width() const;

 private:
  std::array<std::string, kMaxDesignLines + 1> lines_;
  int lineCount_ = 0;
};

}  // namespace boxsmith
