// The one complete model of a dialog, decided once: what was read and
// recognised, and every decision the writers need (captions with their
// hotkeys, commands, data fields, names), with the diagnostics. Every
// writer of every output reads it and decides nothing of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "model/hotkeys.h"
#include "model/program_names.h"
#include "model/run_mode.h"

namespace boxsmith {

// One field of the data record, for a radio cluster, check cluster or input
// line, in table order.
struct DataField {
  // The data record's own: RButtonData1, CBoxData1, InpLineData1.
  std::string name;
  // The name in a program's own record when it is not name: one named after
  // the label (UserName), or one that had to be told apart. Empty otherwise.
  std::string memberName;
  int record = 0;  // 1-based record of the control it belongs to
  int length = 0;  // an input line's maximum text length; 0 for clusters
  ControlKind kind = ControlKind::None;
};

// What the analysis decided for one record of the table.
struct ControlDecisions {
  // A button's title or a control's label, its hotkey marked.
  std::string_view caption() const { return std::string_view(texts).substr(0, captionLength); }
  // A button's command: "cm" and the title's identifier characters.
  std::string_view command() const { return std::string_view(texts).substr(captionLength); }

  // The caption and then the command, in one text: a string each made the
  // densest design's 2000 decisions 48 KB (twelve pages) larger.
  std::string texts;
  std::size_t captionLength = 0;
  int field = -1;          // index into DialogModel::fields, -1 when the control has none
  char hotkey = 0;         // the letter marked, 0 when none
  bool isDefault = false;  // a button titled exactly "Ok"
};

// A command the generated program declares itself, in the order written.
struct UserCommand {
  std::string name;
  int value = 0;
};

// What the C++ sources make of the buttons' commands: C++ tells letter case
// apart where the titles may not, and the library spells some of its
// commands its own way (cmOK).
struct CppCommands {
  std::vector<std::string> sent;      // each button's command as C++ spells it, in table order
  std::vector<UserCommand> declared;  // the user commands that are not the library's
  // The commands the library's TDialog does not end on (all but cmOK,
  // cmCancel, cmYes and cmNo), each once, in table order: the dialog ends
  // on them itself.
  std::vector<std::string> ending;
  // The classes whose "Uses_" defines declare the library commands sent
  // that the dialog's own headers lack, each once.
  std::vector<std::string_view> uses;
  bool sendsMenuCommand = false;  // a button sends the test program's menu command
};

struct DialogNames {
  std::string title;       // the dialog's title
  std::string procedure;   // the dialog procedure of the fragment and test program
  std::string dialog;      // the dialog's identifier: Login gives TLoginData, NewLoginDialog
  std::string designFile;  // the design's name as the user gave it
  std::string regenerate;  // the command line that writes the output again
  UnitNames unit;          // made from dialog
  CppNames cpp;            // made from dialog
};

// An input line's history list: its id, and the constant that names it in
// the unit and the C++ header ("hi" and the field's member name).
struct HistoryList {
  int record = 0;  // 1-based record of the input line
  int id = 0;
  std::string constant;
};

// A memo's buffer, in bytes: the most text a design can draw in a memo
// (78 columns and CR LF on each of 23 lines) fits in it, with room to type.
inline constexpr int kMemoBufferSize = 2048;

// The command the test program's menu sends; user commands follow it.
inline constexpr int kMenuCommand = 100;

struct DialogModel {
  Design design;       // the frame, the table, the blanked grid, the file's lines, the diagnostics
  DesignGrid drawing;  // the grid as read, before the controls were blanked out
  std::vector<ControlDecisions> decisions;  // one per record, in table order
  std::vector<DataField> fields;
  std::vector<UserCommand> commands;      // what the whole programs declare
  std::vector<UserCommand> unitCommands;  // what the unit declares, in the order written
  CppCommands cppCommands;  // decided for a C++ run only
  DialogNames names;
  bool extended = false;  // read with --extended: the outputs write the drawn values
  std::vector<HistoryList> histories;  // with --extended: one per input line that has one

  const ControlTable& table() const { return design.table; }
  const DialogFrame& frame() const { return design.frame; }
  const DiagnosticList& diagnostics() const { return design.diagnostics; }
  // Record i (1-based) and its decisions.
  const ControlRecord& Record(int i) const { return design.table.Record(i); }
  const ControlDecisions& Decisions(int i) const {
    return decisions[static_cast<std::size_t>(i - 1)];
  }
  // Record i's history list; none without one.
  const HistoryList* HistoryOf(int i) const {
    for (const HistoryList& history : histories) {
      if (history.record == i) {
        return &history;
      }
    }
    return nullptr;
  }
  // Whether any field is of the kind: what the outputs declare for it.
  bool HasField(ControlKind kind) const {
    for (const DataField& field : fields) {
      if (field.kind == kind) {
        return true;
      }
    }
    return false;
  }
  // Whether the dialog has a list box or a memo, which needs a scroll bar.
  bool HasBoxControls() const {
    return HasField(ControlKind::ListBox) || HasField(ControlKind::Memo);
  }
  // The field's name in a program's own record: after its label (UserName)
  // or the data record's name.
  std::string_view MemberName(const DataField& field) const {
    return field.memberName.empty() ? field.name : field.memberName;
  }
};

struct ModelOptions {
  std::string title = "Made by BOXSMITH";
  std::string procedureName = "ShowDialogBox";
  std::string dialogName;  // empty: made from designBaseName
  std::string designBaseName;
  std::string designFile;
  std::string regenerate;
  // The language written, for what its library decides: how long a title
  // the dialog keeps, and what the C++ sources make of the commands.
  Language language = Language::Pascal;
  // Whether the analysis gathers its warnings. A run that shows none leaves
  // them out: the densest design's 2000 warnings cost its plain run 1.3
  // million instructions more (4.2 million against 2.9). Its model then has
  // no diagnostics, and everything else as it would.
  bool gatherDiagnostics = true;
  // Reads list boxes, memos, history lists and initial values.
  bool extended = false;
  int historyBase = 1;  // the first history list's id
};

// The dialog's identifier: the name given, or one made from the design's
// base name ("login" gives Login).
std::string DialogNameFor(const ModelOptions& options);

// Runs the recognition passes on a design that ReadDesign has filled and
// decides everything else. The design's grid is blanked on the way; the
// model keeps a copy as it was drawn.
DialogModel BuildModel(Design design, const ModelOptions& options);

// The decisions alone, for a model whose table is already filled: captions
// take their hotkeys from what hotkeys does not hold yet, in table order.
void Decide(DialogModel& model, const ModelOptions& options, HotkeySet& hotkeys);

}  // namespace boxsmith
