#include "emit/pascal/dialog_procedure.h"

#include "emit/pascal/pascal_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

// Packed, with the clusters' fields as wide as Free Pascal's clusters
// transfer: the record is then exactly the dialog's data.
constexpr Template kHead = R"(

procedure $procedure$;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
       DataRecord : packed record
)";

// Between the fields and their initial values. The blank line keeps its blank.
constexpr Template kAfterFields = R"(
                    end;
 
   begin
     with DataRecord do begin
)";

constexpr Template kAfterInitialValues = R"(
     end; {with}
)";

constexpr Template kDialog = R"(
     Dialog:= New(PDialog, Init(R,$title$));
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
   end; {$procedure$}
)";

}  // namespace

void EmitFrameLine(SourceWriter& out, const DialogFrame& frame) {
  out.Line("     R.Assign(", frame.left, ',', frame.top, ',', frame.right, ',', frame.bottom, ");");
}

void EmitRecordFields(SourceWriter& out, const DialogModel& model, std::string_view indent,
                      FieldNames names) {
  for (const DataField& field : model.fields) {
    const std::string_view name =
        names == FieldNames::Member ? model.MemberName(field) : std::string_view(field.name);
    if (field.kind == ControlKind::InputLine) {
      out.Line(indent, name, ": string[", field.length, "];");
    } else {
      out.Line(indent, name, ": ", kClusterFieldType, ';');
    }
  }
}

void EmitShowDialogHeader(SourceWriter& out, const DialogNames& names) {
  kHead.Write(out, {{"procedure", names.procedure}});
}

void EmitDataRecordAndFrame(SourceWriter& out, const DialogModel& model) {
  EmitRecordFields(out, model, "                      ", FieldNames::Record);
  kAfterFields.Write(out);
  for (const DataField& field : model.fields) {
    out.Line("       ", field.name, field.kind == ControlKind::InputLine ? ":= '';" : ":= 0;");
  }
  kAfterInitialValues.Write(out);
  EmitFrameLine(out, model.frame());
  kDialog.Write(out, {{"title", Quoted(PascalQuoted{model.names.title})}});
}

void EmitShowDialogTail(SourceWriter& out, const DialogNames& names) {
  kTail.Write(out, {{"procedure", names.procedure}});
}

}  // namespace boxsmith
