// The warnings of every design, as found and as --check and --explain
// show them.
#pragma once

#include <optional>
#include <string_view>

#include "model/dialog_model.h"

namespace boxsmith::fuzz {

// The warnings of the design of these bytes: every place inside the file,
// no warning twice.
void CheckDiagnostics(std::string_view bytes, const DialogModel& model);

// What --check shows, text, for the design file fileName: each warning
// in turn, its place and name on its first line, then the design's line
// with a caret under the column.
void CheckWarnings(const DialogModel& model, std::string_view fileName, std::string_view text);

// What --explain shows: LF-ended lines, among them the count of warnings;
// given what --check shows, it ends with the count and that.
void CheckExplanation(const DialogModel& model, std::string_view explanation,
                      std::optional<std::string_view> warnings);

}  // namespace boxsmith::fuzz
