// Design text on its way into the generated Pascal: the one place it is
// quoted.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

// A text written between single quotes, every apostrophe inside doubled.
struct PascalQuoted {
  std::string_view text;
};

void AppendPiece(std::string& out, PascalQuoted quoted);

// The quoted text as a string of its own.
std::string QuotedText(std::string_view text);

}  // namespace boxsmith
