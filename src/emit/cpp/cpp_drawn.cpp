/*
 * Writes the C++ text that fills a dialog's data struct with its drawn values and frees it again,
 * along with the constants and the collection class which that text uses. The model's planned
 * fields are walked twice: first to write the filling statements by the kind of view, then to
 * write the destroy calls for the fields that transfer a list. The model's set of used library
 * classes decides the optional parts: "TListBox" brings the collection class, "TMemo" the buffer
 * size. The statements name the struct's members, so the struct has to be declared before them in
 * the output.
 */
#include "emit/cpp/cpp_drawn.h"

#include <cstddef>
#include <string>

#include "emit/cpp/cpp_dialog.h"
#include "emit/cpp/cpp_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

constexpr std::string_view kIndent = "    ";

// The library's string collection sorts its items, and its collection is
// abstract: the list's items keep the order drawn in one of these.
constexpr Template kItemsClass = R"(
#ifndef BOXSMITH_DECLARED_TListItems
#define BOXSMITH_DECLARED_TListItems
// A list box's items in the order they are inserted.
class TListItems : public TCollection
{
public:
    TListItems(ccIndex limit, ccIndex delta) : TCollection(limit, delta) {}

private:
    void freeItem(void* item) override { delete[] static_cast<char*>(item); }
    void* readItem(ipstream& is) override { return is.readString(); }
    void writeItem(void* item, opstream& os) override
    {
        os.writeString(static_cast<const char*>(item));
    }
};
#endif

)";

constexpr Template kDrawnHead = R"(
// Sets data to the values the dialog is drawn with. It makes a collection
// for each list box, which $freeFunction$ frees: call it once the dialog
// that was given data is gone.
$prefix$void $drawnFunction$($dataStruct$& data)
{
)";

// The brace that opens this text closes the function begun by kDrawnHead, so the two are written
// in that order, with nothing but the filling statements between them.
constexpr Template kFreeHead = R"(
}

$prefix$void $freeFunction$($dataStruct$& data)
{
)";

}  // namespace

void EmitExtendedConstants(SourceWriter& out, const DialogModel& model, bool guarded) {
  // A history id passes as a user command, a name with a number, and so gets the same form and the
  // same guard as the command constants.
  for (const ViewNode& history : model.plan.Histories()) {
    EmitCommandConstant(out, {history.History().constant, history.History().id}, guarded);
  }
  const bool memo = model.uses.cpp.contains("TMemo");
  if (memo) {
    out.Line("const ushort ", model.names.cpp.memoSize, " = ", kMemoBufferSize, ';');
  }
  if (memo || model.plan.Has(ViewKind::History)) {
    out.Line("");
  }
}

// The class text carries its own #ifndef, so several dialog headers included by one source define
// TListItems once.
void EmitItemsClass(SourceWriter& out, const DialogModel& model) {
  if (model.uses.cpp.contains("TListBox")) {
    kItemsClass.Write(out);
  }
}

void EmitDrawnFunctions(SourceWriter& out, const DialogModel& model, std::string_view prefix,
                        bool storable) {
  const CppNames& names = model.names.cpp;
  kDrawnHead.Write(out, {{"prefix", prefix},
                         {"freeFunction", names.freeFunction},
                         {"drawnFunction", names.drawnFunction},
                         {"dataStruct", names.dataStruct}});
  // Without a field no statement would use the parameter, and compilers may warn about that; the
  // cast counts as a use.
  if (model.plan.FieldCount() == 0) {
    out.Line(kIndent, "static_cast<void>(data);  // the dialog has no data");
  }
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    const std::string member = "data." + std::string(field.MemberName());
    const DrawnValues& drawn = node.Drawn();
    switch (node.kind) {
      case ViewKind::InputLine:
        // The bound is the member's own size, so a longer drawn text is cut, with its ending zero
        // kept, instead of running into the next member.
        out.Line(kIndent, "strnzcpy(", member, ", ", CppQuoted{drawn.text}, ", sizeof ", member,
                 ");");
        break;
      case ViewKind::RadioButtons:
        out.Line(kIndent, member, " = ", drawn.chosen, ';');
        break;
      case ViewKind::CheckBoxes:
        // The library reads a check-box cluster's value as one bit for each item, the first in bit
        // 0: a 5 checks the first and the third.
        out.Line(kIndent, member, " = ", static_cast<int>(drawn.checked), ';');
        break;
      case ViewKind::ListBox:
        // Both branches ask for room for one item more than is drawn: three items give a limit of
        // 4, an empty list a limit of 1, and the filling never has to grow the collection.
        if (storable) {
          // Stored, the items are a string collection, which streams as the
          // library registers it: filled past its sorting, it keeps the
          // order drawn, and loads in the order stored.
          out.Line(kIndent, member, ".items = new TStringCollection(",
                   static_cast<int>(drawn.items.size()) + 1, ", 4);");
          // Inserting at getCount() appends. The sorted collection's insert() would place the text
          // by comparison and drop one it already holds.
          for (const std::string& item : drawn.items) {
            out.Line(kIndent, member, ".items->atInsert(", member, ".items->getCount(), newStr(",
                     CppQuoted{item}, "));");
          }
        } else {
          out.Line(kIndent, member, ".items = new TListItems(",
                   static_cast<int>(drawn.items.size()) + 1, ", 4);");
          // A plain insert() is enough here: TListItems is an unsorted TCollection, which appends.
          // newStr allocates with new[], which matches the delete[] in freeItem.
          for (const std::string& item : drawn.items) {
            out.Line(kIndent, member, ".items->insert(newStr(", CppQuoted{item}, "));");
          }
        }
        out.Line(kIndent, member, ".selection = 0;");
        break;
      case ViewKind::Memo:
        // The memo takes CR LF between lines; the rest of the buffer is
        // zeros, as getData gives it back.
        out.Line(kIndent, member, " = {};");
        // A memo drawn empty needs no copy: the zeros written above already give length 0 and an
        // empty buffer.
        if (!drawn.items.empty()) {
          // strnzcpy returns the number of bytes it copied, so the length stays right even when
          // the text is cut to the buffer.
          out.Line(kIndent, member, ".length = ushort(strnzcpy(", member, ".buffer,");
          for (std::size_t k = 0; k < drawn.items.size(); ++k) {
            const bool last = k + 1 == drawn.items.size();
            // The compiler joins neighbouring literals, so the lines need no operator between
            // them. For "a" and "b" the output is "a" "\r\n" and then "b", with the comma after
            // it: one argument of 4 bytes.
            out.Line(kIndent, kIndent, CppQuoted{drawn.items[k]}, last ? "" : " \"\\r\\n\"",
                     last ? "," : "");
          }
          out.Line(kIndent, kIndent, "sizeof ", member, ".buffer));");
        }
        break;
      default:
        break;
    }
  }
  kFreeHead.Write(out, {{"prefix", prefix},
                        {"freeFunction", names.freeFunction},
                        {"dataStruct", names.dataStruct}});
  if (!model.uses.cpp.contains("TListBox")) {
    out.Line(kIndent, "static_cast<void>(data);  // no list box: nothing was made");
  }
  for (const ViewNode& node : model.plan.Fields()) {
    const DataField& field = node.Field();
    // Other transfers own nothing on the heap. destroy() frees the collection together with its
    // items and ignores a null pointer, so the nullptr written after it lets the function run
    // twice on the same data.
    if (field.transfers == Transfer::List) {
      const std::string member = "data." + std::string(field.MemberName());
      out.Line(kIndent, "TObject::destroy(", member, ".items);");
      out.Line(kIndent, member, ".items = nullptr;");
    }
  }
  out.Line("}");
}

}  // namespace boxsmith
