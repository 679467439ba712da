// The units the tool writes with --unit, met by the compiler in each of the
// modes a Pascal programmer may use them from, and the small programs that
// use them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "compile/pascal_tools.h"

namespace boxsmith::testing {

// Free Pascal's Turbo Pascal mode, its default mode and its objfpc mode.
struct PascalMode {
  const char* name;  // for messages and directory names
  const char* flag;  // the compiler's option, empty for the default mode
};
inline constexpr std::array<PascalMode, 3> kPascalModes = {
    PascalMode{"tp", "-Mtp"}, PascalMode{"fpc", ""}, PascalMode{"objfpc", "-Mobjfpc"}};

// Compiles source in mode with warnings fatal, building every unit it uses
// again (a unit compiled in another mode is not reused); objects and the
// executable go to outputDirectory (created).
CompileResult CompileInMode(const std::filesystem::path& source,
                            const std::filesystem::path& outputDirectory, const PascalMode& mode);

// The name of the unit the tool writes for a design of this base name
// without --name ("login" gives Login), and its file's name (login.pas).
std::string UnitNameFor(std::string_view baseName);
std::string UnitFileFor(std::string_view unitName);

// Copies design into directory under its own name and runs the tool there
// with --unit. Returns what went wrong, or empty when the unit was written
// with exit status 0; unitName receives the unit's name.
std::string WriteUnit(const std::filesystem::path& design, const std::filesystem::path& directory,
                      std::string& unitName, const std::vector<std::string>& options = {});

// A program that uses the unit and prints "size <SizeOf(TXData)>
// <NewXDialog^.DataSize>". With drawn (a unit written with --extended) it
// first fills a record with InitXData, sends it through SetData and
// GetData, and adds " back <n>", n being 0 when every byte came back; then
// it frees what InitXData made with DoneXData.
std::string SizeCheckProgram(std::string_view unitName, bool drawn = false);

}  // namespace boxsmith::testing
