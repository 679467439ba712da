// Random designs, in all three modes of each language, must give sources
// that compile, and each output's data record must fit its dialog (the data
// check). Many designs share one compile, each output in a file of its own
// so that a compiler message names the design it comes from:
// - Pascal: each output becomes a procedure of one batch program, which then
//   runs the data check of every fragment in turn;
// - C++: the headers of a batch all go into one program, which checks each
//   one's struct against its dialog; the design-dependent part of each test
//   program and resource builder goes into a namespace of its own in one
//   source each.
// A failing design is taken out of its batch and the rest compiled again;
// every so many designs are also compiled as whole files, as written.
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
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "compile/cpp_sources.h"
#include "compile/cpp_tools.h"
#include "compile/data_check.h"
#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/test_programs.h"
#include "design/byte_source.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {

namespace {

namespace fs = std::filesystem;
using testing::CompileCpp;
using testing::CppOutput;
using testing::CompilePascal;
using testing::EscapedBytes;
using testing::RandomDesign;
using testing::ReadFile;
using testing::SweepInBatches;
using testing::SweptDesign;
using testing::TempDir;
using testing::WriteFile;

constexpr std::array<RunMode, 3> kModes = {RunMode::Fragment, RunMode::TestApp,
                                           RunMode::ResourceBuilder};
// Every so many designs are also compiled as whole files, exactly as written.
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
  int mode = 0;  // an index into the language's part names; -1: the batch as a whole
  std::string messages;
};

// What one compile and run of a batch found.
struct Attempt {
  std::vector<Failure> failures;
  bool restPassed = false;  // every design without a failure passed
};

std::string Numbered(std::string_view prefix, int n) {
  std::string text(prefix);
  text += std::to_string(n);
  return text;
}

namespace pascal {

// Failures and include files of the fragment's data check go with this fourth mode number.
constexpr int kDataCheck = 3;
// The include file of design i in mode m is D<i><suffix>; its data check's is D<i>S.INC.
constexpr std::array<const char*, 4> kSuffixes = {".BXS", "P.INC", "R.INC", "S.INC"};

using testing::CommandConstants;
using testing::DataCheckProblem;
using testing::DataCheckProcedure;
using testing::DataCheckResults;
using testing::FragmentWrapper;

SweepDesign Generate(std::uint32_t seed, int) {
  SweepDesign d;
  d.seed = seed;
  d.bytes = RandomDesign(seed);
  d.model = testing::ModelOf(d.bytes, {});
  for (std::size_t m = 0; m < d.outputs.size(); ++m) {
    SourceWriter out;
    WriteOutput({kModes[m]}, d.model, out);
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

// One attempt at a batch: the compiler stops at the first error, and a
// crash ends the checks.
Attempt TryBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                 const std::set<int>& members) {
  Attempt attempt;
  const std::string program = WriteBatch(dir, designs, members, attempt.failures);
  if (!attempt.failures.empty()) {
    return attempt;
  }
  WriteFile(dir / "BATCH.PAS", program);
  const auto compiled = CompilePascal(dir / "BATCH.PAS", dir / "out");
  if (compiled.ok) {
    attempt.restPassed = !RunDataChecks(dir, members, attempt.failures);
    return attempt;
  }
  const auto culprit = Culprit(compiled.messages);
  if (!culprit || !members.contains(culprit->first)) {
    attempt.failures.push_back({*members.begin(), -1, compiled.messages});
  } else {
    attempt.failures.push_back(
        {culprit->first, culprit->second, WithSourceLine(dir, compiled.messages)});
  }
  return attempt;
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

}  // namespace pascal

namespace cpp {

// The file of design i in mode m is D<i><suffix>.
constexpr std::array<const char*, 3> kSuffixes = {".hpp", "P.inc", "R.inc"};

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
  options.language = Language::Cpp;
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

// One attempt at a batch: every compiler error names its design.
Attempt TryBatch(const fs::path& dir, const std::vector<SweepDesign>& designs,
                 const std::set<int>& members) {
  Attempt attempt;
  const Batch batch = WriteBatch(dir, designs, members, attempt.failures);
  if (!attempt.failures.empty()) {
    return attempt;
  }
  WriteFile(dir / "headers.cpp", batch.headers);
  WriteFile(dir / "programs.cpp", batch.programs);
  WriteFile(dir / "builders.cpp", batch.builders);
  const auto headers = CompileCpp({dir / "headers.cpp"}, dir / "headers");
  const auto programs = CompileCpp({dir / "programs.cpp"}, dir / "programs.o", true);
  const auto builders = CompileCpp({dir / "builders.cpp"}, dir / "builders.o", true);
  if (headers.ok && programs.ok && builders.ok) {
    const auto run = testing::RunProgram(dir, {(dir / "headers").string()});
    if (run.status == 0 && run.output == "checked\n") {
      attempt.restPassed = true;
      return attempt;
    }
    // A check names its design: "D17: sizeof 12, dataSize 10".
    static const std::regex kCheck(R"(^D([0-9]+): )");
    std::smatch match;
    attempt.failures.push_back(std::regex_search(run.output, match, kCheck)
                                   ? Failure{std::stoi(match[1]), 0, run.output}
                                   : Failure{*members.begin(), -1, run.output});
    return attempt;
  }
  const std::string all = headers.messages + programs.messages + builders.messages;
  for (const auto& [design, mode] : Culprits(all)) {
    if (members.contains(design)) {
      attempt.failures.push_back({design, mode, all});
    }
  }
  if (attempt.failures.empty()) {
    attempt.failures.push_back({*members.begin(), -1, all});
  }
  return attempt;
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

}  // namespace cpp

struct Target {
  const std::string& (*unavailable)();
  int designsPerBatch;
  std::vector<std::string> partNames;  // by a Failure's mode
  SweepDesign (*generate)(std::uint32_t seed, int index);
  Attempt (*tryBatch)(const fs::path& dir, const std::vector<SweepDesign>& designs,
                      const std::set<int>& members);
  std::vector<Failure> (*compileWholeFiles)(const fs::path& dir, int index,
                                            const SweepDesign& design);
};

const Target& TargetFor(Language language) {
  static const Target kPascal = {testing::PascalUnavailable, 100,
                                 {"mode fragment", "mode -P", "mode -R", "the fragment's data check"},
                                 pascal::Generate, pascal::TryBatch, pascal::CompileWholeFiles};
  static const Target kCpp = {testing::TvisionUnavailable, 50, {"header", "-P", "-R"},
                              cpp::Generate, cpp::TryBatch, cpp::CompileWholeFiles};
  return language == Language::Pascal ? kPascal : kCpp;
}

// Compiles and checks the designs of one batch; a failing design is taken
// out and the rest tried again.
std::vector<Failure> CompileBatch(const Target& target, const fs::path& dir,
                                  const std::vector<SweepDesign>& designs, std::set<int> members) {
  std::vector<Failure> failures;
  while (!members.empty() && static_cast<int>(failures.size()) < kMaxFailures) {
    Attempt attempt = target.tryBatch(dir, designs, members);
    bool removed = false;
    for (Failure& f : attempt.failures) {
      removed = (f.mode >= 0 && members.erase(f.design) != 0) || removed;
      failures.push_back(std::move(f));
    }
    if (attempt.restPassed || !removed) {
      break;
    }
  }
  return failures;
}

std::string Describe(const Target& target, const Failure& f, const SweepDesign& d) {
  if (f.mode < 0) {
    return "the batch from design seed " + std::to_string(d.seed) + " failed:\n" + f.messages;
  }
  return SweptDesign(d.seed) + ", " + target.partNames[static_cast<std::size_t>(f.mode)] +
         "\nbytes: " + EscapedBytes(d.bytes) + "\n" + f.messages;
}

// Generates and checks the designs of seeds first to first + count - 1;
// returns a report of each failure.
std::vector<std::string> SweepBatch(const Target& target, const fs::path& dir,
                                    std::uint32_t first, int count) {
  std::vector<SweepDesign> designs;
  std::set<int> members;
  for (int i = 0; i < count; ++i) {
    designs.push_back(target.generate(first + static_cast<std::uint32_t>(i), i));
    members.insert(i);
  }
  std::vector<Failure> failures = CompileBatch(target, dir, designs, members);
  for (int i = 0; i < count; ++i) {
    if ((first + static_cast<std::uint32_t>(i)) % kWholeFileEvery == 0) {
      const fs::path wholeDir = dir / ("whole" + std::to_string(i));
      fs::create_directories(wholeDir);
      for (auto& f :
           target.compileWholeFiles(wholeDir, i, designs[static_cast<std::size_t>(i)])) {
        failures.push_back(std::move(f));
      }
    }
  }
  std::vector<std::string> reports;
  for (const auto& f : failures) {
    reports.push_back(Describe(target, f, designs[static_cast<std::size_t>(f.design)]));
  }
  return reports;
}

class Sweep : public ::testing::TestWithParam<Language> {};

TEST_P(Sweep, RandomDesignsCompileInAllModesAndTheirDataFits) {
  const Target& target = TargetFor(GetParam());
  BOXSMITH_REQUIRE_TOOL(target.unavailable());
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_SWEEP_DESIGNS", 400);
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_SWEEP_SEED", 1);
  std::cout << "sweep: " << count << " designs, seeds " << seed << " to " << seed + count - 1
            << "\n";

  TempDir dir;
  const std::vector<std::string> reports = SweepInBatches(
      seed, count, static_cast<std::uint32_t>(target.designsPerBatch), dir.path(),
      [&target](const fs::path& batchDir, std::uint32_t first, int size, std::size_t) {
        return SweepBatch(target, batchDir, first, size);
      });
  for (const auto& report : reports) {
    ADD_FAILURE() << report;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Sweep, ::testing::Values(Language::Pascal, Language::Cpp),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param == Language::Pascal ? "Pascal" : "Cpp");
                         });

// The sweep is only as good as its designs: they must hold every kind of
// control, and the bytes the generator promises.
TEST(SweepDesigns, HoldEveryControlAndOddBytes) {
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
    ASSERT_TRUE(model) << "seed " << seed;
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
