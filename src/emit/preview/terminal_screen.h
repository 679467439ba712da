// What a terminal shows once the library has written the screen to it.
//
// tvision sends every cell in its own colours: the terminal shows the
// library's screen. Free Vision sends only the cells that changed since its last update, and
// sends a run of blanks on one background in the colour of the run's first
// blank; a run ends at a cell it does not send. A blank's foreground, which
// no one sees, therefore depends on the order of the updates, and a later
// update puts right the blanks that an earlier one coloured so. Opening the
// dialog updates the screen with the whole dialog, then its shadow, then
// each button again once the commands that the dialog enables are announced.
#pragma once

#include "emit/preview/dialog_views.h"
#include "emit/preview/draw_screen.h"
#include "emit/preview/library_style.h"

namespace boxsmith::preview {

// What the terminal shows once the library has sent the whole screen it
// drew, as it does at its start.
Screen TerminalStart(const Screen& drawn, const LibraryStyle& style);
// The library has drawn buffer where its views drew again, in area: what
// the terminal shows then. Free Vision sends each cell of buffer that
// differs from what the terminal shows, and keeps in its buffer what it
// sent, so that a blank given a run's colour differs once it is drawn
// again.
void TerminalUpdate(Screen& shown, const Screen& buffer, Rect area, const LibraryStyle& style);

Screen TerminalScreen(const DrawnScreen& drawn, const DialogViews& dialog,
                      const LibraryStyle& style);

}  // namespace boxsmith::preview
