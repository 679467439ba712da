// The properties of every Pascal output, whatever the bytes of the design.
#pragma once

#include <string_view>

#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith::fuzz {

// A Pascal procedure, test program or resource builder (mode), or the unit
// (unit set), of the model: lines in CR LF, balanced quoted texts,
// rectangles of four numbers within 0..255, each constant declared once and
// every button's command declared, and a data record whose fields agree
// with the data-bearing views (list boxes and memos too, with --extended)
// and with their initialisations (in a unit, with --extended only).
void CheckPascal(RunMode mode, bool unit, const DialogModel& model, std::string_view text);

}  // namespace boxsmith::fuzz
