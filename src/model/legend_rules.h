// What the legend says about the controls, decided into the plan: each name
// bound to one control, each property checked against it, then a control's
// validator and help context, a button's command, number and default, and
// the Tab order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/control_table.h"
#include "design/diagnostics.h"
#include "design/legend.h"
#include "model/view_plan.h"

namespace boxsmith {

// A name as the legend matches it: blanks, a trailing colon and the hotkey
// mark left out, letters in one case ("User name:" and "username" match).
std::string LegendKey(std::string_view name);

// The number of edits from a to b: a character inserted, deleted or
// replaced, or two neighbours swapped ("Hepl" is one from "Help").
int EditDistance(std::string_view a, std::string_view b);

// Binds the legend's names to the controls of a plan whose captions and
// fields are decided, and gives each control what the legend says of it:
// an input line's validator, a hint (its help context is numbered later,
// in insertion order), a button's command, its number and the default.
// Every name or property that does not fit is an error in notes. Returns
// the controls "%order" names, as plan indexes, in its order.
std::vector<int> ApplyLegend(const Legend& legend, const ControlTable& table, ViewPlan& plan,
                             DiagnosticList& notes);

// Moves the groups of the controls in first (a box's scroll bar, the
// control, its history button, its label) to the front of the plan, in
// that order; the others follow in the order they had. The links follow.
void OrderPlan(ViewPlan& plan, const std::vector<int>& first);

// Names and numbers the help contexts in insertion order, from the
// legend's "%help-base" or 1000: "hc" and a data control's member name, or
// a button's command without "cm", each name once.
void DecideHelpContexts(const Legend& legend, ViewPlan& plan, DiagnosticList& notes);

}  // namespace boxsmith
