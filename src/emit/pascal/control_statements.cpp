#include "emit/pascal/control_statements.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "emit/pascal/pascal_text.h"
#include "model/control_bounds.h"

namespace boxsmith {

namespace {

// The statements stand inside the with-block, ten blanks in.
constexpr auto kIndent = Blanks<10>();

using boxsmith::MaxPieceSize;
using boxsmith::PutPiece;

// A rectangle as R.Assign takes it: "ax,ay,bx,by", every place below 256.
// As one piece of its line, it is written where the line is, with no call
// of its own.
struct Corners {
  std::uint8_t ax;
  std::uint8_t ay;
  std::uint8_t bx;
  std::uint8_t by;
};

constexpr std::size_t MaxPieceSize(const Corners&) { return 4 * kSmallNumberRoom; }

[[gnu::always_inline]] inline char* PutPiece(char* at, const Corners& corners) {
  at = PutSmallNumberAndComma(at, corners.ax);
  at = PutSmallNumberAndComma(at, corners.ay);
  at = PutSmallNumberAndComma(at, corners.bx);
  return PutSmallNumber(at, corners.by);
}

[[gnu::always_inline]] inline Corners ControlCorners(const ControlRecord& record) {
  const ControlBounds b = WrittenBounds(record);
  return {b.ax, b.ay, b.bx, b.by};
}

void EmitLabel(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  out.Lines(
      LineOf(kIndent + "R.Assign(",
             Corners{record.labelAx, record.labelAy, record.labelBx, record.labelBy}, ");"),
      LineOf(kIndent + "Insert(New(PLabel,Init(R,", PascalQuoted{decided.caption()}, ",B)));"));
}

// Most records of a large design are input lines: the three lines are
// written under one check for room.
[[gnu::always_inline]] inline void EmitInputLine(SourceWriter& out, const ControlRecord& record,
                                                 const DataField& field) {
  // The length its data field was given, so that the two always agree.
  out.Lines(LineOf(kIndent + "R.Assign(", ControlCorners(record), ");"),
            LineOf(kIndent + "B:= New(PInputLine,Init(R,", field.length, "));"),
            LineOf(kIndent + "Insert(B);"));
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
  if (record.HasLabel()) {
    EmitLabel(out, record, decided);
  }
}

// The statements of the records that are not input lines; one switch on
// the kind, each line then written where it stands.
void EmitOtherControl(SourceWriter& out, const ControlRecord& record,
                      const ControlDecisions& decided) {
  switch (record.kind) {
    case ControlKind::StaticText:
      out.Lines(LineOf(kIndent + "R.Assign(", ControlCorners(record), ");"),
                LineOf(kIndent + "B:= New(PStaticText,Init(R,", PascalQuoted{record.text}, "));"),
                LineOf(kIndent + "Insert(B);"));
      break;
    case ControlKind::RadioButtons:
      EmitCluster(out, record, "PRadioButtons", decided);
      break;
    case ControlKind::CheckBoxes:
      EmitCluster(out, record, "PCheckBoxes", decided);
      break;
    case ControlKind::Button:
      out.Lines(
          LineOf(kIndent + "R.Assign(", ControlCorners(record), ");"),
          LineOf(kIndent + "Insert(New(PButton,Init(R,", PascalQuoted{decided.caption()}, ',',
                 decided.command(), ',', decided.isDefault ? "bfDefault" : "bfNormal", ")));"));
      break;
    case ControlKind::InputLine:  // written by EmitInputLine
    case ControlKind::ListBox:  // refused with --extended until written
    case ControlKind::Memo:
    case ControlKind::None:
      break;
  }
}

// The field the model gave a record, for checking the walk over the fields.
[[maybe_unused]] const DataField* FieldOf(const DialogModel& model,
                                          const ControlDecisions& decided) {
  const auto index = static_cast<std::size_t>(decided.field);
  return decided.field >= 0 && index < model.fields.size() ? &model.fields[index] : nullptr;
}

}  // namespace

void EmitControls(SourceWriter& out, const DialogModel& model) {
  // One decision per record, in table order, and the fields in the same
  // order: walking both is cheaper than looking each field up.
  const ControlDecisions* decided = model.decisions.data();
  const DataField* field = model.fields.data();
  for (const ControlRecord& record : model.table()) {
    // Input lines first: most records of a large design are input lines.
    if (record.kind == ControlKind::InputLine) [[likely]] {
      assert(field == FieldOf(model, *decided));
      EmitInputLine(out, record, *field++);
      // An input line's text is its label.
      if (!record.text.empty()) {
        EmitLabel(out, record, *decided);
      }
    } else {
      if (decided->field >= 0) {
        assert(field == FieldOf(model, *decided));
        ++field;
      }
      EmitOtherControl(out, record, *decided);
    }
    ++decided;
  }
}

}  // namespace boxsmith
