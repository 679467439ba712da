// Identifiers the analysis makes from the drawing's texts and the design's
// name: valid in Pascal and in C++, never a reserved word of either.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

// Letters, digits and "_", not starting with a digit, not empty.
bool IsIdentifier(std::string_view text);

// A reserved word of Pascal (Turbo Pascal, Free Pascal's modes) or of C++,
// letter case ignored.
bool IsReservedWord(std::string_view text);

// The words of text (runs of letters and digits) joined, each begun with a
// capital: "User name:" gives "UserName". Other characters are dropped;
// the result may be empty or start with a digit.
std::string JoinedWords(std::string_view text);

}  // namespace boxsmith
