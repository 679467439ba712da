#include "model/data_fields.h"

#include <algorithm>
#include <set>
#include <string>

#include "model/identifiers.h"
#include "text/text_ops.h"

namespace boxsmith {

int InputLineLength(const ControlRecord& record) { return std::max(1, record.bx - record.ax - 2); }

namespace {

// A field named after its label ("User name:" gives UserName); without a
// usable label it keeps the data record's name. Reserved words and names
// that a C or C++ library may use for a macro take a suffix, and clashes a
// number, letter case ignored, as Pascal reads them.
std::string MemberName(const ControlRecord& record, const std::string& fieldName,
                       std::set<std::string>& taken) {
  std::string base = record.HasLabel() ? JoinedWords(record.text.str()) : std::string();
  if (!IsIdentifier(base)) {
    base = fieldName;
  }
  if (IsReservedWord(base) || IsMacroLike(base)) {
    base += "Field";
  }
  std::string name = base;
  for (int n = 2; !taken.insert(UpperCase(name)).second; ++n) {
    name = base + std::to_string(n);
  }
  return name;
}

}  // namespace

std::vector<DataField> DecideFields(const ControlTable& table,
                                    std::vector<ControlDecisions>& decisions,
                                    std::string_view dialogName) {
  std::vector<DataField> fields;
  // A C++ member may not have its struct's name.
  std::set<std::string> taken = {UpperCase(std::string(dialogName) + "Data")};
  int radio = 0;
  int check = 0;
  int input = 0;
  int i = 0;
  for (const ControlRecord& record : table) {
    ++i;
    DataField field;
    switch (record.kind) {
      case ControlKind::RadioButtons:
        field.name = "RButtonData" + std::to_string(++radio);
        break;
      case ControlKind::CheckBoxes:
        field.name = "CBoxData" + std::to_string(++check);
        break;
      case ControlKind::InputLine:
        field.name = "InpLineData" + std::to_string(++input);
        field.length = InputLineLength(record);
        break;
      default:
        continue;
    }
    field.kind = record.kind;
    field.record = i;
    field.memberName = MemberName(record, field.name, taken);
    decisions[static_cast<std::size_t>(i - 1)].field = static_cast<int>(fields.size());
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace boxsmith
