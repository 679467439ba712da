#include "design/read_design.h"

#include <algorithm>
#include <string>
#include <utility>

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

// As much of a line as a diagnostic shows beneath its message.
constexpr std::size_t kShownLength = 160;

struct ReadLineResult {
  std::string shown;    // the first 160 characters; the grid keeps the first 80
  bool longer = false;  // more than 80 characters
};

// Reads one line's characters, keeping the first 160, and steps over its
// line end. A Ctrl-Z is left unread so that it ends the text.
ReadLineResult ReadLine(ByteSource& source) {
  constexpr std::size_t kKept = kShownLength;
  ReadLineResult result;
  std::string& line = result.shown;
  std::size_t total = 0;
  for (std::string_view window = source.Window(); !window.empty(); window = source.Window()) {
    std::size_t n = 0;
    while (n < window.size() && !EndsLineText(window[n])) {
      ++n;
    }
    if (line.size() < kKept) {
      line.append(window.substr(0, std::min(n, kKept - line.size())));
    }
    total += n;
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
  result.longer = total > static_cast<std::size_t>(kMaxLineLength);
  return result;
}

// Tabs and bytes of 128 and more are read as one column each; the first of
// each on a line is worth a word.
void NoteOddBytes(std::string_view line, int y, DiagnosticList& notes) {
  bool tab = false;
  bool high = false;
  for (std::size_t i = 0; i < line.size() && !(tab && high); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const int column = static_cast<int>(i) + 1;
    if (c == '\t' && !tab) {
      tab = true;
      notes.Report(Warning::Tab, y, column);
    } else if (c >= 128 && !high) {
      high = true;
      static constexpr char kHex[] = "0123456789ABCDEF";
      const char byte[] = {'0', 'x', kHex[c >> 4], kHex[c & 15], '\0'};
      notes.Report(Warning::NonAscii, y, column, byte);
    }
  }
}

}  // namespace

bool ReadDesign(ByteSource& source, Design& design) {
  while (design.grid.lineCount() < kMaxDesignLines && !AtEndOfText(source)) {
    ReadLineResult line = ReadLine(source);
    design.grid.AddLine(line.shown);
    const int y = design.grid.lineCount();
    NoteOddBytes(design.grid.Line(y), y, design.diagnostics);
    if (line.longer) {
      design.diagnostics.Report(Warning::PastColumn80, y, kMaxLineLength + 1);
    }
    design.sourceLines.push_back(std::move(line.shown));
  }
  if (!AtEndOfText(source)) {
    // Only the first unread line is kept, to show where reading stopped.
    design.sourceLines.push_back(ReadLine(source).shown);
    design.diagnostics.Report(Warning::PastLine25, kMaxDesignLines + 1, 1);
  }
  if (source.Failed()) {
    return false;
  }
  design.frame = ComputeDialogFrame(design.grid.lineCount(), design.grid.Width());
  return true;
}

}  // namespace boxsmith
