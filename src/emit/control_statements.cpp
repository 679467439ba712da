/*
 * Turns control records into Pascal statements that assign a rectangle to R and then build a view
 * from it. EmitControls takes the records in table order, and EmitControl writes the rectangle
 * before the constructor that reads it. Clusters and input lines are kept in B, because a label
 * written after them names B as the view it belongs to. One HotkeySet goes through the captions of
 * labels and buttons, so these are marked in the order they are written.
 */
#include "emit/control_statements.h"

#include <algorithm>
#include <string>

#include "emit/pascal_text.h"
#include "text/text_ops.h"

namespace boxsmith {

namespace {

const std::string kIndent = Spaces(10);

void Statement(SourceWriter& out, std::string_view text) {
  std::string line = kIndent;
  line += text;
  out.Line(line);
}

void EmitRectangle(SourceWriter& out, int a, int b, int c, int d) {
  Statement(out, "R.Assign(" + IntToText(a) + "," + IntToText(b) + "," + IntToText(c) + "," +
                     IntToText(d) + ");");
}

// Assigns R anew and refers to B, so it has to come after the control has been built from R and
// before B is given to another view.
void EmitLabel(SourceWriter& out, const ControlRecord& record, HotkeySet& hotkeys) {
  if (!record.HasLabel()) {
    return;
  }
  EmitRectangle(out, record.labelAx, record.labelAy, record.labelBx, record.labelBy);
  Statement(out,
            "Insert(New(PLabel,Init(R," + QuotedText(MarkHotkey(record.text, hotkeys)) + ",B)));");
}

void EmitCluster(SourceWriter& out, const ControlRecord& record, std::string_view type,
                 HotkeySet& hotkeys) {
  Statement(out, "B:= New(" + std::string(type) + ",Init(R,");
  for (int k = 0; k < record.itemCount; ++k) {
    // Free Vision draws a cluster item through its string pointer, which an
    // empty text leaves nil: an empty item is written as one blank.
    const Text40& item = record.items[static_cast<std::size_t>(k)];
    Statement(out, "  NewSItem(" + QuotedText(item.empty() ? std::string_view(" ") : std::string_view(item)) + ",");
  }
  // Each NewSItem above leaves its parenthesis open and takes what follows as its last argument:
  // three items end in "nil)))", none in a plain "nil".
  Statement(out, "  nil" + RepeatChar(')', record.itemCount));
  Statement(out, "));");
  Statement(out, "Insert(B);");
  EmitLabel(out, record, hotkeys);
}

void EmitButton(SourceWriter& out, const ControlRecord& record, HotkeySet& hotkeys) {
  const std::string flag = record.text == "Ok" ? "bfDefault" : "bfNormal";
  Statement(out, "Insert(New(PButton,Init(R," + QuotedText(MarkHotkey(record.text, hotkeys)) + "," +
                     CommandName(record.text) + "," + flag + ")));");
}

}  // namespace

// The width less two columns: a box from column 5 up to 15 gives 8, while "<>" drawn at column 5
// ends at 7 and gives 1 instead of 0.
int InputLineLength(const ControlRecord& record) { return std::max(1, record.bx - record.ax - 2); }

void EmitControl(SourceWriter& out, const ControlRecord& record, HotkeySet& hotkeys) {
  switch (record.kind) {
    case ControlKind::StaticText:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      Statement(out, "B:= New(PStaticText,Init(R," + QuotedText(record.text) + "));");
      Statement(out, "Insert(B);");
      break;
    case ControlKind::RadioButtons:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      EmitCluster(out, record, "PRadioButtons", hotkeys);
      break;
    case ControlKind::CheckBoxes:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      EmitCluster(out, record, "PCheckBoxes", hotkeys);
      break;
    case ControlKind::Button:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      EmitButton(out, record, hotkeys);
      break;
    case ControlKind::InputLine:
      EmitRectangle(out, record.ax, record.ay, record.bx, record.by);
      Statement(out, "B:= New(PInputLine,Init(R," + IntToText(InputLineLength(record)) + "));");
      Statement(out, "Insert(B);");
      EmitLabel(out, record, hotkeys);
      break;
    case ControlKind::None:
      break;
  }
}

void EmitControls(SourceWriter& out, const ControlTable& table, HotkeySet& hotkeys) {
  for (const ControlRecord& record : table) {
    EmitControl(out, record, hotkeys);
  }
}

}  // namespace boxsmith
