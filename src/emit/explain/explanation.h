// How the drawing was read, for a person: the drawing with rulers, where
// the dialog lands, a map of what each cell became, every record in table
// order with everything decided about it, then the diagnostics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// Writes the explanation to out. fileName is the design's name as given;
// it heads the diagnostics.
void WriteExplanation(SourceWriter& out, const DialogModel& model, std::string_view fileName);

// The same lines, one string each.
std::vector<std::string> ExplanationLines(const DialogModel& model, std::string_view fileName);

// The character that stands for record i (1-based) in the map: 1 to 9, then
// a to z, then A to Z, then "#".
char RecordMark(int i);

}  // namespace boxsmith
