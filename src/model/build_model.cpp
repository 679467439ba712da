#include <string>
#include <utility>

#include "design/extended_controls.h"
#include "design/labels.h"
#include "design/read_cells.h"
#include "design/scan_markers.h"
#include "design/static_text.h"
#include "model/commands.h"
#include "model/control_bounds.h"
#include "model/data_fields.h"
#include "model/dialog_model.h"
#include "model/hotkeys.h"
#include "model/identifiers.h"
#include "model/legend_rules.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// Hotkeys are handed out once, in table order: a button's title, and the
// label of a control that has one.
void DecideCaptions(const ControlTable& table, ViewPlan& plan, HotkeySet& hotkeys,
                    DiagnosticList& notes) {
  for (ViewNode& node : plan.nodes) {
    const bool button = node.kind == ViewKind::Button;
    if (!button && node.kind != ViewKind::Label) {
      continue;
    }
    const ControlRecord& record = table.Record(node.record);
    node.Caption().text = MarkHotkey(record.text, hotkeys, &node.Caption().hotkey);
    if (node.Caption().hotkey != 0 && record.text.size() + 2 > kMaxCaptionLength) {
      notes.Report(Warning::CutText, node.bounds.ay, node.bounds.ax, button ? "title" : "label",
                   std::to_string(kMaxCaptionLength));
    }
    if (button) {
      node.Caption().command = CommandName(record.text);
      node.Caption().isDefault = record.text == "Ok";
    }
  }
}

// Login.txt gives Login; a name that is no identifier is made one. A name
// that would clash with a command or hide a name of the library takes
// Dialog with it.
std::string DialogNameFrom(std::string_view baseName) {
  std::string name = JoinedWords(baseName);
  if (name.empty() || IsAsciiDigit(name.front()) || StartsLikeCommand(name)) {
    name = "Dialog" + name;
  }
  if (IsReservedWord(name) || IsLibraryName(name)) {
    name += "Dialog";
  }
  return name;
}

}  // namespace

std::string DialogNameFor(const ModelOptions& options) {
  return options.dialogName.empty() ? DialogNameFrom(options.designBaseName) : options.dialogName;
}

void Decide(DialogModel& model, const ModelOptions& options, HotkeySet& hotkeys) {
  const ControlTable& table = model.design.table;
  DiagnosticList& notes = model.design.diagnostics;
  int cutHistory = 0;
  model.plan = LayOutPlan(table, model.design.extras, options.historyBase, cutHistory);
  model.plan.valuesDrawn = options.extended;
  DecideCaptions(table, model.plan, hotkeys, notes);
  model.names.dialog = DialogNameFor(options);
  DecideFields(model, model.names.dialog);
  DecideHistories(model, options.historyBase, cutHistory);
  // The legend names the fields; its commands are numbered with the others.
  const Legend& legend = model.design.legend;
  const bool hasLegend = legend.line != 0;
  std::vector<int> tabOrder;
  if (hasLegend) {
    tabOrder = ApplyLegend(legend, table, model.plan, notes);
  }
  model.commands = DecideCommands(table, model.plan, notes.gathering() ? &notes : nullptr);
  model.unitCommands = DecideUnitCommands(model.plan, model.commands);
  // Only the C++ sources read them: a Pascal run of 96 buttons looked up
  // their C++ spellings for 88 000 instructions of its 670 000.
  if (options.language == Language::Cpp) {
    model.cppCommands = DecideCppCommands(model.plan, model.commands, model.unitCommands);
  }
  // Everything named and numbered in table order is decided: the Tab order
  // may move the views, and the help contexts follow it.
  if (hasLegend) {
    OrderPlan(model.plan, tabOrder);
    DecideHelpContexts(legend, model.plan, notes);
  }

  model.names.title = options.title;
  // Free Vision's TDialog.Init takes the title as a TTitleStr, a string[80],
  // and drops the rest without a word; the C++ library keeps a title of any
  // length.
  constexpr std::size_t kPascalTitleLimit = 80;
  if (options.language == Language::Pascal && model.names.title.size() > kPascalTitleLimit) {
    model.names.title.resize(kPascalTitleLimit);
    notes.Report(Warning::CutText, 0, 0, "title", std::to_string(kPascalTitleLimit));
  }
  model.names.procedure = options.procedureName;
  model.names.unit = UnitNamesOf(model.names.dialog);
  model.names.cpp = CppNamesOf(model.names.dialog);
  model.names.designFile = options.designFile;
  model.names.regenerate = options.regenerate;
  model.uses = DecideUses(model, options.language);
}

void BuildModel(DialogModel& model, const ModelOptions& options) {
  Design& design = model.design;
  model.drawing = design.grid;
  DiagnosticList& notes = design.diagnostics;
  DiagnosticList* const gathered = notes.gathering() ? &notes : nullptr;
  if (options.extended) {
    const std::vector<DrawnBox> boxes = FindBoxes(design.grid, gathered);
    DesignGrid scanned = design.grid;
    BlankForScan(boxes, scanned);
    ScanMarkers(scanned, design.table, gathered);
    AddExtendedControls(model.drawing, boxes, design, gathered);
    design.frame = ComputeDialogFrame(design.grid.lineCount(), FramedWidth(design));
  } else {
    ScanMarkers(design.grid, design.table, gathered);
  }
  AddStaticTexts(design.grid, design.table, gathered);
  if (options.extended) {
    AttachDetachedLabels(model.drawing, design.table);
  }
  if (gathered != nullptr) {
    if (notes.Wants(Warning::LabelTwice)) {
      NoteSharedLabels(design.table, notes);
    }
    if (notes.Wants(Warning::ReadTwice)) {
      NoteReadTwice(model.drawing, design.table, notes);
    }
    if (notes.Wants(Warning::Overlap)) {
      NoteOverlaps(model.drawing, design.table, notes);
    }
    NoteFrameReach(design, notes);
    NoteMendedBounds(design, notes);
    if (!options.extended) {
      if (notes.Wants(Warning::DetachedLabel) || notes.Wants(Warning::ExtendedReading)) {
        NoteDetachedLabels(model.drawing, design.table, notes);
      }
      if (notes.Wants(Warning::ExtendedReading)) {
        NoteExtendedReadings(model.drawing, design.table, notes);
      }
    }
    if (design.table.controlCount() == 0) {
      notes.Report(Warning::NoControls, 1, 1);
    }
  }
  HotkeySet hotkeys;
  Decide(model, options, hotkeys);
  model.design.diagnostics.SortByPlace();
}

}  // namespace boxsmith
