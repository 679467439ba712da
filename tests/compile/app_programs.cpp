#include "compile/app_programs.h"

#include <chrono>
#include <random>
#include <thread>

#include "compile/cpp_tools.h"
#include "compile/test_programs.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string AppUnavailable(Language language) {
  const std::string& library = LibraryUnavailable(language);
  return library.empty() ? TmuxUnavailable() : library;
}

std::string BuildApp(Language language, const fs::path& dir, fs::path& program,
                     const std::string& drawing) {
  std::vector<std::string> parameters = {drawing, "--app", "-P"};
  if (language == Language::Cpp) {
    parameters.insert(parameters.begin() + 2, "--lang=cpp");
  }
  const auto written = RunTool(dir, parameters);
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " +
           written.console;
  }
  if (language == Language::Cpp) {
    program = dir / "out" / "testapp";
    const auto compiled = CompileCpp({dir / "testapp.cpp"}, program);
    return compiled.ok ? std::string() : "testapp.cpp does not compile:\n" + compiled.messages;
  }
  program = dir / "out" / "TESTAPP";
  const auto compiled = CompilePascal(dir / "TESTAPP.PAS", dir / "out");
  return compiled.ok ? std::string() : "TESTAPP.PAS does not compile:\n" + compiled.messages;
}

std::vector<std::string> CloseKeys(Language language) {
  if (language == Language::Pascal) {
    return {"Escape", "Escape"};
  }
  return {"Escape"};
}

AppRun::AppRun(const fs::path& built, Language language) : language_(language) {
  const fs::path copy = run_.path() / "out" / built.filename();
  fs::create_directory(copy.parent_path());
  fs::copy_file(built, copy);
  program_ = std::make_unique<RunningProgram>(copy);
}

std::string AppRun::Message(const std::vector<std::string>& keys, std::u32string_view command,
                            const std::function<bool(const Screen&)>& back) {
  Keys(keys);
  const std::u32string message = U"The program received " + std::u32string(command) + U".";
  const std::string what = "the message of " + Encode(std::u32string(command));
  if (std::string problem = WaitFor(what, [&](const Screen& s) { return Shows(s, message); });
      !problem.empty()) {
    return problem;
  }
  Keys({"Enter"});
  return WaitFor(what + " closed",
                 [&](const Screen& s) { return back(s) && !Shows(s, command); });
}

std::string AppRun::EndByAltX() {
  Keys({"M-x"});
  return program_->WaitForExit();
}

bool DesktopShown(const Screen& s, const std::function<bool(const Screen&)>& barShown) {
  return barShown(s) && At(s, 1, 1, 1) == U"░";
}

void ExpectQuitByAltX(AppRun& run, const std::function<bool(const Screen&)>& barShown) {
  run.Close();
  ASSERT_TRUE(Done(run.WaitFor("the desktop again",
                               [&](const Screen& s) { return DesktopShown(s, barShown); })));
  EXPECT_TRUE(Done(run.EndByAltX()));
}

void CopyGolden(const fs::path& dir, const std::vector<std::string>& files) {
  const fs::path golden = fs::path(BOXSMITH_TESTS_ROOT) / "golden";
  for (const std::string& file : files) {
    fs::copy_file(golden / file, dir / file);
  }
}

std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count,
                                    const std::vector<std::string>& close) {
  static const char* const kKeys[] = {
      "Up",   "Down",  "Left", "Right", "Up", "Down", "Left", "Right", "Enter", "Enter", "Tab",
      "BTab", "Home",  "End",  "F1",    "F2", "F3",   "F5",   "F10",   "F10",   "M-f",   "M-a",
      "M-h",  "Space", "o",    "s",     "a",  "r",    "e",    "p",     "1",     "q",     "BSpace"};
  std::mt19937 engine(seed);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) {
    keys.emplace_back(kKeys[engine() % std::size(kKeys)]);
    if (engine() % 40 == 0) {
      keys.insert(keys.end(), close.begin(), close.end());
    }
  }
  return keys;
}

namespace {

// The rows stand on the screen one below the other from row, column.
bool ShowsRows(const Screen& s, int row, int column, const std::vector<std::u32string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (At(s, row + static_cast<int>(r), column, rows[r].size()) != rows[r]) {
      return false;
    }
  }
  return true;
}

// The login dialog (tests/golden/login.txt) is up.
bool LoginShown(const Screen& s) { return Shows(s, U"Please sign in to continue."); }

// The first n cells of its first input line's text, which starts right
// after its label and a blank; empty when the dialog is not there.
std::u32string UserName(const Screen& s, std::size_t n) {
  constexpr std::u32string_view kLabel = U"User name: ";
  for (const std::u32string& row : s) {
    if (const std::size_t at = row.find(kLabel); at != std::u32string::npos) {
      return row.substr(at + kLabel.size(), n);
    }
  }
  return {};
}

}  // namespace

void ExpectBarHotkeysHighlighted(AppRun& run, const ShopLook& look) {
  const TerminalRows cells = ParseTerminalText(run.program().terminal().Colored());
  ASSERT_FALSE(cells.empty());
  const auto& bar = cells[0];
  // Each title's first letter is its hotkey.
  for (const std::size_t hotkey : look.hotkeys) {
    EXPECT_NE(bar[hotkey].foreground, bar[hotkey + 1].foreground)
        << "column " << hotkey << ": " << DescribeCell(bar[hotkey]) << " against "
        << DescribeCell(bar[hotkey + 1]);
    EXPECT_EQ(bar[hotkey].background, bar[hotkey + 1].background);
  }
  ExpectQuitByAltX(run, look.barShown);
}

void ExpectFileMenuAsDrawnWithItsHintAndSubmenu(AppRun& run, const ShopLook& look) {
  run.Keys({"F10", "Enter"});
  ASSERT_TRUE(Done(run.WaitFor("the File menu dropped", [&](const Screen& s) {
    return ShowsRows(s, 1, 1, look.fileMenu);
  })));
  // The status line shows the hint while Open... is highlighted, after
  // the keys.
  run.Keys({"Down", "Up"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Open...", look.openHint)));
  // Save has none.
  run.Keys({"Down"});
  EXPECT_TRUE(Done(run.WaitFor("no hint on Save", [&](const Screen& s) {
    return !Shows(s, U"Open a file") && ShowsRows(s, 2, 1, {look.fileMenu[1]});
  })));
  // Recent files opens its submenu below it, to the right of the menu's
  // left edge, as the library places a submenu.
  run.Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  run.Keys({"Down"});
  std::this_thread::sleep_for(100ms);
  run.Keys({"Enter"});
  EXPECT_TRUE(Done(run.WaitFor("the submenu below Recent files", [&](const Screen& s) {
    return ShowsRows(s, 7, 3, look.recentFiles) && ShowsRows(s, 6, 1, {look.fileMenu[5]});
  })));
  // Its item reaches the program, which names the command.
  run.Keys({"Enter"});
  EXPECT_TRUE(Done(run.WaitFor("the message of cmReport1", [](const Screen& s) {
    return Shows(s, U"The program received cmReport1.");
  })));
  run.Keys({"Enter"});
  ExpectQuitByAltX(run, look.barShown);
}

void ExpectStatusKeyReachesTheProgram(AppRun& run, const ShopLook& look) {
  ASSERT_TRUE(Done(run.Message({"F3"}, U"cmOpenFile", look.barShown)));
  ExpectQuitByAltX(run, look.barShown);
}

void ExpectDialogKeepsWhatOkTook(AppRun& run, const ShopLook& look) {
  const auto closed = [&](const Screen& s) {
    return look.barShown(s) && !Shows(s, U"Please sign in");
  };
  // Alt-A drops the Account menu; Sign in... shows the login dialog.
  run.Keys({"M-a"});
  ASSERT_TRUE(Done(
      run.WaitFor("the Account menu", [&](const Screen& s) { return Shows(s, look.signIn); })));
  run.Keys({"Enter"});
  ASSERT_TRUE(Done(run.WaitFor("the login dialog", LoginShown)));
  run.Type("bob");
  ASSERT_TRUE(
      Done(run.WaitFor("bob typed", [](const Screen& s) { return UserName(s, 4) == U"bob "; })));
  // Enter presses Ok: the record keeps bob, and the dialog opens with it
  // (F5, the status key of the same command, opens it too).
  run.Keys({"Enter"});
  ASSERT_TRUE(Done(run.WaitFor("the dialog closed", closed)));
  run.Keys({"F5"});
  ASSERT_TRUE(Done(run.WaitFor("the dialog again, with bob", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  // What Esc leaves is not kept.
  run.Keys({"End"});
  run.Type("xy");
  ASSERT_TRUE(Done(
      run.WaitFor("bobxy typed", [](const Screen& s) { return UserName(s, 6) == U"bobxy "; })));
  run.Close();
  ASSERT_TRUE(Done(run.WaitFor("the dialog closed by Esc", closed)));
  run.Keys({"F5"});
  EXPECT_TRUE(Done(run.WaitFor("the dialog with bob alone", [](const Screen& s) {
    return LoginShown(s) && UserName(s, 4) == U"bob ";
  })));
  run.Close();
  ASSERT_TRUE(Done(run.WaitFor("the dialog closed", closed)));
  ExpectQuitByAltX(run, look.barShown);
}

void ExpectLibraryNamesAppRuns(
    Language language, std::u32string_view bar,
    const std::function<bool(const Screen&, std::u32string_view)>& hinted) {
  BOXSMITH_REQUIRE_TOOL(AppUnavailable(language));
  TempDir dir;
  WriteFile(dir.path() / "shop.txt",
            " ~F~ile  ~E~dit\n"
            "\n"
            "+- File ---------+  +- Edit -------------+\n"
            "| ~N~ew          |  | Cu~t~    Shift-Del |\n"
            "| ~O~pen...  F3  |  | ~C~opy   Ctrl-Ins  |\n"
            "| E~x~it  Alt-X  |  | ~P~aste  Shift-Ins |\n"
            "+----------------+  | ~F~ind             |\n"
            "                    +--------------------+\n"
            "%%\n"
            "New:     help \"A new file\"\n"
            "Open...: help \"Open a file\"\n"
            "Cut:     help \"Cut it\"\n"
            "Copy:    help \"Copy it\"\n"
            "Paste:   help \"Paste it\"\n"
            "Find:    help \"Find it\"\n");
  fs::path program;
  const std::string problem = BuildApp(language, dir.path(), program);
  ASSERT_TRUE(problem.empty()) << problem;
  AppRun run(program, language);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(Done(run.WaitFor(
      "the menu bar", [&](const Screen& s) { return At(s, 0, 0, bar.size()) == bar; })));
  run.Keys({"F10", "Enter"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of New", [&](const Screen& s) {
    return At(s, 2, 1, 6) == U"│ New " && hinted(s, U"A new file");
  })));
  run.Keys({"Down"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Open...", [&](const Screen& s) {
    return hinted(s, U"Open a file") && !Shows(s, U"A new file");
  })));
  // Alt-E drops the Edit menu, Cut highlighted; Find is its last.
  run.Close();
  std::this_thread::sleep_for(100ms);
  run.Keys({"M-e"});
  EXPECT_TRUE(Done(
      run.WaitFor("the hint of Cut", [&](const Screen& s) { return hinted(s, U"Cut it"); })));
  run.Keys({"Up"});
  EXPECT_TRUE(Done(run.WaitFor("the hint of Find", [&](const Screen& s) {
    return hinted(s, U"Find it") && !Shows(s, U"Cut it");
  })));
  run.Close();
  ASSERT_TRUE(Done(
      run.WaitFor("the desktop again", [](const Screen& s) { return At(s, 1, 1, 1) == U"░"; })));
  EXPECT_TRUE(Done(run.EndByAltX()));
}

}  // namespace boxsmith::testing
