/*
 * Decides once whether g++ can build against tvision, and compiles and links sources for the
 * tests. The include path, library and link libraries arrive as macros fixed at configure time.
 * The probe builds its small program through the same compile function the tests use, so it passes
 * only if those flags and that link order work.
 */
#include "compile/cpp_tools.h"

#include <chrono>
#include <string_view>

#include "support/run_tool.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

namespace {

// Set by the tests' configuration from the tvision package: its include
// directory, its library, and the libraries it links with, "|" between them.
constexpr std::string_view kInclude = BOXSMITH_TVISION_INCLUDE;
constexpr std::string_view kLibrary = BOXSMITH_TVISION_LIBRARY;
constexpr std::string_view kLinkLibraries = BOXSMITH_TVISION_LINK;

// Empty parts are dropped so that g++ gets no empty argument: "a||b" gives "a" and "b", and an
// empty list gives nothing.
std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  while (!list.empty()) {
    const std::size_t bar = list.find('|');
    if (bar != 0) {
      parts.emplace_back(list.substr(0, bar));
    }
    list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
  }
  return parts;
}

std::string ProbeTvision() {
  if (kInclude.empty() || kLibrary.empty()) {
    return "tvision not found: find_package(tvision CONFIG) failed when the tests were "
           "configured (put its install prefix on CMAKE_PREFIX_PATH)";
  }
  if (FindOnPath("g++").empty()) {
    return "g++ not found on PATH";
  }
  TempDir dir;
  WriteFile(dir.path() / "probe.cpp",
            "#define Uses_TDialog\n#define Uses_TRect\n#include <tvision/tv.h>\n"
            "int main() { TDialog* d = new TDialog(TRect(0, 0, 10, 5), \"probe\");\n"
            "  TObject::destroy(d); return 0; }\n");
  // Linked as well as compiled, so a library that does not fit its headers also counts as
  // unavailable.
  const CompileResult compiled = CompileCpp({dir.path() / "probe.cpp"}, dir.path() / "probe");
  if (!compiled.ok) {
    return "g++ cannot build a program with tvision:\n" + compiled.messages;
  }
  return {};
}

}  // namespace

const std::string& TvisionUnavailable() {
  // The static runs the probe on the first call only; later calls share its result.
  static const std::string reason = ProbeTvision();
  return reason;
}

fs::path TvisionIncludeDirectory() { return fs::path(kInclude); }

CompileResult CompileCpp(const std::vector<fs::path>& sources, const fs::path& output,
                         bool objectOnly) {
  fs::create_directories(output.parent_path());
  std::vector<std::string> argv = {"g++",     "-std=c++17", "-Wall",
                                   "-Wextra", "-Werror",    "-I" + std::string(kInclude)};
  if (objectOnly) {
    argv.push_back("-c");
  }
  for (const fs::path& source : sources) {
    argv.push_back(source.string());
  }
  argv.insert(argv.end(), {"-o", output.string()});
  // The linker takes from a static archive just what earlier inputs still need, so tvision follows
  // the sources and its own dependencies follow tvision.
  if (!objectOnly) {
    argv.emplace_back(kLibrary);
    for (std::string& library : Split(kLinkLibraries)) {
      argv.push_back(std::move(library));
    }
  }
  // front() needs at least one source.
  const fs::path directory = sources.front().parent_path();
  const ProgramResult run = RunProgram(directory, argv, {}, {}, std::chrono::seconds(300));
  CompileResult result;
  result.ok = run.status == 0 && !run.timedOut;
  result.messages = run.output;
  if (run.timedOut) {
    result.messages += "\n(g++ timed out)";
  }
  return result;
}

}  // namespace boxsmith::testing
