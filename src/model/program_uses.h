// What the programs of a dialog use from their library beyond the dialog
// itself, decided once per language from the plan: every writer of that
// language reads it, whatever it spells it as.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "model/run_mode.h"

namespace boxsmith {

struct DialogModel;

// Names of tvision's "Uses_" defines, without the prefix.
using UsesSet = std::set<std::string_view>;

// The lowest number a range takes, which Free Vision's range message cannot show.
inline constexpr std::int32_t kLowestRange = -2147483647 - 1;

struct PascalUses {
  // A memo: the Editors unit, its stream registration, the memo's record
  // type, its buffer's size, the procedure that fills it and the memo view.
  bool editors = false;
  // A list box: its record type, and the string collection a stored list is.
  bool listRecord = false;
  // A list box or a memo: the Bar variable and the scroll bar's registration.
  bool scrollBars = false;
  // A validator: the Validate unit, and its stream registration.
  bool validate = false;
  // A help context: the constants, the hint function, and the test
  // program's status line that shows the hints.
  bool hints = false;
  // A lookup validator: the variable its texts are collected in, and the
  // string collection's stream registration.
  bool lookups = false;
  // A picture validator: the validator type of the program's own whose
  // message shows the picture, and the MsgBox unit it shows it with.
  bool pictures = false;
  // A range from -2147483648: the range validator type of the program's
  // own whose message shows that bound.
  bool lowestRange = false;
  // A legend, and buttons with commands of their own: the test program's
  // dialog is of a type of its own that ends on them, as the unit's does.
  bool endingDialog = false;
};

struct ProgramUses {
  PascalUses pascal;
  // The classes the dialog's views need, and the headers of the library
  // commands its buttons send; decided for a C++ run only.
  UsesSet cpp;
};

// What model's programs in language use; model's plan and commands are decided.
ProgramUses DecideUses(const DialogModel& model, Language language);

}  // namespace boxsmith
