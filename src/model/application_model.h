// The application, decided once from its drawing: the menus with their
// items, the status line's entries, and one set of commands with their
// numbers and help contexts, which the writers only read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/app_drawing.h"
#include "design/diagnostics.h"

namespace boxsmith {

// A command the application sends: the library's own, which keeps the
// library's value, or one of the program's, numbered here.
struct AppCommand {
  std::string name;  // as the sources spell it
  int number = 0;    // 0 for a library command
  bool library = false;
  bool given = false;  // the legend gave its number
  // -1 when an item or a status key sends it; else the first linked dialog
  // (an index of ApplicationModel::dialogs) whose button sends it.
  int dialog = -1;
};

// A help context, once for the whole application: an item's (with a hint)
// or a linked dialog's control's.
struct AppHelpContext {
  std::string name;  // "hcOpenFile"
  int number = 0;
  std::string hint;
  int dialog = -1;  // -1 for an item's; else an index of ApplicationModel::dialogs
};

struct AppItem {
  bool separator = false;
  std::string text;           // hotkey marked, as the libraries take it: "~O~pen..."
  char hotkey = 0;            // 0 when no letter was free
  bool hotkeyDrawn = false;   // marked in the drawing
  std::string keyText;        // as drawn, "F3"; empty when none
  std::string keyCode;        // "kbF3"
  int command = -1;           // an index of commands; -1 for a separator or a submenu
  bool commandGiven = false;  // by the legend
  int submenu = -1;           // an index of menus
  std::string hint;           // empty when the legend gives none
  std::string helpContext;    // "hcOpenFile" with a hint; empty without one
  int helpNumber = 0;
  std::string dialogFile;  // the dialog it shows, as the legend names it
  LegendPlace dialogPlace;
  int line = 0;
  int column = 0;
};

struct AppMenu {
  std::string title;  // hotkey marked
  char hotkey = 0;
  bool hotkeyDrawn = false;
  int line = 0;  // the bar title's place, or a submenu's item's
  int column = 0;
  int boxLine = 0;  // the top edge of its box; 0 when none is drawn
  int boxColumn = 0;
  int parent = -1;  // for a submenu, the menu of the item that opens it
  std::vector<AppItem> items;
};

struct AppStatusEntry {
  std::string text;  // as drawn, "~F1~ Help"
  std::string keyText;
  std::string keyCode;
  int command = -1;
  // How its command was decided.
  enum class From { Legend, Item, Words } from = From::Words;
  int item = -1;  // with From::Item, the menu and item it was taken from
  int itemMenu = -1;
  int line = 0;
  int column = 0;
};

struct ApplicationModel {
  std::vector<std::string> sourceLines;
  int barMenus = 0;  // menus 0 to barMenus - 1 are the bar's, the rest submenus
  std::vector<AppMenu> menus;
  int statusLine = 0;  // 0 without a status line
  std::vector<AppStatusEntry> status;
  // Each once, in the order first sent: the items' and keys', then what
  // the linked dialogs' buttons send besides.
  std::vector<AppCommand> commands;
  std::vector<AppHelpContext> helpContexts;  // each once, the items' first
  std::vector<std::string> dialogs;          // the linked dialogs' files, as joined
  int legendLine = 0;
  DiagnosticList diagnostics;

  const AppCommand& Command(int i) const { return commands[static_cast<std::size_t>(i)]; }
};

// The first number given to a program's command that the legend does not number.
inline constexpr int kFirstAppCommand = 101;
// The numbers of a program's commands: each legend's number kept unless it
// is a second number of one command or the number of another, then every
// other command of the program's the next free number from 101.
class CommandNumbering {
 public:
  // The commands whose numbers are given already hold them.
  explicit CommandNumbering(std::vector<AppCommand>& commands);

  struct Fault {
    ErrorKind kind;  // CommandTwoNumbers or NumberTaken
    std::string subject;
    std::string detail;
  };
  // Gives number to commands[index], or tells why it cannot.
  std::optional<Fault> Give(int index, int number);
  // Numbers every command of the program's that none is given.
  void NumberTheRest();

 private:
  std::vector<AppCommand>& commands_;
  std::map<int, int> owner_;  // a number, the command given it
};

// The first help context's number.
inline constexpr int kFirstAppHelpContext = 1000;

// The command an item or status key sends by its text: the library's for
// the few texts whose library command has another name ("Exit" sends
// cmQuit), else "cm" and the text's letters, digits and underscores.
std::string DefaultAppCommand(std::string_view text);

// The text as names are compared: its letters and digits, lower case,
// without the hotkey's marks, blanks and punctuation ("Sign in..." and
// "sign in" are one name).
std::string NameKey(std::string_view text);

// Links, names and numbers everything the drawing holds; the errors and
// warnings go to the model's diagnostics.
ApplicationModel BuildApplicationModel(AppDrawing drawing);

}  // namespace boxsmith
