// A unit of its own for the dialog, which a program uses and never edits:
// the commands of its buttons, its data record (TLoginData for the dialog
// Login), NewLoginDialog, which builds it, and ExecLoginDialog, which runs
// it on the desktop with a record.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

void WritePascalUnit(const DialogModel& model, SourceWriter& out);

}  // namespace boxsmith
