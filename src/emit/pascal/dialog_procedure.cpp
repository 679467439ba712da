/*
 * Writes a Pascal procedure that declares a data record, fills it with initial values, builds a
 * dialog, runs it and takes the data back. The text comes in three parts, and each of the first
 * two leaves a Pascal block open for what follows. EmitShowDialogHeader stops inside the record;
 * EmitDataRecordAndFrame closes the record and stops inside "with Dialog^ do", where the caller
 * writes the controls; EmitShowDialogTail closes that block and the procedure. The smaller
 * functions are steps of these parts and can also be called on their own.
 */
#include "emit/pascal/dialog_procedure.h"

#include "emit/pascal/drawn_values.h"
#include "emit/pascal/legend_pieces.h"
#include "emit/pascal/pascal_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

// Packed, with the clusters' fields as wide as Free Pascal's clusters
// transfer: the record is then exactly the dialog's data.
constexpr Template kHead = R"(

procedure $procedure$;
)";

constexpr Template kVariables = R"(
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
)";

constexpr Template kRecordHead = R"(
       DataRecord : packed record
)";

// Between the fields and their initial values. The blank line keeps its blank.
constexpr Template kAfterFields = R"(
                    end;
)";

constexpr Template kBody = R"(
 
   begin
)";

constexpr Template kAfterInitialValues = R"(
     end; {with}
)";

constexpr Template kDialog = R"(
     Dialog:= New($dialogPointer$, Init(R,$title$));
     with Dialog^ do
       begin
)";

// The first control takes the focus once the dialog is built.
constexpr Template kTail = R"(
          SelectNext(False);
          SetData(DataRecord);
       end; {with}
     Control:= Desktop^.ExecView(Dialog);
     if Control<>cmCancel
       then begin
               Dialog^.GetData(DataRecord);
               with DataRecord do begin
               end; {with}
            end;
     Dispose(Dialog,Done);
)";

constexpr Template kEnd = R"(
   end; {$procedure$}
)";

}  // namespace

void EmitFrameLine(SourceWriter& out, const Rect& frame) {
  out.Line("     R.Assign(", frame.ax, ',', frame.ay, ',', frame.bx, ',', frame.by, ");");
}

void EmitRecordFields(SourceWriter& out, const DialogModel& model, std::string_view indent,
                      FieldNames names) {
  // SetData and GetData copy raw bytes from view to view, so the fields must stand in the order in
  // which the controls are inserted. A text field of length 20 becomes string[20], which takes 21
  // bytes with its length byte.
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    const std::string_view name = FieldName(field, names);
    if (field.transfers == Transfer::Text) {
      out.Line(indent, name, ": string[", field.length, "];");
    } else if (field.transfers == Transfer::List) {
      out.Line(indent, name, ": ", model.names.unit.listType, ';');
    } else if (field.transfers == Transfer::MemoText) {
      out.Line(indent, name, ": ", model.names.unit.memoType, ';');
    } else {
      out.Line(indent, name, ": ", kClusterFieldType, ';');
    }
  }
}

void EmitLocalTypes(SourceWriter& out, const DialogModel& model, HelpConstants help) {
  // The types of a list box's and a memo's fields are the procedure's own.
  const bool localHelp = help == HelpConstants::Local && model.uses.pascal.hints;
  // Pascal rejects a const section with nothing in it, so the word is written only when a constant
  // follows. The section stands before the types because the memo type's array bound names the
  // size constant.
  if (model.uses.pascal.editors || localHelp) {
    out.Line("   const");
    if (model.uses.pascal.editors) {
      EmitMemoSizeConstant(out, model, "     ");
    }
    if (localHelp) {
      EmitHelpConstants(out, model, "     ");
    }
  }
  if (model.uses.pascal.scrollBars) {
    out.Line("   type");
    EmitBoxFieldTypes(out, model, "     ");
  }
}

// These lines continue the var section that kVariables opened, so they have to come before any
// other kind of declaration.
void EmitViewVariables(SourceWriter& out, const DialogModel& model) {
  if (model.uses.pascal.scrollBars) {
    out.Line("       Bar: PScrollBar;");
  }
  EmitLookupVariable(out, model);
}

void EmitDataRecordHead(SourceWriter& out) { kRecordHead.Write(out); }

void EmitDataRecordFields(SourceWriter& out, const DialogModel& model) {
  EmitRecordFields(out, model, "                      ", FieldNames::Record);
  kAfterFields.Write(out);
  // A nested procedure belongs after the record is closed and before the body's begin. The initial
  // values of a memo are written as calls to it.
  if (model.uses.pascal.editors) {
    EmitAddMemoText(out, model, "   ");
  }
}

void EmitInitialValues(SourceWriter& out, const DialogModel& model, ItemCollection collection) {
  out.Line("     with DataRecord do begin");
  // The prefix is empty because the with-block just opened already reaches the record's fields.
  EmitDrawnValues(out, model, FieldNames::Record, "", "       ", collection);
  kAfterInitialValues.Write(out);
}

void EmitShowDialogHeader(SourceWriter& out, const DialogModel& model, HelpConstants help) {
  // Pascal does not allow an object type inside a procedure, so these types go out ahead of the
  // procedure's head.
  if (model.uses.pascal.editors) {
    out.Line("");
    EmitMemoView(out, model);
  }
  if (model.uses.pascal.pictures) {
    out.Line("");
    EmitPictureType(out, model);
  }
  if (model.uses.pascal.lowestRange) {
    out.Line("");
    EmitRangeType(out, model);
  }
  kHead.Write(out, {{"procedure", model.names.procedure}});
  EmitLocalTypes(out, model, help);
  kVariables.Write(out);
  EmitViewVariables(out, model);
  EmitDataRecordHead(out);
}

void EmitDataRecordAndFrame(SourceWriter& out, const DialogModel& model, DialogType type) {
  EmitDataRecordFields(out, model);
  kBody.Write(out);
  EmitInitialValues(out, model, ItemCollection::Unsorted);
  EmitFrameLine(out, model.frame());
  // Init reads the R that the frame line has just assigned. The title goes out as a Pascal
  // literal: Don't becomes 'Don''t'.
  kDialog.Write(out, {{"dialogPointer", type == DialogType::Ending
                                            ? std::string_view(model.names.unit.dialogPointer)
                                            : std::string_view("PDialog")},
                      {"title", Quoted(PascalQuoted{model.names.title})}});
}

void EmitShowDialogTail(SourceWriter& out, const DialogModel& model) {
  kTail.Write(out);
  // The with-blocks are closed by now, so each field needs the DataRecord prefix. Disposing the
  // collections before the dialog would leave its list boxes pointing at freed memory.
  EmitFreeDrawnValues(out, model, FieldNames::Record, "DataRecord.", "     ");
  kEnd.Write(out, {{"procedure", model.names.procedure}});
}

}  // namespace boxsmith
