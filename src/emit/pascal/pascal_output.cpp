/*
 * Writes one complete Pascal source front to back into a single SourceWriter, so the order of the
 * calls is the order of the output. A fragment is the dialog procedure alone, the test application
 * puts a program around that procedure, and the resource builder has a CreateDialogBox procedure
 * in its place.
 */
#include "emit/pascal/pascal_output.h"

#include "emit/pascal/command_constants.h"
#include "emit/pascal/control_statements.h"
#include "emit/pascal/dialog_procedure.h"
#include "emit/pascal/resource_builder.h"
#include "emit/pascal/test_program.h"

namespace boxsmith {

void WritePascal(RunMode mode, const DialogModel& model, SourceWriter& out) {
  if (mode == RunMode::TestApp) {
    EmitTestProgramHeader(out, model);
  } else if (mode == RunMode::ResourceBuilder) {
    EmitBuilderHeader(out, model);
  }
  if (mode != RunMode::Fragment) {
    EmitCommandConstants(out, model.commands);
  }
  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogHeader(out, model);
    EmitCreateDialogFrame(out, model.frame());
  } else {
    EmitShowDialogHeader(out, model);
    EmitDataRecordAndFrame(out, model);
  }

  // The controls stand between the frame, which opens the builder's with block, and the tail,
  // which closes it. The builder takes the library's memo because RegisterEditors, in its body,
  // registers that type for the stream.
  EmitControls(out, model, HistoryIds::Numbers,
               mode == RunMode::ResourceBuilder ? MemoType::Library : MemoType::OwnView);

  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogTail(out, model);
    EmitBuilderBody(out, model);
  } else {
    EmitShowDialogTail(out, model);
    if (mode == RunMode::TestApp) {
      // Comes after the dialog procedure, since Pascal needs a procedure declared before the code
      // that calls it.
      EmitTestProgramBody(out, model.names);
    }
  }
}

}  // namespace boxsmith
