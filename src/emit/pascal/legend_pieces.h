// What a dialog's legend adds to the Pascal outputs: an input line's
// validator, a control's help context and the constants that name them, the
// function that gives a help context's hint, and the test program's status
// line that shows it.
#pragma once

#include <string_view>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The statements after a control's Insert(B): its validator (an input
// line's), ofValidate for one that checks as the focus leaves, and its help
// context. Nothing for a control the legend gave nothing. A picture
// validator, and a range from -2147483648, are made as types has them: the
// program's own or the library's.
struct ValidatorTypes {
  std::string_view picture;
  std::string_view lowestRange;
};
void EmitPropertyStatements(SourceWriter& out, const ViewNode& node,
                            const ValidatorTypes& types);

// For a dialog with a picture validator, the program's own picture type.
// Free Vision's message of a picture that does not fit passes the picture
// itself where a pointer to it belongs: it ends the program with a runtime
// error. Its Error shows the message with the pointer.
void EmitPictureType(SourceWriter& out, const DialogModel& model);
// For a dialog with a range from -2147483648, the program's own range type,
// whose message Free Vision's FormatStr cannot write.
void EmitRangeType(SourceWriter& out, const DialogModel& model);

// "Texts: PStringCollection;" among a procedure's variables, for a dialog
// with a lookup validator: the validator's texts are collected in it.
void EmitLookupVariable(SourceWriter& out, const DialogModel& model);

// A line "hcUserName = 1000;" for each control with help, after indent.
void EmitHelpConstants(SourceWriter& out, const DialogModel& model, std::string_view indent);

// The hint function's declaration for a unit's interface, with its comment.
void EmitHintDeclaration(SourceWriter& out, const DialogModel& model);
// The hint function: a case on the help constants, '' for any other.
void EmitHintFunction(SourceWriter& out, const DialogModel& model);

// The test program's status line, which shows the focused control's hint:
// its type (in the program's type section), its Hint method (after the
// hint function), the application's InitStatusLine in the application's
// type, and its body, which makes it with the library's usual keys.
void EmitHintStatusLineType(SourceWriter& out);
void EmitHintStatusLineMethod(SourceWriter& out, const DialogModel& model);
void EmitInitStatusLineDeclaration(SourceWriter& out);
void EmitInitStatusLine(SourceWriter& out);

}  // namespace boxsmith
