// What the analysis noticed about a drawing: each warning has a stable name,
// a place in the design file and the piece of the drawing it is about. The
// rule that decides a reading reports it, so a warning never disagrees with
// what was read; how warnings look on the console is the renderer's affair.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith {

// Each is reported by the rule it concerns:
enum class Warning : std::uint8_t {
  IgnoredText,   // AddStaticTexts (static_text.cpp)
  MarkerInText,  // AddCluster (scan_markers.cpp), AddStaticTexts (static_text.cpp)
  PastColumn80,  // ReadDesign (read_design.cpp)
  PastLine25,    // ReadDesign
  Tab,           // ReadDesign
  NonAscii,      // ReadDesign
  Unclosed,      // AddInputLine, AddButton (scan_markers.cpp)
  OnFrame,       // NoteFrameReach (dialog_frame.cpp), NoteMendedBounds
  OffDesktop,    // NoteFrameReach
  LabelTwice,    // NoteSharedLabels (labels.cpp)
  SameCommand,   // DecideCommands (model/commands.cpp)
  EmptyCommand,  // DecideCommands
  NotDefault,    // DecideCommands
  CutText,       // AddCluster (items), DecideCaptions and Decide (model/build_model.cpp)
  MarksIgnored,  // AddCluster
  NarrowInput,   // NoteMendedBounds (model/control_bounds.cpp)
  EmptyCluster,  // NoteMendedBounds
  NoControls,    // BuildModel (model/build_model.cpp)
  // What --extended reads (design/extended_controls.cpp):
  BrokenBox,        // FindBoxes
  CoveredHistory,   // AddExtendedControls
  TwoMarks,         // AddExtendedControls
  WideItem,         // AddExtendedControls
  ExtendedReading,  // NoteExtendedReadings, without --extended
};

// Every warning, in the order the manual lists them.
inline constexpr Warning kAllWarnings[] = {
    Warning::IgnoredText, Warning::MarkerInText, Warning::PastColumn80, Warning::PastLine25,
    Warning::Tab,         Warning::NonAscii,     Warning::Unclosed,     Warning::OnFrame,
    Warning::OffDesktop,  Warning::LabelTwice,   Warning::SameCommand,  Warning::EmptyCommand,
    Warning::NotDefault,  Warning::CutText,      Warning::MarksIgnored, Warning::NarrowInput,
    Warning::EmptyCluster, Warning::NoControls,   Warning::BrokenBox,    Warning::CoveredHistory,
    Warning::TwoMarks,     Warning::WideItem,     Warning::ExtendedReading,
};

// The name users filter by, as in -Wignored-text: "ignored-text".
std::string_view WarningName(Warning warning);

struct Diagnostic {
  Warning warning;
  int line = 0;         // 1-based line of the design file; 0 for the command line
  int column = 0;       // 1-based column (byte) of that line
  std::string subject;  // the text, title or marker concerned
  std::string detail;   // a second piece some messages need
};

// The message after "warning: ", without the name.
std::string DiagnosticMessage(const Diagnostic& diagnostic);
// The same message, appended to out, or written at a place that has room
// for MaxDiagnosticMessageSize bytes (giving the end of what was written).
void AppendDiagnosticMessage(std::string& out, const Diagnostic& diagnostic);
std::size_t MaxDiagnosticMessageSize(const Diagnostic& diagnostic);
char* PutDiagnosticMessage(char* at, const Diagnostic& diagnostic);

// The analysis reports into it pass by pass, then sorts it once.
class DiagnosticList {
 public:
  // Room for n warnings in all, so that a design that gives one for each
  // of its controls does not move the list as it grows.
  void Reserve(std::size_t n) { notes_.reserve(n); }

  // A run that shows no warning does not gather them: the list stays
  // empty, and the passes that only look for warnings are left out.
  void StopGathering() { gathering_ = false; }
  bool gathering() const { return gathering_; }

  // Adds a warning about subject (and detail) at a place of the design.
  void Report(Warning warning, int line, int column, std::string_view subject = {},
              std::string_view detail = {});

  // Orders the warnings by place in the file, the command line's first;
  // equal places keep the order in which they were found. A warning
  // reported again at its place is dropped: the first report stands.
  void SortByPlace();

  // Every diagnostic, in the order found, or by place after SortByPlace.
  const std::vector<Diagnostic>& all() const;
  // Diagnostic i of all(), made on its own.
  Diagnostic At(std::size_t i) const;
  bool empty() const { return notes_.empty(); }
  std::size_t size() const { return notes_.size(); }

 private:
  // A diagnostic as the list keeps it, in twelve bytes, its texts in
  // texts_: a design can give thousands of warnings, and most runs never
  // show them. A design has at most 26 lines read and texts of a line's
  // length, which the narrow fields hold with room to spare.
  struct Note {
    std::uint32_t text;   // where the subject starts in texts_; the detail follows it
    std::uint32_t place;  // line * 65536 + column: the order of the list
    std::uint16_t subjectSize;
    std::uint8_t detailSize;
    Warning warning;

    int line() const { return static_cast<int>(place >> 16); }
    int column() const { return static_cast<int>(place & 0xFFFF); }
  };

  std::vector<Note> notes_;
  std::string texts_;
  bool gathering_ = true;
  // all(), made when first asked for and dropped by any change.
  mutable std::vector<Diagnostic> all_;
};

// In the header: crowded designs report thousands of times, mostly texts
// known where the report is made.
inline void DiagnosticList::Report(Warning warning, int line, int column,
                                   std::string_view subject, std::string_view detail) {
  assert(line >= 0 && line <= 255 && column >= 0 && column <= 65535);
  assert(subject.size() <= 65535 && detail.size() <= 255);
  if (!gathering_) {
    return;
  }
  const std::uint16_t subjectSize = static_cast<std::uint16_t>(subject.size());
  const std::uint8_t detailSize = static_cast<std::uint8_t>(detail.size());
  // A crowded design gives the same warning about the same texts over and
  // over: such a note shares the texts of the one before it. The texts are
  // a few characters, compared in place.
  std::uint32_t text = static_cast<std::uint32_t>(texts_.size());
  bool shared = false;
  if (!notes_.empty() && notes_.back().subjectSize == subjectSize &&
      notes_.back().detailSize == detailSize) {
    const char* last = texts_.data() + notes_.back().text;
    shared = true;
    for (std::size_t i = 0; shared && i < subjectSize; ++i) {
      shared = last[i] == subject[i];
    }
    for (std::size_t i = 0; shared && i < detailSize; ++i) {
      shared = last[subjectSize + i] == detail[i];
    }
  }
  if (shared) {
    text = notes_.back().text;
  } else {
    texts_ += subject;
    texts_ += detail;
  }
  notes_.push_back({text, static_cast<std::uint32_t>(line) << 16 | static_cast<std::uint32_t>(column),
                    subjectSize, detailSize, warning});
  all_.clear();
}

}  // namespace boxsmith
