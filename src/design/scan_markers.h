// Recognition of input lines, buttons and radio and check clusters at their
// opening markers.
#pragma once

#include "design/control_table.h"
#include "design/design_grid.h"
#include "design/diagnostics.h"

namespace boxsmith {

// Does a text that has reached column p of line r end there? At the line's
// end, before a last character that is an ItemSeparator, or before two
// ItemSeparators in a row.
bool IsItemEnd(const DesignGrid& grid, int p, int r);

// Appends one record per control, in reading order of the opening markers.
// Tells notes, when given, what it read differently from how it may look:
// a missing closing marker, a mark inside a box, an item cut short or ended
// by a marker.
void ScanMarkers(const DesignGrid& grid, ControlTable& table, DiagnosticList* notes = nullptr);

// Does an opening marker at (x, y) start a cluster, rather than continue one
// begun on the line above?
bool StartsCluster(const DesignGrid& grid, char marker, int x, int y);

}  // namespace boxsmith
