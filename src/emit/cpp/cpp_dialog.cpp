/*
 * Writes the C++ source of a dialog for tvision: its defines and command constants, the struct of
 * its data, the function that builds it and the one that runs it. Fixed text comes from templates
 * filled in by name, and the lines that depend on the model are written between them. The struct's
 * members and the inserted controls must keep the same order, because setData and getData walk the
 * views and move the data by position. The generated builder reuses the locals "control" and
 * "bar", so the lines of one control have to be complete before the next one starts.
 */
#include "emit/cpp/cpp_dialog.h"

#include <string>
#include <vector>

#include "emit/cpp/cpp_text.h"
#include "emit/template.h"
#include "model/control_bounds.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kItemIndent = "        ";

// A rectangle as a TRect is built: "TRect(ax, ay, bx, by)".
struct CppRect {
  ControlBounds r;
};

// Lets a CppRect stand as one piece of a line. The using declaration inside is needed because this
// overload, being in the unnamed namespace, hides the outer ones that write the coordinates.
void AppendPiece(TextBuffer& out, CppRect rect) {
  using boxsmith::AppendPiece;
  const ControlBounds& r = rect.r;
  out.append("TRect(");
  AppendPiece(out, r.ax);
  out.append(", ");
  AppendPiece(out, r.ay);
  out.append(", ");
  AppendPiece(out, r.bx);
  out.append(", ");
  AppendPiece(out, r.by);
  out.push_back(')');
}

CppRect Bounds(const ControlRecord& r) { return {WrittenBounds(r)}; }

constexpr Template kStructHead = R"(
// The dialog's data, as setData and getData pass it: one member per input
// line and cluster, in the order they are inserted, with no padding.
#pragma pack(push, 1)
struct $dataStruct$
{
)";

constexpr Template kExtendedStructHead = R"(
// The dialog's data, as setData and getData pass it: one member per input
// line, cluster, list box and memo, in the order they are inserted, with no
// padding but the library's own in a list box's record.
#pragma pack(push, 1)
struct $dataStruct$
{
)";

// Pops the packing that either head pushed; without it, structs declared later in the same source
// would be packed as well.
constexpr Template kStructTail = R"(
};
#pragma pack(pop)
)";

// The frame's line follows.
constexpr Template kNewDialogHead = R"(
// The dialog with every control, the focus on the first.
$prefix$TDialog* $newFunction$($parameter$)
{
)";

// A TDialog ends only on the library's commands: a dialog whose buttons send
// others is of a type of its own that ends on those too, so that the exec
// function can return them. The test of them follows.
constexpr Template kOwnDialogHead = R"(
    // The buttons' own commands end the dialog, as cmOK does.
    struct Dialog : TDialog
    {
        Dialog(const TRect& bounds, TStringView title) :
            TWindowInit(&TDialog::initFrame), TDialog(bounds, title)
        {
        }

        void handleEvent(TEvent& event) override
        {
            TDialog::handleEvent(event);
            if (event.what == evCommand && (state & sfModal) != 0)
            {
                const ushort command = event.message.command;
)";

// Closes the blocks kOwnDialogHead left open, with the if condition written in between. The
// generated endModal makes execView return the command, and clearEvent marks the event as handled.
constexpr Template kOwnDialogTail = R"(
                {
                    endModal(command);
                    clearEvent(event);
                }
            }
        }
    };

)";

// The dialog takes the focus on its first control once it is built.
constexpr Template kNewDialogTail = R"(
    dialog->selectNext(False);
    return dialog;
}
)";

// Only cmCancel leaves data as it was: a button's own command that ends the dialog stores the
// values just as cmOK does.
constexpr Template kExecDialog = R"(
// Shows the dialog on the application's desktop with data, until the user
// closes it; stores the values back into data unless the user cancelled,
// and returns the command that closed the dialog.
$prefix$ushort $execFunction$($dataStruct$& data)
{
    TDialog* dialog = $newFunction$();
    dialog->setData(&data);
    ushort command = TProgram::deskTop->execView(dialog);
    if (command != cmCancel)
        dialog->getData(&data);
    TObject::destroy(dialog);
    return command;
}
)";

// The written line names "control" as the view the label belongs to, so the labelled control must
// still be held there.
void EmitLabel(SourceWriter& out, const ControlRecord& record, const ControlDecisions& decided) {
  out.Line(kIndent, "dialog->insert(new TLabel(", CppRect{LabelBounds(record)}, ", ",
           CppQuoted{decided.caption()}, ", control));");
}

// Whether the control is kept in "control" before it is inserted: for its
// label, or to keep the focus off a cluster without items (tvision's arrow
// keys look for an item to move to there for ever).
bool KeptInControl(const ControlRecord& record) {
  return record.HasLabel() || IsEmptyCluster(record);
}

// An input line with a history list is kept for its history button too.
bool KeptInControl(const DialogModel& model, int i) {
  return KeptInControl(model.Record(i)) || model.HistoryOf(i) != nullptr;
}

// An input line or cluster with a label is kept in "control" for its label.
void EmitDataControl(SourceWriter& out, const DialogModel& model, int i, std::string_view type,
                     int limit) {
  const ControlRecord& record = model.Record(i);
  const ControlDecisions& decided = model.Decisions(i);
  const bool labelled = record.HasLabel();
  const bool kept = KeptInControl(model, i);
  // The two halves of one statement: an assignment closed by ");", or a direct insert, which has
  // one more parenthesis to close.
  const std::string_view start = kept ? "control = new " : "dialog->insert(new ";
  const std::string_view end = kept ? ");" : "));";
  if (record.kind == ControlKind::InputLine) {
    out.Line(kIndent, start, type, '(', Bounds(record), ", ", limit, end);
  } else {
    // A cluster makes no use of limit; its callers pass 0.
    out.Line(kIndent, start, type, '(', Bounds(record), ',');
    for (int k = 0; k < record.itemCount; ++k) {
      out.Line(kItemIndent, "new TSItem(", CppQuoted{record.items[static_cast<std::size_t>(k)]},
               ',');
    }
    // Each TSItem takes the following one as its second argument, so two items end in "nullptr))"
    // and an empty cluster passes nullptr alone. The closing of the view itself comes after that.
    out.Line(kItemIndent, "nullptr", std::string(static_cast<std::size_t>(record.itemCount), ')'),
             end);
  }
  // Cleared before the insertion, since a group can make a selectable view its current one as soon
  // as it is inserted.
  if (IsEmptyCluster(record)) {
    out.Line(kIndent, "control->options &= ~ofSelectable;");
  }
  if (kept) {
    out.Line(kIndent, "dialog->insert(control);");
  }
  // KeptInControl is true for an input line with a history list, so "control" holds that line
  // here. It is declared as a TView*, hence the cast to the type THistory links to.
  if (const HistoryList* history = model.HistoryOf(i)) {
    out.Line(kIndent, "dialog->insert(new THistory(", CppRect{HistoryButtonBounds(record)},
             ", static_cast<TInputLine*>(control), ", history->constant, "));");
  }
  if (labelled) {
    EmitLabel(out, record, decided);
  }
}

// A list box or a memo: the box's right column is its scroll bar.
void EmitBoxControl(SourceWriter& out, const DialogModel& model, int i) {
  const ControlRecord& record = model.Record(i);
  // The bar has to exist before the box, whose constructor receives it. A scroll bar transfers no
  // data, so inserting it ahead of the box does not shift the members of the data struct.
  out.Line(kIndent, "bar = new TScrollBar(", CppRect{ScrollBarBounds(record)}, ");");
  out.Line(kIndent, "dialog->insert(bar);");
  const bool kept = record.HasLabel();
  const std::string_view start = kept ? "control = new " : "dialog->insert(new ";
  const std::string_view end = kept ? ");" : "));";
  const CppRect bounds{BoxBounds(record)};
  if (record.kind == ControlKind::ListBox) {
    out.Line(kIndent, start, "TListBox(", bounds, ", ", model.design.Extras(i).columns, ", bar",
             end);
  } else {
    // The null pointers stand for the horizontal scroll bar and the indicator, which this memo
    // goes without. The size must equal that of the buffer EmitDataStruct declares, because a memo
    // transfers its whole buffer.
    out.Line(kIndent, start, "TMemo(", bounds, ", nullptr, bar, nullptr, ",
             model.names.cpp.memoSize, end);
  }
  if (kept) {
    out.Line(kIndent, "dialog->insert(control);");
    EmitLabel(out, record, model.Decisions(i));
  }
}

// command: what a button sends, as C++ spells it.
void EmitControl(SourceWriter& out, const DialogModel& model, int i, std::string_view command) {
  const ControlRecord& record = model.Record(i);
  const ControlDecisions& decided = model.Decisions(i);
  switch (record.kind) {
    case ControlKind::StaticText:
      out.Line(kIndent, "dialog->insert(new TStaticText(", Bounds(record), ", ",
               CppQuoted{record.text}, "));");
      break;
    case ControlKind::Button:
      out.Line(kIndent, "dialog->insert(new TButton(", Bounds(record), ", ",
               CppQuoted{decided.caption()}, ", ", command, ", ",
               decided.isDefault ? "bfDefault" : "bfNormal", "));");
      break;
    case ControlKind::RadioButtons:
      EmitDataControl(out, model, i, "TRadioButtons", 0);
      break;
    case ControlKind::CheckBoxes:
      EmitDataControl(out, model, i, "TCheckBoxes", 0);
      break;
    case ControlKind::InputLine:
      // The limit counts the terminating null: the user types up to length characters.
      EmitDataControl(out, model, i, "TInputLine",
                      model.fields[static_cast<std::size_t>(decided.field)].length + 1);
      break;
    case ControlKind::ListBox:
    case ControlKind::Memo:
      EmitBoxControl(out, model, i);
      break;
    case ControlKind::None:
      break;
  }
}

}  // namespace

// Works from the record kinds, not from the text written: a class newly used by EmitControl has to
// be added here too, or tv.h will not declare it.
UsesSet DialogUses(const DialogModel& model) {
  UsesSet uses = {"TDialog", "TRect"};
  uses.insert(model.cppCommands.uses.begin(), model.cppCommands.uses.end());
  for (const ControlRecord& record : model.table()) {
    switch (record.kind) {
      case ControlKind::StaticText:
        uses.insert("TStaticText");
        break;
      case ControlKind::Button:
        uses.insert("TButton");
        break;
      case ControlKind::RadioButtons:
        uses.insert({"TRadioButtons", "TSItem"});
        break;
      case ControlKind::CheckBoxes:
        uses.insert({"TCheckBoxes", "TSItem"});
        break;
      case ControlKind::InputLine:
        uses.insert("TInputLine");
        break;
      case ControlKind::ListBox:
        // TCollection is needed beside the views because TListBoxRec, the list box's member in the
        // data struct, points to one.
        uses.insert({"TListBox", "TScrollBar", "TCollection", "ipstream", "opstream"});
        break;
      case ControlKind::Memo:
        uses.insert({"TMemo", "TScrollBar"});
        break;
      case ControlKind::None:
        break;
    }
    if (record.HasLabel()) {
      uses.insert("TLabel");
    }
  }
  if (!model.histories.empty()) {
    uses.insert("THistory");
  }
  return uses;
}

// The defines go before the include, since tv.h looks at them while it is being read to choose
// what it declares.
void EmitUses(SourceWriter& out, const UsesSet& uses) {
  for (std::string_view name : uses) {
    out.Line("#define Uses_", name);
  }
  out.Line("#include <tvision/tv.h>");
}

// With guarded, sources that declare the same command can be included together: the first defines
// the macro and the later ones skip the constant. The macro is made from the name alone, so the
// first value met is the one that stands.
void EmitCommandConstant(SourceWriter& out, const UserCommand& command, bool guarded) {
  if (guarded) {
    out.Line("#ifndef BOXSMITH_DECLARED_", command.name);
    out.Line("#define BOXSMITH_DECLARED_", command.name);
  }
  out.Line("const ushort ", command.name, " = ", command.value, ';');
  if (guarded) {
    out.Line("#endif");
  }
}

// Follows the order of model.fields, which has to be the order in which the controls are inserted.
void EmitDataStruct(SourceWriter& out, const DialogModel& model) {
  (model.extended ? kExtendedStructHead : kStructHead)
      .Write(out, {{"dataStruct", model.names.cpp.dataStruct}});
  for (const DataField& field : model.fields) {
    if (field.kind == ControlKind::InputLine) {
      // One more than the length, for the terminating null, as in the limit given to TInputLine: a
      // length of 10 makes char[11] here and a limit of 11 there.
      out.Line(kIndent, "char ", model.MemberName(field), '[', field.length + 1, "];");
    } else if (field.kind == ControlKind::ListBox) {
      // The library's own struct, declared outside the packing: the list
      // box transfers it with its padding.
      out.Line(kIndent, "TListBoxRec ", model.MemberName(field), ';');
    } else if (field.kind == ControlKind::Memo) {
      // The layout a TMemo transfers: the length of the text first, then the buffer.
      out.Line(kIndent, "struct");
      out.Line(kIndent, "{");
      out.Line(kIndent, kIndent, "ushort length;");
      out.Line(kIndent, kIndent, "char buffer[", model.names.cpp.memoSize, "];");
      out.Line(kIndent, "} ", model.MemberName(field), ';');
    } else {
      // Both kinds of cluster come here. Radio buttons transfer the index of the chosen item and
      // check boxes a bit for each item, in a ushort either way.
      out.Line(kIndent, "ushort ", model.MemberName(field), ';');
    }
  }
  kStructTail.Write(out);
}

// With titleParameter the written function takes its title from the caller and makes a plain
// TDialog; without it the title is the model's, and the type may be the local Dialog. Local
// declarations are written before the controls that use them.
void EmitNewDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix,
                   bool titleParameter) {
  const DialogFrame& f = model.frame();
  kNewDialogHead.Write(out, {{"prefix", prefix},
                             {"newFunction", model.names.cpp.newFunction},
                             {"parameter", titleParameter ? "TStringView title" : ""}});
  const CppRect frame{{f.left, f.top, f.right, f.bottom}};
  // A resource stores the dialog's views, not its type: a builder needs none of its own.
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& ending = titleParameter ? kNone : model.cppCommands.ending;
  if (!ending.empty()) {
    kOwnDialogHead.Write(out);
    // Two commands give "if (command == a ||" and, on the next line, "command == b)". An empty
    // list would write no condition, and the block after it would then end the dialog on whatever
    // command arrived, hence the test above.
    for (std::size_t k = 0; k < ending.size(); ++k) {
      out.Line(k == 0 ? "                if (" : "                    ", "command == ", ending[k],
               k + 1 < ending.size() ? " ||" : ")");
    }
    kOwnDialogTail.Write(out);
  }
  const std::string_view type = ending.empty() ? "TDialog" : "Dialog";
  if (titleParameter) {
    out.Line(kIndent, "TDialog* dialog = new ", type, '(', frame, ", title);");
  } else {
    out.Line(kIndent, "TDialog* dialog = new ", type, '(', frame, ", ",
             CppQuoted{model.names.title}, ");");
  }
  // Looks ahead over the whole table so that "control" is declared once, and left out when nothing
  // would use it.
  bool anyKept = false;
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    anyKept = anyKept || KeptInControl(model, i);
  }
  if (anyKept) {
    out.Line(kIndent, "TView* control;");
  }
  if (model.HasBoxControls()) {
    out.Line(kIndent, "TScrollBar* bar;");
  }
  // The sent list has its entries in the order of the buttons, so the index moves on at a button
  // only: for a button, an input line and a button, the two buttons take sent[0] and sent[1].
  std::size_t button = 0;
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& record = model.Record(i);
    const std::string_view command =
        record.kind == ControlKind::Button ? std::string_view(model.cppCommands.sent[button++])
                                           : std::string_view();
    EmitControl(out, model, i, command);
  }
  kNewDialogTail.Write(out);
}

// The function written here calls the builder without an argument, so it goes with an
// EmitNewDialog whose titleParameter was false.
void EmitExecDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix) {
  kExecDialog.Write(out, {{"prefix", prefix},
                          {"execFunction", model.names.cpp.execFunction},
                          {"dataStruct", model.names.cpp.dataStruct},
                          {"newFunction", model.names.cpp.newFunction}});
}

}  // namespace boxsmith
