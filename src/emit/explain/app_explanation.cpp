/*
 * Prints an application drawing that has already been read as plain text: the drawing, its menus,
 * the status line, the commands, the help contexts and the warnings. WriteAppExplanation calls one
 * helper after another on the same model and writer, so the order of calls is the order of the
 * output. The records refer to each other by zero-based indexes (an item to its command and
 * submenu, a submenu to its parent), and menus are printed one higher, as a person counts. Nothing
 * is decided or changed here. AppExplanationLines runs the same pass into a writer of its own and
 * splits the result into lines.
 */
#include "emit/explain/app_explanation.h"

#include <algorithm>

#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explain_pieces.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "       ";
// As wide as kIndent and the ten characters of "item      " together, so change it along with
// either of them.
constexpr std::string_view kMore = "                 ";  // under an item's text

using boxsmith::AppendPiece;

// "cmOpenFile = 101" or "cmQuit, the library's".
struct CommandPiece {
  const ApplicationModel& model;
  int index;
};

// A negative index means that no command is attached and must be caught before the lookup. For a
// library command the name stands without its number.
void AppendPiece(TextBuffer& out, CommandPiece c) {
  if (c.index < 0) {
    out.append("none");
    return;
  }
  const AppCommand& command = c.model.Command(c.index);
  out.append(command.name);
  if (command.library) {
    out.append(", the library's");
  } else {
    out.append(" = ");
    out.AppendNumber(command.number);
  }
}

void WriteDrawing(SourceWriter& out, const ApplicationModel& model) {
  const std::vector<std::string>& lines = model.sourceLines;
  const int end = model.legendLine > 0 ? model.legendLine - 1 : static_cast<int>(lines.size());
  // Starts at 1 so that a drawing of empty lines still gets one character of ruler.
  std::size_t width = 1;
  for (int y = 1; y <= end; ++y) {
    width = std::max(width, lines[static_cast<std::size_t>(y - 1)].size());
  }
  // Four blanks and one more stand over the line number and its bar, which puts the ruler's first
  // character over column 1. The ruler ends at column 80 even when a line is longer.
  out.Line("    ", ' ', kExplainRuler.substr(0, std::min(width, kExplainRuler.size())));
  for (int y = 1; y <= end; ++y) {
    out.Line(Padded{y, 4}, '|', lines[static_cast<std::size_t>(y - 1)]);
  }
}

// Separators and submenu openers return early, so the key, command, help and dialog lines belong
// to items that send a command themselves.
void WriteItem(SourceWriter& out, const ApplicationModel& model, const AppItem& item) {
  if (item.separator) {
    out.Line(kIndent, "separator, line ", item.line);
    return;
  }
  if (item.submenu >= 0) {
    // The submenu's index is printed plus one to match the number WriteMenu gives that menu: index
    // 3 reads "opens the submenu 4".
    out.Line(kIndent, "item      ", Quoted{item.text}, ", line ", item.line, ", column ",
             item.column, Hotkey{AsciiUpper(item.hotkey), item.hotkeyDrawn}, "; opens the submenu ",
             item.submenu + 1);
    return;
  }
  if (item.keyText.empty()) {
    out.Line(kIndent, "item      ", Quoted{item.text}, ", line ", item.line, ", column ",
             item.column, Hotkey{AsciiUpper(item.hotkey), item.hotkeyDrawn}, "; no key");
  } else {
    out.Line(kIndent, "item      ", Quoted{item.text}, ", line ", item.line, ", column ",
             item.column, Hotkey{AsciiUpper(item.hotkey), item.hotkeyDrawn}, "; key ", item.keyText, " (",
             item.keyCode, ")");
  }
  out.Line(kMore, "command ", CommandPiece{model, item.command},
           item.commandGiven ? ", named by the legend" : "");
  if (!item.helpContext.empty()) {
    out.Line(kMore, "help context ", item.helpContext, " = ", item.helpNumber, ", hint ",
             Quoted{item.hint});
  }
  if (!item.dialogFile.empty()) {
    out.Line(kMore, "shows the dialog drawn in ", item.dialogFile);
  }
}

// m is the menu's index in model.menus, whether it hangs from the bar or from an item. A negative
// parent marks a bar menu, which has a column and a hotkey to show; a submenu names its parent's
// printed number instead.
void WriteMenu(SourceWriter& out, const ApplicationModel& model, int m) {
  const AppMenu& menu = model.menus[static_cast<std::size_t>(m)];
  if (menu.parent < 0) {
    out.Line(Padded{m + 1, 4}, ' ', Quoted{menu.title}, ", column ", menu.column,
             Hotkey{AsciiUpper(menu.hotkey), menu.hotkeyDrawn});
  } else {
    out.Line(Padded{m + 1, 4}, ' ', Quoted{menu.title}, ", opened from the menu ", menu.parent + 1,
             " by the item on line ", menu.line);
  }
  // Box lines count from 1, so 0 is free to mean that no box was drawn.
  if (menu.boxLine == 0) {
    out.Line(kIndent, "no box drawn: an empty menu");
    return;
  }
  const int count = static_cast<int>(menu.items.size());
  out.Line(kIndent, "box at column ", menu.boxColumn, ", line ", menu.boxLine, ": ", count,
           count == 1 ? " line" : " lines");
  for (const AppItem& item : menu.items) {
    WriteItem(out, model, item);
  }
}

void WriteStatus(SourceWriter& out, const ApplicationModel& model) {
  // Here too 0 stands for a missing line, and the entries are then not looked at.
  if (model.statusLine == 0) {
    out.Line("No status line: the last line drawn is the bar or a menu box's bottom edge.");
    return;
  }
  const int count = static_cast<int>(model.status.size());
  out.Line("The status line, line ", model.statusLine, ": ", count,
           count == 1 ? " entry" : " entries");
  int number = 0;
  for (const AppStatusEntry& entry : model.status) {
    out.Line(Padded{++number, 4}, ' ', Quoted{entry.text}, ", column ", entry.column, ", key ",
             entry.keyText, " (", entry.keyCode, ")");
    // Tells how the entry got its command: from the legend, from a menu item, or from the entry's
    // own words.
    switch (entry.from) {
      case AppStatusEntry::From::Legend:
        out.Line(kIndent, "command ", CommandPiece{model, entry.command}, ", named by the legend");
        break;
      case AppStatusEntry::From::Item: {
        // itemMenu and item are used as indexes without a check, so an entry marked From::Item
        // must carry a valid pair.
        const AppItem& item = model.menus[static_cast<std::size_t>(entry.itemMenu)]
                                  .items[static_cast<std::size_t>(entry.item)];
        out.Line(kIndent, "command ", CommandPiece{model, entry.command}, ", as the item ",
                 Quoted{item.text}, " on line ", item.line, " sends");
        break;
      }
      case AppStatusEntry::From::Words:
        out.Line(kIndent, "command ", CommandPiece{model, entry.command}, ", from its words");
        break;
    }
  }
}

// The numbers come ready from the model. The heading describes how they were given out, so its
// wording has to follow any change to that numbering.
void WriteCommands(SourceWriter& out, const ApplicationModel& model) {
  const int count = static_cast<int>(model.commands.size());
  out.Line(count, count == 1 ? " command" : " commands",
           ", each declared once, in the order first sent (the legend's numbers kept, the next "
           "free one from ",
           kFirstAppCommand, " for the others):");
  for (std::size_t i = 0; i < model.commands.size(); ++i) {
    const AppCommand& command = model.commands[i];
    // A negative dialog index means that no linked dialog's button is named as the sender; the
    // text stays empty and the line ends early.
    const std::string sentBy =
        command.dialog < 0
            ? std::string()
            : ", sent by a button of " + model.dialogs[static_cast<std::size_t>(command.dialog)];
    if (command.library) {
      out.Line(kIndent, command.name, ", the library's own, with its number", sentBy);
    } else {
      out.Line(kIndent, command.name, " = ", command.number,
               command.given ? ", the legend's number" : "", sentBy);
    }
  }
  // Returns before the blank line too, so that no empty section is left behind.
  if (model.helpContexts.empty()) {
    return;
  }
  const int contexts = static_cast<int>(model.helpContexts.size());
  out.Line("");
  out.Line(contexts, contexts == 1 ? " help context" : " help contexts",
           ", each once, the items' first, then the linked dialogs' controls':");
  for (const AppHelpContext& help : model.helpContexts) {
    out.Line(kIndent, help.name, " = ", help.number,
             help.dialog < 0 ? std::string(", an item's")
                             : ", a control's in " +
                                   model.dialogs[static_cast<std::size_t>(help.dialog)],
             ", hint ", Quoted{help.hint});
  }
}

}  // namespace

void WriteAppExplanation(SourceWriter& out, const ApplicationModel& model,
                         std::string_view fileName) {
  const int lines = static_cast<int>(model.sourceLines.size());
  const int drawn = model.legendLine > 0 ? model.legendLine - 1 : lines;
  if (model.legendLine > 0) {
    out.Line(fileName, ": an application drawing of ", drawn, drawn == 1 ? " line" : " lines",
             ", and a legend after the \"%%\" on line ", model.legendLine);
  } else {
    out.Line(fileName, ": an application drawing of ", drawn, drawn == 1 ? " line" : " lines");
  }
  out.Line("");
  WriteDrawing(out, model);
  out.Line("");
  // The first barMenus entries of model.menus are the bar's and the rest are submenus. With 5
  // menus and barMenus 3, the submenus are printed as 4 and 5.
  const int bar = model.barMenus;
  out.Line("The menu bar, line 1: ", bar, bar == 1 ? " menu" : " menus",
           ", in the order shown (a menu's hotkey opens it with Alt):");
  for (int m = 0; m < bar; ++m) {
    WriteMenu(out, model, m);
  }
  const int submenus = static_cast<int>(model.menus.size()) - bar;
  if (submenus > 0) {
    out.Line("");
    out.Line(submenus, submenus == 1 ? " submenu" : " submenus",
             ", each opening to the right of its item:");
    for (int m = bar; m < static_cast<int>(model.menus.size()); ++m) {
      WriteMenu(out, model, m);
    }
  }
  out.Line("");
  WriteStatus(out, model);
  out.Line("");
  WriteCommands(out, model);
  out.Line("");
  const DiagnosticList& diagnostics = model.diagnostics;
  const int n = static_cast<int>(diagnostics.size());
  if (n == 0) {
    out.Line("No warnings.");
  } else {
    out.Line(n, n == 1 ? " warning:" : " warnings:");
  }
  // The diagnostics get all the source lines, legend included, not just the drawn ones.
  for (const Diagnostic& diagnostic : diagnostics.all()) {
    WriteDiagnostic(out, diagnostic, fileName, model.sourceLines);
  }
}

// Goes through WriteAppExplanation, so the two forms cannot drift apart.
std::vector<std::string> AppExplanationLines(const ApplicationModel& model,
                                             std::string_view fileName) {
  SourceWriter out("\n");
  WriteAppExplanation(out, model, fileName);
  return LinesOf(out.Text());
}

}  // namespace boxsmith
