// What --extended adds to the Pascal outputs' data: the list box's and the
// memo's field types, the values the drawing shows, set in the record
// before SetData, and freeing the collections those values made.
#pragma once

#include <string_view>

#include "emit/pascal/dialog_procedure.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The memo's buffer size, for a dialog with a memo, and the field types,
// for the kinds the dialog has (nothing for a dialog without list box or
// memo). Each line starts with indent; the caller writes "const" and
// "type" as its place needs.
void EmitMemoSizeConstant(SourceWriter& out, const DialogModel& model, std::string_view indent);
void EmitBoxFieldTypes(SourceWriter& out, const DialogModel& model, std::string_view indent);

// The memo view the dialog makes, with its one method, for a dialog with a
// memo. Free Vision's own memo resizes its buffer to the text after each
// key, losing text and changing its data size.
void EmitMemoView(SourceWriter& out, const DialogModel& model);

// The procedure that appends a text to a memo's field, for the memo's
// drawn lines, for a dialog with a memo.
void EmitAddMemoText(SourceWriter& out, const DialogModel& model, std::string_view indent);

// One statement or more per field that set it to what the drawing shows
// (without --extended: empty texts and the first buttons). Each field is
// written prefix and its name.
void EmitDrawnValues(SourceWriter& out, const DialogModel& model, FieldNames names,
                     std::string_view prefix, std::string_view indent,
                     ItemCollection collection = ItemCollection::Unsorted);

// Disposes the list boxes' collections that EmitDrawnValues made, once the
// dialog that borrowed them is gone.
void EmitFreeDrawnValues(SourceWriter& out, const DialogModel& model, FieldNames names,
                         std::string_view prefix, std::string_view indent);

}  // namespace boxsmith
