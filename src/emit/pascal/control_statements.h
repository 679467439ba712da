// The statements that create and insert each control, and its label.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// A history button's id as its number, or as the constant a unit declares.
enum class HistoryIds { Numbers, Constants };

void EmitControls(SourceWriter& out, const DialogModel& model,
                  HistoryIds ids = HistoryIds::Numbers);

}  // namespace boxsmith
