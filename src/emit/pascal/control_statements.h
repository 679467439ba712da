// The statements that create and insert each control, and its label.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// A history button's id as its number, or as the constant a unit declares.
enum class HistoryIds { Numbers, Constants };

// A memo and a picture validator are the output's own types (a memo that
// keeps its buffer, a picture whose message shows), or, stored in a
// resource, the library's, which load without stream records of ours.
enum class ViewTypes { Own, Library };
void EmitControls(SourceWriter& out, const DialogModel& model,
                  HistoryIds ids = HistoryIds::Numbers, ViewTypes types = ViewTypes::Own);

}  // namespace boxsmith
