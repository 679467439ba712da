// Static text: what is left of the drawing's capitalised words once the
// controls and their labels are blanked out.
#pragma once

#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"

namespace boxsmith {

// Blanks one record's rectangle, and its label's where it has one.
void BlankControlAreas(const ControlRecord& record, DesignGrid& grid);

// Blanks every control found so far, then appends a StaticText record for
// each text that starts at a capital letter. Tells notes, when given, of
// each text left out and of a static text that an opening marker ended.
void AddStaticTexts(DesignGrid& grid, ControlTable& table, DiagnosticList* notes = nullptr);

}  // namespace boxsmith
