// What a run does between opening the files and closing them, in memory:
// the tool, the tests and the fuzz target all go this one way.
#pragma once

#include <optional>
#include <string_view>

#include "design/byte_source.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith {

// Reads the design from source and decides everything about it; empty when
// the source failed to read.
std::optional<DialogModel> AnalyseDesign(ByteSource& source, const ModelOptions& options);

// What a run writes: the program of mode in language, or the unit.
struct OutputChoice {
  RunMode mode = RunMode::Fragment;
  Language language = Language::Pascal;
  bool unit = false;  // a Pascal unit in place of the procedure
};

// The line end of language's sources: CR LF for Pascal, LF for C++.
std::string_view LineEndOf(Language language);

// Writes the chosen output of model to out, a SourceWriter made with
// LineEndOf(choice.language).
void WriteOutput(const OutputChoice& choice, const DialogModel& model, SourceWriter& out);

}  // namespace boxsmith
