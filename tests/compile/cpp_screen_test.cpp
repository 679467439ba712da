// The C++ test program of each bundled example, run in a terminal of its
// own: the dialog's cells are those of the Pascal test program of the same
// design, but for the known differences of the two libraries (where both
// put the drawing's texts, screen_test.cpp checks). Used as a person uses
// it, as the Pascal one is: typed text reaches the first input line, Enter
// closes the dialog through its default button, Escape closes it, Alt-X ends
// the program with status 0. A UTF-8 design shows UTF-8 text. A program that
// includes a header gets back what was typed, its own data after Escape, and
// a command of the dialog's own that closed it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/screen_texts.h"
#include "compile/terminal.h"
#include "compile/test_programs.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::At;
using testing::CompileCpp;
using testing::CompilePascal;
using testing::DesignFiles;
using testing::Encode;
using testing::PascalUnavailable;
using testing::ReadFile;
using testing::RunTool;
using testing::Screen;
using testing::Shown;
using testing::Shows;
using testing::TempDir;
using testing::Terminal;
using testing::TmuxUnavailable;
using testing::TvisionUnavailable;

// The dialog's top left corner: the title may be cut in a narrow dialog.
constexpr std::u32string_view kCorner = U"╔";

// What file holds once it holds something, or after the time is up.
std::string WaitForFile(const fs::path& file, std::chrono::milliseconds timeout = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (ReadFile(file).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  return ReadFile(file);
}

// Keys one at a time: the library takes a burst of keys for pasted text.
void Type(Terminal& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Keys({key});
    std::this_thread::sleep_for(60ms);
  }
}

DialogModel ModelFor(const fs::path& design) {
  ModelOptions options;
  options.designBaseName = design.stem().string();
  return testing::ModelOf(ReadFile(design), options);
}

// The program in a terminal, its status written to a file when it ends.
struct Running {
  Running(const fs::path& dir, const fs::path& program)
      : status(dir / "status"),
        terminal(dir, "cd '" + program.parent_path().string() + "' && ./" +
                          program.filename().string() + "; echo $? > '" + status.string() + "'") {}
  fs::path status;
  Terminal terminal;
};

// The screen after F2, once the dialog is up; nothing if it never came.
std::optional<Screen> ShowDialog(Terminal& terminal) {
  if (!terminal.Settled([](const Screen& s) { return Shows(s, U"See It"); })) {
    return std::nullopt;
  }
  terminal.Keys({"F2"});
  return terminal.Settled([](const Screen& s) { return Shows(s, kCorner); });
}

class CppScreen : public ::testing::TestWithParam<fs::path> {};

// Where the two libraries draw the same dialog differently, by design: the
// mark of the chosen radio button, and the shadow under a button, which
// starts one column further right in the C++ library.
bool KnownDifference(const DialogModel& model, int row, int column, std::u32string_view pascal,
                     std::u32string_view cpp) {
  if (pascal == U"*" && cpp == U"•") {
    return true;
  }
  const Rect& f = model.frame();
  for (const ControlRecord& r : model.table()) {
    if (r.kind == ControlKind::Button && row == f.ay + 1 + r.ay + 1 && column == f.ax + r.ax + 1 &&
        pascal == U"▀" && cpp == U" ") {
      return true;
    }
  }
  return false;
}

// The cells of the dialog and its shadow that differ between the two
// programs' screens, one line each, the known differences apart.
std::vector<std::string> Differences(const Screen& pascal, const Screen& cpp,
                                     const DialogModel& model, int& known) {
  std::vector<std::string> found;
  const Rect& f = model.frame();
  for (int row = f.ay + 1; row <= f.by + 1; ++row) {
    for (int column = f.ax; column < f.bx + 2; ++column) {
      const std::u32string p = At(pascal, row, column, 1);
      const std::u32string c = At(cpp, row, column, 1);
      if (p == c) {
        continue;
      }
      if (KnownDifference(model, row, column, p, c)) {
        ++known;
        continue;
      }
      found.push_back("row " + std::to_string(row) + ", column " + std::to_string(column) +
                      ": Pascal \"" + Encode(p) + "\", C++ \"" + Encode(c) + "\"");
    }
  }
  return found;
}

TEST_P(CppScreen, SameCellsAsThePascalProgram) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  ASSERT_EQ(testing::WriteCppOutputs(GetParam(), dir.path()), "");
  const auto compiled = CompileCpp({dir.path() / "testdial.cpp"}, dir.path() / "testdial");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  const fs::path pascalDir = dir.path() / "pascal";
  fs::create_directories(pascalDir);
  fs::copy_file(GetParam(), pascalDir / GetParam().filename());
  ASSERT_EQ(RunTool(pascalDir, {GetParam().filename().string(), "-P"}).status, 0);
  const auto pascalCompiled = CompilePascal(pascalDir / "TESTDIAL.PAS", pascalDir / "out");
  ASSERT_TRUE(pascalCompiled.ok) << pascalCompiled.messages;

  std::optional<Screen> cpp;
  {
    Running run(dir.path(), dir.path() / "testdial");
    cpp = ShowDialog(run.terminal);
  }
  std::optional<Screen> pascal;
  {
    Running run(pascalDir, pascalDir / "out" / "TESTDIAL");
    pascal = ShowDialog(run.terminal);
  }
  ASSERT_TRUE(cpp && pascal) << "a dialog never appeared";
  int known = 0;
  const DialogModel model = ModelFor(GetParam());
  const std::vector<std::string> differences = Differences(*pascal, *cpp, model, known);
  std::string listed;
  for (const std::string& d : differences) {
    listed += d + "\n";
  }
  EXPECT_TRUE(differences.empty()) << listed << "Pascal:\n"
                                   << Shown(*pascal) << "C++:\n"
                                   << Shown(*cpp);
  // Each button's shadow and the chosen radio buttons' marks differ, and nothing else.
  int expectedKnown = 0;
  for (const ControlRecord& r : model.table()) {
    expectedKnown += r.kind == ControlKind::Button || r.kind == ControlKind::RadioButtons ? 1 : 0;
  }
  EXPECT_EQ(known, expectedKnown);
}

// A design drawn in UTF-8 shows its text as UTF-8: each text at the cell
// where it starts, one cell per character.
TEST(CppScreenText, Utf8DesignShowsUtf8Text) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  const std::string design =
      " Caf\xc3\xa9 au lait: <          >\n"
      "\n"
      " ( ) Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9\x65\n"
      " ( ) Sm\xc3\xb8rrebr\xc3\xb8\x64\n"
      "\n"
      " Gr\xc3\xb6\xc3\x9f\x65 \xc3\xa4ndern   { Ok }\n"
      "\n";
  testing::WriteFile(dir.path() / "utf8.txt", design);
  ASSERT_EQ(testing::WriteCppOutputs(dir.path() / "utf8.txt", dir.path() / "run"), "");
  const auto compiled =
      CompileCpp({dir.path() / "run" / "testdial.cpp"}, dir.path() / "run" / "testdial");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  Running run(dir.path(), dir.path() / "run" / "testdial");
  const auto screen = ShowDialog(run.terminal);
  ASSERT_TRUE(screen) << "the dialog never appeared";
  SCOPED_TRACE("screen:\n" + Shown(*screen));

  ModelOptions options;
  options.designBaseName = "utf8";
  const DialogModel model = testing::ModelOf(design, options);
  const std::vector<testing::Placed> texts = testing::ExpectedTexts(model);
  ASSERT_EQ(texts.size(), 5u);
  for (const testing::Placed& p : texts) {
    const std::u32string shown = testing::Decode(p.text).front();
    EXPECT_EQ(Encode(At(*screen, p.row, p.column, shown.size())), p.text)
        << p.what << " \"" << p.text << "\" at row " << p.row << ", column " << p.column;
  }
}

// The test program used as a person uses it, as the Pascal one is: what is
// typed lands in the first input line; Enter ends the dialog through its
// default button, and without one presses nothing; the dialog opens and
// closes again, and Alt-X ends the program with status 0.
class CppTyping : public ::testing::TestWithParam<fs::path> {};

bool DialogClosed(const Screen& screen, const Rect& frame) {
  return !testing::DialogShown(screen, frame) && testing::MenuBarShown(screen);
}

void Open(testing::RunningProgram& program, const Rect& frame) {
  program.terminal().Keys({"F2"});
  ASSERT_TRUE(testing::Done(program.WaitFor(
      "the dialog after F2", [&](const Screen& s) { return testing::DialogShown(s, frame); })));
}

// Two Escapes in one burst would be Alt+Escape to the library: keys go one
// at a time.
void ExpectClosedAfter(testing::RunningProgram& program, const Rect& frame,
                       const std::vector<std::string>& keys) {
  Type(program.terminal(), keys);
  EXPECT_TRUE(
      testing::Done(program.WaitFor("the dialog to close, the program still running",
                                    [&](const Screen& s) { return DialogClosed(s, frame); })));
}

void ExpectOpensClosesAndEnds(testing::RunningProgram& program, const Rect& frame) {
  ASSERT_NO_FATAL_FAILURE(Open(program, frame));
  ExpectClosedAfter(program, frame, {"Escape"});
  program.terminal().Keys({"M-x"});
  EXPECT_TRUE(testing::Done(program.WaitForExit()));
}

TEST_P(CppTyping, TypedTextShowsInTheFirstInputLineAndEnterPressesTheDefaultButton) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  fs::path program;
  ASSERT_EQ(
      testing::BuildTestProgram(Language::Cpp, testing::ReadFile(GetParam()), dir.path(), program),
      "");
  ASSERT_TRUE(fs::exists(program));
  const DialogModel model = ModelFor(GetParam());
  const Rect& frame = model.frame();
  // The focus starts on the first control that can take it.
  const ControlRecord* first = nullptr;
  bool hasDefault = false;
  for (int i = 1; i <= model.table().controlCount(); ++i) {
    const ControlRecord& r = model.Record(i);
    if (first == nullptr && r.kind != ControlKind::StaticText) {
      first = &r;
    }
  }
  for (const ViewNode& node : model.plan.nodes) {
    hasDefault = hasDefault || node.IsDefault();
  }
  ASSERT_TRUE(first != nullptr && first->kind == ControlKind::InputLine)
      << "the design's first control is no input line";
  // The text starts one cell into the input line, behind room for an arrow.
  const int row = frame.ay + 1 + first->ay;
  const int column = frame.ax + first->ax + 1;

  testing::RunningProgram running(program);
  ASSERT_TRUE(running.started());
  ASSERT_TRUE(testing::Done(running.WaitFor("the menu bar", testing::MenuBarShown)));
  ASSERT_NO_FATAL_FAILURE(Open(running, frame));
  running.terminal().Type("xy");
  EXPECT_TRUE(testing::Done(running.WaitFor("xy in the first input line", [&](const Screen& s) {
    return At(s, row, column, 2) == U"xy";
  })));
  if (hasDefault) {
    ExpectClosedAfter(running, frame, {"Enter"});
  } else {
    Type(running.terminal(), {"Enter", "BSpace"});
    EXPECT_TRUE(testing::Done(
        running.WaitFor("the dialog still up after Enter, y erased", [&](const Screen& s) {
          return testing::DialogShown(s, frame) && At(s, row, column, 2) == U"x ";
        })));
    ExpectClosedAfter(running, frame, {"Escape"});
  }
  // The dialog comes back empty: each F2 shows it with fresh data.
  ASSERT_NO_FATAL_FAILURE(Open(running, frame));
  EXPECT_EQ(At(running.terminal().Capture(), row, column, 2), U"  ");
  ExpectClosedAfter(running, frame, {"Escape"});
  ExpectOpensClosesAndEnds(running, frame);
}

// The library's own cmYes and cmNo end a modal dialog: Enter presses the
// focused Yes button, and Alt-N the No button.
TEST(CppInteraction, EnterPressesYesOrNoAndTheDialogEnds) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  const fs::path design = fs::path(BOXSMITH_TEST_DATA) / "designs" / "yes_no.txt";
  TempDir dir;
  fs::path program;
  ASSERT_EQ(
      testing::BuildTestProgram(Language::Cpp, testing::ReadFile(design), dir.path(), program), "");
  ASSERT_TRUE(fs::exists(program));
  const Rect frame = ModelFor(design).frame();
  testing::RunningProgram running(program);
  ASSERT_TRUE(running.started());
  ASSERT_TRUE(testing::Done(running.WaitFor("the menu bar", testing::MenuBarShown)));
  ASSERT_NO_FATAL_FAILURE(Open(running, frame));
  ExpectClosedAfter(running, frame, {"Enter"});
  ASSERT_NO_FATAL_FAILURE(Open(running, frame));
  ExpectClosedAfter(running, frame, {"M-n"});
  ExpectOpensClosesAndEnds(running, frame);
}

// The example program that includes the login header: what was typed comes
// back after Enter; after Escape its own data is unchanged.
TEST(CppScreenKeys, HostProgramGetsItsData) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  const fs::path examples = BOXSMITH_EXAMPLES;
  TempDir dir;
  fs::copy_file(examples / "login.txt", dir.path() / "login.txt");
  fs::copy_file(examples / "login_host.cpp", dir.path() / "login_host.cpp");
  ASSERT_EQ(RunTool(dir.path(), {"login.txt", "--lang=cpp"}).status, 0);
  const auto compiled = CompileCpp({dir.path() / "login_host.cpp"}, dir.path() / "login_host");
  ASSERT_TRUE(compiled.ok) << compiled.messages;

  struct Case {
    std::vector<std::string> keys;
    std::string printed;
  };
  const Case cases[] = {
      {{"a", "l", "i", "c", "e", "Tab", "s", "e", "c", "r", "e", "t", "Tab", "Space", "Enter"},
       "command: cmOK\nuser name: alice\npassword: secret\nremember me: yes\n"},
      {{"x", "Escape"}, "command: cmCancel\nuser name: guest\npassword: \nremember me: no\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    const fs::path printed = dir.path() / "printed";
    fs::remove(printed);
    Terminal terminal(dir.path(), "cd '" + dir.path().string() +
                                      "' && ./login_host > printed.part"
                                      " && mv printed.part printed");
    ASSERT_TRUE(terminal.Settled([](const Screen& s) { return Shows(s, U"guest"); }))
        << "the dialog with the preset user name never appeared";
    Type(terminal, c.keys);
    EXPECT_EQ(WaitForFile(printed), c.printed);
  }
}

std::string DesignName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, CppScreen,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);
INSTANTIATE_TEST_SUITE_P(Examples, CppTyping,
                         ::testing::ValuesIn(DesignFiles(BOXSMITH_EXAMPLES, false)), DesignName);

// Help sends cmHelp, which a TDialog alone would ignore: the prefs dialog
// ends on it, and execPrefsDialog returns it with the data the user left.
TEST(CppScreenKeys, OwnCommandClosesTheDialogAndIsReturned) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  BOXSMITH_REQUIRE_TOOL(TmuxUnavailable());
  TempDir dir;
  fs::copy_file(fs::path(BOXSMITH_EXAMPLES) / "prefs.txt", dir.path() / "prefs.txt");
  ASSERT_EQ(RunTool(dir.path(), {"prefs.txt", "--lang=cpp"}).status, 0);
  testing::WriteFile(dir.path() / "host.cpp",
                     "#include \"prefs.hpp\"\n\n#define Uses_TApplication\n"
                     "#include <tvision/tv.h>\n\n#include <cstdio>\n#include <cstring>\n\n"
                     "class THostApp : public TApplication\n{\npublic:\n"
                     "    THostApp() :\n"
                     "        TProgInit(&TApplication::initStatusLine, "
                     "&TApplication::initMenuBar, &TApplication::initDeskTop)\n"
                     "    {\n    }\n};\n\n"
                     "int main()\n{\n    PrefsData data = {};\n"
                     "    std::strcpy(data.TabSize, \"8\");\n    ushort command;\n    {\n"
                     "        THostApp app;\n        command = execPrefsDialog(data);\n"
                     "        app.suspend();\n        app.shutDown();\n    }\n"
                     "    std::printf(\"command=%s\\nTabSize=%s\\n\", "
                     "command == cmHelp ? \"cmHelp\" : \"other\", data.TabSize);\n"
                     "    return 0;\n}\n");
  const auto compiled = CompileCpp({dir.path() / "host.cpp"}, dir.path() / "host");
  ASSERT_TRUE(compiled.ok) << compiled.messages;
  Terminal terminal(dir.path(), "cd '" + dir.path().string() +
                                    "' && ./host > printed.part && mv printed.part printed");
  ASSERT_TRUE(terminal.Settled([](const Screen& s) { return Shows(s, kCorner); }))
      << "the dialog never appeared";
  Type(terminal, {"4", "M-h"});
  EXPECT_EQ(WaitForFile(dir.path() / "printed"), "command=cmHelp\nTabSize=4\n");
}

}  // namespace
}  // namespace boxsmith
