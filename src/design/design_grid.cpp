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

void DesignGrid::BlankRectangle(int ax, int ay, int bx, int by) {
  const int first = std::max(ax, 1);
  const int lastLine = std::min(by - 1, lineCount_);
  for (int y = std::max(ay, 1); y <= lastLine; ++y) {
    std::string& line = lines_[static_cast<std::size_t>(y)];
    const int last = std::min(bx - 1, static_cast<int>(line.size()));
    if (first <= last) {
      std::fill(line.begin() + first - 1, line.begin() + last, ' ');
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
