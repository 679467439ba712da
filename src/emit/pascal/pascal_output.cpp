/*
 * Puts together one Pascal output for the given run mode, with all pieces drawn from one model and
 * sent to one writer. Several pieces are only parts of a Pascal block: the frame step opens the
 * dialog's block, EmitControls fills it and the tail closes it, so the calls must keep their
 * order.
 */
#include "emit/pascal/pascal_output.h"

#include "emit/pascal/command_constants.h"
#include "emit/pascal/control_statements.h"
#include "emit/pascal/dialog_procedure.h"
#include "emit/pascal/legend_pieces.h"
#include "emit/pascal/resource_builder.h"
#include "emit/pascal/test_program.h"

namespace boxsmith {

void WritePascal(RunMode mode, const DialogModel& model, SourceWriter& out) {
  if (mode == RunMode::TestApp) {
    EmitTestProgramHeader(out, model);
  } else if (mode == RunMode::ResourceBuilder) {
    EmitBuilderHeader(out, model);
  }
  // A fragment gets its help constants inside its procedure instead, through HelpConstants::Local
  // below.
  if (mode != RunMode::Fragment) {
    EmitCommandConstants(out, model.commands);
    EmitHelpConstants(out, model, "   ");
  }
  // The test program shows the hints and ends on the buttons' own commands.
  const bool testApp = mode == RunMode::TestApp;
  // The hint function's case names the help constants, so it follows them.
  if (testApp && model.uses.pascal.hints) {
    EmitHintFunction(out, model);
    EmitHintStatusLineMethod(out, model);
  }
  const bool ending = testApp && model.uses.pascal.endingDialog;
  // The type must be declared before the procedure that makes a dialog of it.
  if (ending) {
    out.Line("");
    EmitEndingDialogType(out, model.names.unit, model.commands);
  }
  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogHeader(out, model);
    EmitCreateDialogFrame(out, model.frame());
  } else {
    EmitShowDialogHeader(
        out, model, mode == RunMode::Fragment ? HelpConstants::Local : HelpConstants::Global);
    EmitDataRecordAndFrame(out, model, ending ? DialogType::Ending : DialogType::Library);
  }

  EmitControls(out, model, HistoryIds::Numbers,
               mode == RunMode::ResourceBuilder ? ViewTypes::Library : ViewTypes::Own);

  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogTail(out, model);
    EmitBuilderBody(out, model);
  } else {
    EmitShowDialogTail(out, model);
    if (mode == RunMode::TestApp) {
      EmitTestProgramBody(out, model);
    }
  }
}

}  // namespace boxsmith
