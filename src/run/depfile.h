// The rule that tells make and ninja which files a run wrote from which
// design, so that a build writes them again when the design changes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace boxsmith {

// A file name spelled as make and ninja read it back in a rule: a blank,
// "#" and "$" escaped. None for a name neither can read (one holding a
// line end).
std::optional<std::string> MakeWord(std::string_view name);

// "TARGET...: PREREQUISITE..." and a line end; none when a name cannot be
// written.
std::optional<std::string> DependencyRule(std::span<const std::string> targets,
                                          std::span<const std::string> prerequisites);

}  // namespace boxsmith
