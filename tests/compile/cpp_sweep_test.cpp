// Random designs give C++ that compiles in all three modes, and headers
// whose data struct is the dialog's data. Many designs share one compile:
// the headers of a batch all go into one program, which checks each one's
// struct against its dialog; the design-dependent part of each test program
// and resource builder goes into a namespace of its own in one source each.
// Every file comes from a file of its own, so that a compiler message names
// the design it comes from.
//
// BOXSMITH_SWEEP_DESIGNS sets the number of designs (a long run: thousands),
// BOXSMITH_SWEEP_SEED the seed of the first; design i has seed + i, so a
// failing design is replayed with its seed and BOXSMITH_SWEEP_DESIGNS=1.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/random_design.h"
#include "model/commands.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileCpp;
using testing::CppOutput;
using testing::EscapedBytes;
using testing::RandomDesign;
using testing::SweepInBatches;
using testing::SweptDesign;
using testing::TempDir;
using testing::TvisionUnavailable;
using testing::WriteFile;

constexpr std::array<RunMode, 3> kModes = {RunMode::Fragment, RunMode::TestApp,
                                           RunMode::ResourceBuilder};
constexpr std::array<const char*, 3> kModeNames = {"header", "-P", "-R"};
// The file of design i in mode m is D<i><suffix>.
constexpr std::array<const char*, 3> kSuffixes = {".hpp", "P.inc", "R.inc"};
constexpr int kDesignsPerBatch = 50;
// Every so many designs are also compiled as whole programs, exactly as written.
constexpr int kWholeFileEvery = 50;
constexpr int kMaxFailures = 10;

struct SweepDesign {
  std::uint32_t seed = 0;
  std::string bytes;
  DialogModel model;
  std::array<std::string, 3> outputs;  // in the order of kModes
};

struct Failure {
  int design = 0;
  int mode = 0;  // -1: the batch as a whole
  std::string messages;
};

std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0'
             ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10))
             : fallback;
}

std::string Numbered(std::string_view prefix, int n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

// Design i of a batch is named D<i>, so that the headers of a batch name
// different structs and functions.
SweepDesign Generate(std::uint32_t seed, int index) {
  SweepDesign d;
  d.seed = seed;
  d.bytes = RandomDesign(seed);
  ModelOptions options;
  options.dialogName = Numbered("D", index);
  options.designFile = Numbered("d", index) + ".txt";
  options.regenerate = "boxsmith " + options.designFile + " --lang=cpp";
  options.titleLimit = std::string::npos;
  d.model = testing::ModelOf(d.bytes, options);
  for (std::size_t m = 0; m < kModes.size(); ++m) {
    d.outputs[m] = CppOutput(kModes[m], d.model);
  }
  return d;
}

std::string FileName(int design, int mode) {
  return Numbered("D", design) + kSuffixes[static_cast<std::size_t>(mode)];
}

// The part of a whole program that depends on the design: from the line
// after the last of its fixed lines before the dialog (lastBefore) to its
// first fixed line after the dialog (firstAfter), which is left out.
std::optional<std::string> DesignPart(const std::string& program, std::string_view lastBefore,
                                      std::string_view firstAfter) {
  const std::size_t before = program.rfind(lastBefore);
  const std::size_t after = program.find(firstAfter);
  if (before == std::string::npos || after == std::string::npos || after < before) {
    return std::nullopt;
  }
  const std::size_t start = program.find('\n', before) + 1;
  return program.substr(start, after - start);
}

// The "#define Uses_..." lines of a source.
std::set<std::string> UsesLines(const std::string& source) {
  std::set<std::string> lines;
  for (std::size_t at = source.find("#define Uses_"); at != std::string::npos;
       at = source.find("#define Uses_", at + 1)) {
    lines.insert(source.substr(at, source.find('\n', at) - at));
  }
  return lines;
}

struct Batch {
  std::string headers;   // includes the headers and checks them
  std::string programs;  // the test programs' parts
  std::string builders;  // the resource builders' parts
};

// Writes the files of the designs and the three sources that include them;
// a design whose program lacks its expected pieces fails at once instead.
Batch WriteBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                 const std::set<int>& members, std::vector<Failure>& failures) {
  std::set<std::string> uses = {"#define Uses_TApplication", "#define Uses_TDeskTop",
                                "#define Uses_TProgram", "#define Uses_TResourceFile"};
  std::string includes;
  std::string checks;
  std::string calls;
  std::string programs;
  std::string builders;
  for (int i : members) {
    const SweepDesign& d = designs[static_cast<std::size_t>(i)];
    const std::optional<std::string> program =
        DesignPart(d.outputs[1], "#include <tvision/tv.h>", "class TTestApp");
    const std::optional<std::string> builder = DesignPart(d.outputs[2], "__link(", "\nint main()");
    if (!program || !builder) {
      failures.push_back({i, program ? 2 : 1, "the program lacks its fixed lines"});
      continue;
    }
    WriteFile(dir / FileName(i, 0), d.outputs[0]);
    WriteFile(dir / FileName(i, 1), *program);
    WriteFile(dir / FileName(i, 2), *builder);
    for (const std::string& output : d.outputs) {
      const std::set<std::string> more = UsesLines(output);
      uses.insert(more.begin(), more.end());
    }
    const std::string name = d.model.names.dialog;
    const std::string space = "design" + std::to_string(i);
    includes += "#include \"" + FileName(i, 0) + "\"\n";
    checks += testing::HeaderCheckFunction(d.model) + "\n";
    calls += "    failures += check" + name + "();\n";
    programs += "namespace " + space + "\n{\n#include \"" + FileName(i, 1) + "\"\n}\n";
    programs += "ushort show" + name + "()\n{\n    " + space +
                "::" + d.model.names.cpp.dataStruct + " data = {};\n    return " + space +
                "::" + d.model.names.cpp.execFunction + "(data);\n}\n\n";
    builders += "namespace " + space + "\n{\n#include \"" + FileName(i, 2) + "\"\n}\n";
    builders += "TDialog* build" + name + "()\n{\n    return " + space +
                "::" + d.model.names.cpp.newFunction + "(\"" + name + "\");\n}\n\n";
  }
  std::string head;
  for (const std::string& line : uses) {
    head += line + "\n";
  }
  head += "#include <tvision/tv.h>\n\n";
  Batch batch;
  batch.headers = includes + "\n#include <cstdio>\n#include <cstring>\n\n" + checks +
                  "int main()\n{\n    int failures = 0;\n" + calls +
                  "    std::printf(\"checked\\n\");\n    return failures;\n}\n";
  batch.programs = head + programs;
  batch.builders = head + "#include <string>\n\n" + builders;
  return batch;
}

// The designs and modes the compiler's errors point at: "D17P.inc:12:5: error".
std::set<std::pair<int, int>> Culprits(const std::string& messages) {
  static const std::regex kWhere(R"(D([0-9]+)(\.hpp|P\.inc|R\.inc):[0-9]+:[0-9]+: error)");
  std::set<std::pair<int, int>> found;
  for (std::sregex_iterator m(messages.begin(), messages.end(), kWhere), end; m != end; ++m) {
    const std::string suffix = (*m)[2];
    found.insert({std::stoi((*m)[1]), suffix == ".hpp" ? 0 : suffix == "P.inc" ? 1 : 2});
  }
  return found;
}

// Compiles and runs the checks of one batch; a failing design is taken out
// and the rest compiled again.
std::vector<Failure> CompileBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                                  std::set<int> members) {
  std::vector<Failure> failures;
  while (!members.empty() && static_cast<int>(failures.size()) < kMaxFailures) {
    const std::size_t before = failures.size();
    const Batch batch = WriteBatch(dir, designs, members, failures);
    for (std::size_t f = before; f < failures.size(); ++f) {
      members.erase(failures[f].design);
    }
    if (failures.size() != before) {
      continue;
    }
    WriteFile(dir / "headers.cpp", batch.headers);
    WriteFile(dir / "programs.cpp", batch.programs);
    WriteFile(dir / "builders.cpp", batch.builders);
    std::string messages;
    const auto headers = CompileCpp({dir / "headers.cpp"}, dir / "headers");
    const auto programs = CompileCpp({dir / "programs.cpp"}, dir / "programs.o", true);
    const auto builders = CompileCpp({dir / "builders.cpp"}, dir / "builders.o", true);
    if (headers.ok && programs.ok && builders.ok) {
      const auto run = testing::RunProgram(dir, {(dir / "headers").string()});
      if (run.status == 0 && run.output == "checked\n") {
        break;
      }
      // A check names its design: "D17: sizeof 12, dataSize 10".
      static const std::regex kCheck(R"(^D([0-9]+): )");
      std::smatch match;
      if (!std::regex_search(run.output, match, kCheck)) {
        failures.push_back({*members.begin(), -1, run.output});
        break;
      }
      const int design = std::stoi(match[1]);
      failures.push_back({design, 0, run.output});
      members.erase(design);
      continue;
    }
    const std::string all = headers.messages + programs.messages + builders.messages;
    const std::set<std::pair<int, int>> culprits = Culprits(all);
    bool removed = false;
    for (const auto& [design, mode] : culprits) {
      if (members.erase(design) != 0) {
        failures.push_back({design, mode, all});
        removed = true;
      }
    }
    if (!removed) {
      failures.push_back({*members.begin(), -1, all});
      break;
    }
  }
  return failures;
}

// The whole programs, as the tool writes them.
std::vector<Failure> CompileWholeFiles(const fs::path& dir, int index, const SweepDesign& d) {
  std::vector<Failure> failures;
  WriteFile(dir / "testdial.cpp", d.outputs[1]);
  WriteFile(dir / "genres.cpp", d.outputs[2]);
  for (int m = 1; m < 3; ++m) {
    const std::string name = m == 1 ? "testdial" : "genres";
    const auto compiled = CompileCpp({dir / (name + ".cpp")}, dir / name);
    if (!compiled.ok) {
      failures.push_back({index, m, compiled.messages});
    }
  }
  return failures;
}

std::string Describe(const Failure& f, const SweepDesign& d) {
  if (f.mode < 0) {
    return "the batch from design seed " + std::to_string(d.seed) + " failed:\n" + f.messages;
  }
  std::string text = SweptDesign(d.seed);
  text += ", " + std::string(kModeNames[static_cast<std::size_t>(f.mode)]);
  return text + "\nbytes: " + EscapedBytes(d.bytes) + "\n" + f.messages;
}

// Generates and checks the designs of seeds first to first + count - 1;
// returns a report of each failure.
std::vector<std::string> SweepBatch(const fs::path& dir, std::uint32_t first, int count) {
  std::vector<SweepDesign> designs;
  std::set<int> members;
  for (int i = 0; i < count; ++i) {
    designs.push_back(Generate(first + static_cast<std::uint32_t>(i), i));
    members.insert(i);
  }
  std::vector<Failure> failures = CompileBatch(dir, designs, members);
  for (int i = 0; i < count; ++i) {
    if ((first + static_cast<std::uint32_t>(i)) % kWholeFileEvery == 0) {
      const fs::path wholeDir = dir / ("whole" + std::to_string(i));
      fs::create_directories(wholeDir);
      for (auto& f : CompileWholeFiles(wholeDir, i, designs[static_cast<std::size_t>(i)])) {
        failures.push_back(std::move(f));
      }
    }
  }
  std::vector<std::string> reports;
  for (const auto& f : failures) {
    reports.push_back(Describe(f, designs[static_cast<std::size_t>(f.design)]));
  }
  return reports;
}

TEST(CppSweep, RandomDesignsCompileInAllModesAndTheirDataFits) {
  BOXSMITH_REQUIRE_TOOL(TvisionUnavailable());
  const std::uint32_t count = EnvironmentNumber("BOXSMITH_SWEEP_DESIGNS", 400);
  const std::uint32_t seed = EnvironmentNumber("BOXSMITH_SWEEP_SEED", 1);
  std::cout << "sweep: " << count << " designs, seeds " << seed << " to " << seed + count - 1
            << "\n";

  TempDir dir;
  const std::vector<std::string> reports =
      SweepInBatches(seed, count, kDesignsPerBatch, dir.path(),
                     [](const fs::path& batchDir, std::uint32_t first, int size, std::size_t) {
                       return SweepBatch(batchDir, first, size);
                     });
  for (const auto& report : reports) {
    ADD_FAILURE() << report;
  }
}

}  // namespace
}  // namespace boxsmith
