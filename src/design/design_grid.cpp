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

void DesignGrid::BlankColumns(int first, int last, int y) {
  if (y < 1 || y > lineCount_) {
    return;
  }
  first = std::max(first, 1);
  last = std::min(last, Length(y));
  if (first <= last) {
    std::string& line = lines_[static_cast<std::size_t>(y)];
    std::fill(line.begin() + first - 1, line.begin() + last, ' ');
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
