// What a dialog's legend adds to the C++ outputs: an input line's
// validator, a control's help context, the constants that name the
// contexts, the function that gives a context's hint, and the test
// program's status line that shows it.
#pragma once

#include <string_view>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// Whether the control has statements of its own after it is made, which
// need it kept in "control" until it is inserted.
bool HasPropertyStatements(const ViewNode& node);

// Whether a control makes a collection of lookup texts, kept in "texts".
bool MakesLookupTexts(const DialogModel& model);

// The statements that make a control's validator and set its help context,
// on the control kept in "control"; nothing for a control without them.
void EmitPropertyStatements(SourceWriter& out, const ViewNode& node);

// The help contexts' constants, guarded as the commands are, and a blank
// line after them; nothing without help.
void EmitHelpConstants(SourceWriter& out, const DialogModel& model, bool guarded);

// The function that gives a help context's hint, and a blank line after
// it; prefix stands before its return type. Nothing without help.
void EmitHintFunction(SourceWriter& out, const DialogModel& model, std::string_view prefix);

}  // namespace boxsmith
