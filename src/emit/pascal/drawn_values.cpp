#include "emit/pascal/drawn_values.h"

#include <cstddef>
#include <string>

#include "emit/pascal/pascal_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

// Free Vision transfers a list box as a pointer and a Sw_Integer, a memo as
// a Sw_Word length and its buffer; Turbo Pascal has words for both. Dialogs
// keeps its own declaration of the list's layout private.
constexpr Template kListType = R"(
$listType$ = packed record
   List: PCollection;
   Selection: {$$IFDEF FPC}Sw_Integer{$$ELSE}word{$$ENDIF};
end;
)";

constexpr Template kMemoType = R"(
$memoType$ = packed record
   Length: {$$IFDEF FPC}Sw_Word{$$ELSE}word{$$ENDIF};
   Buffer: array[0..$memoSize$-1] of Char;
end;
)";

// The drawn text is at most 23 lines of 78 characters, which the buffer
// holds with their line ends: the procedure never writes past it.
constexpr Template kAddMemoText = R"(
procedure AddMemoText(var Memo: $memoType$; const Text: string);
  begin
    Move(Text[1], Memo.Buffer[Memo.Length], Length(Text));
    Inc(Memo.Length, Length(Text));
  end;
)";

// Turbo Vision's and tvision's memo refuse a buffer larger than the one
// they were made with; Free Vision's reallocates it to the text's length,
// without moving the text after the gap.
constexpr Template kMemoView = R"(
type
   { A memo whose buffer keeps the size it was made with. }
   $memoViewPointer$ = ^$memoView$;
   $memoView$ = object(TMemo)
      function SetBufSize(NewSize: {$$IFDEF FPC}Sw_Word{$$ELSE}word{$$ENDIF}): Boolean; virtual;
   end;

function $memoView$.SetBufSize(NewSize: {$$IFDEF FPC}Sw_Word{$$ELSE}word{$$ENDIF}): Boolean;
   begin
     SetBufSize:= NewSize <= BufSize;
   end;
)";

}  // namespace

void EmitMemoSizeConstant(SourceWriter& out, const DialogModel& model, std::string_view indent) {
  out.Line(indent, model.names.unit.memoSize, " = ", kMemoBufferSize, ';');
}

void EmitBoxFieldTypes(SourceWriter& out, const DialogModel& model, std::string_view indent) {
  const UnitNames& names = model.names.unit;
  out.Indented(indent, [&] {
    if (model.uses.pascal.listRecord) {
      kListType.Write(out, {{"listType", names.listType}});
    }
    if (model.uses.pascal.editors) {
      kMemoType.Write(out, {{"memoType", names.memoType}, {"memoSize", names.memoSize}});
    }
  });
}

void EmitMemoView(SourceWriter& out, const DialogModel& model) {
  kMemoView.Write(out, {{"memoView", model.names.unit.memoView},
                        {"memoViewPointer", model.names.unit.memoViewPointer}});
}

void EmitAddMemoText(SourceWriter& out, const DialogModel& model, std::string_view indent) {
  out.Indented(indent, [&] { kAddMemoText.Write(out, {{"memoType", model.names.unit.memoType}}); });
}

void EmitDrawnValues(SourceWriter& out, const DialogModel& model, FieldNames names,
                     std::string_view prefix, std::string_view indent,
                     ItemCollection collection) {
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    const std::string_view name = FieldName(field, names);
    const DrawnValues& drawn = node.Drawn();
    switch (node.kind) {
      case ViewKind::InputLine:
        out.Line(indent, prefix, name, ":= ", PascalQuoted{drawn.text}, ';');
        break;
      case ViewKind::RadioButtons:
        out.Line(indent, prefix, name, ":= ", drawn.chosen, ';');
        break;
      case ViewKind::CheckBoxes:
        out.Line(indent, prefix, name, ":= ", static_cast<int>(drawn.checked), ';');
        break;
      case ViewKind::ListBox:
        if (collection == ItemCollection::Unsorted) {
          // Free Vision's string collection sorts: the items keep the order drawn.
          out.Line(indent, prefix, name, ".List:= New(PUnSortedStrCollection, Init(",
                   static_cast<int>(drawn.items.size()) + 1, ",4));");
          for (const std::string& item : drawn.items) {
            out.Line(indent, prefix, name, ".List^.Insert(NewStr(", PascalQuoted{item}, "));");
          }
        } else {
          // The unsorted collection has no stream record: a string
          // collection is stored, filled past its sorting, and loads in
          // the order stored.
          out.Line(indent, prefix, name, ".List:= New(PStringCollection, Init(",
                   static_cast<int>(drawn.items.size()) + 1, ",4));");
          for (const std::string& item : drawn.items) {
            out.Line(indent, prefix, name, ".List^.AtInsert(", prefix, name, ".List^.Count,NewStr(",
                     PascalQuoted{item}, "));");
          }
        }
        out.Line(indent, prefix, name, ".Selection:= 0;");
        break;
      case ViewKind::Memo:
        // All of the buffer: GetData gives the rest back as zeros.
        out.Line(indent, "FillChar(", prefix, name, ",SizeOf(", prefix, name, "),0);");
        for (std::size_t k = 0; k < drawn.items.size(); ++k) {
          // The memo takes CR LF between lines.
          const bool last = k + 1 == drawn.items.size();
          if (drawn.items[k].empty()) {
            out.Line(indent, "AddMemoText(", prefix, name, ",#13#10);");
          } else {
            out.Line(indent, "AddMemoText(", prefix, name, ',', PascalQuoted{drawn.items[k]},
                     last ? ");" : "#13#10);");
          }
        }
        break;
      default:
        break;
    }
  }
}

void EmitFreeDrawnValues(SourceWriter& out, const DialogModel& model, FieldNames names,
                         std::string_view prefix, std::string_view indent) {
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    if (field.transfers == Transfer::List) {
      out.Line(indent, "Dispose(", prefix, FieldName(field, names), ".List,Done);");
      out.Line(indent, prefix, FieldName(field, names), ".List:= nil;");
    }
  }
}

}  // namespace boxsmith
