// What --extended adds to the C++ outputs: the history lists' ids and the
// memo's buffer size as constants, the collection that keeps a list's
// items in the order drawn, and the pair of functions that fill the data
// struct with the drawn values and free what the first made.
#pragma once

#include <string_view>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The constants, guarded as the commands are; nothing without histories
// or memos. A blank line follows them.
void EmitExtendedConstants(SourceWriter& out, const DialogModel& model, bool guarded);

// The collection class for the list boxes' items; nothing without a list
// box. A resource builder stores a string collection instead, which
// streams with the library's own registration.
void EmitItemsClass(SourceWriter& out, const DialogModel& model);

// The fill and free functions; prefix stands before their return type.
// With storable the items go into a string collection filled past its
// sorting.
void EmitDrawnFunctions(SourceWriter& out, const DialogModel& model, std::string_view prefix,
                        bool storable);

}  // namespace boxsmith
