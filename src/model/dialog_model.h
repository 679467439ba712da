// The one complete model of a dialog, decided once: what was read and
// recognised, the plan of the views the dialog inserts with everything
// decided about each (captions with their hotkeys, commands, data fields,
// history ids), what each language's programs use, the names, and the
// diagnostics. Every writer of every output reads it and decides nothing of
// its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "model/hotkeys.h"
#include "model/program_names.h"
#include "model/program_uses.h"
#include "model/run_mode.h"
#include "model/view_plan.h"

namespace boxsmith {

// A command the generated program declares itself, in the order written.
struct UserCommand {
  std::string name;
  int value = 0;
};

// What the C++ sources make of the buttons' commands: C++ tells letter case
// apart where the titles may not, and the library spells some of its
// commands its own way (cmOK).
struct CppCommands {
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
  // The application that links the dialog, whose unit or header declares
  // its commands and help contexts ("Shop"); empty for a dialog alone.
  std::string application;
  CppNames cpp;            // made from dialog
};

// A memo's buffer, in bytes: the most text a design can draw in a memo
// (78 columns and CR LF on each of 23 lines) fits in it, with room to type.
inline constexpr int kMemoBufferSize = 2048;

// The command the test program's menu sends; user commands follow it.
inline constexpr int kMenuCommand = 100;

struct DialogModel {
  Design design;       // the frame, the table, the blanked grid, the file's lines, the diagnostics
  DesignGrid drawing;  // the grid as read, before the controls were blanked out
  ViewPlan plan;       // every view the dialog inserts, in order, with all decided about it
  std::vector<UserCommand> commands;      // what the whole programs declare
  std::vector<UserCommand> unitCommands;  // what the unit declares, in the order written
  CppCommands cppCommands;  // decided for a C++ run only
  ProgramUses uses;         // what the programs use from their library
  DialogNames names;

  const ControlTable& table() const { return design.table; }
  const Rect& frame() const { return design.frame; }
  const DiagnosticList& diagnostics() const { return design.diagnostics; }
  // Record i (1-based).
  const ControlRecord& Record(int i) const { return design.table.Record(i); }
  const ControlRecord& Record(const ViewNode& node) const { return Record(node.record); }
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
  // The one warning gathered where a run shows that one alone (the
  // preview's off-desktop): the densest design's preview, gathering all,
  // took 7.1 million instructions against the plain run's 2.8.
  std::optional<Warning> onlyWarning;
  // Reads list boxes, memos, history lists and initial values.
  bool extended = false;
  int historyBase = 1;  // the first history list's id
};

// The dialog's identifier: the name given, or one made from the design's
// base name ("login" gives Login).
std::string DialogNameFor(const ModelOptions& options);

// Runs the recognition passes on model.design, which ReadDesign has filled,
// and decides everything else. The design's grid is blanked on the way; the
// model keeps a copy as it was drawn.
void BuildModel(DialogModel& model, const ModelOptions& options);

// The decisions alone, for a model whose table is already filled: captions
// take their hotkeys from what hotkeys does not hold yet, in table order.
void Decide(DialogModel& model, const ModelOptions& options, HotkeySet& hotkeys);

}  // namespace boxsmith
