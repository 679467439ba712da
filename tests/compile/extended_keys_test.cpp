// The extended controls used as a person uses them, in both libraries: the
// test program opens with the drawn values showing, Down moves the list's
// selection (its scroll bar's thumb follows), what is typed in the memo
// shows, and after Enter the history button offers what was typed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
using testing::At;
using testing::RunningProgram;
using testing::Screen;
using testing::Shows;

// The design all_kinds.txt, whose controls in focus order are: the Name
// input line with its history, the radio buttons, the check boxes, the
// Colours list (7 items, 6 rows of 2 columns), the memo, the buttons.
const fs::path kDesign = fs::path(BOXSMITH_TEST_DATA) / "extended_designs" / "all_kinds.txt";

// Keys one at a time with a pause: tvision takes a burst of keys for text
// pasted into the focused view.
void Press(RunningProgram& program, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    program.terminal().Keys({key});
    std::this_thread::sleep_for(200ms);
  }
}

// The list's scroll bar: the column right of "|Brown   |" as drawn, on the
// screen 12 columns right of the dialog's left and a line below its top.
// Found from the list's first row instead, which shows "Red".
int ThumbRow(const Screen& screen) {
  for (int row = 0; row < static_cast<int>(screen.size()); ++row) {
    if (At(screen, row, 14, 5) == U"Red  ") {
      for (int r = row + 1; r < row + 5; ++r) {
        if (At(screen, r, 31, 1) == U"■") {
          return r - row;
        }
      }
    }
  }
  return -1;
}

// How long a key is given to show on the screen before it is taken as lost.
constexpr auto kKeyShows = 2s;

// Esc until the dialog is gone: Free Vision may take an Esc for the start
// of a key's sequence after another sequence (Ctrl-End, Down), so one Esc
// can be lost; a spare one reaches the desktop, which ignores it.
bool CloseWithEscape(RunningProgram& program) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    Press(program, {"Escape"});
    const std::string lost = program.WaitFor(
        "the dialog closed", [](const Screen& s) { return !Shows(s, U"Made by BOXSMITH"); },
        kKeyShows);
    if (lost.empty()) {
      return true;
    }
  }
  return false;
}

// Each test starts the test program of its library and waits for its menu
// bar; a library whose tools are missing skips the test.
class ExtendedKeys : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
    BOXSMITH_REQUIRE_TOOL(testing::LibraryUnavailable(GetParam()));
    fs::path executable;
    ASSERT_EQ(testing::BuildTestProgram(GetParam(), testing::ReadFile(kDesign), dir_.path(),
                                        executable, {"--extended"}),
              "");
    program_ = std::make_unique<RunningProgram>(executable);
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(testing::Done(program_->WaitFor("the menu bar", testing::MenuBarShown)));
  }

  bool freeVision() const { return GetParam() == Language::Pascal; }
  RunningProgram& program() { return *program_; }

 private:
  testing::TempDir dir_;
  std::unique_ptr<RunningProgram> program_;
};

TEST_P(ExtendedKeys, DrawnValuesListMemoAndHistoryWorkAsDrawn) {
  RunningProgram& program = this->program();

  // Opened, the dialog shows what was drawn.
  Press(program, {"F2"});
  const std::u32string chosen = freeVision() ? U"(*) Medium" : U"(•) Medium";
  ASSERT_TRUE(testing::Done(program.WaitFor("the drawn values", [&](const Screen& s) {
    return Shows(s, U"Name: guest") && Shows(s, chosen) && Shows(s, U"[X] Bold") &&
           Shows(s, U"[ ] Italic") && Shows(s, U"[X] Underline") && Shows(s, U"Red") &&
           Shows(s, U"Brown") && Shows(s, U"First line") && Shows(s, U"Second line");
  })));
  EXPECT_EQ(ThumbRow(program.terminal().Capture()), 1);

  // Tab to the list, Down: the second item is selected and the thumb moves.
  Press(program, {"Tab", "Tab", "Tab", "Down"});
  EXPECT_TRUE(testing::Done(program.WaitFor("the list's thumb on its second row", [](const Screen& s) {
    return ThumbRow(s) == 2;
  })));

  // Tab to the memo; its text end, then typing.
  Press(program, {"Tab", "C-End"});
  program.terminal().Type(" typed");
  EXPECT_TRUE(testing::Done(program.WaitFor("the typed text in the memo", [](const Screen& s) {
    return Shows(s, U"Second line typed");
  })));

  // Esc closes the dialog; opened again, the input line takes a new text
  // and Enter closes it with Ok, which records the text in the history.
  ASSERT_TRUE(CloseWithEscape(program));
  Press(program, {"F2"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog again", [](const Screen& s) {
    return Shows(s, U"Name: guest");
  })));
  program.terminal().Type("alice");
  ASSERT_TRUE(testing::Done(
      program.WaitFor("alice typed", [](const Screen& s) { return Shows(s, U"alice"); })));
  Press(program, {"Enter"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog closed by Enter", [](const Screen& s) {
    return !Shows(s, U"Made by BOXSMITH");
  })));
  Press(program, {"F2"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog once more", [](const Screen& s) {
    return Shows(s, U"Name: guest");
  })));
  // Down on the input line opens its history.
  Press(program, {"Down"});
  EXPECT_TRUE(testing::Done(program.WaitFor("alice in the history list", [](const Screen& s) {
    return Shows(s, U"alice");
  })));
  // Esc leaves the history list, then the dialog.
  // Should this Esc be lost, the list is still open: the retries of
  // CloseWithEscape close it and then the dialog.
  Press(program, {"Escape"});
  program.WaitFor(
      "the history list closed", [](const Screen& s) { return !Shows(s, U"alice"); }, kKeyShows);
  ASSERT_TRUE(CloseWithEscape(program));
  Press(program, {"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

// Random keys on the dialog, as a person might hit them: the program never
// ends by itself (a runtime error or a crash) and keeps answering, in the
// end to F2 and Alt-X. Alt-X and x are left out (x would end no dialog but
// Alt-X the program), and a key after Esc waits, as Free Vision needs.
TEST_P(ExtendedKeys, RandomKeysNeitherCrashNorHangTheProgram) {
  RunningProgram& program = this->program();
  const std::vector<std::string> keys = {
      "Tab",  "BTab", "Up",    "Down",  "Left", "Right", "Home", "End", "BSpace", "DC",
      "Space", "a",   "q",     "7",     "M-c",  "M-m",   "M-n",  "Enter", "Escape", "F2",
      "PPage", "NPage", "C-End", "C-Home"};
  std::uint32_t state = 12345;
  for (int k = 0; k < 150; ++k) {
    state = state * 1103515245u + 12345u;
    const std::string& key = keys[(state >> 16) % keys.size()];
    program.terminal().Keys({key});
    std::this_thread::sleep_for(key == "Escape" ? 700ms : 150ms);
    ASSERT_FALSE(program.Status()) << "the program ended after key " << k << " (" << key << ")";
  }
  CloseWithEscape(program);
  std::this_thread::sleep_for(700ms);
  CloseWithEscape(program);
  // F2 right after an Esc may be read as part of it: pressed until the
  // dialog shows.
  bool shown = false;
  for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
    Press(program, {"F2"});
    shown = program
                .WaitFor("the dialog after F2",
                         [](const Screen& s) { return Shows(s, U"Made by BOXSMITH"); }, kKeyShows)
                .empty();
  }
  EXPECT_TRUE(shown) << testing::Shown(program.terminal().Capture());
  ASSERT_TRUE(CloseWithEscape(program));
  Press(program, {"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, ExtendedKeys,
                         ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param == Language::Pascal ? "FreeVision"
                                                                              : "Tvision");
                         });

}  // namespace
}  // namespace boxsmith
