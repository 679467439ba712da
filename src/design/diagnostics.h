// What the analysis noticed about a drawing: each diagnostic has its kind of
// warning, a place in the design file and the piece of the drawing it is
// about. The rule that decides a reading reports it, so a warning never
// disagrees with what was read. The names and messages are the renderer's
// affair, in one table (emit/diagnostics/warning_table.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith {

// Each is reported by the rule it concerns:
enum class Warning : std::uint8_t {
  IgnoredText,    // AddStaticTexts (static_text.cpp)
  MarkerInText,   // AddCluster (scan_markers.cpp), AddStaticTexts (static_text.cpp)
  PastColumn80,   // ReadDesign (read_design.cpp)
  PastLine25,     // ReadDesign
  Tab,            // ReadDesign
  NonAscii,       // ReadDesign
  Unclosed,       // AddInputLine, AddButton (scan_markers.cpp)
  OnFrame,        // NoteFrameReach (dialog_frame.cpp), NoteMendedBounds
  OffDesktop,     // NoteFrameReach
  LabelTwice,     // NoteSharedLabels (labels.cpp)
  SameCommand,    // DecideCommands (model/commands.cpp)
  EmptyCommand,   // DecideCommands
  NotDefault,     // DecideCommands
  CutText,        // AddCluster (items), DecideCaptions and Decide (model/build_model.cpp)
  MarksIgnored,   // AddCluster
  NarrowInput,    // NoteMendedBounds (model/control_bounds.cpp)
  EmptyCluster,   // NoteMendedBounds
  DetachedLabel,  // NoteDetachedLabels (labels.cpp), without --extended
  OddMarker,      // AddCluster
  ReadTwice,      // NoteReadTwice (read_cells.cpp)
  Overlap,        // NoteOverlaps (model/control_bounds.cpp)
  NoControls,     // BuildModel (model/build_model.cpp)
  // What --extended reads (design/extended_controls.cpp):
  BrokenBox,        // FindBoxes
  CoveredHistory,   // AddExtendedControls
  TwoMarks,         // AddExtendedControls
  WideItem,         // AddExtendedControls
  ExtendedReading,  // NoteExtendedReadings, without --extended
  // What --app reads:
  EmptyMenu,    // LinkMenus (model/application_model.cpp)
  OutsideMenu,  // NoteTextOutsideMenus (design/menu_boxes.cpp)
  MenuTextCut,  // NoteCutTexts (model/application_model.cpp)
};

// Every warning, in the order the manual lists them.
inline constexpr Warning kAllWarnings[] = {
    Warning::IgnoredText, Warning::MarkerInText, Warning::PastColumn80,
    Warning::PastLine25,  Warning::Tab,          Warning::NonAscii,
    Warning::Unclosed,    Warning::OnFrame,      Warning::OffDesktop,
    Warning::LabelTwice,  Warning::SameCommand,  Warning::EmptyCommand,
    Warning::NotDefault,  Warning::CutText,      Warning::MarksIgnored,
    Warning::NarrowInput, Warning::EmptyCluster, Warning::DetachedLabel,
    Warning::OddMarker,   Warning::ReadTwice,    Warning::Overlap,
    Warning::NoControls,  Warning::BrokenBox,    Warning::CoveredHistory,
    Warning::TwoMarks,    Warning::WideItem,     Warning::ExtendedReading,
    Warning::EmptyMenu,   Warning::OutsideMenu,  Warning::MenuTextCut,
};

struct Diagnostic {
  Warning warning;
  int line = 0;         // 1-based line of the design file; 0 for the command line
  int column = 0;       // 1-based column (byte) of that line
  std::string subject;  // the text, title or marker concerned
  std::string detail;   // a second piece some messages need
};

// What keeps a design from being written as drawn: the run writes nothing
// and ends with status 1.
enum class ErrorKind : std::uint8_t {
  HistoryPastLastId,  // DecideHistories (model/data_fields.cpp)
  // What the legend says that cannot be read or cannot be so:
  // ReadLegend (design/legend.cpp)
  LegendSyntax,   // subject: what was expected there
  BadNumber,      // subject: the text that is no number of its range; detail: the
                  // range ("from 2 to 65279"), empty for a range's values
  RangeReversed,  // subject: MIN, detail: MAX
  BadPicture,     // subject: what is wrong with the picture
  // ApplyLegend (model/legend_rules.cpp)
  UnknownName,     // subject: the name; detail: the closest name, if any
  AmbiguousName,   // subject: the name; detail: the field names it fits (none: buttons alike)
  PropertyMisfit,  // subject: the property; detail: the control's kind
  PropertyTwice,   // subject: the property
  TwoDefaults,     // subject: the first default button's title
  OrderTwice,      // subject: the name
  // A command and its number (ApplyLegend; for --app, NumberCommands in
  // model/application_model.cpp):
  CommandTwoNumbers,     // subject: the command; detail: the number it has already
  NumberTaken,           // subject: the number; detail: the command that has it
  LibraryCommandNumber,  // subject: the library's command given a number
  // What the application drawing (--app) cannot be read or linked as:
  UnknownKeyText,      // subject: the key text; ReadMenuRow, ReadStatusLine
  UntitledMenuBox,     // FindMenuBoxes (design/menu_boxes.cpp)
  BrokenMenuBox,       // subject: what is wrong with it; FindMenuBoxes
  UnknownMenuBox,      // subject: the title; LinkMenus (model/application_model.cpp)
  MenuBoxTwice,        // subject: the title; LinkMenus
  SubmenuLoop,         // subject: the item; LinkMenus
  UnknownAppName,      // subject: the name; ApplyLegend (model/application_model.cpp)
  AmbiguousAppName,    // subject: the name; detail: the menus it names items of
  AppPropertyMisfit,   // subject: the property; detail: what it was given to
  CommandNumberRange,  // subject: the number as written; ReadAppLegend
  NoCommand,           // subject: the text; detail: "item" or "status key"
  HintTwice,           // subject: the command; detail: the item that gave its hint
  DialogUnreadable,    // subject: the file; detail: the system's reason (run/app_run.cpp)
};

struct DesignError {
  ErrorKind kind;
  int line = 0;
  int column = 0;
  std::string subject;
  std::string detail;
};

// The analysis reports into it pass by pass, then sorts it once.
class DiagnosticList {
 public:
  // A run that shows no warning does not gather them: the list stays
  // empty, and the passes that only look for warnings are left out.
  void StopGathering() { gathering_ = false; }
  bool gathering() const { return gathering_; }
  // A run that shows one warning alone gathers that one, and the passes
  // that look for the others alone are left out.
  void GatherOnly(Warning warning) {
    only_ = warning;
    onlyOne_ = true;
  }
  bool Wants(Warning warning) const { return gathering_ && (!onlyOne_ || only_ == warning); }

  // Adds a warning about subject (and detail) at a place of the design.
  void Report(Warning warning, int line, int column, std::string_view subject = {},
              std::string_view detail = {});

  // Orders the warnings by place in the file, the command line's first;
  // equal places keep the order in which they were found. A warning
  // reported again at its place is dropped: the first report stands. The
  // errors are ordered by place too.
  void SortByPlace();

  // Leaves out the diagnostics that keep turns down; the others keep their order.
  template <typename Predicate>
  void KeepIf(Predicate keep) {
    std::erase_if(diagnostics_, [&keep](const Diagnostic& d) { return !keep(d); });
  }

  // An error is kept whether warnings are gathered or not.
  void ReportError(ErrorKind kind, int line, int column, std::string_view subject = {},
                   std::string_view detail = {}) {
    errors_.push_back({kind, line, column, std::string(subject), std::string(detail)});
  }
  const std::vector<DesignError>& errors() const { return errors_; }

  // Every diagnostic, in the order found, or by place after SortByPlace.
  const std::vector<Diagnostic>& all() const { return diagnostics_; }
  const Diagnostic& At(std::size_t i) const { return diagnostics_[i]; }
  bool empty() const { return diagnostics_.empty(); }
  std::size_t size() const { return diagnostics_.size(); }

 private:
  static constexpr std::size_t kRoom = 4096;

  std::vector<Diagnostic> diagnostics_;
  std::vector<DesignError> errors_;
  bool gathering_ = true;
  bool onlyOne_ = false;
  Warning only_ = Warning::IgnoredText;
};

}  // namespace boxsmith
