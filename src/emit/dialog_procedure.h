// ShowDialogBox: the data record, the dialog's frame, and running the dialog.
#pragma once

#include "design/design.h"
#include "emit/source_writer.h"

namespace boxsmith {

void EmitShowDialogHeader(SourceWriter& out);
void EmitDataRecordAndFrame(SourceWriter& out, const Design& design);
void EmitShowDialogTail(SourceWriter& out);

// "R.Assign(left,top,right,bottom);" after five blanks.
std::string FrameLine(const DialogFrame& frame);

}  // namespace boxsmith
