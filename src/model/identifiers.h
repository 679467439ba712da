// Identifiers the analysis makes from the drawing's texts and the design's
// name: valid in Pascal and in C++, never a reserved word of either.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "text/ascii.h"

namespace boxsmith {

// Letters, digits and "_", not starting with a digit, not empty.
bool IsIdentifier(std::string_view text);

// A reserved word of Pascal (Turbo Pascal, Free Pascal's modes) or of C++,
// letter case ignored.
bool IsReservedWord(std::string_view text);

// An identifier the generated code takes from the runtime or the library
// without qualifying it, a unit it or a program around it uses, or a name
// the test program declares, letter case ignored. A dialog named so (its
// procedure or its unit) would hide it, or its file would hide the unit.
bool IsLibraryName(std::string_view text);

// A name the test program declares or calls from inside its methods, where
// its application's own names come first: a procedure named so would clash
// or never be called.
bool IsTestProgramName(std::string_view text);

// Does it start with "cm", in any letter case, as the buttons' commands do?
// A unit of that name could clash with the command it declares.
bool StartsLikeCommand(std::string_view text);

// Capitals and digits only, two characters or more: the C and C++ libraries
// name their macros so (EOF, NULL, ERANGE), and a member of such a name
// would be taken for one.
bool IsMacroLike(std::string_view text);

// The words of text (runs of letters and digits) joined, each begun with a
// capital: "User name:" gives "UserName". Other characters are dropped;
// the result may be empty or start with a digit.
std::string JoinedWords(std::string_view text);

// Names told apart as Pascal reads them, without regard to letter case.
class CaseBlindNames {
 public:
  // Adds name; false when it is there already.
  bool Insert(std::string_view name) { return upper_.insert(UpperCase(name)).second; }

 private:
  std::set<std::string> upper_;
};

}  // namespace boxsmith
