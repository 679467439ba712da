// The data record: one field per radio cluster, check cluster and input
// line, in table order, with the names the programs give them.
#pragma once

#include <string_view>
#include <vector>

#include "design/control_table.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The maximum text length of an input line and of its data field; at least
// 1, since the compiler accepts no shorter string type.
int InputLineLength(const ControlRecord& record);

// The model's fields in table order, with their member names; each
// data-bearing record's decisions get the index of its field. No member
// takes the name of the record type a program of the dialog dialogName
// declares (LoginData in C++ for Login).
void DecideFields(DialogModel& model, std::string_view dialogName);

// The history lists of the input lines that have one, numbered in table
// order from base.
void DecideHistories(DialogModel& model, int base);

}  // namespace boxsmith
