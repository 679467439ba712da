// The whole in-memory pipeline (reading, recognition, every writer) on three
// kinds of design, in each mode: what one run costs apart from the system.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "design/byte_source.h"
#include "design/design.h"
#include "emit/source_writer.h"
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

// 0 Fragment, 1 TestApp (-P), 2 ResourceBuilder (-R).
BENCHMARK(BM_Login)->DenseRange(0, 2)->ArgName("mode");
BENCHMARK(BM_Densest)->DenseRange(0, 2)->ArgName("mode");
BENCHMARK(BM_ButtonsAndLabels)->DenseRange(0, 2)->ArgName("mode");

}  // namespace
}  // namespace boxsmith

BENCHMARK_MAIN();
