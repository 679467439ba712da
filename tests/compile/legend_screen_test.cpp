// What a design's legend gives, seen in Free Vision as a person meets it.
// The account design's unit runs under LEGENDHOST, which shows AccountHint
// on its status line and writes down what each run returned: the first
// focus and the Tab order are the legend's, the filter, the range and the
// picture act as the user types, a bad value keeps the dialog open with the
// library's message, Enter presses the legend's default button, which ends
// the dialog with its own command's number; the lookup checks as the focus
// leaves, a picture that does not fit shows its message. The print design's test program shows each control's hint on its
// status line, and ends its dialog on the default button's own command.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "compile/unit_sources.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::At;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::Screen;
using testing::TempDir;
using testing::TmuxUnavailable;
using testing::WriteUnit;

fs::path LegendDesign(const char* name) {
  return fs::path(BOXSMITH_TEST_DATA) / "legend_designs" / name;
}

// Waits until the file holds at least lines lines; gives its text.
std::string WaitForLines(const fs::path& file, int lines, std::chrono::milliseconds timeout = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string text;
  while (std::chrono::steady_clock::now() < deadline) {
    text = fs::exists(file) ? ReadFile(file) : std::string();
    if (std::count(text.begin(), text.end(), '\n') >= lines) {
      return text;
    }
    std::this_thread::sleep_for(50ms);
  }
  return text;
}

// The account dialog's frame is at 23,7 on the desktop: its input lines'
// texts start in column 37, on rows 9 to 12 (User name, Age, Phone, Colour).
constexpr int kTextColumn = 37;
constexpr int kUserNameRow = 9;
constexpr int kAgeRow = 10;
constexpr int kPhoneRow = 11;
constexpr int kColourRow = 12;
constexpr int kStatusRow = 24;

TEST(PascalLegendScreen, UnitsDialogValidatesAsTypedAndOnClosingAndEndsOnItsOwnCommand) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  std::string unitName;
  ASSERT_EQ(WriteUnit(LegendDesign("account.txt"), dir.path(), unitName, {"--extended"}), "");
  ASSERT_EQ(unitName, "Account");
  fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "LEGENDHOST.PAS", dir.path() / "LEGENDHOST.PAS");
  const auto compiled = testing::CompileInMode(dir.path() / "LEGENDHOST.PAS", dir.path() / "out",
                                               testing::kPascalModes[0]);
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  const fs::path results = dir.path() / "results";
  const fs::path status = dir.path() / "status";
  testing::Terminal terminal(dir.path(), "cd '" + dir.path().string() +
                                             "' && out/LEGENDHOST show '" + results.string() +
                                             "'; echo $? > '" + status.string() + "'");
  ASSERT_TRUE(terminal.started());
  // The screen once it is settled and ready holds.
  auto shows = [&](const std::function<bool(const Screen&)>& ready) {
    return terminal.Settled(ready).has_value();
  };
  auto text = [](int row, std::u32string_view expected) {
    return [row, expected](const Screen& s) {
      return At(s, row, kTextColumn, expected.size() + 1) == std::u32string(expected) + U" ";
    };
  };
  auto status_line = [](std::u32string_view hint) {
    return [hint](const Screen& s) {
      return At(s, kStatusRow, 1, 13 + hint.size()) == U"Alt-X Exit │ " + std::u32string(hint);
    };
  };
  auto shown = [&] { return testing::Shown(terminal.Capture()); };

  // The first focus is the first control %order names, User name, and its
  // hint shows; a character outside its filter does not appear.
  ASSERT_TRUE(shows(status_line(U"Your sign-in name: letters, digits, . _ -"))) << shown();
  terminal.Type("bob!");
  ASSERT_TRUE(shows(text(kUserNameRow, U"bob"))) << shown();
  // Tab goes to Phone, drawn below Age: the picture fills in its literals.
  // The text fills the line, which scrolls: Home shows it from its start.
  terminal.Keys({"Tab"});
  terminal.Type("(5551234567");
  terminal.Keys({"Home"});
  ASSERT_TRUE(shows(text(kPhoneRow, U"(555) 123-4567"))) << shown();
  ASSERT_TRUE(shows([](const Screen& s) {
    return At(s, kStatusRow, 1, 10) == U"Alt-X Exit" && At(s, kStatusRow, 12, 1) != U"│";
  })) << "a hint without help:\n"
      << shown();
  // Then Age, with its 42: letters are refused as typed, 200 is taken.
  // (A refused key leaves the cursor at the start, the 42 no longer
  // selected: it is erased first.)
  terminal.Keys({"Tab"});
  terminal.Type("abc");
  ASSERT_TRUE(shows(text(kAgeRow, U"42"))) << shown();
  terminal.Keys({"End", "BSpace", "BSpace"});
  terminal.Type("200");
  terminal.Keys({"Home"});
  ASSERT_TRUE(shows(text(kAgeRow, U"200"))) << shown();
  // Then Colour, with a hint of its own.
  terminal.Keys({"Tab"});
  terminal.Type("Green");
  ASSERT_TRUE(shows(status_line(U"One of Red, Green and Blue"))) << shown();
  // Enter presses the default button, Help; 200 is out of the range and
  // the dialog stays, its message shown.
  terminal.Keys({"Enter"});
  ASSERT_TRUE(shows([](const Screen& s) {
    return testing::Shows(s, U"Value not in the range 0 to 150");
  })) << shown();
  terminal.Keys({"Enter"});
  ASSERT_TRUE(shows(text(kColourRow, U"Green"))) << "the dialog closed:\n" << shown();
  // The focus went back to Age: 42 there, and Enter closes the dialog with
  // the command's number, 300, and the record holds what was typed.
  terminal.Keys({"End", "BSpace", "BSpace", "BSpace"});
  terminal.Type("42");
  ASSERT_TRUE(shows(text(kAgeRow, U"42"))) << shown();
  terminal.Keys({"Enter"});
  EXPECT_EQ(WaitForLines(results, 1),
            "command=300 UserName=bob Phone=(555) 123-4567 Age=42 Colour=Green\n");

  // The second run: a phone cut short does not fit the picture, and Ok
  // shows the message with the picture (the library's own message ends the
  // program); erased, the empty phone passes: Free Vision takes an empty
  // picture.
  ASSERT_TRUE(shows(text(kColourRow, U"Red"))) << "the dialog did not come back:\n" << shown();
  terminal.Keys({"Tab"});
  terminal.Type("(55");
  ASSERT_TRUE(shows(text(kPhoneRow, U"(55"))) << shown();
  terminal.Keys({"M-o"});
  ASSERT_TRUE(shows([](const Screen& s) {
    return testing::Shows(s, U"Input does not conform to picture:") &&
           testing::Shows(s, U"(###) ###-####");
  })) << shown();
  terminal.Keys({"Enter"});
  terminal.Keys({"End", "BSpace", "BSpace", "BSpace"});
  ASSERT_TRUE(shows(text(kPhoneRow, U""))) << shown();
  // Purple is not one of the colours, and Tab away from it shows the
  // message; the focus stays on Colour (its hint shows), where Green is
  // taken. Alt-O presses Ok.
  terminal.Keys({"Tab", "Tab"});
  terminal.Type("Purple");
  ASSERT_TRUE(shows(text(kColourRow, U"Purple"))) << shown();
  terminal.Keys({"Tab"});
  ASSERT_TRUE(shows([](const Screen& s) { return testing::Shows(s, U"Input not in valid-list"); }))
      << shown();
  terminal.Keys({"Enter"});
  ASSERT_TRUE(shows(status_line(U"One of Red, Green and Blue"))) << shown();
  terminal.Keys({"End", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
  terminal.Type("Green");
  ASSERT_TRUE(shows(text(kColourRow, U"Green"))) << shown();
  terminal.Keys({"M-o"});
  const std::string both = WaitForLines(results, 2);
  EXPECT_EQ(both.substr(std::min(both.size(), both.find('\n') + 1)),
            "command=10 UserName= Phone= Age=42 Colour=Green\n");

  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while ((!fs::exists(status) || ReadFile(status).empty()) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(fs::exists(status) ? ReadFile(status) : "", "0\n")
      << "the program did not end with status 0:\n"
      << shown();
}

// The test program's status line shows the hint of the control in focus;
// Enter presses the default button, Print, whose own command ends the
// dialog as Ok would.
TEST(PascalLegendScreen, TestProgramShowsTheHintsAndEndsOnTheDefaultButtonsCommand) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  fs::copy_file(LegendDesign("print.txt"), dir.path() / testing::kDesignName);
  ASSERT_EQ(testing::RunTool(dir.path(), {testing::kDesignName, "-P", "--extended"}).status, 0);
  const std::string source = ReadFile(dir.path() / "TESTDIAL.PAS");
  const auto frame = testing::FrameInSource(source);
  ASSERT_TRUE(frame) << "no frame line in TESTDIAL.PAS";
  const auto compiled = testing::CompilePascal(dir.path() / "TESTDIAL.PAS", dir.path() / "out");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  testing::RunningProgram program(dir.path() / "out" / "TESTDIAL");
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(testing::Done(program.WaitFor("the menu bar", testing::MenuBarShown)));
  auto dialogShown = [&](const Screen& s) { return At(s, frame->ay + 1, frame->ax, 1) == U"╔"; };
  auto hint = [](std::u32string_view text) {
    return [text](const Screen& s) {
      return At(s, kStatusRow, 1, 13 + text.size()) == U"Alt-X Exit │ " + std::u32string(text);
    };
  };
  program.terminal().Keys({"F2"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog and the hint of Copies", [&](const Screen& s) {
    return dialogShown(s) && hint(U"How many copies, 1 to 99")(s);
  })));
  // Tab to Ok, which has no help, then to Print.
  program.terminal().Keys({"Tab", "Tab"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the hint of Print", hint(U"Prints the copies"))));
  program.terminal().Keys({"BTab", "BTab"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the hint of Copies again", hint(U"How many copies, 1 to 99"))));
  program.terminal().Type("3");
  program.terminal().Keys({"Enter"});
  ASSERT_TRUE(testing::Done(program.WaitFor("the dialog closed", [&](const Screen& s) {
    return !dialogShown(s) && testing::MenuBarShown(s);
  })));
  program.terminal().Keys({"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

}  // namespace
}  // namespace boxsmith
