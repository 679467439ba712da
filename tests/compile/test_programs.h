// The test program that -P writes, built for either library, and what the
// tests that run it share: whether the library is there, how its dialog is
// seen on the screen, and how the language shows in test names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "compile/terminal.h"
#include "model/dialog_model.h"
#include "model/run_mode.h"

namespace boxsmith {

// The language in a test's parameter.
void PrintTo(Language language, std::ostream* out);

namespace testing {

// Why the language's compiler or library cannot be used; empty when it can.
const std::string& LibraryUnavailable(Language language);

// Writes bytes to dir as the design, runs tool with -P, the language and
// options there, and compiles the test program under dir/out. Returns what
// went wrong, or empty with program set to the executable.
std::string BuildTestProgram(Language language, const std::string& bytes,
                             const std::filesystem::path& dir, std::filesystem::path& program,
                             const std::vector<std::string>& options = {},
                             const std::filesystem::path& tool = BOXSMITH_BINARY);

// The dialog is up when its frame's top left corner is drawn: the title may
// be cut in a narrow dialog.
bool DialogShown(const Screen& screen, const Rect& frame);

// "Pascal" or "Cpp", for test names.
std::string LanguageName(Language language);

// A test name of the language and the design's stem, such as Pascal_login.
std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<Language, std::filesystem::path>>& info);

}  // namespace testing
}  // namespace boxsmith
