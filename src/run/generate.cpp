#include "run/generate.h"

#include "design/scan_markers.h"
#include "design/static_text.h"
#include "emit/command_constants.h"
#include "emit/control_statements.h"
#include "emit/dialog_procedure.h"
#include "emit/hotkeys.h"
#include "emit/resource_builder.h"
#include "emit/test_program.h"

namespace boxsmith {

void GenerateSource(RunMode mode, Design& design, SourceWriter& out) {
  // The program heads depend on nothing in the design.
  if (mode == RunMode::TestApp) {
    EmitTestProgramHeader(out);
  } else if (mode == RunMode::ResourceBuilder) {
    EmitBuilderHeader(out);
  }

  ScanMarkers(design.grid, design.table);
  AddStaticTexts(design.grid, design.table);
  // The fixed lines take about 2 KB, a control's statements and field a few hundred bytes.
  out.Reserve(2048 + 320 * static_cast<std::size_t>(design.table.controlCount()));

  if (mode != RunMode::Fragment) {
    CommandConstants().EmitCommandConstants(out, design.table);
  }
  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogHeader(out);
    EmitCreateDialogFrame(out, design.frame);
  } else {
    EmitShowDialogHeader(out);
    EmitDataRecordAndFrame(out, design);
  }

  HotkeySet hotkeys;
  EmitControls(out, design.table, hotkeys);

  if (mode == RunMode::ResourceBuilder) {
    EmitCreateDialogTail(out);
    EmitBuilderBody(out);
  } else {
    EmitShowDialogTail(out);
    if (mode == RunMode::TestApp) {
      EmitTestProgramBody(out);
    }
  }
}

}  // namespace boxsmith
