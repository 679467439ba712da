#include "model/data_fields.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/identifiers.h"
#include "text/ascii.h"

namespace boxsmith {

int InputLineLength(const ControlRecord& record) { return std::max(1, record.bx - record.ax - 2); }

namespace {

// "InpLineData" and its number: InpLineData12.
std::string NumberedName(std::string_view prefix, int n) {
  char digits[12];
  char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  std::string name(prefix);
  name.append(digits, end);
  return name;
}

// The member names given so far, upper-cased: Pascal reads names without
// regard to letter case. Besides the fields' own, one name is taken from the
// start: a C++ member may not have its struct's name.
class TakenNames {
 public:
  explicit TakenNames(std::string_view structName) { names_.insert(UpperCase(structName)); }

  // Takes name unless it is taken already; false when it is.
  bool Take(std::string_view name) { return names_.insert(UpperCase(name)).second; }

 private:
  std::set<std::string> names_;
};

// A field named after its label ("User name:" gives UserName); without a
// usable label it keeps the data record's name, which is never a reserved
// word nor like a macro's. Reserved words and names that a C or C++ library
// may use for a macro take a suffix, and clashes a number.
void DecideMemberName(const ControlRecord& record, DataField& field, TakenNames& taken) {
  std::string name;
  if (record.HasLabel()) {
    name = JoinedWords(record.text);
  }
  if (!IsIdentifier(name)) {
    name = field.name;
  } else if (IsReservedWord(name) || IsMacroLike(name)) {
    name += "Field";
  }
  const std::string base = name;
  for (int n = 2; !taken.Take(name); ++n) {
    name = NumberedName(base, n);
  }
  if (name != field.name) {
    field.memberName = std::move(name);
  }
}

}  // namespace

void DecideFields(DialogModel& model, std::string_view dialogName) {
  const ControlTable& table = model.design.table;
  std::vector<DataField>& fields = model.fields;
  fields.clear();
  fields.reserve(static_cast<std::size_t>(table.controlCount()));
  // Without a label every member keeps its numbered name, which no other
  // field has and which never ends in "Data" as the record type's does:
  // then there is nothing to tell apart. A crowded design has thousands of
  // fields and often no label.
  const bool anyLabel = std::any_of(table.begin(), table.end(),
                                    [](const ControlRecord& record) { return record.HasLabel(); });
  TakenNames taken(CppDataStructName(dialogName));
  int radios = 0;
  int checks = 0;
  int inputs = 0;
  for (int r = 1; r <= table.controlCount(); ++r) {
    const ControlRecord& record = table.Record(r);
    DataField field;
    switch (record.kind) {
      case ControlKind::RadioButtons:
        field.name = NumberedName("RButtonData", ++radios);
        break;
      case ControlKind::CheckBoxes:
        field.name = NumberedName("CBoxData", ++checks);
        break;
      case ControlKind::InputLine:
        field.name = NumberedName("InpLineData", ++inputs);
        field.length = InputLineLength(record);
        break;
      default:
        continue;
    }
    field.kind = record.kind;
    field.record = r;
    if (anyLabel) {
      DecideMemberName(record, field, taken);
    }
    model.decisions[static_cast<std::size_t>(r - 1)].field = static_cast<int>(fields.size());
    fields.push_back(std::move(field));
  }
}

}  // namespace boxsmith
