// The dialog procedure of the fragment and the test program: the data
// record, the dialog's frame, and running the dialog.
#pragma once

#include <string_view>

#include "emit/source_writer.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The help constants the controls' help contexts name: the fragment's are
// its procedure's own, a whole program's stand in its const section.
enum class HelpConstants { Global, Local };

void EmitShowDialogHeader(SourceWriter& out, const DialogModel& model,
                          HelpConstants help = HelpConstants::Global);
// The dialog is a TDialog, or of the type that ends on the buttons' own
// commands (EmitEndingDialogType).
enum class DialogType { Library, Ending };
void EmitDataRecordAndFrame(SourceWriter& out, const DialogModel& model,
                            DialogType type = DialogType::Library);
void EmitShowDialogTail(SourceWriter& out, const DialogModel& model);

// The pieces that the resource builder's procedure shares with the dialog
// procedure: the field types of list boxes and memos, the Bar variable
// they need, the data record with its helper, and the with-block that sets
// the record's initial values.
void EmitLocalTypes(SourceWriter& out, const DialogModel& model,
                    HelpConstants help = HelpConstants::Global);
// The variables that some views need: a box's Bar, and the lookup
// validators' Texts.
void EmitViewVariables(SourceWriter& out, const DialogModel& model);
void EmitDataRecordHead(SourceWriter& out);
void EmitDataRecordFields(SourceWriter& out, const DialogModel& model);
// A list box's items go into an unsorted string collection, or, for a
// dialog that is stored, into one that a stream can store and load.
enum class ItemCollection { Unsorted, Storable };
void EmitInitialValues(SourceWriter& out, const DialogModel& model, ItemCollection collection);

// "R.Assign(left,top,right,bottom);" after five blanks.
void EmitFrameLine(SourceWriter& out, const Rect& frame);

// The data record's fields, a line each, named as the data record of the
// fragment and the test program names them or as a unit's record does.
enum class FieldNames { Record, Member };
void EmitRecordFields(SourceWriter& out, const DialogModel& model, std::string_view indent,
                      FieldNames names);

// The field's name as names has it.
inline std::string_view FieldName(const DataField& field, FieldNames names) {
  return names == FieldNames::Member ? field.MemberName() : std::string_view(field.name);
}

// A cluster's field type: the size Free Vision's clusters transfer, which
// is 4 bytes under Free Pascal and 2 under Turbo Pascal.
inline constexpr char kClusterFieldType[] = "{$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF}";

}  // namespace boxsmith
