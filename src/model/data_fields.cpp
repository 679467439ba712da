#include "model/data_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/control_kinds.h"
#include "model/identifiers.h"
#include "text/ascii.h"

namespace boxsmith {

int InputLineLength(const ControlRecord& record) { return std::max(1, record.bx - record.ax - 2); }

namespace {

// Appends n in decimal: InpLineData and 12 give InpLineData12.
void AppendNumber(std::string& text, int n) {
  char digits[12];
  char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

// The member names given so far, upper-cased: Pascal reads names without
// regard to letter case. Besides the fields' own, one name is taken from the
// start: a C++ member may not have its struct's name.
class TakenNames {
 public:
  explicit TakenNames(std::string_view structName) { names_.Insert(structName); }

  // Takes name unless it is taken already; false when it is.
  bool Take(std::string_view name) { return names_.Insert(name); }

  // Takes base, or else the first of base2, base3, ... that is free. Names
  // are never given back, so each base's numbering goes on from where it
  // stopped: twelve controls labelled "Name:" try twelve names, not 78.
  std::string TakeNumbered(const std::string& base) {
    if (Take(base)) {
      return base;
    }
    int& n = nextNumber_[base];
    std::string name;
    for (n = std::max(n, 2);; ++n) {
      name = base;
      AppendNumber(name, n);
      if (Take(name)) {
        return name;
      }
    }
  }

 private:
  CaseBlindNames names_;
  std::map<std::string, int> nextNumber_;  // by base, as written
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
  name = taken.TakeNumbered(name);
  if (name != field.name) {
    field.SetMemberName(std::move(name));
  }
}

}  // namespace

void DecideFields(DialogModel& model, std::string_view dialogName) {
  const ControlTable& table = model.design.table;
  // Without a label every member keeps its numbered name, which no other
  // field has and which never ends in "Data" as the record type's does:
  // then there is nothing to tell apart. A crowded design has thousands of
  // fields and often no label.
  const bool anyLabel = std::any_of(table.begin(), table.end(),
                                    [](const ControlRecord& record) { return record.HasLabel(); });
  TakenNames taken(CppDataStructName(dialogName));
  // Each kind's fields are numbered from 1.
  std::array<int, kControlKinds.size()> numbers{};
  for (ViewNode& node : model.plan.nodes) {
    if (!node.IsControl()) {
      continue;
    }
    const ControlRecord& record = table.Record(node.record);
    const ControlKindFacts& facts = FactsOf(record.kind);
    if (facts.transfers == Transfer::Nothing) {
      continue;
    }
    const std::string_view prefix = facts.fieldName;
    const int number = ++numbers[static_cast<std::size_t>(record.kind)];
    DataField& field = node.Field();
    // Made in place and stored in one step: appending the number to the
    // stored prefix took 200 instructions a field, 0.4 million on the
    // densest design's 2000.
    char name[32];
    prefix.copy(name, prefix.size());
    char* const end = std::to_chars(name + prefix.size(), name + sizeof name, number).ptr;
    field.name.assign(name, end);
    field.length = facts.transfers == Transfer::Text       ? InputLineLength(record)
                   : facts.transfers == Transfer::MemoText ? kMemoBufferSize
                                                           : 0;
    field.transfers = facts.transfers;
    if (anyLabel) {
      DecideMemberName(record, field, taken);
    }
  }
}

void DecideHistories(DialogModel& model, int base, int cutHistory) {
  for (ViewNode& node : model.plan.nodes) {
    if (node.kind == ViewKind::History) {
      node.History().constant = "hi" + std::string(model.plan[node.control].Field().MemberName());
    }
  }
  // Ids are bytes in both libraries: a history past id 255 cannot be
  // written, and none is dropped.
  if (cutHistory != 0) {
    const ControlRecord& record = model.Record(cutHistory);
    model.design.diagnostics.ReportError(ErrorKind::HistoryPastLastId, record.ay, record.bx,
                                         std::to_string(base));
  }
}

}  // namespace boxsmith
