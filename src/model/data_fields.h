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

// Each data-bearing control's field in the plan, with its member name. No member
// takes the name of the record type a program of the dialog dialogName
// declares (LoginData in C++ for Login).
void DecideFields(DialogModel& model, std::string_view dialogName);

// The constants that name the history buttons' ids, which the plan
// numbered from base; the error for the input line cutHistory (a record,
// 0 for none), the first that would need an id past 255.
void DecideHistories(DialogModel& model, int base, int cutHistory);

}  // namespace boxsmith
