// The statements that create and insert each control, and its label.
#pragma once

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// A history button's id as its number, or as the constant a unit declares.
enum class HistoryIds { Numbers, Constants };

// A memo is the output's own memo view, or, stored in a resource, the
// library's memo, which loads without a stream record of ours.
enum class MemoType { OwnView, Library };
void EmitControls(SourceWriter& out, const DialogModel& model,
                  HistoryIds ids = HistoryIds::Numbers, MemoType memo = MemoType::OwnView);

}  // namespace boxsmith
