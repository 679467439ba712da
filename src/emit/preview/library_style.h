// What the two libraries draw differently for the same dialog, decided once
// from the language: the preview of a Pascal program shows what Free Vision
// draws, that of a C++ program what tvision draws.
#pragma once

#include <string_view>

#include "model/run_mode.h"

namespace boxsmith::preview {

// How a text's bytes become cells: one byte a cell, in the code page; or
// read as UTF-8, each character a cell (two for a wide one, none for a mark
// that combines with the one before), a byte that starts none a cell of the
// code page.
enum class TextCoding { Bytes, Utf8 };

// Where a button's title and shadow go. Top: the title on the first line,
// the shadow under it from the second column. Middle: the first column in
// the shadow's colour, the title on the middle line, every line but the
// last drawn and the shadow under them from the third column.
enum class ButtonLayout { Top, Middle };

// How a frame shows its title. Room: only where the title fits beside the
// icons, cut there, with blanks in its colour around it. Start: always, cut
// to the frame less 10 columns, the blanks around it in the frame's colour.
enum class FrameTitle { Room, Start };

// How a static text breaks its lines. Pascal: a CR ends a line, a ^B or a
// ^C that starts one right-justifies or centres it. C: a LF ends a line, a
// ^C centres the lines up to the next LF, the blanks at the end of a line
// are skipped.
enum class TextBreaking { Pascal, C };

// How wide a pull-down menu is. Dash: 5 columns more than its widest item
// drawn as " text " and, with a key, " - key" after it. Padded: at least
// 10, and 6 more than the widest text, with 3 more for a submenu's mark or
// 2 more than its key.
enum class MenuWidth { Dash, Padded };

struct LibraryStyle {
  TextCoding coding;
  // A NUL byte in a text: Free Pascal's quoted literal holds a blank there,
  // a C string ends at it.
  bool nulEndsText;
  // An empty cluster item: the Pascal programs write it as one blank.
  bool emptyItemIsBlank;
  // The menu bar's text from its left edge.
  std::string_view menuBar;
  // The column of an application's first menu title, and the menus' width.
  int menuBarLeft;
  MenuWidth menuWidth;
  // The bytes a menu's title, item text or key text keeps (Free Vision's
  // menu strings hold 31); 0 for no limit.
  std::size_t menuTextLimit;
  // A menu drawn empty holds one blank item in the program, as tvision's
  // menus cannot be moved through without one.
  bool emptyMenuHasBlankItem;
  // The menu bar and the status line leave out an entry that does not fit
  // whole, and the hint where fewer than 3 columns are left.
  bool barEntriesFit;
  // What marks the chosen radio button, in the code page.
  unsigned char radioMark;
  std::string_view historyIcon;
  // An input line's marks for text beyond its left and right edges.
  unsigned char leftArrow;
  unsigned char rightArrow;
  // Given its text, an input line scrolls to its end: the end shows.
  bool inputShowsEnd;
  // A memo shows a tab as the blanks to the next tab stop (else as the
  // code page's character).
  bool memoExpandsTabs;
  // What an empty list shows on its first line.
  std::string_view emptyList;
  ButtonLayout button;
  FrameTitle title;
  TextBreaking staticText;
  // A label's lines below its first: blank, or what lies beneath.
  bool labelBlanksBelow;
  // A cluster item that would end at this column or past it is not drawn
  // (the draw buffer's end); 0 for none.
  int clusterItemLimit;
  // A cluster without items takes the focus.
  bool emptyClusterSelectable;
  // The terminal shows a blank in the colour of the first blank of the run
  // it was sent in, as the library sends runs of blanks; else each cell in
  // its own.
  bool blanksTakeRunColour;
  // The terminal drops each wide character, as the library writes a blank
  // over its second half.
  bool wideCharactersDropped;
};

const LibraryStyle& StyleOf(Language language);

}  // namespace boxsmith::preview
