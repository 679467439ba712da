// The program that --app -P writes, in either language, built and run in a
// terminal of its own: how it is built, driven through its menus, dialogs
// and message boxes, and ended. The steps the two libraries share are here
// once; where they draw or read keys differently, the language or a look
// of the library's own says how.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compile/pascal_tools.h"
#include "compile/terminal.h"
#include "model/run_mode.h"
#include "support/run_tool.h"

namespace boxsmith::testing {

// Why the language's compiler, its library or tmux cannot be used; empty
// when all can.
std::string AppUnavailable(Language language);

// Runs the tool with --app -P in the language on drawing in dir and
// compiles the program under dir/out. Returns what went wrong, or empty
// with program set to the executable.
std::string BuildApp(Language language, const std::filesystem::path& dir,
                     std::filesystem::path& program, const std::string& drawing = "shop.txt");

// The keys that close what is open (a menu, a dialog, a message box): Free
// Vision holds back a lone Esc as the start of a sequence, so it takes two;
// tvision reads two at once as Alt-Esc, so it takes one.
std::vector<std::string> CloseKeys(Language language);

// A built program, run afresh in a directory of its own: the terminal
// keeps the exit status there.
class AppRun {
 public:
  AppRun(const std::filesystem::path& built, Language language);

  RunningProgram& program() { return *program_; }
  bool started() const { return program_->started(); }
  void Keys(const std::vector<std::string>& keys) { program_->terminal().Keys(keys); }
  void Type(const std::string& text) { program_->terminal().Type(text); }
  void Close() { Keys(CloseKeys(language_)); }
  std::string WaitFor(std::string_view what, const std::function<bool(const Screen&)>& ready) {
    return program_->WaitFor(what, ready);
  }

  // keys bring up the message box that names command, which Enter closes
  // to a screen on which back holds. What went wrong, or empty.
  std::string Message(const std::vector<std::string>& keys, std::u32string_view command,
                      const std::function<bool(const Screen&)>& back);

  // Alt-X ends the program with status 0.
  std::string EndByAltX();

 private:
  Language language_;
  TempDir run_;
  std::unique_ptr<RunningProgram> program_;
};

// The desktop shows again, with nothing open, where barShown holds.
bool DesktopShown(const Screen& s, const std::function<bool(const Screen&)>& barShown);

// Closes what is open, waits for the desktop and ends the program with
// Alt-X, status 0.
void ExpectQuitByAltX(AppRun& run, const std::function<bool(const Screen&)>& barShown);

// A test suite of one program, built once for its tests and run afresh for
// each. Suite names its Language (kLanguage), writes its drawings into a
// directory (WriteFiles) and says when its menu bar is up (BarShown).
template <class Suite>
class AppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!AppUnavailable(Suite::kLanguage).empty()) {
      return;
    }
    dir_ = new TempDir;
    Suite::WriteFiles(dir_->path());
    *problem_ = BuildApp(Suite::kLanguage, dir_->path(), *built_);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    BOXSMITH_REQUIRE_TOOL(AppUnavailable(Suite::kLanguage));
    ASSERT_TRUE(problem_->empty()) << *problem_;
    ASSERT_NO_FATAL_FAILURE(Restart("the menu bar"));
  }

  // The program run afresh, its menu bar up.
  void Restart(std::string_view what) {
    run_ = std::make_unique<AppRun>(*built_, Suite::kLanguage);
    ASSERT_TRUE(run_->started());
    ASSERT_TRUE(Done(run_->WaitFor(what, Suite::BarShown)));
  }

  void ExpectQuitByAltX() { testing::ExpectQuitByAltX(*run_, Suite::BarShown); }

  inline static TempDir* dir_ = nullptr;
  inline static std::string* problem_ = new std::string;
  inline static std::filesystem::path* built_ = new std::filesystem::path;
  std::unique_ptr<AppRun> run_;
};

// Copies files from tests/golden into dir.
void CopyGolden(const std::filesystem::path& dir, const std::vector<std::string>& files);

// Keys a person might press anywhere in the program, menus, dialogs and
// message boxes included, with close (CloseKeys) now and then.
std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count,
                                    const std::vector<std::string>& close);

// How a library draws the accounts application (tests/golden/shop.txt)
// where the two differ.
struct ShopLook {
  std::function<bool(const Screen&)> barShown;
  // The bar's columns of the titles' hotkeys.
  std::vector<std::size_t> hotkeys;
  // The File menu dropped, from row 1, column 1: the items, separators and
  // key texts of the drawing.
  std::vector<std::u32string> fileMenu;
  // The status line while Open... is highlighted.
  std::function<bool(const Screen&)> openHint;
  // The Recent files submenu, from row 7, column 3.
  std::vector<std::u32string> recentFiles;
  // The Account menu's Sign in... item with its key text.
  std::u32string signIn;
};

// The accounts application's tests, the same keys and checks in either
// library; each ends the program.
void ExpectBarHotkeysHighlighted(AppRun& run, const ShopLook& look);
void ExpectFileMenuAsDrawnWithItsHintAndSubmenu(AppRun& run, const ShopLook& look);
void ExpectStatusKeyReachesTheProgram(AppRun& run, const ShopLook& look);
void ExpectDialogKeepsWhatOkTook(AppRun& run, const ShopLook& look);

// An application that links no dialog, whose items' help contexts would
// be names the libraries declare (hcNew, hcOpen, hcCut, hcCopy, hcPaste;
// hcFind is Free Vision's only): built and run, each item's hint shows
// while it is highlighted, and Alt-X ends it with status 0. bar is the menu
// bar from column 0; hinted tells the status line shows a hint.
void ExpectLibraryNamesAppRuns(
    Language language, std::u32string_view bar,
    const std::function<bool(const Screen&, std::u32string_view)>& hinted);

}  // namespace boxsmith::testing
