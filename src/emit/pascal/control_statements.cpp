#include "emit/pascal/control_statements.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "emit/pascal/pascal_text.h"

namespace boxsmith {

namespace {

// The statements stand inside the with-block, ten blanks in.
constexpr auto kIndent = Blanks<10>();

using boxsmith::MaxPieceSize;
using boxsmith::PutPiece;

// A rectangle as R.Assign takes it: "ax,ay,bx,by". As one piece of its
// line, it is written where the line is, with no call of its own.
struct Corners {
  int ax;
  int ay;
  int bx;
  int by;
};

std::size_t MaxPieceSize(Corners) { return 4 * MaxPieceSize(0) + 3; }

[[gnu::always_inline]] inline char* PutPiece(char* at, Corners corners) {
  at = PutPiece(at, corners.ax);
  *at++ = ',';
  at = PutPiece(at, corners.ay);
  *at++ = ',';
  at = PutPiece(at, corners.bx);
  *at++ = ',';
  return PutPiece(at, corners.by);
}

Corners ControlCorners(const ControlRecord& record) {
  return {record.ax, record.ay, record.bx, record.by};
}

void EmitLabel(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  if (!record.HasLabel()) {
    return;
  }
  out.Line(kIndent + "R.Assign(",
           Corners{record.labelAx, record.labelAy, record.labelBx, record.labelBy}, ");");
  out.Line(kIndent + "Insert(New(PLabel,Init(R,", PascalQuoted{decided.caption()}, ",B)));");
}

void EmitCluster(SourceWriter& out, const ControlRecord& record, std::string_view type,
                 const ControlDecisions& decided) {
  out.Line(kIndent + "R.Assign(", ControlCorners(record), ");");
  out.Line(kIndent + "B:= New(", type, ",Init(R,");
  for (int k = 0; k < record.itemCount; ++k) {
    // Free Vision draws a cluster item through its string pointer, which an
    // empty text leaves nil: an empty item is written as one blank.
    const Text40& item = record.items[static_cast<std::size_t>(k)];
    out.Line(kIndent + "  NewSItem(",
             PascalQuoted{item.empty() ? std::string_view(" ") : std::string_view(item)}, ',');
  }
  constexpr std::string_view kParentheses = "))))))))))))))))))))))))))))))))))))))))";
  out.Line(kIndent + "  nil",
           kParentheses.substr(0, std::min<std::size_t>(static_cast<std::size_t>(record.itemCount),
                                                        kParentheses.size())));
  out.Line(kIndent + "));");
  out.Line(kIndent + "Insert(B);");
  EmitLabel(out, record, decided);
}

// The record's statements; one switch on its kind, each line then written
// where it stands.
void EmitControl(SourceWriter& out, const DialogModel& model, const ControlRecord& record,
                 const ControlDecisions& decided) {
  switch (record.kind) {
    case ControlKind::StaticText:
      out.Line(kIndent + "R.Assign(", ControlCorners(record), ");");
      out.Line(kIndent + "B:= New(PStaticText,Init(R,", PascalQuoted{record.text}, "));");
      out.Line(kIndent + "Insert(B);");
      break;
    case ControlKind::RadioButtons:
      EmitCluster(out, record, "PRadioButtons", decided);
      break;
    case ControlKind::CheckBoxes:
      EmitCluster(out, record, "PCheckBoxes", decided);
      break;
    case ControlKind::Button:
      out.Line(kIndent + "R.Assign(", ControlCorners(record), ");");
      out.Line(kIndent + "Insert(New(PButton,Init(R,", PascalQuoted{decided.caption()}, ',',
               decided.command(), ',', decided.isDefault ? "bfDefault" : "bfNormal", ")));");
      break;
    case ControlKind::InputLine: {
      // The length its data field was given, so that the two always agree.
      assert(decided.field >= 0);
      const DataField& field = model.fields[static_cast<std::size_t>(decided.field)];
      out.Line(kIndent + "R.Assign(", ControlCorners(record), ");");
      out.Line(kIndent + "B:= New(PInputLine,Init(R,", field.length, "));");
      out.Line(kIndent + "Insert(B);");
      EmitLabel(out, record, decided);
      break;
    }
    case ControlKind::None:
      break;
  }
}

}  // namespace

void EmitControls(SourceWriter& out, const DialogModel& model) {
  // One decision per record, in table order.
  const ControlDecisions* decided = model.decisions.data();
  for (const ControlRecord& record : model.table()) {
    EmitControl(out, model, record, *decided++);
  }
}

}  // namespace boxsmith
