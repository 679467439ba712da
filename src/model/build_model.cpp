#include <string>
#include <utility>

#include "design/extended_controls.h"
#include "design/labels.h"
#include "design/scan_markers.h"
#include "design/static_text.h"
#include "model/commands.h"
#include "model/control_bounds.h"
#include "model/data_fields.h"
#include "model/dialog_model.h"
#include "model/hotkeys.h"
#include "model/identifiers.h"
#include "text/short_text.h"

namespace boxsmith {

namespace {

// Hotkeys are handed out once, in table order: a button's title, and the
// label of a control that has one.
void DecideCaptions(const ControlTable& table, std::vector<ControlDecisions>& decisions,
                    HotkeySet& hotkeys, DiagnosticList& notes) {
  std::size_t i = 0;
  for (const ControlRecord& record : table) {
    ControlDecisions& decided = decisions[i++];
    const bool hasCaption = record.kind == ControlKind::Button || record.HasLabel();
    if (!hasCaption) {
      continue;
    }
    const std::string caption = MarkHotkey(record.text, hotkeys, &decided.hotkey);
    if (decided.hotkey != 0) {
      if (record.text.length() + 2 > Text80::kMax) {
        const int line = record.kind == ControlKind::Button ? record.ay : record.labelAy;
        const int column = record.kind == ControlKind::Button ? record.ax : record.labelAx;
        notes.Report(Warning::CutText, line, column,
                     record.kind == ControlKind::Button ? "title" : "label", "80");
      }
    }
    if (record.kind == ControlKind::Button) {
      decided.texts.Assign(caption, CommandName(record.text));
      decided.isDefault = record.text == "Ok";
    } else {
      decided.texts.Assign(caption, {});
    }
  }
}

// Login.txt gives Login; a name that is no identifier is made one. A name
// that would clash with a command or hide a name of the library takes
// Dialog with it.
std::string DialogNameFrom(std::string_view baseName) {
  std::string name = JoinedWords(baseName);
  if (name.empty() || (name.front() >= '0' && name.front() <= '9') || StartsLikeCommand(name)) {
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
  model.decisions.assign(static_cast<std::size_t>(table.controlCount()), ControlDecisions{});
  DecideCaptions(table, model.decisions, hotkeys, notes);
  model.commands = DecideCommands(table, notes.gathering() ? &notes : nullptr);
  model.unitCommands = DecideUnitCommands(table, model.commands);
  DecideFields(model, DialogNameFor(options));
  DecideHistories(model, options.historyBase);

  model.names.title = options.title;
  if (model.names.title.size() > options.titleLimit) {
    model.names.title.resize(options.titleLimit);
    notes.Report(Warning::CutText, 0, 0, "title", std::to_string(options.titleLimit));
  }
  model.names.procedure = options.procedureName;
  model.names.dialog = DialogNameFor(options);
  model.names.designFile = options.designFile;
  model.names.regenerate = options.regenerate;
}

DialogModel BuildModel(Design design, const ModelOptions& options) {
  DialogModel model;
  model.drawing = design.grid;
  DiagnosticList& notes = design.diagnostics;
  DiagnosticList* const gathered = notes.gathering() ? &notes : nullptr;
  if (gathered != nullptr) {
    // Room for two warnings per cell, which a crowded design comes near:
    // room that is never written costs no memory.
    notes.Reserve(notes.size() + 2 * kMaxDesignLines * kMaxLineLength);
  }
  if (options.extended) {
    const std::vector<DrawnBox> boxes = FindBoxes(design.grid, gathered);
    DesignGrid scanned = design.grid;
    BlankForScan(boxes, scanned);
    ScanMarkers(scanned, design.table, gathered);
    AddExtendedControls(model.drawing, boxes, design, gathered);
  } else {
    ScanMarkers(design.grid, design.table, gathered);
  }
  AddStaticTexts(design.grid, design.table, gathered);
  if (gathered != nullptr) {
    NoteSharedLabels(design.table, notes);
    NoteFrameReach(design, notes);
    NoteMendedBounds(design, notes);
    if (!options.extended) {
      NoteExtendedReadings(model.drawing, design.table, notes);
    }
    if (design.table.controlCount() == 0) {
      notes.Report(Warning::NoControls, 1, 1);
    }
  }
  model.design = std::move(design);
  HotkeySet hotkeys;
  Decide(model, options, hotkeys);
  model.design.diagnostics.SortByPlace();
  return model;
}

}  // namespace boxsmith
