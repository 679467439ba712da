#include "design/read_design.h"

#include <algorithm>
#include <string>

namespace boxsmith {

namespace {

constexpr int kCR = 13;
constexpr int kLF = 10;
constexpr int kCtrlZ = 26;

bool AtEndOfText(ByteSource& source) {
  const int c = source.Peek();
  return c < 0 || c == kCtrlZ;
}

bool EndsLine(int c) { return c == kCR || c == kLF; }

// Reads one line's characters, keeping the first 80, and steps over its line
// end. A Ctrl-Z is left unread so that it ends the text.
std::string ReadLine(ByteSource& source) {
  std::string line;
  for (int c = source.Peek(); c >= 0 && c != kCtrlZ && !EndsLine(c); c = source.Peek()) {
    if (static_cast<int>(line.size()) < kMaxLineLength) {
      line.push_back(static_cast<char>(c));
    }
    source.Advance();
  }
  const int end = source.Peek();
  if (end == kCR) {
    source.Advance();
    if (source.Peek() == kLF) {
      source.Advance();
    }
  } else if (end == kLF) {
    source.Advance();
  }
  return line;
}

}  // namespace

DialogFrame ComputeDialogFrame(int lineCount, int width) {
  DialogFrame frame;
  frame.top = std::max(0, (23 - lineCount) / 2 - 1);
  frame.bottom = frame.top + lineCount + 2;
  frame.left = (80 - width) / 2;
  frame.right = frame.left + width + 3;
  return frame;
}

bool ReadDesign(ByteSource& source, Design& design) {
  while (design.grid.lineCount() < kMaxDesignLines && !AtEndOfText(source)) {
    design.grid.AddLine(ReadLine(source));
  }
  if (source.Failed()) {
    return false;
  }
  design.frame = ComputeDialogFrame(design.grid.lineCount(), design.grid.Width());
  return true;
}

}  // namespace boxsmith
