// Each kind of view drawn on a canvas the size of its bounds, in the state
// the dialog shows it in when it opens, as the library of style draws it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/preview/canvas.h"
#include "emit/preview/library_style.h"
#include "emit/preview/palette.h"

namespace boxsmith::preview {

// The dialog's frame, active: double lines, the close box at the top left
// and the title centred on the top line, as far as the library gives it
// room.
void DrawFrame(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
               std::string_view title);

// A static text, broken at blanks where it is wider than its bounds and at
// the library's line ends.
void DrawStaticText(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                    std::string_view text);

// A label, highlighted while its control has the focus.
void DrawLabel(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
               std::string_view text, bool light);

// An input line with its text, all of it selected while it has the focus,
// scrolled to its end where the library does that.
void DrawInputLine(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                   std::string_view text, bool focused);

enum class ClusterKind { RadioButtons, CheckBoxes };

// A cluster with value: the radio button pressed, which is the current
// item too, or the boxes checked (the first in bit 0), the first current.
void DrawCluster(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                 ClusterKind kind, const std::vector<std::string>& items, int value, bool focused);

// A list box with its first item focused: the items column by column, each
// column as high as the view, with a divider at the end of each column; an
// empty one says so where the library does.
void DrawListBox(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                 const std::vector<std::string>& items, int columns, bool focused);

// A memo showing its first lines from their first character.
void DrawMemo(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
              const std::vector<std::string>& lines);

// A vertical scroll bar over 0..max at 0, where every box opens.
void DrawScrollBar(Canvas& canvas, const Palette& palette, int max);

// A history list's button.
void DrawHistory(Canvas& canvas, const Palette& palette, const LibraryStyle& style);

enum class ButtonLook { Normal, Default, Selected };

// A button and its shadow, laid out as the library lays them out.
void DrawButton(Canvas& canvas, const Palette& palette, const LibraryStyle& style,
                std::string_view title, ButtonLook look);

}  // namespace boxsmith::preview
