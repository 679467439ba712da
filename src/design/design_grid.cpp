/*
 * Keeps a drawing in fixed rows, lengths_ marking how much of each counts. AddLine fills them from
 * 1 up; row 0 stays blank and outside lineCount_.
 */
#include "design/design_grid.h"

#include <algorithm>
#include <cstring>

namespace boxsmith {

void DesignGrid::Reset() {
  lengths_.fill(0);
  // Every cell has a value, so that a copy of the grid reads none unset.
  for (auto& row : rows_) {
    row.fill(' ');
  }
  lengths_[0] = kMaxLineLength;
  lineCount_ = 0;
}

void DesignGrid::AddLine(std::string_view text) {
  if (lineCount_ >= kMaxDesignLines) {
    return;
  }
  ++lineCount_;
  text = text.substr(0, kMaxLineLength);
  const auto y = static_cast<std::size_t>(lineCount_);
  // An empty view may hold a null pointer, which memcpy must not get.
  if (!text.empty()) {
    std::memcpy(rows_[y].data(), text.data(), text.size());
  }
  lengths_[y] = static_cast<int>(text.size());
}

void DesignGrid::BlankRectangle(int ax, int ay, int bx, int by) {
  const int first = std::max(ax, 1);
  const int lastLine = std::min(by - 1, lineCount_);
  for (int y = std::max(ay, 1); y <= lastLine; ++y) {
    // With ax 3 and bx 6 on a line of length 4, last is 4, so columns 3 and 4 are blanked.
    const int last = std::min(bx - 1, Length(y));
    if (first <= last) {
      char* row = rows_[static_cast<std::size_t>(y)].data();
      std::fill(row + first - 1, row + last, ' ');
    }
  }
}

int DesignGrid::Width() const {
  int width = 0;
  for (int y = 1; y <= lineCount_; ++y) {
    width = std::max(width, Length(y));
  }
  return width;
}

}  // namespace boxsmith
