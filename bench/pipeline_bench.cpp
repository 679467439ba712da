// What one run costs apart from the system, on three kinds of design: the
// analysis as the run makes it, then each output as a run writes it, a block at a time to a
// sink that keeps nothing, and the preview.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/pascal/pascal_output.h"
#include "emit/preview/preview.h"
#include "emit/source_writer.h"
#include "run/pipeline.h"
#include "model/run_mode.h"

namespace boxsmith {
namespace {

std::string LoginDesign() {
  std::ifstream in(BOXSMITH_EXAMPLES "/login.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// 25 lines of 80 InputOpen characters: 2000 input lines, the most records
// a design can hold, and a warning for each.
std::string DensestDesign() {
  std::string text;
  for (int i = 0; i < 25; ++i) {
    text += std::string(80, '<') + "\r\n";
  }
  return text;
}

// Rows of buttons with labelled input lines between them.
std::string ButtonsAndLabels() {
  std::string text;
  for (int i = 0; i < 12; ++i) {
    text += " { Ok } { Cancel } { Help } { Apply } { Retry } { Print } { Setup } {Save}\r\n";
    text += "  Name:  <      >  City: <       >  Zip Code: <    >  Phone: <          >\r\n";
  }
  return text;
}

// What a run writes: the three Pascal outputs, or what --check and
// --explain print.
enum Output : int { kFragment, kTestApp, kResourceBuilder, kCheck, kExplain };

void RunDesign(benchmark::State& state, const std::string& bytes) {
  const int output = static_cast<int>(state.range(0));
  std::size_t written = 0;
  for (auto _ : state) {
    written = 0;
    MemorySource source(bytes);
    // As a run builds it: the warnings gathered only when they are shown.
    ModelOptions options;
    options.gatherDiagnostics = output >= kCheck;
    std::optional<DialogModel> model = AnalyseDesign(source, options);
    SourceWriter out(
        [&written](std::string_view block) {
          written += block.size();
          benchmark::DoNotOptimize(block.data());
          return true;
        },
        output >= kCheck ? "\n" : "\r\n");
    if (output == kCheck) {
      const DiagnosticList& diagnostics = model->diagnostics();
      for (std::size_t i = 0; i < diagnostics.size(); ++i) {
        WriteDiagnostic(out, diagnostics.At(i), "design.txt", model->design.sourceLines);
      }
    } else if (output == kExplain) {
      WriteExplanation(out, *model, "design.txt");
    } else {
      WritePascal(static_cast<RunMode>(output), *model, out);
    }
    benchmark::DoNotOptimize(out.Finish());
  }
  state.counters["output_bytes"] = static_cast<double>(written);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

// What --preview does in memory: the model and the screen, 0 plain or 1 in
// colour.
void PreviewDesign(benchmark::State& state, const std::string& bytes) {
  const auto colors = state.range(0) == 0 ? preview::Colors::Plain : preview::Colors::Terminal;
  std::size_t written = 0;
  for (auto _ : state) {
    MemorySource source(bytes);
    const std::optional<DialogModel> model = AnalyseDesign(source, ModelOptions{});
    const std::vector<std::string> lines = preview::PreviewLines(*model, Language::Pascal, colors);
    written = 0;
    for (const std::string& line : lines) {
      written += line.size() + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["output_bytes"] = static_cast<double>(written);
}

void BM_Login(benchmark::State& state) { RunDesign(state, LoginDesign()); }
void BM_Densest(benchmark::State& state) { RunDesign(state, DensestDesign()); }
void BM_ButtonsAndLabels(benchmark::State& state) { RunDesign(state, ButtonsAndLabels()); }

// 0 Fragment, 1 TestApp (-P), 2 ResourceBuilder (-R), 3 --check, 4 --explain.
BENCHMARK(BM_Login)->DenseRange(kFragment, kExplain)->ArgName("output");
BENCHMARK(BM_Densest)->DenseRange(kFragment, kExplain)->ArgName("output");
BENCHMARK(BM_ButtonsAndLabels)->DenseRange(kFragment, kExplain)->ArgName("output");

void BM_PreviewLogin(benchmark::State& state) { PreviewDesign(state, LoginDesign()); }
void BM_PreviewDensest(benchmark::State& state) { PreviewDesign(state, DensestDesign()); }
void BM_PreviewButtonsAndLabels(benchmark::State& state) {
  PreviewDesign(state, ButtonsAndLabels());
}

BENCHMARK(BM_PreviewLogin)->DenseRange(0, 1)->ArgName("colour");
BENCHMARK(BM_PreviewDensest)->DenseRange(0, 1)->ArgName("colour");
BENCHMARK(BM_PreviewButtonsAndLabels)->DenseRange(0, 1)->ArgName("colour");

}  // namespace
}  // namespace boxsmith

BENCHMARK_MAIN();
