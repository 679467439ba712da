// The pieces every C++ output of a dialog shares: the library defines its
// controls need, the command constants, the data struct, and the functions
// that build and run the dialog.
#pragma once

#include <set>
#include <string_view>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The sorted "#define Uses_..." lines and the library's include.
void EmitUses(SourceWriter& out, const UsesSet& uses);

// One command constant. A guarded one may stand in several headers that one
// source includes: the first declaration wins.
void EmitCommandConstant(SourceWriter& out, const UserCommand& command, bool guarded);

// The data struct: one member per field, packed, so that its size is the
// dialog's data size.
void EmitDataStruct(SourceWriter& out, const DialogModel& model);

// The function that builds the dialog, focus on the first control. With
// titleParameter it takes the title as its parameter instead of the
// model's. prefix stands before its return type ("inline ", "static ").
void EmitNewDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix,
                   bool titleParameter);

// The function that runs the dialog modally on the desktop with the data.
void EmitExecDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix);

}  // namespace boxsmith
