// Design text on its way into the generated source.
#pragma once

#include <string>
#include <string_view>

namespace boxsmith {

// The text between single quotes as the generated language reads it: every
// apostrophe inside is doubled.
std::string QuotedText(std::string_view text);

// The command a button sends: "cm" and the title's letters, digits and
// underscores, so that it is always a valid identifier.
std::string CommandName(std::string_view title);

}  // namespace boxsmith
