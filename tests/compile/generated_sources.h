// The three outputs of one design, written by the built tool into a
// directory of their own, and the designs the compile checks go through.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace boxsmith::testing {

// The name a design gets in the run's directory, whatever its own name: it
// keeps the include directive of the fragment wrapper simple.
inline constexpr const char* kDesignName = "DESIGN.TXT";
inline constexpr const char* kFragmentName = "DESIGN.BXS";

// Copies design into directory as kDesignName and runs the tool there in all
// three modes. Returns what went wrong, or empty when the tool wrote
// DESIGN.BXS, TESTDIAL.PAS and GENRES.PAS with exit status 0 each time.
std::string WriteAllOutputs(const std::filesystem::path& design,
                            const std::filesystem::path& directory);

// Compiles the three outputs that WriteAllOutputs left in directory, the
// fragment through the wrapper. Returns one entry per source that failed,
// with the compiler's messages.
std::vector<std::string> CompileAllOutputs(const std::filesystem::path& directory);

// The design files of a folder, sorted; with recursive, of its subfolders
// too. Designs are the *.txt files other than CMakeLists.txt.
std::vector<std::filesystem::path> DesignFiles(const std::filesystem::path& folder, bool recursive);

}  // namespace boxsmith::testing
