// The preview: the screen that the test program of a language shows once F2
// has opened the dialog, as its library draws it (Free Vision for Pascal,
// tvision for C++), as 25 lines of 80 cells, or only the dialog's part of
// it.
#pragma once

#include <string>
#include <vector>

#include "model/application_model.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith::preview {

enum class Colors { Plain, Terminal };

// Plain: the characters, each line without its trailing blanks. Terminal:
// every cell, with the library's colours as SGR escapes. Cropped, the lines
// are the dialog's rows and columns that show on the desktop, its shadow
// left out.
std::vector<std::string> PreviewLines(const DialogModel& model, Language language,
                                      Colors colors, bool crop = false);

// The cells the terminal shows, those of PreviewLines in colour, as the
// lines of an SVG picture of the whole screen or, cropped, of the dialog.
std::vector<std::string> PictureLines(const DialogModel& model, Language language,
                                      bool crop = false);

// The screen of the program that --app -P writes, at its start or with
// menu (an index of the model's menus; -1 for none) dropped, as the lines
// of PreviewLines or of PictureLines. Cropped, only the menus' boxes.
std::vector<std::string> AppPreviewLines(const ApplicationModel& app, Language language,
                                         Colors colors, int menu, bool crop = false);
std::vector<std::string> AppPictureLines(const ApplicationModel& app, Language language,
                                         int menu, bool crop = false);

}  // namespace boxsmith::preview
