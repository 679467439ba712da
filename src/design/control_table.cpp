/*
 * Brings a control record to its blank state, zeroing itemCount along with items so that the count
 * matches the emptied list.
 */
#include "design/control_table.h"

namespace boxsmith {

void ClearControlRecord(ControlRecord& record) {
  record.kind = ControlKind::None;
  record.ax = record.ay = record.bx = record.by = 0;
  record.items.clear();
  record.itemCount = 0;
  record.text.clear();
  record.labelAx = record.labelAy = record.labelBx = record.labelBy = 0;
}

ControlRecord& ControlTable::Add() {
  ControlRecord& record = records_.emplace_back();
  ClearControlRecord(record);
  return record;
}

}  // namespace boxsmith
