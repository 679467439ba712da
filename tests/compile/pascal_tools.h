// The Pascal toolchain our users compile the generated source with, driven
// from the tests: finding it, compiling, running programs, and the small
// wrapper that turns a fragment into a program.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith::testing {

struct ProgramResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  bool timedOut = false;
  std::string output;  // standard output and standard error together
};

// Runs argv (argv[0] searched on PATH) in directory, feeding input to its
// standard input. extraEnvironment holds NAME=value entries that override
// the inherited ones. A program still running after timeout is killed.
ProgramResult RunProgram(const std::filesystem::path& directory,
                         const std::vector<std::string>& argv, const std::string& input = {},
                         const std::vector<std::string>& extraEnvironment = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));

// Runs argv like RunProgram but with its output thrown away, for a program
// that leaves a daemon behind holding its output open. Returns its exit
// status, -1 when it could not start or did not exit normally.
int RunDetached(const std::filesystem::path& directory, const std::vector<std::string>& argv,
                const std::vector<std::string>& extraEnvironment = {});

// The full path of an executable found on PATH, or empty.
std::string FindOnPath(std::string_view name);

// True when the environment says this is a CI run (CI=true).
bool UnderCi();

// Why fpc with Free Vision cannot be used here, or empty when it can.
const std::string& PascalUnavailable();

struct CompileResult {
  bool ok = false;
  std::string messages;  // the compiler's output
};

// Compiles one program the way our users do, in the Turbo Pascal dialect with
// warnings fatal; objects and the executable go to outputDirectory (created).
CompileResult CompilePascal(const std::filesystem::path& source,
                            const std::filesystem::path& outputDirectory);

// The commands the button statements of a generated source send, each once
// (letter case ignored), leaving out cmOk, cmCancel, cmYes and cmNo, which
// the library declares, and cmNow, which the wrapper declares.
std::vector<std::string> UserCommands(std::string_view source);

// The constant section a fragment needs: cmNow and every user command of
// fragment, numbered from 101.
std::string CommandConstants(std::string_view fragment);

// What a fragment with validators needs in its program's uses clause: the
// Validate unit, and MsgBox for its own picture validator's message; each
// with its comma before it, empty for a fragment without.
std::string LegendUnits(std::string_view fragment);

// A whole program around a fragment: the test program's uses clause (and
// LegendUnits), the constants its buttons name, the fragment included, an
// empty main block.
std::string FragmentWrapper(std::string_view fragment, std::string_view includeName);

}  // namespace boxsmith::testing

// Skips the test with the reason when a tool is missing, except under CI,
// where a missing tool fails it.
#define BOXSMITH_REQUIRE_TOOL(reason)                                       \
  do {                                                                      \
    const std::string& boxsmithWhy = (reason);                              \
    if (!boxsmithWhy.empty()) {                                             \
      if (::boxsmith::testing::UnderCi()) {                                 \
        FAIL() << boxsmithWhy << " (CI=true: a missing tool is a failure)"; \
      }                                                                     \
      GTEST_SKIP() << boxsmithWhy;                                          \
    }                                                                       \
  } while (false)
