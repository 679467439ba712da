// The whole in-memory pipeline (reading, recognition, every writer) on three
// kinds of design, in each mode and as a preview: what one run costs apart
// from the system.
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "design/design.h"
#include "emit/preview/preview.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "run/pipeline.h"
#include "run/run_mode.h"

namespace boxsmith {
namespace {

std::string LoginDesign() {
  std::ifstream in(BOXSMITH_EXAMPLES "/login.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// 25 lines of 80 InputOpen characters: 2000 input lines, the most records
// a design can hold.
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

void RunDesign(benchmark::State& state, const std::string& bytes, RunMode mode) {
  std::size_t written = 0;
  for (auto _ : state) {
    MemorySource source(bytes);
    Design design;
    SourceWriter out;
    benchmark::DoNotOptimize(RunPipeline(mode, source, design, out));
    written = out.Text().size();
    benchmark::DoNotOptimize(out.Text().data());
  }
  state.counters["output_bytes"] = static_cast<double>(written);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}

void BM_Login(benchmark::State& state) {
  RunDesign(state, LoginDesign(), static_cast<RunMode>(state.range(0)));
}
void BM_Densest(benchmark::State& state) {
  RunDesign(state, DensestDesign(), static_cast<RunMode>(state.range(0)));
}
void BM_ButtonsAndLabels(benchmark::State& state) {
  RunDesign(state, ButtonsAndLabels(), static_cast<RunMode>(state.range(0)));
}

// What --preview does in memory: the model and the screen, 0 plain or 1 in
// colour.
void PreviewDesign(benchmark::State& state, const std::string& bytes) {
  const auto colors = state.range(0) == 0 ? preview::Colors::Plain : preview::Colors::Terminal;
  std::size_t written = 0;
  for (auto _ : state) {
    MemorySource source(bytes);
    const std::optional<DialogModel> model = AnalyseDesign(source, ModelOptions{});
    const std::vector<std::string> lines = preview::PreviewLines(*model, colors);
    written = 0;
    for (const std::string& line : lines) {
      written += line.size() + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["output_bytes"] = static_cast<double>(written);
}

void BM_PreviewLogin(benchmark::State& state) { PreviewDesign(state, LoginDesign()); }
void BM_PreviewDensest(benchmark::State& state) { PreviewDesign(state, DensestDesign()); }
void BM_PreviewButtonsAndLabels(benchmark::State& state) {
  PreviewDesign(state, ButtonsAndLabels());
}

// 0 Fragment, 1 TestApp (-P), 2 ResourceBuilder (-R).
BENCHMARK(BM_Login)->DenseRange(0, 2)->ArgName("mode");
BENCHMARK(BM_Densest)->DenseRange(0, 2)->ArgName("mode");
BENCHMARK(BM_ButtonsAndLabels)->DenseRange(0, 2)->ArgName("mode");
BENCHMARK(BM_PreviewLogin)->DenseRange(0, 1)->ArgName("colour");
BENCHMARK(BM_PreviewDensest)->DenseRange(0, 1)->ArgName("colour");
BENCHMARK(BM_PreviewButtonsAndLabels)->DenseRange(0, 1)->ArgName("colour");

}  // namespace
}  // namespace boxsmith

BENCHMARK_MAIN();
