#include "compile/generated_sources.h"

#include <algorithm>

#include "compile/pascal_tools.h"
#include "support/run_tool.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

std::string WriteAllOutputs(const fs::path& design, const fs::path& directory) {
  fs::create_directories(directory);
  fs::copy_file(design, directory / kDesignName, fs::copy_options::overwrite_existing);
  const std::vector<std::vector<std::string>> runs = {
      {kDesignName}, {kDesignName, "-P"}, {kDesignName, "-R"}};
  const char* outputs[] = {kFragmentName, "TESTDIAL.PAS", "GENRES.PAS"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const ToolResult result = RunTool(directory, runs[i]);
    if (result.status != 0 || !fs::exists(directory / outputs[i])) {
      return "the tool ended with status " + std::to_string(result.status) + " writing " +
             outputs[i] + ": " + result.console;
    }
  }
  return {};
}

std::vector<std::string> CompileAllOutputs(const fs::path& directory) {
  const std::string fragment = ReadFile(directory / kFragmentName);
  WriteFile(directory / "FRAGMENT.PAS", FragmentWrapper(fragment, kFragmentName));
  std::vector<std::string> failures;
  for (const char* source : {"FRAGMENT.PAS", "TESTDIAL.PAS", "GENRES.PAS"}) {
    const CompileResult compiled = CompilePascal(directory / source, directory / "out");
    if (!compiled.ok) {
      failures.push_back(std::string(source) + " does not compile:\n" + compiled.messages);
    }
  }
  return failures;
}

std::vector<fs::path> DesignFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> designs;
  if (!fs::is_directory(folder)) {
    return designs;
  }
  auto consider = [&](const fs::directory_entry& entry) {
    const fs::path& p = entry.path();
    if (entry.is_regular_file() && p.extension() == ".txt" && p.filename() != "CMakeLists.txt") {
      designs.push_back(p);
    }
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      consider(entry);
    }
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) {
      consider(entry);
    }
  }
  std::sort(designs.begin(), designs.end());
  return designs;
}

}  // namespace boxsmith::testing
