/*
 * Writes the tvision source of one dialog in separate pieces: library includes, command constants,
 * the data struct, the function that builds the dialog and the one that runs it. The builder walks
 * the plan's nodes in order and has EmitView write the statements for each. Those statements share
 * the generated locals "control" and "bar", so a node's place in the plan decides which view a
 * later statement refers to. The data struct must list its members in the order the views are
 * inserted, since the running function passes it to setData and getData as raw memory.
 */
#include "emit/cpp/cpp_dialog.h"

#include <string>
#include <vector>

#include "design/control_kinds.h"
#include "emit/cpp/cpp_legend.h"
#include "emit/cpp/cpp_text.h"
#include "emit/template.h"
#include "model/control_bounds.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kItemIndent = "        ";

// A rectangle as a TRect is built: "TRect(ax, ay, bx, by)".
struct CppRect {
  Rect r;
};

// The using declaration makes the namespace's other overloads visible again; this one would
// otherwise hide them from the calls for the coordinates.
void AppendPiece(TextBuffer& out, CppRect rect) {
  using boxsmith::AppendPiece;
  const Rect& r = rect.r;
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

// TDialog::handleEvent runs before this test and clears the commands it ends the dialog on itself,
// so those no longer arrive as evCommand. Clearing the event here likewise marks the dialog's own
// commands as handled.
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

// The values must be read back before destroy, which frees the views that hold them. Neither
// setData nor getData checks a size, so the struct has to match the inserted views byte for byte.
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

// Whether the control is kept in "control" before it is inserted: for its
// label or history button, to keep the focus off a cluster without items
// (tvision's arrow keys look for an item to move to there for ever), or for
// its validator and help context.
bool KeptInControl(const DialogModel& model, const ViewNode& node) {
  return node.label >= 0 || node.history >= 0 || IsEmptyCluster(model.Record(node)) ||
         HasPropertyStatements(node);
}

// Writes one node's statements into the builder. A label or history refers to whatever "control"
// was last assigned, so its node must come after its control's and before the next kept one; a
// list box or memo needs its scroll bar's node before it in the same way. Cases that return have
// written a complete insert, while those that break may still need the shared ending below the
// switch.
void EmitView(SourceWriter& out, const DialogModel& model, const ViewNode& node) {
  const ControlRecord& record = model.Record(node);
  const std::string_view type = FactsOf(record.kind).cppType;
  const CppRect bounds{node.bounds};
  const bool kept = node.IsControl() && KeptInControl(model, node);
  // The two ends belong together: a kept control gives "control = new T(...);" and is inserted
  // later, any other gives "dialog->insert(new T(...));" with one more parenthesis to close.
  const std::string_view start = kept ? "control = new " : "dialog->insert(new ";
  const std::string_view end = kept ? ");" : "));";
  switch (node.kind) {
    case ViewKind::ScrollBar:
      out.Line(kIndent, "bar = new TScrollBar(", bounds, ");");
      out.Line(kIndent, "dialog->insert(bar);");
      return;
    case ViewKind::Label:
      out.Line(kIndent, "dialog->insert(new TLabel(", bounds, ", ", CppQuoted{node.Caption().text},
               ", control));");
      return;
    case ViewKind::History:
      out.Line(kIndent, "dialog->insert(new THistory(", bounds,
               ", static_cast<TInputLine*>(control), ", node.History().constant, "));");
      return;
    case ViewKind::StaticText:
      out.Line(kIndent, "dialog->insert(new ", type, '(', bounds, ", ", CppQuoted{record.text},
               "));");
      return;
    case ViewKind::Button:
      out.Line(kIndent, start, type, '(', bounds, ", ", CppQuoted{node.Caption().text}, ", ",
               node.Caption().cppCommand, ", ", node.IsDefault() ? "bfDefault" : "bfNormal", end);
      break;
    case ViewKind::InputLine:
      // The limit counts the terminating null: the user types up to length characters.
      out.Line(kIndent, start, type, '(', bounds, ", ", node.Field().length + 1, end);
      break;
    case ViewKind::RadioButtons:
    case ViewKind::CheckBoxes:
      out.Line(kIndent, start, type, '(', bounds, ',');
      // Each item opens a parenthesis that stays open, because the next item is its last argument.
      // Two items therefore end in "nullptr))" followed by end, which gives "nullptr)));" for a
      // kept cluster. Without items the list is just nullptr.
      for (int k = 0; k < record.itemCount; ++k) {
        out.Line(kItemIndent, "new TSItem(", CppQuoted{record.items[static_cast<std::size_t>(k)]},
                 ',');
      }
      out.Line(kItemIndent, "nullptr", std::string(static_cast<std::size_t>(record.itemCount), ')'),
               end);
      if (IsEmptyCluster(record)) {
        out.Line(kIndent, "control->options &= ~ofSelectable;");
      }
      break;
    case ViewKind::ListBox:
      out.Line(kIndent, start, type, '(', bounds, ", ", node.Drawn().columns, ", bar", end);
      break;
    case ViewKind::Memo:
      // The bar is passed as the vertical one. The size is the same name that EmitDataStruct gives
      // the record's buffer, so the two cannot differ.
      out.Line(kIndent, start, type, '(', bounds, ", nullptr, bar, nullptr, ",
               model.names.cpp.memoSize, end);
      break;
  }
  if (kept) {
    // These statements work through "control", so they come after its construction; the insert
    // follows them, once the view is fully set up.
    EmitPropertyStatements(out, node);
    out.Line(kIndent, "dialog->insert(control);");
  }
}

}  // namespace

void EmitUses(SourceWriter& out, const UsesSet& uses) {
  // The defines must precede the include, since tv.h declares only the classes whose Uses_ macro
  // is already set.
  for (std::string_view name : uses) {
    out.Line("#define Uses_", name);
  }
  out.Line("#include <tvision/tv.h>");
}

void EmitCommandConstant(SourceWriter& out, const UserCommand& command, bool guarded) {
  // The guard goes by name alone: when two headers both declare cmSave, the first one included
  // sets its number and the second is skipped, whatever its value.
  if (guarded) {
    out.Line("#ifndef BOXSMITH_DECLARED_", command.name);
    out.Line("#define BOXSMITH_DECLARED_", command.name);
  }
  out.Line("const ushort ", command.name, " = ", command.value, ';');
  if (guarded) {
    out.Line("#endif");
  }
}

void EmitDataStruct(SourceWriter& out, const DialogModel& model) {
  (model.plan.valuesDrawn ? kExtendedStructHead : kStructHead)
      .Write(out, {{"dataStruct", model.names.cpp.dataStruct}});
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    // One byte more than the typed length, for the terminating null: length 20 gives char[21],
    // matching the limit of 21 that EmitView passes to the input line.
    if (field.transfers == Transfer::Text) {
      out.Line(kIndent, "char ", field.MemberName(), '[', field.length + 1, "];");
    } else if (field.transfers == Transfer::List) {
      // The library's own struct, declared outside the packing: the list
      // box transfers it with its padding.
      out.Line(kIndent, "TListBoxRec ", field.MemberName(), ';');
    } else if (field.transfers == Transfer::MemoText) {
      // A memo transfers a 16-bit length followed by its whole buffer, so both parts go into one
      // member.
      out.Line(kIndent, "struct");
      out.Line(kIndent, "{");
      out.Line(kIndent, kIndent, "ushort length;");
      out.Line(kIndent, kIndent, "char buffer[", model.names.cpp.memoSize, "];");
      out.Line(kIndent, "} ", field.MemberName(), ';');
    } else {
      out.Line(kIndent, "ushort ", field.MemberName(), ';');
    }
  }
  kStructTail.Write(out);
}

void EmitNewDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix,
                   bool titleParameter) {
  const Rect& f = model.frame();
  kNewDialogHead.Write(out, {{"prefix", prefix},
                             {"newFunction", model.names.cpp.newFunction},
                             {"parameter", titleParameter ? "TStringView title" : ""}});
  const CppRect frame{{f.ax, f.ay, f.bx, f.by}};
  // A resource stores the dialog's views, not its type: a builder needs none of its own.
  static const std::vector<std::string> kNone;
  const std::vector<std::string>& ending = titleParameter ? kNone : model.cppCommands.ending;
  if (!ending.empty()) {
    kOwnDialogHead.Write(out);
    // The first line opens the condition and the last closes it: for cmA and cmB this writes "if
    // (command == cmA ||" and then "command == cmB)".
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
  // One declaration serves all kept controls, each of which assigns it anew, so the search stops
  // at the first.
  for (const ViewNode& node : model.plan.Controls()) {
    if (KeptInControl(model, node)) {
      out.Line(kIndent, "TView* control;");
      break;
    }
  }
  if (model.uses.cpp.contains("TScrollBar")) {
    out.Line(kIndent, "TScrollBar* bar;");
  }
  if (MakesLookupTexts(model)) {
    out.Line(kIndent, "TStringCollection* texts;");
  }
  // Plan order becomes insertion order, which also sets the Tab order and the order in which
  // setData and getData visit the views.
  for (const ViewNode& node : model.plan.nodes) {
    EmitView(out, model, node);
  }
  kNewDialogTail.Write(out);
}

// The generated code calls the builder without arguments, so it fits only a builder written with
// titleParameter false.
void EmitExecDialog(SourceWriter& out, const DialogModel& model, std::string_view prefix) {
  kExecDialog.Write(out, {{"prefix", prefix},
                          {"execFunction", model.names.cpp.execFunction},
                          {"dataStruct", model.names.cpp.dataStruct},
                          {"newFunction", model.names.cpp.newFunction}});
}

}  // namespace boxsmith
