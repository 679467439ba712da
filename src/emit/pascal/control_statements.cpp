/*
 * Writes the Pascal statements that build a dialog's views, one ViewNode after another in the
 * plan's order. The generated code passes its state along in three variables: R holds the current
 * rectangle, Bar the last scroll bar and B the last control made. The plan must therefore put a
 * scroll bar before its box, and a label or history button after its control with no other B
 * between.
 */
#include "emit/pascal/control_statements.h"

#include <string_view>

#include "design/control_kinds.h"
#include "emit/pascal/legend_pieces.h"
#include "emit/pascal/pascal_text.h"
#include "model/cluster_items.h"
#include "model/control_bounds.h"

namespace boxsmith {

namespace {

// The statements stand inside the with-block, ten blanks in.
constexpr std::string_view kIndent = "          ";

// A rectangle as R.Assign takes it: "ax,ay,bx,by".
struct Corners {
  Rect c;
};

void AppendPiece(TextBuffer& out, Corners corners) {
  using boxsmith::AppendPiece;
  const Rect& c = corners.c;
  AppendPiece(out, c.ax);
  out.push_back(',');
  AppendPiece(out, c.ay);
  out.push_back(',');
  AppendPiece(out, c.bx);
  out.push_back(',');
  AppendPiece(out, c.by);
}

// The items become nested NewSItem calls, each holding the rest of the list, so one parenthesis
// per item closes after nil. Three items end in "nil)))", and none leave a bare "nil"; the last
// line closes Init and New.
void EmitCluster(SourceWriter& out, const ControlRecord& record, std::string_view type) {
  out.Line(kIndent, "B:= New(", type, ",Init(R,");
  for (int k = 0; k < record.itemCount; ++k) {
    const std::string_view item = record.items[static_cast<std::size_t>(k)];
    out.Line(kIndent, "  NewSItem(", PascalQuoted{PascalItemText(item)}, ',');
  }
  out.Line(kIndent, "  nil", std::string(static_cast<std::size_t>(record.itemCount), ')'));
  out.Line(kIndent, "));");
}

// The statements that insert the view. A control is made as B, so that a
// box's, a history button's and a label's statements after it can link to
// it; a box's scroll bar comes first, as Bar.
void EmitView(SourceWriter& out, const DialogModel& model, const ViewNode& node, HistoryIds ids,
              ViewTypes types) {
  const ControlRecord& record = model.Record(node);
  const std::string_view type = FactsOf(record.kind).pascalType;
  // Comes first for every kind, as each Init below takes R.
  out.Line(kIndent, "R.Assign(", Corners{node.bounds}, ");");
  // Cases that return have inserted their view themselves; those that break have made B and rely
  // on the shared Insert(B) below.
  switch (node.kind) {
    case ViewKind::ScrollBar:
      out.Line(kIndent, "Bar:= New(PScrollBar,Init(R));");
      out.Line(kIndent, "Insert(Bar);");
      return;
    case ViewKind::Label:
      out.Line(kIndent, "Insert(New(PLabel,Init(R,", PascalQuoted{node.Caption().text}, ",B)));");
      return;
    case ViewKind::History:
      // The history is named by its constant or by its plain number, as the caller's program
      // needs.
      if (ids == HistoryIds::Constants) {
        out.Line(kIndent, "Insert(New(PHistory,Init(R,PInputLine(B),", node.History().constant,
                 ")));");
      } else {
        out.Line(kIndent, "Insert(New(PHistory,Init(R,PInputLine(B),", node.History().id, ")));");
      }
      return;
    case ViewKind::Button:
      // Without a help context nothing refers to the button later, so it is inserted directly and
      // B keeps its old value.
      if (!node.HasHelp()) {
        out.Line(kIndent, "Insert(New(", type, ",Init(R,", PascalQuoted{node.Caption().text}, ',',
                 node.Caption().command, ',', node.IsDefault() ? "bfDefault" : "bfNormal",
                 ")));");
        return;
      }
      // Made as B, for its help context.
      out.Line(kIndent, "B:= New(", type, ",Init(R,", PascalQuoted{node.Caption().text}, ',',
               node.Caption().command, ',', node.IsDefault() ? "bfDefault" : "bfNormal", "));");
      break;
    case ViewKind::InputLine:
      // The length its data field was given, so that the two always agree.
      out.Line(kIndent, "B:= New(", type, ",Init(R,", node.Field().length, "));");
      break;
    case ViewKind::StaticText:
      out.Line(kIndent, "B:= New(", type, ",Init(R,", PascalQuoted{record.text}, "));");
      break;
    case ViewKind::RadioButtons:
    case ViewKind::CheckBoxes:
      EmitCluster(out, record, type);
      break;
    case ViewKind::ListBox:
      // Bar is the scroll bar made by an earlier node.
      out.Line(kIndent, "B:= New(", type, ",Init(R,", node.Drawn().columns, ",Bar));");
      break;
    case ViewKind::Memo:
      // The nil arguments stand for the horizontal scroll bar and the indicator, with Bar as the
      // vertical one.
      out.Line(
          kIndent, "B:= New(",
          types == ViewTypes::Own ? std::string_view(model.names.unit.memoViewPointer) : type,
          ",Init(R,nil,Bar,nil,", model.names.unit.memoSize, "));");
      break;
  }
  out.Line(kIndent, "Insert(B);");
  // These statements follow the insertion and work on the view just made, with the unit's own
  // validator types or the library's.
  if (node.properties) {
    const bool own = types == ViewTypes::Own;
    const ValidatorTypes validators{
        own ? std::string_view(model.names.unit.picturePointer) : "PPXPictureValidator",
        own ? std::string_view(model.names.unit.rangePointer) : "PRangeValidator"};
    out.Indented(kIndent, [&] { EmitPropertyStatements(out, node, validators); });
  }
}

}  // namespace

// Keeps the plan's order, on which the links through B and Bar depend.
void EmitControls(SourceWriter& out, const DialogModel& model, HistoryIds ids, ViewTypes types) {
  for (const ViewNode& node : model.plan.nodes) {
    EmitView(out, model, node, ids, types);
  }
}

}  // namespace boxsmith
