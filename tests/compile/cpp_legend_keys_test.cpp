// What a legend gives the C++ dialog, used as a person uses it, with tvision
// in a terminal of its own (signin.txt): the range refuses letters as they
// are typed and a number out of range when the dialog closes, the filter a
// character outside its set, the picture fills in its literals and refuses
// an empty field, the lookup a text not in its list, also on leaving the
// field; Tab follows the legend's order; Enter presses the legend's default
// button, which closes the dialog with its own number, and the program gets
// what was typed. The test program shows the hint of the control in focus
// on its status line, and survives random keys, message boxes included.
// The resource builder stores the validators and help contexts, and the
// library's loader reads them back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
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
using testing::CompileCpp;
using testing::ReadFile;
using testing::RunningProgram;
using testing::RunTool;
using testing::Screen;
using testing::Shown;
using testing::Shows;
using testing::TempDir;
using testing::Terminal;

const fs::path kDesigns = fs::path(BOXSMITH_TEST_DATA) / "legend_designs";

// Keys one at a time: the library takes a burst of keys for pasted text.
void Press(Terminal& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Keys({key});
    std::this_thread::sleep_for(120ms);
  }
}

void TypeText(Terminal& terminal, const std::string& text) {
  for (const char c : text) {
    terminal.Type(std::string(1, c));
    std::this_thread::sleep_for(120ms);
  }
}

// The screen's row that shows the label, from the label on; empty when none does.
std::u32string RowFrom(const Screen& screen, std::u32string_view label) {
  for (const std::u32string& row : screen) {
    if (const std::size_t at = row.find(label); at != std::u32string::npos) {
      return row.substr(at);
    }
  }
  return {};
}

// Whether the field after the label holds exactly text: the input line's
// cells from its first character to the next blank.
bool FieldHolds(const Screen& screen, std::u32string_view label, std::u32string_view text) {
  const std::u32string row = RowFrom(screen, label);
  const std::size_t start = row.find_first_not_of(U' ', label.size());
  if (start == std::u32string::npos) {
    return text.empty();
  }
  // The input line's own background shows as blanks past its text; a
  // picture's text has one blank inside it, which the test gives in text.
  return row.compare(start, text.size(), text) == 0 &&
         (start + text.size() == row.size() || row[start + text.size()] == U' ');
}

// What file holds once it holds something, or after the time is up.
std::string WaitForFile(const fs::path& file, std::chrono::milliseconds timeout = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (ReadFile(file).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  return ReadFile(file);
}

// The screen once ready holds on it; a failure with the screen otherwise.
::testing::AssertionResult Sees(Terminal& terminal, const std::string& what,
                                const std::function<bool(const Screen&)>& ready) {
  if (terminal.Settled(ready, 10s)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "never saw " << what << ":\n"
                                       << Shown(terminal.Capture());
}

std::function<bool(const Screen&)> Showing(std::u32string text) {
  return [text](const Screen& s) { return Shows(s, text); };
}

constexpr char32_t kRangeMessage[] = U"Value not in the range 0 to 150";
// The message box breaks the line after "valid".
constexpr char32_t kLookupMessage[] = U"Input is not in list of valid";
constexpr char32_t kPictureMessage[] = U"Error in picture format";

// A program of the user's that includes the header: it shows the dialog
// and prints the command that closed it and what the dialog held.
constexpr char kHost[] = R"(#include "signin.hpp"

#define Uses_TApplication
#include <tvision/tv.h>

#include <cstdio>

class THostApp : public TApplication
{
public:
    THostApp() :
        TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar,
                  &TApplication::initDeskTop)
    {
    }
};

int main()
{
    SigninData data = {};
    ushort command;
    {
        THostApp app;
        command = execSigninDialog(data);
        app.suspend();
        app.shutDown();
    }
    std::printf("command %u (cmShowHelp %u)\nuser [%s]\nphone [%s]\nage [%s]\ncolour [%s]\n",
                command, cmShowHelp, data.UserName, data.Phone, data.Age, data.Colour);
    return 0;
}
)";

TEST(CppLegendKeys, ValidatorsOrderAndDefaultButtonInAProgramThatGetsTheData) {
  BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
  TempDir dir;
  fs::copy_file(kDesigns / "signin.txt", dir.path() / "signin.txt");
  ASSERT_EQ(RunTool(dir.path(), {"signin.txt", "--lang=cpp", "--extended"}).status, 0);
  testing::WriteFile(dir.path() / "host.cpp", kHost);
  const auto compiled = CompileCpp({dir.path() / "host.cpp"}, dir.path() / "host");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  Terminal terminal(dir.path(), "cd '" + dir.path().string() +
                                    "' && ./host > printed.part && mv printed.part printed");
  ASSERT_TRUE(Sees(terminal, "the dialog", Showing(U"User name:")));

  // The first focus is the user name, whose filter refuses "!".
  TypeText(terminal, "bo!b");
  EXPECT_TRUE(Sees(terminal, "bob alone",
                   [](const Screen& s) { return FieldHolds(s, U"User name:", U"bob"); }));

  // Tab goes on to Phone, then Age, as the legend's order says; Age
  // refuses letters as they are typed.
  Press(terminal, {"Tab", "Tab"});
  TypeText(terminal, "x2y00");
  EXPECT_TRUE(
      Sees(terminal, "200 alone", [](const Screen& s) { return FieldHolds(s, U"Age:", U"200"); }));

  // Colour checks on leaving: Purple is refused, the focus stays, and
  // what is typed next goes into it.
  Press(terminal, {"Tab"});
  TypeText(terminal, "Purple");
  Press(terminal, {"Tab"});
  ASSERT_TRUE(Sees(terminal, "the lookup's message", Showing(kLookupMessage)));
  Press(terminal, {"Enter"});
  ASSERT_TRUE(Sees(terminal, "the message gone", [](const Screen& s) {
    return !Shows(s, kLookupMessage) && Shows(s, U"User name:");
  }));
  Press(terminal, {"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
  TypeText(terminal, "Green");
  EXPECT_TRUE(Sees(terminal, "Green in Colour",
                   [](const Screen& s) { return FieldHolds(s, U"Colour:", U"Green"); }));

  // Enter presses the default button. The library checks the controls
  // from the last inserted back: Green is taken, 200 is out of range, and
  // the dialog stays, the focus on Age.
  Press(terminal, {"Enter"});
  ASSERT_TRUE(Sees(terminal, "the range's message", Showing(kRangeMessage)));
  Press(terminal, {"Enter"});
  ASSERT_TRUE(Sees(terminal, "the dialog still open", [](const Screen& s) {
    return !Shows(s, kRangeMessage) && Shows(s, U"User name:");
  }));
  Press(terminal, {"BSpace", "BSpace", "BSpace"});
  TypeText(terminal, "42");
  EXPECT_TRUE(Sees(terminal, "42", [](const Screen& s) { return FieldHolds(s, U"Age:", U"42"); }));

  // Now the empty picture is refused, and its field takes the focus; the
  // picture fills in its literals.
  Press(terminal, {"Enter"});
  ASSERT_TRUE(Sees(terminal, "the picture's message", Showing(kPictureMessage)));
  Press(terminal, {"Enter"});
  ASSERT_TRUE(Sees(terminal, "the message gone", [](const Screen& s) {
    return !Shows(s, kPictureMessage) && Shows(s, U"User name:");
  }));
  TypeText(terminal, "(5551234567");
  EXPECT_TRUE(Sees(terminal, "the phone filled in",
                   [](const Screen& s) { return FieldHolds(s, U"Phone:", U"(555) 123-4567"); }));

  // Enter presses Help, the default, which closes with its number.
  Press(terminal, {"Enter"});
  EXPECT_EQ(WaitForFile(dir.path() / "printed"),
            "command 300 (cmShowHelp 300)\nuser [bob]\nphone [(555) 123-4567]\nage [42]\n"
            "colour [Green]\n");
}

// The test program of signin.txt, up with its menu bar.
class LegendTestProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(testing::TmuxUnavailable());
    BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
    fs::path executable;
    ASSERT_EQ(testing::BuildTestProgram(Language::Cpp, ReadFile(kDesigns / "signin.txt"),
                                        dir_.path(), executable, {"--extended"}),
              "");
    program_ = std::make_unique<RunningProgram>(executable);
    ASSERT_TRUE(program_->started());
    ASSERT_TRUE(testing::Done(program_->WaitFor("the menu bar", testing::MenuBarShown)));
  }

  Terminal& terminal() { return program_->terminal(); }
  RunningProgram& program() { return *program_; }

  // Esc until the dialog and any message box are gone.
  bool CloseAll() {
    for (int attempt = 0; attempt < 6; ++attempt) {
      Press(terminal(), {"Escape"});
      std::this_thread::sleep_for(500ms);
      if (terminal().Settled([](const Screen& s) { return !Shows(s, U"User name:"); }, 2s)) {
        return true;
      }
    }
    return false;
  }

 private:
  TempDir dir_;
  std::unique_ptr<RunningProgram> program_;
};

// The status line: the row that shows the library's Alt-X.
std::function<bool(const Screen&)> StatusLineShows(std::u32string text, bool shows = true) {
  return [text, shows](const Screen& s) {
    if (!Shows(s, U"User name:")) {
      return false;
    }
    const std::u32string line = RowFrom(s, U"Alt-X");
    return !line.empty() && (line.find(text) != std::u32string::npos) == shows;
  };
}

TEST_F(LegendTestProgram, StatusLineShowsTheHintOfTheControlInFocus) {
  constexpr char32_t kUserHint[] = U"Your sign-in name: letters, digits, . _ -";
  // The first focus is the first control the order names.
  Press(terminal(), {"F2"});
  EXPECT_TRUE(Sees(terminal(), "the user name's hint", StatusLineShows(kUserHint)));
  // Phone has no help.
  Press(terminal(), {"Tab"});
  EXPECT_TRUE(Sees(terminal(), "no hint on Phone", StatusLineShows(U"Your sign-in", false)));
  // Back past the user name to the last control, the Help button.
  Press(terminal(), {"BTab", "BTab"});
  EXPECT_TRUE(
      Sees(terminal(), "the Help button's hint", StatusLineShows(U"Closes the dialog with 300")));
  EXPECT_TRUE(Shows(terminal().Capture(), U"Alt-X")) << "the library's keys stay";
  ASSERT_TRUE(CloseAll());
  Press(terminal(), {"M-x"});
  EXPECT_TRUE(testing::Done(program().WaitForExit()));
}

// Random keys, as a person might hit them, with the validators' message
// boxes coming and going: the program never ends by itself and keeps
// answering, in the end to F2 and Alt-X.
TEST_F(LegendTestProgram, RandomKeysNeitherCrashNorHangTheProgram) {
  const std::vector<std::string> keys = {"Tab",   "BTab",  "Enter", "Enter", "Escape", "F2",
                                         "Left",  "Right", "Home",  "End",   "BSpace", "DC",
                                         "Space", "a",     "G",     "7",     "(",      "-",
                                         "4",     "!",     "M-h",   "M-a",   "M-o",    "Down"};
  std::uint32_t state = 2024;
  for (int k = 0; k < 150; ++k) {
    state = state * 1103515245u + 12345u;
    const std::string& key = keys[(state >> 16) % keys.size()];
    terminal().Keys({key});
    std::this_thread::sleep_for(key == "Escape" ? 500ms : 120ms);
    ASSERT_FALSE(program().Status()) << "the program ended after key " << k << " (" << key << ")";
  }
  ASSERT_TRUE(CloseAll()) << Shown(terminal().Capture());
  bool shown = false;
  for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
    Press(terminal(), {"F2"});
    shown = terminal().Settled(Showing(U"User name:"), 3s).has_value();
  }
  EXPECT_TRUE(shown) << Shown(terminal().Capture());
  ASSERT_TRUE(CloseAll());
  Press(terminal(), {"M-x"});
  EXPECT_TRUE(testing::Done(program().WaitForExit()));
}

// The resource builder of each legend design stores its dialog, and the
// library's loader reads back each validator and help context on its view.
TEST(CppLegendResource, ValidatorsAndHelpContextsAreStoredAndLoaded) {
  BOXSMITH_REQUIRE_TOOL(testing::TvisionUnavailable());
  TempDir dir;
  fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / "loadres.cpp", dir.path() / "loadres.cpp");
  const auto loader = CompileCpp({dir.path() / "loadres.cpp"}, dir.path() / "loadres");
  ASSERT_TRUE(loader.ok) << loader.messages;
  struct Case {
    const char* design;
    std::vector<std::string> facts;  // in the order inserted
  };
  const Case cases[] = {
      {"signin.txt",
       {"view InputLine\nvalidator Filter "
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-\nhelp 1000\n"
        "view Label ~U~ser name:\n",
        "view InputLine\nvalidator Picture (###) ###-#### fill\nview Label ~P~hone:\n",
        "view InputLine\nvalidator Range 0 150\nview Label ~A~ge:\n",
        "view InputLine\nvalidator Lookup Red Green Blue\nvalidates on leaving\n"
        "view Label ~C~olour:\n",
        "view Button ~H~elp\nhelp 1001\n"}},
      {"settings.txt",
       {"view InputLine\nvalidator Range -2147483648 2147483647\nvalidates on leaving\n"
        "help 2000\nview Label ~C~ode:\n",
        "view InputLine\nvalidator Lookup say \"hi\" a\\b ?\?=\nhelp 2001\nview Label N~o~te:\n",
        "view InputLine\nvalidator Picture *&\nhelp 2002\nview Label ~N~ame:\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    const fs::path work = dir.path() / fs::path(c.design).stem();
    ASSERT_EQ(testing::WriteCppOutputs(kDesigns / c.design, work, {"--extended"}), "");
    const auto builder = CompileCpp({work / "genres.cpp"}, work / "genres");
    ASSERT_TRUE(builder.ok) << builder.messages;
    const auto built =
        testing::RunProgram(work, {(work / "genres").string()}, "TEST.RES\nStored\n");
    ASSERT_EQ(built.status, 0) << built.output;
    const auto loaded =
        testing::RunProgram(work, {(dir.path() / "loadres").string(), "TEST.RES", "Stored"});
    ASSERT_EQ(loaded.status, 0) << loaded.output;
    std::size_t from = 0;
    for (const std::string& fact : c.facts) {
      const std::size_t at = loaded.output.find(fact, from);
      EXPECT_NE(at, std::string::npos) << "missing, or out of order:\n"
                                       << fact << "in:\n"
                                       << loaded.output;
      from = at == std::string::npos ? from : at + fact.size();
    }
  }
}

}  // namespace
}  // namespace boxsmith
