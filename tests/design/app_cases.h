// Application drawings shared by the tests of their reading and their model.
#pragma once

#include <string_view>

#include "design/app_drawing.h"
#include "design/byte_source.h"

namespace boxsmith {

// The drawing of a small program: three menus, one of them empty, a
// submenu, separators, key texts, a status line and a legend.
inline constexpr std::string_view kAccountsApp =
    " ~F~ile  ~A~ccount  ~H~elp\n"
    "\n"
    "+- File ------------+    +- Account ----------+\n"
    "| ~O~pen...      F3 |    | ~S~ign in...    F5 |\n"
    "| ~S~ave         F2 |    | ~P~references      |\n"
    "| Save ~a~s...      |    +--------------------+\n"
    "|-------------------|\n"
    "| ~R~ecent files  > |    +- Recent files -+\n"
    "|-------------------|    | Report 1       |\n"
    "| E~x~it      Alt-X |    | Report 2       |\n"
    "+-------------------+    +----------------+\n"
    "\n"
    " ~F1~ Help  ~F3~ Open  ~F5~ Sign in  ~Alt-X~ Exit\n"
    "%%\n"
    "Open...:      command cmOpenFile  help \"Open a file\"\n"
    "Sign in...:   dialog login.txt\n"
    "Preferences:  dialog prefs.txt\n";

inline AppDrawing ReadApp(std::string_view text) {
  MemorySource source(text);
  return *ReadAppDrawing(source, true);
}

}  // namespace boxsmith
