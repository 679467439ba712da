#include "emit/pascal/control_statements.h"

#include <algorithm>
#include <string_view>

#include "emit/pascal/pascal_text.h"
#include "model/data_fields.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "          ";

void EmitRectangle(SourceWriter& out, int a, int b, int c, int d) {
  out.Line(kIndent, "R.Assign(", a, ',', b, ',', c, ',', d, ");");
}

void EmitLabel(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  if (!record.HasLabel()) {
    return;
  }
  EmitRectangle(out, record.labelAx, record.labelAy, record.labelBx, record.labelBy);
  out.Line(kIndent, "Insert(New(PLabel,Init(R,", PascalQuoted{decided.caption()}, ",B)));");
}

void EmitCluster(SourceWriter& out, const ControlRecord& record, std::string_view type,
                 const ControlDecisions& decided) {
  out.Line(kIndent, "B:= New(", type, ",Init(R,");
  for (int k = 0; k < record.itemCount; ++k) {
    // Free Vision draws a cluster item through its string pointer, which an
    // empty text leaves nil: an empty item is written as one blank.
    const Text40& item = record.items[static_cast<std::size_t>(k)];
    out.Line(kIndent, "  NewSItem(",
             PascalQuoted{item.empty() ? std::string_view(" ") : std::string_view(item)}, ',');
  }
  constexpr std::string_view kParentheses = "))))))))))))))))))))))))))))))))))))))))";
  out.Line(kIndent, "  nil",
           kParentheses.substr(0, std::min<std::size_t>(static_cast<std::size_t>(record.itemCount),
                                                        kParentheses.size())));
  out.Line(kIndent, "));");
  out.Line(kIndent, "Insert(B);");
  EmitLabel(out, record, decided);
}

}  // namespace

void EmitControl(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  switch (record.kind) {
    case ControlKind::StaticText:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      out.Line(kIndent, "B:= New(PStaticText,Init(R,", PascalQuoted{record.text}, "));");
      out.Line(kIndent, "Insert(B);");
      break;
    case ControlKind::RadioButtons:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      EmitCluster(out, record, "PRadioButtons", decided);
      break;
    case ControlKind::CheckBoxes:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      EmitCluster(out, record, "PCheckBoxes", decided);
      break;
    case ControlKind::Button:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      out.Line(kIndent, "Insert(New(PButton,Init(R,", PascalQuoted{decided.caption()}, ',',
               decided.command(), ',', decided.isDefault ? "bfDefault" : "bfNormal", ")));");
      break;
    case ControlKind::InputLine:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      out.Line(kIndent, "B:= New(PInputLine,Init(R,", InputLineLength(record), "));");
      out.Line(kIndent, "Insert(B);");
      EmitLabel(out, record, decided);
      break;
    case ControlKind::None:
      break;
  }
}

void EmitControls(SourceWriter& out, const DialogModel& model) {
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    EmitControl(out, model.Record(i), model.Decisions(i));
  }
}

}  // namespace boxsmith
