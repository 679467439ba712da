// The application drawing (--app) as read: the menu bar on line 1, the
// pull-down menus drawn as boxes below it, the status line last, and the
// legend after "%%". Every piece keeps its place in the file; the model
// links the pieces and decides the rest (model/application_model.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "design/diagnostics.h"
#include "design/legend.h"

namespace boxsmith {

// A menu title of the bar, as drawn ("~F~ile"), and its first column.
struct BarTitle {
  std::string text;
  int column = 0;
};

// A line inside a menu box: an item or a separator.
struct MenuRow {
  bool separator = false;
  int line = 0;
  std::string text;     // as drawn, "~" kept, without the ">" of a submenu
  int column = 0;       // the text's
  std::string keyText;  // after two or more blanks; empty when none
  int keyColumn = 0;
  std::string keyCode;        // the key text's constant ("kbF3"); empty when none or unknown
  bool opensSubmenu = false;  // the line ends in ">"
};

struct MenuBox {
  std::string title;  // the text in the top edge, "~" kept
  int line = 0;       // the top edge's
  int left = 0;       // the columns of its corners
  int right = 0;
  int bottom = 0;  // the bottom edge's line
  int titleColumn = 0;
  std::vector<MenuRow> rows;
  // False for a box whose sides break off: bottom is then its last whole
  // line, and it is no menu.
  bool closed = true;
};

struct StatusEntry {
  std::string text;  // as drawn, "~F1~ Help"
  int column = 0;
  std::string keyText;  // its first word, without "~": "F1"
  int keyColumn = 0;
  std::string keyCode;  // empty when the key text is unknown
  std::string words;    // the rest, without "~": "Help"
};

enum class AppPropertyKind : std::uint8_t {
  Command,  // command NAME [NUMBER]
  Help,     // help "HINT"
  Dialog,   // dialog FILE
};

struct AppProperty {
  AppPropertyKind kind = AppPropertyKind::Command;
  LegendPlace place;          // its keyword's
  std::string text;           // the command's name ("cm" added), the hint or the file
  std::optional<int> number;  // Command: the number given
  LegendPlace argumentPlace;  // where the name, hint or file stands
  LegendPlace numberPlace;    // where the number stands
};

// "NAME: PROPERTY ...": an item's or a status key's properties.
struct AppLegendEntry {
  LegendName name;
  std::vector<AppProperty> properties;
};

struct AppDrawing {
  // The file's lines as they are, the legend's included, for showing where
  // a diagnostic points.
  std::vector<std::string> sourceLines;
  std::vector<BarTitle> bar;
  std::vector<MenuBox> boxes;  // in the order their top left corners are found
  int statusLine = 0;          // 0 when there is none
  std::vector<StatusEntry> status;
  int legendLine = 0;  // the "%%" line; 0 when there is none
  std::vector<AppLegendEntry> legend;
  DiagnosticList diagnostics;
};

// Reads the application drawing. What cannot be read is an error at its
// place; what may not be what was meant is a warning. Empty when the
// source failed to read.
std::optional<AppDrawing> ReadAppDrawing(ByteSource& source, bool gatherWarnings);

}  // namespace boxsmith
