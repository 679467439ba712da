// The test program of a design whose drawing the model mends, "<>", a "<"
// that ends a line and a "(" and "[" that end theirs, in both libraries,
// given the keys a new user presses at random: letters and arrows on every
// control that takes the focus. Drawn as they are, the input lines hang
// Free Vision on the first key, an arrow on an item-less cluster ends the
// Pascal program with a runtime error, and Up or Left on one keeps tvision
// busy for a second or more each (it counts through every int looking for
// item -1). The program must still answer: Escape closes the dialog, Alt-X
// ends it with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Screen;
using testing::TempDir;

// A hang shows as a dialog that does not close in this time; a working
// program closes it at once, a stalled one takes longer for the Ups below.
constexpr auto kAnswerTime = 15s;

// Letters and arrows for the focused control, then Tab to the next, for
// each of the five controls that can take the focus. None of the letters is
// a hotkey of the dialog.
std::vector<std::string> RandomUsersKeys() {
  std::vector<std::string> keys;
  for (int control = 0; control < 5; ++control) {
    for (const char* key : {"a", "b", "Left", "Right", "Down", "z"}) {
      keys.push_back(key);
    }
    keys.insert(keys.end(), 10, "Up");
    keys.push_back("Tab");
  }
  return keys;
}

class MendedControls : public ::testing::TestWithParam<Language> {};

TEST_P(MendedControls, KeysOnEveryControlLeaveTheProgramAnswering) {
  const Language language = GetParam();
  BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(language));
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  const fs::path design = fs::path(BOXSMITH_TESTS_ROOT) / "golden" / "narrow.txt";
  const Rect frame = testing::ModelOf(testing::ReadFile(design), {}).frame();
  TempDir dir;
  fs::path program;
  ASSERT_EQ(testing::BuildTestProgram(language, testing::ReadFile(design), dir.path(), program),
            "");

  testing::RunningProgram running(program);
  ASSERT_TRUE(running.started());
  ASSERT_TRUE(testing::Done(running.WaitFor("the menu bar", testing::MenuBarShown)));
  running.terminal().Keys({"F2"});
  ASSERT_TRUE(testing::Done(running.WaitFor(
      "the dialog after F2", [&](const Screen& s) { return testing::DialogShown(s, frame); })));
  // One at a time, as a person types: tvision takes a burst for pasted text.
  for (const std::string& key : RandomUsersKeys()) {
    running.terminal().Keys({key});
    std::this_thread::sleep_for(40ms);
  }
  // Free Vision holds a lone Esc back as the start of a key sequence;
  // tvision takes two in one burst for Alt+Escape.
  if (language == Language::Pascal) {
    running.terminal().Keys({"Escape", "Escape"});
  } else {
    running.terminal().Keys({"Escape"});
  }
  ASSERT_TRUE(testing::Done(running.WaitFor(
      "the dialog to close after the keys and Escape",
      [&](const Screen& s) { return !testing::DialogShown(s, frame) && testing::MenuBarShown(s); },
      kAnswerTime)));
  running.terminal().Keys({"M-x"});
  EXPECT_TRUE(testing::Done(running.WaitForExit(kAnswerTime)));
}

INSTANTIATE_TEST_SUITE_P(Libraries, MendedControls,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const auto& info) { return testing::LanguageName(info.param); });

}  // namespace
}  // namespace boxsmith
