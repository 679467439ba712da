// The C++ toolchain a tvision user compiles the generated sources with,
// driven from the tests: g++ and the tvision library that find_package
// found when the tests were configured.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compile/pascal_tools.h"

namespace boxsmith::testing {

// Why g++ with tvision cannot be used here, or empty when it can.
const std::string& TvisionUnavailable();

// The directory that holds the library's headers (tvision/tv.h).
std::filesystem::path TvisionIncludeDirectory();

// Compiles sources into one program the way a tvision user does, with
// g++ -std=c++17 -Wall -Wextra -Werror, and links it with tvision; with
// objectOnly it compiles the first source to an object and links nothing.
// The sources' own headers are found beside the first source; output's
// directory is made when missing.
CompileResult CompileCpp(const std::vector<std::filesystem::path>& sources,
                         const std::filesystem::path& output, bool objectOnly = false);

}  // namespace boxsmith::testing
