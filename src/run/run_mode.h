// What a run writes, as chosen on the command line.
#pragma once

#include <span>
#include <string>

namespace boxsmith {

enum class RunMode { Fragment, TestApp, ResourceBuilder };

// Every parameter whose first character is "-" is an option; its second
// character, upper-cased, selects: "P" TestApp, "R" ResourceBuilder. The
// last one that selects wins; parameter 1 is looked at too.
RunMode ParseOptions(std::span<const std::string> parameters);

}  // namespace boxsmith
