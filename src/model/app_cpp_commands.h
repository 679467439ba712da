// The C++ spelling of a linked dialog's commands. Letter case tells C++
// names apart, so a command the application and a dialog spell in two ways
// ("cmMore", "cmmore") would be two constants of one number: the dialog
// takes the application's spelling, and the command is one constant.
#pragma once

#include "model/application_model.h"
#include "model/dialog_model.h"

namespace boxsmith {

// Respells dialog's commands (decided for C++, joined with app's) as app
// spells them.
void SpellAsTheApplication(const ApplicationModel& app, DialogModel& dialog);

}  // namespace boxsmith
