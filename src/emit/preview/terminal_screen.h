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
// What it shows once the library, which had drawn previous and sent it
// (the terminal showing shown), has sent each cell of drawn that differs.
Screen TerminalUpdate(const Screen& shown, const Screen& previous, const Screen& drawn,
                      const LibraryStyle& style);

Screen TerminalScreen(const DrawnScreen& drawn, const DialogViews& dialog,
                      const LibraryStyle& style);

}  // namespace boxsmith::preview
