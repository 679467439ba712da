/*
 * Writes the Pascal statements that build the dialog's controls. For each record, EmitControl puts
 * a rectangle into R, creates the view from it and inserts it; R, B and Bar are variables of the
 * generated procedure, which later controls overwrite. A history button or label refers to its
 * control through B, so these follow before another control is made.
 */
#include "emit/pascal/control_statements.h"

#include <string_view>

#include "emit/pascal/pascal_text.h"
#include "model/cluster_items.h"
#include "model/control_bounds.h"

namespace boxsmith {

namespace {

// The statements stand inside the with-block, ten blanks in.
constexpr std::string_view kIndent = "          ";

// A rectangle as R.Assign takes it: "ax,ay,bx,by".
struct Corners {
  ControlBounds c;
};

// The using-declaration is needed because the overloads in this unnamed namespace hide the outer
// ones, and a plain int brings no namespace of its own for the lookup.
void AppendPiece(TextBuffer& out, Corners corners) {
  using boxsmith::AppendPiece;
  const ControlBounds& c = corners.c;
  AppendPiece(out, c.ax);
  out.push_back(',');
  AppendPiece(out, c.ay);
  out.push_back(',');
  AppendPiece(out, c.bx);
  out.push_back(',');
  AppendPiece(out, c.by);
}

Corners Bounds(const ControlRecord& r) { return {WrittenBounds(r)}; }

void EmitLabel(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  out.Line(kIndent, "R.Assign(", Corners{LabelBounds(record)}, ");");
  out.Line(kIndent, "Insert(New(PLabel,Init(R,", PascalQuoted{decided.caption()}, ",B)));");
}

// NewSItem calls nest, each taking the rest of the list as its second argument, so nil is followed
// by one closing parenthesis for each item. Two items end in "nil))"; none leaves a bare nil. The
// last line closes Init and New.
void EmitCluster(SourceWriter& out, const ControlRecord& record, std::string_view type) {
  out.Line(kIndent, "B:= New(", type, ",Init(R,");
  for (int k = 0; k < record.itemCount; ++k) {
    const std::string_view item = record.items[static_cast<std::size_t>(k)];
    out.Line(kIndent, "  NewSItem(", PascalQuoted{PascalItemText(item)}, ',');
  }
  out.Line(kIndent, "  nil", std::string(static_cast<std::size_t>(record.itemCount), ')'));
  out.Line(kIndent, "));");
}

// The statements that create the control as B, after its rectangle.
void EmitCreate(SourceWriter& out, const DialogModel& model, const ControlRecord& record,
                const ControlDecisions& decided) {
  switch (record.kind) {
    case ControlKind::InputLine:
      // The length its data field was given, so that the two always agree.
      out.Line(kIndent, "B:= New(PInputLine,Init(R,",
               model.fields[static_cast<std::size_t>(decided.field)].length, "));");
      break;
    case ControlKind::StaticText:
      out.Line(kIndent, "B:= New(PStaticText,Init(R,", PascalQuoted{record.text}, "));");
      break;
    case ControlKind::RadioButtons:
      EmitCluster(out, record, "PRadioButtons");
      break;
    case ControlKind::CheckBoxes:
      EmitCluster(out, record, "PCheckBoxes");
      break;
    case ControlKind::Button:
    case ControlKind::ListBox:  // written by EmitBoxControl
    case ControlKind::Memo:
    case ControlKind::None:
      break;
  }
}

// A list box or a memo: the box's right column is its scroll bar, inserted
// first so that the control can be given it.
void EmitBoxControl(SourceWriter& out, const DialogModel& model, int i, MemoType memo) {
  const ControlRecord& record = model.Record(i);
  out.Line(kIndent, "R.Assign(", Corners{ScrollBarBounds(record)}, ");");
  out.Line(kIndent, "Bar:= New(PScrollBar,Init(R));");
  out.Line(kIndent, "Insert(Bar);");
  // The bar already has its own bounds, so R can be set anew for the box without its right column.
  out.Line(kIndent, "R.Assign(", Corners{BoxBounds(record)}, ");");
  if (record.kind == ControlKind::ListBox) {
    out.Line(kIndent, "B:= New(PListBox,Init(R,", model.design.Extras(i).columns, ",Bar));");
  } else {
    // The nils are the horizontal scroll bar and the indicator, which this memo does without. The
    // buffer size is written as a constant's name, so the output has to declare it.
    out.Line(kIndent, "B:= New(",
             memo == MemoType::OwnView ? std::string_view(model.names.unit.memoViewPointer)
                                       : std::string_view("PMemo"),
             ",Init(R,nil,Bar,nil,", model.names.unit.memoSize, "));");
  }
  out.Line(kIndent, "Insert(B);");
}

// The history button right after its input line, linked to it.
void EmitHistory(SourceWriter& out, const DialogModel& model, int i, HistoryIds ids) {
  const HistoryList* history = model.HistoryOf(i);
  if (history == nullptr) {
    return;
  }
  const ControlRecord& record = model.Record(i);
  out.Line(kIndent, "R.Assign(", Corners{HistoryButtonBounds(record)}, ");");
  if (ids == HistoryIds::Constants) {
    // B still holds the input line here; the cast gives PHistory the type it links to. A
    // constant's name is valid only in output that declares it.
    out.Line(kIndent, "Insert(New(PHistory,Init(R,PInputLine(B),", history->constant, ")));");
  } else {
    out.Line(kIndent, "Insert(New(PHistory,Init(R,PInputLine(B),", history->id, ")));");
  }
}

void EmitControl(SourceWriter& out, const DialogModel& model, int i, HistoryIds ids,
                 MemoType memo) {
  const ControlRecord& record = model.Record(i);
  const ControlDecisions& decided = model.Decisions(i);
  switch (record.kind) {
    case ControlKind::InputLine:
    case ControlKind::StaticText:
    case ControlKind::RadioButtons:
    case ControlKind::CheckBoxes:
      out.Line(kIndent, "R.Assign(", Bounds(record), ");");
      EmitCreate(out, model, record, decided);
      out.Line(kIndent, "Insert(B);");
      EmitHistory(out, model, i, ids);
      if (record.HasLabel()) {
        EmitLabel(out, record, decided);
      }
      break;
    case ControlKind::ListBox:
    case ControlKind::Memo:
      EmitBoxControl(out, model, i, memo);
      if (record.HasLabel()) {
        EmitLabel(out, record, decided);
      }
      break;
    case ControlKind::Button:
      out.Line(kIndent, "R.Assign(", Bounds(record), ");");
      // A button is created and inserted in one statement, as nothing later refers to it through
      // B.
      out.Line(kIndent, "Insert(New(PButton,Init(R,", PascalQuoted{decided.caption()}, ',',
               decided.command(), ',', decided.isDefault ? "bfDefault" : "bfNormal", ")));");
      break;
    case ControlKind::None:
      break;
  }
}

}  // namespace

// Insertion order matters at run time: SetData and GetData pass through the views in that order
// and take each one's bytes from the record in turn, so it must match the order of the fields.
// Views without data, such as labels, buttons and scroll bars, do not shift it.
void EmitControls(SourceWriter& out, const DialogModel& model, HistoryIds ids, MemoType memo) {
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    EmitControl(out, model, i, ids, memo);
  }
}

}  // namespace boxsmith
