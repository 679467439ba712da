/*
 * Builds the names of a dialog's parts by putting fixed text before and after its identifier. Both
 * languages' sets go through one joining helper; the identifier is taken as it comes, unchecked.
 */
#include "model/program_names.h"

namespace boxsmith {

namespace {

std::string Joined(std::string_view before, std::string_view dialog, std::string_view after) {
  std::string name(before);
  name += dialog;
  name += after;
  return name;
}

// loginHint from LoginHint: the C++ functions start in lower case.
std::string LowerFirst(std::string name) {
  // Only an ASCII capital is changed, and an empty name has no front to read.
  if (!name.empty() && name.front() >= 'A' && name.front() <= 'Z') {
    name.front() = static_cast<char>(name.front() - 'A' + 'a');
  }
  return name;
}

}  // namespace

UnitNames UnitNamesOf(std::string_view dialog) {
  // Filled by position, so the order must be that of UnitNames' members: all are strings, and a
  // swapped pair would still compile.
  return {Joined("P", dialog, "Data"),   Joined("T", dialog, "Data"),
          Joined("P", dialog, "Dialog"), Joined("T", dialog, "Dialog"),
          Joined("New", dialog, "Dialog"), Joined("Exec", dialog, "Dialog"),
          Joined("T", dialog, "ListBox"), Joined("T", dialog, "Memo"),
          Joined("T", dialog, "MemoView"), Joined("P", dialog, "MemoView"),
          Joined("", dialog, "MemoSize"), Joined("Init", dialog, "Data"),
          Joined("Done", dialog, "Data"), Joined("", dialog, "Hint"),
          Joined("P", dialog, "Picture"), Joined("T", dialog, "Picture"),
          Joined("P", dialog, "Range"), Joined("T", dialog, "Range")};
}

std::string CppDataStructName(std::string_view dialog) { return Joined("", dialog, "Data"); }

CppNames CppNamesOf(std::string_view dialog) {
  // Only the hint needs LowerFirst, as its name starts with the identifier itself.
  return {CppDataStructName(dialog),        Joined("new", dialog, "Dialog"),
          Joined("exec", dialog, "Dialog"),  Joined("", dialog, "MemoSize"),
          Joined("init", dialog, "Data"),    Joined("done", dialog, "Data"),
          LowerFirst(Joined("", dialog, "Hint"))};
}

}  // namespace boxsmith
