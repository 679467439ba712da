/*
 * Builds the tool's application programs and drives them in a terminal for the tests that share
 * these helpers. BuildApp runs the tool and then the language's compiler; AppRun starts a copy of
 * the result, sends it keys and waits for screens. AppTest joins the two: Start takes a program
 * from a map kept for the whole process, or builds it, and Restart replaces the run. Problems
 * travel as strings, empty for success, until a gtest assertion reports them.
 */
#include "compile/app_programs.h"

#include <map>
#include <random>
#include <utility>

#include "compile/cpp_tools.h"
#include "compile/test_programs.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

std::string AppUnavailable(Language language) {
  const std::string& library = LibraryUnavailable(language);
  return library.empty() ? TmuxUnavailable() : library;
}

std::string BuildApp(Language language, const fs::path& dir, fs::path& program,
                     const std::string& drawing) {
  std::vector<std::string> parameters = {drawing, "--app", "-P"};
  // For C++ the arguments become drawing, --app, --lang=cpp, -P.
  if (language == Language::Cpp) {
    parameters.insert(parameters.begin() + 2, "--lang=cpp");
  }
  const auto written = RunTool(dir, parameters);
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " + written.console;
  }
  // program is set before the compiler runs, so after a failed compile it may name a file that
  // does not exist; go by the returned string.
  if (language == Language::Cpp) {
    program = dir / "out" / "testapp";
    const auto compiled = CompileCpp({dir / "testapp.cpp"}, program);
    return compiled.ok ? std::string() : "testapp.cpp does not compile:\n" + compiled.messages;
  }
  program = dir / "out" / "TESTAPP";
  const auto compiled = CompilePascal(dir / "TESTAPP.PAS", dir / "out");
  return compiled.ok ? std::string() : "TESTAPP.PAS does not compile:\n" + compiled.messages;
}

void ExpectEachCompiles(Language language, std::span<const char* const> drawings) {
  for (const char* drawing : drawings) {
    TempDir dir;
    WriteFile(dir.path() / "shop.txt", drawing);
    fs::path program;
    const std::string problem = BuildApp(language, dir.path(), program);
    EXPECT_TRUE(problem.empty()) << drawing << problem;
  }
}

std::vector<std::string> CloseKeys(Language language) {
  if (language == Language::Pascal) {
    return {"Escape", "Escape"};
  }
  return {"Escape"};
}

AppRun::AppRun(const fs::path& built, Language language) : language_(language) {
  const fs::path copy = run_.path() / "out" / built.filename();
  // create_directory makes one level only, which is enough because run_ exists already. run_ is
  // declared before program_, so the terminal is destroyed before its directory.
  fs::create_directory(copy.parent_path());
  fs::copy_file(built, copy);
  program_ = std::make_unique<RunningProgram>(copy);
}

// Enter is sent only once the whole sentence shows, else it could reach whatever was open before.
// The closing wait looks for the bare command name, so a screen that shows cmHelp elsewhere would
// never count as closed.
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
  return WaitFor(what + " closed", [&](const Screen& s) { return back(s) && !Shows(s, command); });
}

std::string AppRun::EndByAltX() {
  Keys({"M-x"});
  return program_->WaitForExit();
}

void ExpectQuitByAltX(AppRun& run, const std::function<bool(const Screen&)>& barShown) {
  run.Close();
  // The bar can show while a dialog is open, so a desktop cell is checked too. A failed wait
  // returns from this function only: Alt-X is not sent, and the calling test goes on.
  ASSERT_TRUE(Done(run.WaitFor("the desktop again", [&](const Screen& s) {
    return barShown(s) && At(s, 1, 1, 1) == U"░";
  })));
  EXPECT_TRUE(Done(run.EndByAltX()));
}

namespace {

// The programs built so far in this process, by language and key.
std::map<std::pair<Language, std::string>, std::unique_ptr<BuiltApp>>& Built() {
  // Never deleted, so no destructor runs at process exit; TearDownTestSuite empties the map
  // instead.
  static auto* built = new std::map<std::pair<Language, std::string>, std::unique_ptr<BuiltApp>>;
  return *built;
}

}  // namespace

void AppTest::TearDownTestSuite() { Built().clear(); }

void AppTest::Start(Language language, const std::string& key,
                    const std::function<void(const fs::path&)>& write,
                    const std::function<bool(const Screen&)>& barShown) {
  BOXSMITH_REQUIRE_TOOL(AppUnavailable(language));
  // A first use leaves a null pointer here, which triggers the build. A failed build is kept too,
  // so later tests with the key fail at once without compiling again. write is not called again
  // either, so one key must always stand for the same drawings.
  std::unique_ptr<BuiltApp>& built = Built()[{language, key}];
  if (!built) {
    built = std::make_unique<BuiltApp>();
    write(built->dir.path());
    built->problem = BuildApp(language, built->dir.path(), built->program);
  }
  ASSERT_TRUE(built->problem.empty()) << built->problem;
  language_ = language;
  built_ = built.get();
  barShown_ = barShown;
  Restart("the menu bar");
}

void AppTest::Restart(std::string_view what) {
  // The new run starts before the assignment destroys the old one. built_ must have been set by
  // Start.
  run_ = std::make_unique<AppRun>(built_->program, language_);
  ASSERT_TRUE(run_->started());
  ASSERT_TRUE(Done(run_->WaitFor(what, barShown_)));
}

void CopyGolden(const fs::path& dir, const std::vector<std::string>& files) {
  const fs::path golden = fs::path(BOXSMITH_TESTS_ROOT) / "golden";
  for (const std::string& file : files) {
    fs::copy_file(golden / file, dir / file);
  }
}

std::vector<std::string> RandomKeys(std::uint32_t seed, std::size_t count,
                                    const std::vector<std::string>& close) {
  // Repeated entries weight the choice: Up has 2 chances in 33, Tab 1. Alt-X is not among them.
  static const char* const kKeys[] = {
      "Up",   "Down",  "Left", "Right", "Up", "Down", "Left", "Right", "Enter", "Enter", "Tab",
      "BTab", "Home",  "End",  "F1",    "F2", "F3",   "F5",   "F10",   "F10",   "M-f",   "M-a",
      "M-h",  "Space", "o",    "s",     "a",  "r",    "e",    "p",     "1",     "q",     "BSpace"};
  std::mt19937 engine(seed);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) {
    // The bare engine with a remainder gives the same keys for a seed with any standard library,
    // which a standard distribution would not promise. The close keys come on top of count: 400
    // keys draw about 10 closes.
    keys.emplace_back(kKeys[engine() % std::size(kKeys)]);
    if (engine() % 40 == 0) {
      keys.insert(keys.end(), close.begin(), close.end());
    }
  }
  return keys;
}

}  // namespace boxsmith::testing
