// Each kind of view drawn on a canvas the size of its bounds, in the state
// the dialog shows it in when it opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/preview/canvas.h"
#include "emit/preview/palette.h"

namespace boxsmith::preview {

// The dialog's frame, active: double lines, the close box at the top left
// and the title centred on the top line as far as there is room.
void DrawFrame(Canvas& canvas, const Palette& palette, std::string_view title);

// A static text, broken at blanks where it is wider than its bounds.
void DrawStaticText(Canvas& canvas, const Palette& palette, std::string_view text);

// A label, highlighted while its control has the focus.
void DrawLabel(Canvas& canvas, const Palette& palette, std::string_view text, bool light);

// An empty input line.
void DrawInputLine(Canvas& canvas, const Palette& palette, bool focused);

enum class ClusterKind { RadioButtons, CheckBoxes };

// A cluster with its first item current and, for radio buttons, pressed;
// no check box is checked.
void DrawCluster(Canvas& canvas, const Palette& palette, ClusterKind kind,
                 const std::vector<std::string>& items, bool focused);

enum class ButtonLook { Normal, Default, Selected };

// A button and its shadow: the title on the top line, the shadow to its
// right and on the line below.
void DrawButton(Canvas& canvas, const Palette& palette, std::string_view title, ButtonLook look);

}  // namespace boxsmith::preview
