#include "emit/pascal/dialog_procedure.h"

#include <array>
#include <string_view>

#include "emit/pascal/pascal_text.h"

namespace boxsmith {

namespace {

constexpr std::array<std::string_view, 4> kDeclarations = {
    "   var Dialog: PDialog;",
    "       R: TRect;",
    "       Control: word;",
    "       B: PView;",
};

// Packed, with the clusters' fields as wide as Free Pascal's clusters
// transfer: the record is then exactly the dialog's data.
constexpr std::string_view kRecordHead = "       DataRecord : packed record";

constexpr std::array<std::string_view, 4> kAfterFields = {
    "                    end;",
    " ",
    "   begin",
    "     with DataRecord do begin",
};

constexpr std::string_view kEndWith = "     end; {with}";

constexpr std::array<std::string_view, 2> kAfterDialog = {
    "     with Dialog^ do",
    "       begin",
};

// The first control takes the focus once the dialog is built.
constexpr std::array<std::string_view, 11> kTail = {
    "          SelectNext(False);",
    "          SetData(DataRecord);",
    "       end; {with}",
    "     Control:= Desktop^.ExecView(Dialog);",
    "     if Control<>cmCancel",
    "       then begin",
    "               Dialog^.GetData(DataRecord);",
    "               with DataRecord do begin",
    "               end; {with}",
    "            end;",
    "     Dispose(Dialog,Done);",
};

// Literals, whose lengths are known where each line is built.
constexpr char kFieldIndent[] = "                      ";
constexpr char kInitIndent[] = "       ";

}  // namespace

void EmitFrameLine(SourceWriter& out, const DialogFrame& frame) {
  out.Line("     R.Assign(", frame.left, ',', frame.top, ',', frame.right, ',', frame.bottom, ");");
}

void EmitShowDialogHeader(SourceWriter& out, const DialogNames& names) {
  out.Line("");
  out.Line("procedure ", names.procedure, ';');
  out.Lines(kDeclarations);
  out.Line(kRecordHead);
}

void EmitDataRecordAndFrame(SourceWriter& out, const DialogModel& model) {
  // A design can have thousands of fields: each list is one loop with the
  // place to write held in a register.
  {
    SourceWriter::LineCursor cursor(out);
    for (const DataField& field : model.fields) {
      if (field.kind == ControlKind::InputLine) {
        cursor.Line(kFieldIndent, field.name, ": string[", field.length, "];");
      } else {
        cursor.Line(kFieldIndent, field.name, ": ", kClusterFieldType, ';');
      }
    }
    cursor.Lines(kAfterFields);
    for (const DataField& field : model.fields) {
      if (field.kind == ControlKind::InputLine) {
        cursor.Line(kInitIndent, field.name, ":= '';");
      } else {
        cursor.Line(kInitIndent, field.name, ":= 0;");
      }
    }
  }
  out.Line(kEndWith);
  EmitFrameLine(out, model.frame());
  out.Line("     Dialog:= New(PDialog, Init(R,", PascalQuoted{model.names.title}, "));");
  out.Lines(kAfterDialog);
}

void EmitShowDialogTail(SourceWriter& out, const DialogNames& names) {
  out.Lines(kTail);
  out.Line("   end; {", names.procedure, '}');
}

}  // namespace boxsmith
