// The whole C++ output of each mode: the header of the dialog, the test
// program (-P) and the resource builder (-R).
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith {

// C++ sources end their lines in LF alone, as C++ programmers keep them.
inline constexpr std::string_view kCppLineEnd = "\n";

void WriteCpp(RunMode mode, const DialogModel& model, SourceWriter& out);

}  // namespace boxsmith
