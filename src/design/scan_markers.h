// Recognition of input lines, buttons and radio and check clusters at their
// opening markers.
#pragma once

#include "design/control_table.h"
#include "design/design_grid.h"

namespace boxsmith {

// Does a text that has reached column p of line r end there? At the line's
// end, before a last character that is an ItemSeparator, or before two
// ItemSeparators in a row.
bool IsItemEnd(const DesignGrid& grid, int p, int r);

void AddInputLine(const DesignGrid& grid, int column, int line, ControlTable& table);
void AddButton(const DesignGrid& grid, int column, int line, ControlTable& table);
void AddCluster(const DesignGrid& grid, ControlKind kind, char marker, int column, int line,
                ControlTable& table);

// Appends one record per control, in reading order of the opening markers.
void ScanMarkers(const DesignGrid& grid, ControlTable& table);

}  // namespace boxsmith
