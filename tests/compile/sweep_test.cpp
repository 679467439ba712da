// Random designs, in all three modes, must give sources that compile, and
// each fragment's data record must fit its dialog (the data check). Many
// designs share one compile: each output becomes a procedure of one batch
// program, its text included from a file of its own so that a compiler
// message names the design it comes from; the batch program then runs the
// data check of every design in turn.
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

#include "compile/data_check.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "design/byte_source.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CommandConstants;
using testing::CompilePascal;
using testing::DataCheckProblem;
using testing::DataCheckProcedure;
using testing::DataCheckResults;
using testing::EscapedBytes;
using testing::FragmentWrapper;
using testing::PascalUnavailable;
using testing::RandomDesign;
using testing::ReadFile;
using testing::SweepInBatches;
using testing::SweptDesign;
using testing::TempDir;
using testing::WriteFile;

constexpr std::array<RunMode, 3> kModes = {RunMode::Fragment, RunMode::TestApp,
                                           RunMode::ResourceBuilder};
constexpr std::array<const char*, 3> kModeNames = {"fragment", "-P", "-R"};
// Failures and include files of the fragment's data check go with this fourth mode number.
constexpr int kDataCheck = 3;
// The include file of design i in mode m is D<i><suffix>; its data check's is D<i>S.INC.
constexpr std::array<const char*, 4> kSuffixes = {".BXS", "P.INC", "R.INC", "S.INC"};
constexpr int kDesignsPerBatch = 100;
// Every so many designs are also compiled as whole files, exactly as written.
constexpr int kWholeFileEvery = 50;
constexpr int kMaxFailures = 10;

struct SweepDesign {
  std::uint32_t seed = 0;
  std::string bytes;
  std::array<std::string, 3> outputs;  // in the order of kModes
};

struct Failure {
  int design = 0;
  int mode = 0;
  std::string messages;
};

std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0'
             ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10))
             : fallback;
}

SweepDesign Generate(std::uint32_t seed) {
  SweepDesign d;
  d.seed = seed;
  d.bytes = RandomDesign(seed);
  for (std::size_t m = 0; m < kModes.size(); ++m) {
    MemorySource source(d.bytes);
    const std::optional<DialogModel> model = AnalyseDesign(source, {});
    SourceWriter out;
    WriteOutput({kModes[m]}, *model, out);
    d.outputs[m] = out.Text();
  }
  return d;
}

// The part of a whole program that depends on the design: its constant
// section and its dialog procedure. The rest is fixed text, which the
// whole-file compiles cover.
std::optional<std::string> DesignPart(const std::string& program, std::string_view lastLine) {
  const std::size_t start = program.find("\r\nconst\r\n");
  const std::size_t end = program.find(lastLine);
  if (start == std::string::npos || end == std::string::npos || end < start) {
    return std::nullopt;
  }
  return program.substr(start + 2, end + lastLine.size() - start - 2);
}

std::string IncludeName(int design, int mode) {
  std::string name = "D";
  name += std::to_string(design);
  return name + kSuffixes[static_cast<std::size_t>(mode)];
}

std::string ProcedureFor(int design, int mode, const SweepDesign& d) {
  static constexpr std::array<const char*, 3> kNames = {"Fragment", "TestProgram",
                                                        "ResourceBuilder"};
  std::string text = "procedure " + std::string(kNames[static_cast<std::size_t>(mode)]) +
                     std::to_string(design) + ";\r\n";
  if (mode == 0) {
    text += CommandConstants(d.outputs[0]);
  }
  return text + "{$I " + IncludeName(design, mode) + "}\r\nbegin\r\nend;\r\n\r\n";
}

// Writes the include files of the designs and the batch program that
// includes them; a design whose program lacks its expected pieces fails at
// once instead.
std::string WriteBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                       const std::set<int>& members, std::vector<Failure>& failures) {
  std::string program =
      "program SweepBatch;\r\n\r\nuses objects,views,app,drivers,menus,dialogs;\r\n\r\n" +
      std::string(testing::kDataCheckTypes) +
      "var\r\n   MyRez: TResourceFile;\r\n   MyStrm: PBufStream;\r\n"
      "   ResName,ResFileName: String;\r\n\r\n";
  std::string checks;
  static constexpr std::array<std::string_view, 3> kLastLines = {"", "   end; {ShowDialogBox}\r\n",
                                                                 "   end; {CreateDialogBox}\r\n"};
  for (int i : members) {
    const SweepDesign& d = designs[static_cast<std::size_t>(i)];
    for (int m = 0; m < 3; ++m) {
      std::optional<std::string> text = d.outputs[static_cast<std::size_t>(m)];
      if (m > 0) {
        text = DesignPart(*text, kLastLines[static_cast<std::size_t>(m)]);
      }
      if (!text) {
        failures.push_back({i, m, "the program lacks its constant section or dialog procedure"});
        continue;
      }
      WriteFile(dir / IncludeName(i, m), *text);
      program += ProcedureFor(i, m, d);
    }
    const auto check = DataCheckProcedure(d.outputs[0], "DataCheck" + std::to_string(i), i);
    if (!check.problem.empty()) {
      failures.push_back({i, kDataCheck, "no data check could be written: " + check.problem});
      continue;
    }
    WriteFile(dir / IncludeName(i, kDataCheck), check.text);
    program += "{$I " + IncludeName(i, kDataCheck) + "}\r\n";
    checks += "  DataCheck" + std::to_string(i) + ";\r\n";
  }
  // As in the resource builder, the main block sets up MyRez; never run.
  return program + "begin\r\n" + checks +
         "  if ParamCount > 0 then begin\r\n    ResName:= '';\r\n    MyStrm:= nil;\r\n"
         "    MyRez.Init(MyStrm);\r\n  end;\r\nend.\r\n";
}

// The design and mode a compiler message points at: "D17P.INC(12,5) Error".
std::optional<std::pair<int, int>> Culprit(const std::string& messages) {
  static const std::regex kWhere(R"(D([0-9]+)(\.BXS|P\.INC|R\.INC|S\.INC)\([0-9]+,[0-9]+\))");
  std::smatch match;
  if (!std::regex_search(messages, match, kWhere)) {
    return std::nullopt;
  }
  const int mode = match[2] == ".BXS"    ? 0
                   : match[2] == "P.INC" ? 1
                   : match[2] == "R.INC" ? 2
                                         : kDataCheck;
  return std::make_pair(std::stoi(match[1]), mode);
}

// The compiler's messages with the source line its first message points at.
std::string WithSourceLine(const fs::path& dir, const std::string& messages) {
  static const std::regex kWhere(R"(([A-Za-z0-9_.]+)\(([0-9]+),[0-9]+\) (Error|Fatal|Warning))");
  std::smatch match;
  if (!std::regex_search(messages, match, kWhere) || !fs::exists(dir / match[1].str())) {
    return messages;
  }
  const std::string source = ReadFile(dir / match[1].str());
  std::size_t at = 0;
  for (int line = 1; line < std::stoi(match[2]) && at != std::string::npos; ++line) {
    at = source.find('\n', at);
    at = at == std::string::npos ? at : at + 1;
  }
  if (at == std::string::npos) {
    return messages;
  }
  const std::string line = source.substr(at, source.find_first_of("\r\n", at) - at);
  return messages + "line " + match[2].str() + " of " + match[1].str() + ": " +
         testing::EscapedBytes(line) + "\n";
}

// Runs the data checks of a compiled batch. Returns the design whose check
// ended the program early, if one did, as the one failure; otherwise every
// failed check is added.
std::optional<int> RunDataChecks(const fs::path& dir, const std::set<int>& members,
                                 std::vector<Failure>& failures) {
  const auto run = testing::RunProgram(dir, {(dir / "out" / "BATCH").string()});
  const auto results = DataCheckResults(run.output);
  for (int i : members) {
    if (!results.contains(i)) {
      failures.push_back({i, kDataCheck,
                          "the batch program ended in this design's check, with status " +
                              std::to_string(run.status) + ":\n" + run.output});
      return i;
    }
  }
  for (int i : members) {
    const std::string problem = DataCheckProblem(results.at(i));
    if (!problem.empty()) {
      failures.push_back({i, kDataCheck, problem});
    }
  }
  return std::nullopt;
}

// Compiles and runs the designs of one batch; the compiler stops at the
// first error, and a crash ends the checks, so a failing design is taken
// out and the rest compiled again.
std::vector<Failure> CompileBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                                  std::set<int> members) {
  std::vector<Failure> failures;
  while (!members.empty() && static_cast<int>(failures.size()) < kMaxFailures) {
    const std::size_t before = failures.size();
    const std::string program = WriteBatch(dir, designs, members, failures);
    for (std::size_t f = before; f < failures.size(); ++f) {
      members.erase(failures[f].design);
    }
    if (failures.size() != before) {
      continue;
    }
    WriteFile(dir / "BATCH.PAS", program);
    const auto compiled = CompilePascal(dir / "BATCH.PAS", dir / "out");
    if (compiled.ok) {
      const auto ended = RunDataChecks(dir, members, failures);
      if (!ended) {
        break;
      }
      members.erase(*ended);
      continue;
    }
    const auto culprit = Culprit(compiled.messages);
    if (!culprit || !members.contains(culprit->first)) {
      failures.push_back({*members.begin(), -1, compiled.messages});
      break;
    }
    failures.push_back({culprit->first, culprit->second, WithSourceLine(dir, compiled.messages)});
    members.erase(culprit->first);
  }
  return failures;
}

// The whole files, as the tool writes them: the fragment in the wrapper.
std::vector<Failure> CompileWholeFiles(const fs::path& dir, int index, const SweepDesign& d) {
  std::vector<Failure> failures;
  const std::array<std::string, 3> names = {"FRAGMENT.PAS", "TESTDIAL.PAS", "GENRES.PAS"};
  WriteFile(dir / "DESIGN.BXS", d.outputs[0]);
  WriteFile(dir / names[0], FragmentWrapper(d.outputs[0], "DESIGN.BXS"));
  WriteFile(dir / names[1], d.outputs[1]);
  WriteFile(dir / names[2], d.outputs[2]);
  for (int m = 0; m < 3; ++m) {
    const auto compiled = CompilePascal(dir / names[static_cast<std::size_t>(m)], dir / "out");
    if (!compiled.ok) {
      failures.push_back({index, m, WithSourceLine(dir, compiled.messages)});
    }
  }
  return failures;
}

std::string Describe(const Failure& f, const SweepDesign& d) {
  if (f.mode < 0) {
    return "the batch from design seed " + std::to_string(d.seed) + " failed:\n" + f.messages;
  }
  std::string text = SweptDesign(d.seed);
  text += f.mode == kDataCheck
              ? std::string(", the fragment's data check")
              : ", mode " + std::string(kModeNames[static_cast<std::size_t>(f.mode)]);
  return text + "\nbytes: " + EscapedBytes(d.bytes) + "\n" + f.messages;
}

// Generates and compiles the designs of seeds first to first + count - 1;
// returns a report of each failure.
std::vector<std::string> SweepBatch(const fs::path& dir, std::uint32_t first, int count) {
  std::vector<SweepDesign> designs;
  std::set<int> members;
  for (int i = 0; i < count; ++i) {
    designs.push_back(Generate(first + static_cast<std::uint32_t>(i)));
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

TEST(PascalSweep, RandomDesignsCompileInAllModes) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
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

// The sweep is only as good as its designs: they must hold every kind of
// control, and the bytes the generator promises.
TEST(PascalSweep, DesignsHoldEveryControlAndOddBytes) {
  std::set<int> kinds;
  bool control = false;
  bool high = false;
  bool tab = false;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    const std::string bytes = RandomDesign(seed);
    EXPECT_EQ(bytes.find('\x1a'), std::string::npos);
    int lines = 0;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' || bytes[i] == '\n') {
        i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 1 : 0;
        ++lines;
        lineLength = 0;
      } else {
        EXPECT_LT(lineLength++, 80u) << "seed " << seed;
      }
    }
    EXPECT_LE(lines, 25) << "seed " << seed;
    for (unsigned char c : bytes) {
      control = control || (c < 32 && c != '\t' && c != '\r' && c != '\n');
      high = high || c >= 128;
      tab = tab || c == '\t';
    }
    MemorySource source(bytes);
    const std::optional<DialogModel> model = AnalyseDesign(source, {});
    for (const auto& record : model->table()) {
      kinds.insert(static_cast<int>(record.kind));
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(control);
  EXPECT_TRUE(high);
  EXPECT_TRUE(tab);
  EXPECT_EQ(RandomDesign(7), RandomDesign(7));
}

}  // namespace
}  // namespace boxsmith
