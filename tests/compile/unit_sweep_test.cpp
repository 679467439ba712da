// Random designs, each written as a unit, must compile, and each unit's data
// record must be what its dialog transfers. The seeds are those of the
// sweep of the three modes (BOXSMITH_SWEEP_DESIGNS, BOXSMITH_SWEEP_SEED):
// design i is named D<i> and many units share one compile, a program that
// uses them all and checks each record's size when run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compile/pascal_tools.h"
#include "compile/random_design.h"
#include "compile/unit_sources.h"
#include "design/byte_source.h"
#include "emit/pascal/dialog_unit.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::CompileInMode;
using testing::EscapedBytes;
using testing::PascalUnavailable;
using testing::RandomDesign;
using testing::RunProgram;
using testing::SweepInBatches;
using testing::SweptDesign;
using testing::TempDir;
using testing::WriteFile;

constexpr int kDesignsPerBatch = 100;
// Every so many batches compile in objfpc mode as well.
constexpr int kObjfpcEvery = 4;
constexpr int kMaxFailures = 10;

struct SweepUnit {
  std::uint32_t seed = 0;
  std::string bytes;
  std::string name;  // D<index>
  std::string text;
};

SweepUnit Generate(std::uint32_t seed, int index) {
  SweepUnit u;
  u.seed = seed;
  u.bytes = RandomDesign(seed);
  u.name = "D";
  u.name += std::to_string(index);
  ModelOptions options;
  options.dialogName = u.name;
  options.designFile = u.name + ".TXT";
  options.regenerate = "boxsmith " + u.name + ".TXT --unit --name=" + u.name;
  MemorySource source(u.bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  if (model) {
    SourceWriter out;
    WritePascalUnit(*model, out);
    u.text = out.Text();
  }
  return u;
}

std::string Describe(const SweepUnit& u, const std::string& what) {
  return SweptDesign(u.seed) + ", unit " + u.name + ": " + what +
         "\nbytes: " + EscapedBytes(u.bytes);
}

// A program that uses every member's unit and prints "D<i> <SizeOf> <DataSize>"
// for each whose sizes differ, then "checked".
std::string BatchProgram(const std::vector<SweepUnit>& units, const std::set<int>& members) {
  std::string program = "program UnitBatch;\r\n\r\nuses Dialogs";
  for (int i : members) {
    program += ",\r\n     " + units[static_cast<std::size_t>(i)].name;
  }
  program +=
      ";\r\n\r\nprocedure Check(const Name: String; Size: Longint; D: PDialog);\r\n"
      "  begin\r\n    if Size <> D^.DataSize then\r\n"
      "      writeln(Name, ' ', Size, ' ', D^.DataSize);\r\n"
      "    Dispose(D, Done);\r\n  end;\r\n\r\nbegin\r\n";
  for (int i : members) {
    const std::string& name = units[static_cast<std::size_t>(i)].name;
    program += "  Check('" + name + "', SizeOf(T" + name + "Data), New" + name + "Dialog);\r\n";
  }
  return program + "  writeln('checked');\r\nend.\r\n";
}

// The unit a compiler message points at: "d17.pas(12,5) Error".
std::optional<int> Culprit(const std::string& messages) {
  static const std::regex kWhere(R"(d([0-9]+)\.pas\([0-9]+,[0-9]+\))");
  std::smatch match;
  if (!std::regex_search(messages, match, kWhere)) {
    return std::nullopt;
  }
  return std::stoi(match[1]);
}

// Compiles one batch in one mode; the compiler stops at the first error, so
// a failing unit is taken out and the rest compiled again. Runs the program
// that compiled and reports each unit whose sizes differ.
std::vector<std::string> CompileBatch(const fs::path& dir, const std::vector<SweepUnit>& units,
                                      std::set<int> members, const testing::PascalMode& mode) {
  std::vector<std::string> reports;
  while (!members.empty() && static_cast<int>(reports.size()) < kMaxFailures) {
    WriteFile(dir / "BATCH.PAS", BatchProgram(units, members));
    const fs::path out = dir / mode.name;
    const auto compiled = CompileInMode(dir / "BATCH.PAS", out, mode);
    if (!compiled.ok) {
      const auto culprit = Culprit(compiled.messages);
      if (!culprit || !members.contains(*culprit)) {
        reports.push_back("the batch from design seed " + std::to_string(units.front().seed) +
                          " failed in mode " + mode.name + ":\n" + compiled.messages);
        break;
      }
      reports.push_back(Describe(
          units[static_cast<std::size_t>(*culprit)],
          std::string("does not compile in mode ") + mode.name + ":\n" + compiled.messages));
      members.erase(*culprit);
      continue;
    }
    const auto run = RunProgram(dir, {(out / "BATCH").string()});
    std::istringstream lines(run.output);
    std::string name;
    long size = 0;
    long dataSize = 0;
    while (static_cast<int>(reports.size()) < kMaxFailures && lines >> name && name != "checked" &&
           lines >> size >> dataSize) {
      const int i = std::stoi(name.substr(1));
      reports.push_back(Describe(units[static_cast<std::size_t>(i)],
                                 "SizeOf(T" + name + "Data) is " + std::to_string(size) +
                                     ", the dialog's DataSize " + std::to_string(dataSize)));
    }
    if (run.status != 0 || run.output.find("checked") == std::string::npos) {
      reports.push_back("the batch from design seed " + std::to_string(units.front().seed) +
                        " did not finish its check:\n" + run.output);
    }
    break;
  }
  return reports;
}

std::vector<std::string> SweepBatch(const fs::path& dir, std::uint32_t first, int count,
                                    bool objfpc) {
  std::vector<SweepUnit> units;
  std::set<int> members;
  std::vector<std::string> reports;
  for (int i = 0; i < count; ++i) {
    units.push_back(Generate(first + static_cast<std::uint32_t>(i), i));
    const SweepUnit& u = units.back();
    if (u.text.empty()) {
      reports.push_back(Describe(u, "the design could not be read"));
      continue;
    }
    WriteFile(dir / testing::UnitFileFor(u.name), u.text);
    members.insert(i);
  }
  std::vector<testing::PascalMode> modes = {testing::kPascalModes[0]};
  if (objfpc) {
    modes.push_back(testing::kPascalModes[2]);
  }
  for (const auto& mode : modes) {
    for (auto& report : CompileBatch(dir, units, members, mode)) {
      reports.push_back(std::move(report));
    }
  }
  return reports;
}

TEST(PascalUnitSweep, RandomDesignsCompileAsUnitsWithTheirDialogsDataSize) {
  BOXSMITH_REQUIRE_TOOL(PascalUnavailable());
  const std::uint32_t count = testing::EnvironmentNumber("BOXSMITH_SWEEP_DESIGNS", 400);
  const std::uint32_t seed = testing::EnvironmentNumber("BOXSMITH_SWEEP_SEED", 1);
  std::cout << "unit sweep: " << count << " designs, seeds " << seed << " to " << seed + count - 1
            << "\n";

  TempDir dir;
  const std::vector<std::string> reports =
      SweepInBatches(seed, count, kDesignsPerBatch, dir.path(),
                     [](const fs::path& batchDir, std::uint32_t first, int size, std::size_t b) {
                       return SweepBatch(batchDir, first, size, b % kObjfpcEvery == 0);
                     });
  for (const auto& report : reports) {
    ADD_FAILURE() << report;
  }
}

}  // namespace
}  // namespace boxsmith
