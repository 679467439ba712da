#include "design/read_design.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "design/byte_order_mark.h"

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

bool EndsLineText(char c) { return EndsLine(c) || c == kCtrlZ; }

// How many bytes at the start of window come before a line end or a Ctrl-Z.
std::size_t LineTextLength(std::string_view window) {
  return static_cast<std::size_t>(std::find_if(window.begin(), window.end(), EndsLineText) -
                                  window.begin());
}

// As much of a line as a diagnostic shows beneath its message.
constexpr std::size_t kShownLength = 160;

struct ReadLineResult {
  std::string shown;    // the first 160 characters; the grid keeps the first 80
  bool longer = false;  // more than 80 characters
};

// Reads one line's characters, keeping the first kKept (160 unless told),
// and steps over its line end. A Ctrl-Z is left unread so that it ends the
// text.
ReadLineResult ReadLine(ByteSource& source, std::size_t kKept = kShownLength) {
  ReadLineResult result;
  std::string& line = result.shown;
  std::size_t total = 0;
  for (std::string_view window = source.Window(); !window.empty(); window = source.Window()) {
    const std::size_t n = LineTextLength(window);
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

// The index of the first byte of 128 or more, or npos.
std::size_t FindHighByte(std::string_view line) {
  const auto high = std::find_if(line.begin(), line.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 128; });
  return high == line.end() ? std::string_view::npos : static_cast<std::size_t>(high - line.begin());
}

// Tabs and bytes of 128 and more are read as one column each; the first of
// each on a line is worth a word.
void NoteOddBytes(std::string_view line, int y, DiagnosticList& notes) {
  const std::size_t tab = line.find('\t');
  const std::size_t high = FindHighByte(line);
  const auto noteTab = [&] { notes.Report(Warning::Tab, y, static_cast<int>(tab) + 1); };
  const auto noteHigh = [&] {
    const unsigned char c = static_cast<unsigned char>(line[high]);
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char byte[] = {'0', 'x', kHex[c >> 4], kHex[c & 15], '\0'};
    notes.Report(Warning::NonAscii, y, static_cast<int>(high) + 1, byte);
  };
  // Told in the order they stand on the line.
  constexpr std::size_t kNone = std::string_view::npos;
  if (tab != kNone && tab < high) {
    noteTab();
  }
  if (high != kNone) {
    noteHigh();
  }
  if (tab != kNone && tab > high) {
    noteTab();
  }
}

bool StartsLegend(std::string_view line) { return line.starts_with("%%"); }

// Without --extended a "%%" line is drawn like any other; the first of the
// lines read is worth a word.
class LegendLineNote {
 public:
  void Note(std::string_view line, int y, DiagnosticList& notes) {
    if (!noted_ && StartsLegend(line)) {
      noted_ = true;
      notes.Report(Warning::ExtendedReading, y, 1,
                   "this line ends the drawing, and the lines after it are the dialog's legend,");
    }
  }

 private:
  bool noted_ = false;
};

// The lines after the "%%" line, whole (a legend line may be long), to the
// end of the text; each is kept for the diagnostics too.
void ReadLegendLines(ByteSource& source, Design& design) {
  std::vector<std::string> lines;
  while (!AtEndOfText(source)) {
    lines.push_back(ReadLine(source, std::string::npos).shown);
  }
  const int first = static_cast<int>(design.sourceLines.size()) + 1;
  design.legend = ReadLegend(lines, first, design.diagnostics);
  design.sourceLines.insert(design.sourceLines.end(), std::make_move_iterator(lines.begin()),
                            std::make_move_iterator(lines.end()));
}

}  // namespace

bool ReadDesign(ByteSource& file, Design& design, bool extended) {
  SkipByteOrderMark source(file);
  LegendLineNote legendNote;
  bool legend = false;
  while (design.grid.lineCount() < kMaxDesignLines && !AtEndOfText(source)) {
    if (design.sourceLines.empty()) {
      // Room for every line at once, for a design that has any.
      design.sourceLines.reserve(kMaxDesignLines + 1);
    }
    ReadLineResult line = ReadLine(source);
    const int y = design.grid.lineCount() + 1;
    if (extended && StartsLegend(line.shown)) {
      design.sourceLines.push_back(std::move(line.shown));
      legend = true;
      break;
    }
    if (!extended) {
      legendNote.Note(line.shown, y, design.diagnostics);
    }
    design.grid.AddLine(line.shown);
    NoteOddBytes(design.grid.Line(y), y, design.diagnostics);
    if (line.longer) {
      design.diagnostics.Report(Warning::PastColumn80, y, kMaxLineLength + 1);
    }
    design.sourceLines.push_back(std::move(line.shown));
  }
  if (!legend && !AtEndOfText(source)) {
    // Only the first unread line is kept, to show where reading stopped,
    // unless it starts the legend of a drawing of 25 lines.
    design.sourceLines.push_back(ReadLine(source).shown);
    const std::string& unread = design.sourceLines.back();
    legend = extended && StartsLegend(unread);
    if (!extended) {
      legendNote.Note(unread, kMaxDesignLines + 1, design.diagnostics);
    }
    if (!legend) {
      design.diagnostics.Report(Warning::PastLine25, kMaxDesignLines + 1, 1);
    }
  }
  if (legend) {
    ReadLegendLines(source, design);
  }
  if (source.Failed()) {
    return false;
  }
  design.frame = ComputeDialogFrame(design.grid.lineCount(), design.grid.Width());
  return true;
}

}  // namespace boxsmith
