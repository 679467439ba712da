// The program that --app -P writes, in either language, built and run in a
// terminal of its own: how it is built, driven through its menus, dialogs
// and message boxes, and ended. The steps the two libraries share are here
// once; where they read keys differently, the language says how, and where
// they draw differently, the test gives what it waits for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

// Each drawing, alone in a directory as shop.txt, makes a program that
// compiles.
void ExpectEachCompiles(Language language, std::span<const char* const> drawings);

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

// Closes what is open, waits for the desktop (nothing open, where
// barShown holds) and ends the program with Alt-X, status 0.
void ExpectQuitByAltX(AppRun& run, const std::function<bool(const Screen&)>& barShown);

// A program built with BuildApp, its drawings written into dir first.
struct BuiltApp {
  TempDir dir;
  std::string problem;
  std::filesystem::path program;
};

// A test of a program built once in the test process and run afresh for
// each test.
class AppTest : public ::testing::Test {
 protected:
  // The programs go with the suite.
  static void TearDownTestSuite();

  // Builds the program of the language that write's drawings make, once
  // for every test that names it by key, and runs it; its menu bar is up
  // when barShown holds.
  void Start(Language language, const std::string& key,
             const std::function<void(const std::filesystem::path&)>& write,
             const std::function<bool(const Screen&)>& barShown);
  // The built program run afresh, its menu bar up.
  void Restart(std::string_view what);
  void ExpectQuitByAltX() { testing::ExpectQuitByAltX(*run_, barShown_); }

  std::unique_ptr<AppRun> run_;

 private:
  Language language_ = Language::Pascal;
  const BuiltApp* built_ = nullptr;
  std::function<bool(const Screen&)> barShown_;
};

// Copies files from tests/golden into dir.
void CopyGolden(const std::filesystem::path& dir, const std::vector<std::string>& files);

// Keys a person might press anywhere in the program, menus, dialogs and
// message boxes included, with close (CloseKeys) now and then.
std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count,
                                    const std::vector<std::string>& close);

}  // namespace boxsmith::testing
