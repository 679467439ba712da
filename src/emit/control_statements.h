// The statements that create and insert each control, and its label.
#pragma once

#include "design/control_table.h"
#include "emit/hotkeys.h"
#include "emit/source_writer.h"

namespace boxsmith {

// The maximum text length of an input line and of its data field; at least
// 1, since the compiler accepts no shorter string type.
int InputLineLength(const ControlRecord& record);

void EmitControl(SourceWriter& out, const ControlRecord& record, HotkeySet& hotkeys);
void EmitControls(SourceWriter& out, const ControlTable& table, HotkeySet& hotkeys);

}  // namespace boxsmith
