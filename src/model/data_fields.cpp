#include "model/data_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/identifiers.h"

namespace boxsmith {

int InputLineLength(const ControlRecord& record) { return std::max(1, record.bx - record.ax - 2); }

namespace {

void AppendNumber(std::string& text, int n) {
  char digits[12];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  text.append(digits, result.ptr);
}

// The data record's own names of one kind of field: "InpLineData" and its
// number, counted on in decimal text, so that a name costs a few steps
// rather than a conversion of its number.
class NumberedNames {
 public:
  explicit NumberedNames(std::string_view prefix) : name_(prefix), prefix_(prefix.size()) {
    name_.push_back('0');
  }

  const FixedText<15>& Next() {
    std::size_t i = name_.length();
    while (i > prefix_ && name_[i - 1] == '9') {
      name_[--i] = '0';
    }
    if (i > prefix_) {
      ++name_[i - 1];
    } else {  // 9, 99, ...: one digit more
      name_[prefix_] = '1';
      name_.push_back('0');
    }
    return name_;
  }

 private:
  FixedText<15> name_;
  std::size_t prefix_;
};

char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Letter case ignored, as Pascal reads names.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Folded(x) == Folded(y); });
}

// Equal for names that differ only in letter case (and for a few others,
// which SameName tells apart); eight characters at a time.
std::uint32_t CaseBlindHash(std::string_view name) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  const auto mix = [&](std::uint64_t hash, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, name.data() + at, 8);
    return (hash ^ (word | 0x2020202020202020u)) * kMix;
  };
  std::uint64_t hash = name.size();
  if (name.size() >= 8) {
    for (std::size_t i = 0; i + 8 < name.size(); i += 8) {
      hash = mix(hash, i);
    }
    hash = mix(hash, name.size() - 8);  // the last eight, over the word before
  } else {
    for (char c : name) {
      hash = (hash ^ (static_cast<unsigned char>(c) | 0x20u)) * kMix;
    }
  }
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93u;
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

// The member names given so far, letter case ignored: their hashes and the
// indices of their fields in an open hash table at most half full. A design
// can have thousands of fields.
class TakenNames {
 public:
  // Besides the fields' own, one name is taken from the start: a C++
  // member may not have its struct's name.
  TakenNames(const DialogModel& model, std::size_t most, std::string structName)
      : model_(model), structName_(std::move(structName)) {
    std::size_t size = 16;
    while (size < 2 * most) {
      size *= 2;
    }
    slots_.assign(size, Slot{0, kFree});
  }

  // Takes name, which field bears as its member name, unless an earlier
  // field has it; false when one does.
  bool Take(std::string_view name, int field) {
    if (SameName(structName_, name)) {
      return false;
    }
    const std::uint32_t hash = CaseBlindHash(name);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].field != kFree; i = (i + 1) & mask) {
      if (slots_[i].hash == hash &&
          SameName(model_.MemberName(model_.fields[static_cast<std::size_t>(slots_[i].field)]), name)) {
        return false;
      }
    }
    slots_[i] = Slot{hash, field};
    return true;
  }

 private:
  static constexpr int kFree = -1;
  struct Slot {
    std::uint32_t hash;
    int field;
  };

  const DialogModel& model_;
  std::string structName_;
  std::vector<Slot> slots_;
};

// A field named after its label ("User name:" gives UserName); without a
// usable label it keeps the data record's name, which is never a reserved
// word nor like a macro's. Reserved words and names that a C or C++ library
// may use for a macro take a suffix, and clashes a number, letter case
// ignored, as Pascal reads them.
void DecideMemberName(const ControlRecord& record, DataField& field, int index, TakenNames& taken,
                      std::vector<std::string>& memberNames) {
  std::string name;
  if (record.HasLabel()) {
    name = JoinedWords(record.text);
  }
  if (!IsIdentifier(name)) {
    name = field.name;
  } else if (IsReservedWord(name) || IsMacroLike(name)) {
    name += "Field";
  }
  const std::size_t base = name.size();
  for (int n = 2; !taken.Take(name, index); ++n) {
    name.resize(base);
    AppendNumber(name, n);
  }
  if (name != std::string_view(field.name)) {
    memberNames.push_back(std::move(name));
    field.ownMemberName = static_cast<std::uint16_t>(memberNames.size());
  }
}

}  // namespace

void DecideFields(DialogModel& model, std::string_view dialogName) {
  const ControlTable& table = model.design.table;
  std::vector<ControlDecisions>& decisions = model.decisions;
  const std::size_t n = static_cast<std::size_t>(table.controlCount());
  std::vector<DataField>& fields = model.fields;
  fields.clear();
  fields.reserve(n);  // room for the most there can be: what is not used is not touched
  model.memberNames.clear();
  // Before the first label every member keeps its numbered name, which no
  // other field has and which never ends in "Data" as the record type's
  // does: there is nothing to tell apart until a label names a member.
  std::optional<TakenNames> taken;
  NumberedNames radio("RButtonData");
  NumberedNames check("CBoxData");
  NumberedNames input("InpLineData");
  NumberedNames list("ListBoxData");
  NumberedNames memo("MemoData");
  for (std::size_t r = 0; r < n; ++r) {
    const ControlRecord& record = table.Record(static_cast<int>(r) + 1);
    DataField field;
    switch (record.kind) {
      case ControlKind::RadioButtons:
        field.name = radio.Next();
        break;
      case ControlKind::CheckBoxes:
        field.name = check.Next();
        break;
      case ControlKind::InputLine:
        field.name = input.Next();
        field.length = static_cast<std::int16_t>(InputLineLength(record));
        break;
      case ControlKind::ListBox:
        field.name = list.Next();
        break;
      case ControlKind::Memo:
        field.name = memo.Next();
        field.length = kMemoBufferSize;
        break;
      default:
        continue;
    }
    field.kind = record.kind;
    field.record = static_cast<std::int16_t>(r + 1);
    const int index = static_cast<int>(fields.size());
    if (!taken && record.HasLabel()) {
      taken.emplace(model, n, std::string(dialogName) + "Data");
      for (std::size_t k = 0; k < fields.size(); ++k) {
        taken->Take(fields[k].name, static_cast<int>(k));
      }
    }
    if (taken) {
      DecideMemberName(record, field, index, *taken, model.memberNames);
    }
    fields.push_back(field);
    decisions[r].field = static_cast<std::int16_t>(index);
  }
}

void DecideHistories(DialogModel& model, int base) {
  model.histories.clear();
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    // Ids are bytes in both libraries: an input line past id 255 has none.
    if (model.design.Extras(i).history && base + static_cast<int>(model.histories.size()) <= 255) {
      const DataField& field = model.fields[static_cast<std::size_t>(model.Decisions(i).field)];
      model.histories.push_back(
          {i, base + static_cast<int>(model.histories.size()), "hi" + std::string(model.MemberName(field))});
    }
  }
}

}  // namespace boxsmith
