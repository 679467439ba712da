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

bool EndsLineText(char c) { return EndsLine(static_cast<unsigned char>(c)) || c == kCtrlZ; }

// Reads one line's characters, keeping the first 80, and steps over its line
// end. A Ctrl-Z is left unread so that it ends the text.
std::string ReadLine(ByteSource& source) {
  constexpr std::size_t kKept = kMaxLineLength;
  std::string line;
  for (std::string_view window = source.Window(); !window.empty(); window = source.Window()) {
    std::size_t n = 0;
    while (n < window.size() && !EndsLineText(window[n])) {
      ++n;
    }
    if (line.size() < kKept) {
      line.append(window.substr(0, std::min(n, kKept - line.size())));
    }
    source.Consume(n);
    if (n < window.size()) {
      break;
    }
  }
  const int end = source.Peek();
  if (end == kCR) {
    source.Consume(1);
    if (source.Peek() == kLF) {
      source.Consume(1);
    }
  } else if (end == kLF) {
    source.Consume(1);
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
