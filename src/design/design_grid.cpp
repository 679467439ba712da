#include "design/design_grid.h"

#include <algorithm>

namespace boxsmith {

void DesignGrid::Reset() {
  for (auto& line : lines_) {
    line.clear();
  }
  lines_[0].assign(kMaxLineLength, ' ');
  lineCount_ = 0;
}

void DesignGrid::AddLine(std::string_view text) {
  if (lineCount_ >= kMaxDesignLines) {
    return;
  }
  ++lineCount_;
  lines_[static_cast<std::size_t>(lineCount_)].assign(text.substr(0, kMaxLineLength));
}

void DesignGrid::BlankCell(int x, int y) {
  if (y < 1 || y > lineCount_ || x < 1 || x > Length(y)) {
    return;
  }
  lines_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x - 1)] = ' ';
}

int DesignGrid::Width() const {
  int width = 0;
  for (int y = 1; y <= lineCount_; ++y) {
    width = std::max(width, Length(y));
  }
  return width;
}

}  // namespace boxsmith
