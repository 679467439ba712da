/*
 * Writes the Pascal procedure ShowDialogBox in parts: declarations and data record, then initial
 * values, frame and dialog creation, and at the end the modal run and disposal. The fixed text
 * lives in line arrays whose begin and end pairs reach across one another, so the header, the data
 * record with the frame, and the tail have to be written in that order, with any statements that
 * work on the new dialog just before the tail.
 */
#include "emit/dialog_procedure.h"

#include <array>
#include <string_view>

#include "emit/control_statements.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

constexpr std::array<std::string_view, 7> kHeader = {
    "",
    "procedure ShowDialogBox;",
    "   var Dialog: PDialog;",
    "       R: TRect;",
    "       Control: word;",
    "       B: PView;",
    "       DataRecord : packed record",
};

// The with block opened here lets the initialisations name the fields without DataRecord in front;
// kEndWith closes it.
constexpr std::array<std::string_view, 4> kAfterFields = {
    "                    end;",
    " ",
    "   begin",
    "     with DataRecord do begin",
};

constexpr std::string_view kEndWith = "     end; {with}";

// Init reads R, so the line from FrameLine has to come before these.
constexpr std::array<std::string_view, 3> kAfterFrame = {
    "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));",
    "     with Dialog^ do",
    "       begin",
};

// The first end closes the with block that kAfterFrame opened. GetData is skipped on cmCancel, and
// Dispose comes last because GetData still needs the dialog.
constexpr std::array<std::string_view, 12> kTail = {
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
    "   end; {ShowDialogBox}",
};

// Field names are numbered within their kind, in table order.
struct FieldCounters {
  int radio = 0;
  int check = 0;
  int input = 0;
};

// The fields follow table order because SetData and GetData move the values by position in the
// packed record, not by name.
void EmitFieldDeclarations(SourceWriter& out, const ControlTable& table) {
  FieldCounters n;
  const std::string indent = Spaces(22);
  for (const ControlRecord& record : table) {
    switch (record.kind) {
      case ControlKind::RadioButtons:
        out.Line(indent + "RButtonData" + IntToText(++n.radio) + ": {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};");
        break;
      case ControlKind::CheckBoxes:
        out.Line(indent + "CBoxData" + IntToText(++n.check) + ": {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};");
        break;
      case ControlKind::InputLine:
        out.Line(indent + "InpLineData" + IntToText(++n.input) + ": string[" +
                 IntToText(InputLineLength(record)) + "];");
        break;
      default:
        break;
    }
  }
}

// Walks the table in the same order with fresh counters, so each name matches its declaration:
// radio, input, radio gives RButtonData1, InpLineData1, RButtonData2 both times.
void EmitFieldInitialisations(SourceWriter& out, const ControlTable& table) {
  FieldCounters n;
  const std::string indent = Spaces(7);
  for (const ControlRecord& record : table) {
    switch (record.kind) {
      case ControlKind::RadioButtons:
        out.Line(indent + "RButtonData" + IntToText(++n.radio) + ":= 0;");
        break;
      case ControlKind::CheckBoxes:
        out.Line(indent + "CBoxData" + IntToText(++n.check) + ":= 0;");
        break;
      case ControlKind::InputLine:
        out.Line(indent + "InpLineData" + IntToText(++n.input) + ":= '';");
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::string FrameLine(const DialogFrame& frame) {
  return Spaces(5) + "R.Assign(" + IntToText(frame.left) + "," + IntToText(frame.top) + "," +
         IntToText(frame.right) + "," + IntToText(frame.bottom) + ");";
}

void EmitShowDialogHeader(SourceWriter& out) { out.Lines(kHeader); }

void EmitDataRecordAndFrame(SourceWriter& out, const Design& design) {
  EmitFieldDeclarations(out, design.table);
  out.Lines(kAfterFields);
  EmitFieldInitialisations(out, design.table);
  out.Line(kEndWith);
  out.Line(FrameLine(design.frame));
  out.Lines(kAfterFrame);
}

void EmitShowDialogTail(SourceWriter& out) { out.Lines(kTail); }

}  // namespace boxsmith
