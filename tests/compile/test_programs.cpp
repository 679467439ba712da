/*
 * Turns a design's bytes into a runnable test program and supplies what the tests running it need.
 * The build goes in a fixed order: the design is written, the tool generates source from it, then
 * the language's compiler runs, and the first failure ends the build with its output as the
 * message. The remaining helpers recognise the dialog on a captured screen and form test names.
 */
#include "compile/test_programs.h"

#include <cctype>

#include "compile/cpp_tools.h"
#include "compile/generated_sources.h"
#include "compile/pascal_tools.h"
#include "support/run_tool.h"

namespace boxsmith {

// Stays outside the testing namespace so that GoogleTest finds it by argument-dependent lookup on
// Language.
void PrintTo(Language language, std::ostream* out) {
  *out << (language == Language::Pascal ? "Pascal" : "C++");
}

namespace testing {

namespace fs = std::filesystem;

const std::string& LibraryUnavailable(Language language) {
  return language == Language::Pascal ? PascalUnavailable() : TvisionUnavailable();
}

std::string BuildTestProgram(Language language, const std::string& bytes, const fs::path& dir,
                             fs::path& program, const std::vector<std::string>& options,
                             const fs::path& tool) {
  WriteFile(dir / kDesignName, bytes);
  std::vector<std::string> args = {tool.string(), kDesignName, "-P"};
  if (language == Language::Cpp) {
    args.emplace_back("--lang=cpp");
  }
  args.insert(args.end(), options.begin(), options.end());
  const auto written = RunProgram(dir, args);
  if (written.status != 0) {
    return "the tool ended with status " + std::to_string(written.status) + ": " + written.output;
  }
  // From here program is set even if compilation fails, so callers must go by the returned text.
  if (language == Language::Pascal) {
    program = dir / "out" / "TESTDIAL";
    const auto compiled = CompilePascal(dir / "TESTDIAL.PAS", dir / "out");
    return compiled.ok ? "" : "TESTDIAL.PAS does not compile:\n" + compiled.messages;
  }
  program = dir / "out" / "testdial";
  const auto compiled = CompileCpp({dir / "testdial.cpp"}, program);
  return compiled.ok ? "" : "testdial.cpp does not compile:\n" + compiled.messages;
}

bool DialogShown(const Screen& screen, const Rect& frame) {
  // The frame counts rows from below the menu bar, hence the added one: ay 3, ax 10 is looked up
  // at screen row 4, column 10. A corner off the screen gives empty text and so false.
  return At(screen, frame.ay + 1, frame.ax, 1) == U"╔";
}

std::string LanguageName(Language language) {
  return language == Language::Pascal ? "Pascal" : "Cpp";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Language, fs::path>>& info) {
  std::string name =
      LanguageName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).stem().string();
  // GoogleTest names allow only letters, digits and underscores: my-login becomes Pascal_my_login.
  // Stems differing only in replaced characters would collide.
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

}  // namespace testing
}  // namespace boxsmith
