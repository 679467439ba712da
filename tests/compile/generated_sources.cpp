/*
 * Produces the tool's three Pascal outputs for a design, compiles them, and reads view positions
 * back out of generated source. WriteAllOutputs must have filled a directory before
 * CompileAllOutputs is called on it. FrameInSource and ViewsInSource share one method: they split
 * the source into lines and look for an R.Assign line directly followed by the line that creates
 * an object from R.
 */
#include "compile/generated_sources.h"

#include <algorithm>
#include <regex>

#include "compile/pascal_tools.h"
#include "support/run_tool.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

// Returns an empty string on success, or a message for the first run that fails; later runs are
// then not tried.
std::string WriteAllOutputs(const fs::path& design, const fs::path& directory,
                            const std::vector<std::string>& options) {
  fs::create_directories(directory);
  fs::copy_file(design, directory / kDesignName, fs::copy_options::overwrite_existing);
  std::vector<std::vector<std::string>> runs = {
      {kDesignName}, {kDesignName, "-P"}, {kDesignName, "-R"}};
  // Matched with runs by index: the plain run must leave the fragment, -P TESTDIAL.PAS and -R
  // GENRES.PAS.
  const char* outputs[] = {kFragmentName, "TESTDIAL.PAS", "GENRES.PAS"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].insert(runs[i].end(), options.begin(), options.end());
    const ToolResult result = RunTool(directory, runs[i]);
    if (result.status != 0 || !fs::exists(directory / outputs[i])) {
      return "the tool ended with status " + std::to_string(result.status) + " writing " +
             outputs[i] + ": " + result.console;
    }
  }
  return {};
}

// The fragment is compiled through the text FragmentWrapper makes of it, the other two as written.
// A failure doesn't stop the loop, so the result can name several sources; it is empty when all
// three compile.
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

// A missing folder gives an empty list, not an exception, so callers should check for that or a
// test would pass with nothing tested.
std::vector<fs::path> DesignFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> designs;
  if (!fs::is_directory(folder)) {
    return designs;
  }
  auto consider = [&](const fs::directory_entry& entry) {
    const fs::path& p = entry.path();
    // CMakeLists.txt has the same extension as a design and must be kept out.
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
  // Directory iteration has no fixed order; sorting keeps runs repeatable.
  std::sort(designs.begin(), designs.end());
  return designs;
}

namespace {

std::vector<std::string> Lines(std::string_view source) {
  std::vector<std::string> lines;
  while (!source.empty()) {
    const std::size_t end = source.find('\n');
    std::string line(source.substr(0, end));
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
  }
  return lines;
}

// The whole line must be the call: "  R.Assign(2,3,30,12);" gives {2, 3, 30, 12}, while anything
// after the semicolon gives nullopt. Negative coordinates are accepted.
std::optional<Rectangle> AssignedRectangle(const std::string& line) {
  static const std::regex kAssign(
      R"(^ *R\.Assign\((-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+)\);$)");
  std::smatch match;
  if (!std::regex_match(line, match, kAssign)) {
    return std::nullopt;
  }
  return Rectangle{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                   std::stoi(match[4])};
}

}  // namespace

std::optional<Rectangle> FrameInSource(std::string_view source) {
  const std::vector<std::string> lines = Lines(source);
  // Written as i + 1 < size because size() - 1 would wrap round for an empty source.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto rectangle = AssignedRectangle(lines[i]);
    // A TDialog, or the dialog's own type (PLoginDialog) that ends on its commands.
    if (rectangle && lines[i + 1].find("Dialog, Init(R,") != std::string::npos) {
      return rectangle;
    }
  }
  return std::nullopt;
}

std::vector<PlacedView> ViewsInSource(std::string_view source) {
  // No space is allowed before Init, whereas FrameInSource looks for one; this keeps the dialog's
  // own creation line out of the views.
  static const std::regex kCreate(R"(New\((P[A-Za-z]+),Init\(R,)");
  const std::vector<std::string> lines = Lines(source);
  std::vector<PlacedView> views;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto rectangle = AssignedRectangle(lines[i]);
    std::smatch match;
    if (rectangle && std::regex_search(lines[i + 1], match, kCreate)) {
      // Views are listed in source order, with the pointer type as written, such as "PButton".
      views.push_back({match[1], *rectangle});
    }
  }
  return views;
}

// Decided by type name alone; any type not listed, such as PStaticText, gives false.
bool Selectable(const PlacedView& view) {
  return view.type == "PInputLine" || view.type == "PButton" || view.type == "PRadioButtons" ||
         view.type == "PCheckBoxes";
}

}  // namespace boxsmith::testing
