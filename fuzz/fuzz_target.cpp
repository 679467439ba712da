// Arbitrary bytes as a design, through the tool's own reading and one of
// its outputs (BOXSMITH_FUZZ_OUTPUT, set by the build for each target).
// Besides not crashing, the output must keep the properties every design's
// output has (checks.h); a broken one aborts with a message saying which.
// One output a target keeps each execution cheap, and what the fuzzer
// learns about one output's code is not diluted by the others'.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "checks.h"
#include "design/byte_source.h"
#include "emit/cpp/cpp_output.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"
#include "emit/source_writer.h"
#include "model/dialog_model.h"
#include "run/pipeline.h"
#include "model/run_mode.h"

namespace boxsmith::fuzz {
namespace {

enum class Output { Pascal, CppFragment, CppTestProgram, CppResourceBuilder, Diagnostics, Preview };

constexpr Output kOutput = Output::BOXSMITH_FUZZ_OUTPUT;

// The options of a run: a writer's gathers no warnings (those are the
// diagnostics target's), and a C++ title keeps all its characters.
DialogModel Analyse(std::string_view bytes, bool diagnostics, bool cpp = false) {
  ModelOptions options;
  options.gatherDiagnostics = diagnostics;
  if (cpp) {
    options.titleLimit = std::string::npos;
  }
  MemorySource source(bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  Check(model.has_value(), "a memory design failed to read");
  CheckModel(model->design);
  return std::move(*model);
}

// The three modes, then the unit, all from the one model.
void FuzzPascal(std::string_view bytes) {
  const DialogModel model = Analyse(bytes, false);
  for (RunMode mode : {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder}) {
    SourceWriter out;
    WritePascal(mode, model, out);
    CheckPascal(mode, false, model.design, out.Text());
  }
  SourceWriter out;
  WritePascalUnit(model, out);
  CheckPascal(RunMode::Fragment, true, model.design, out.Text());
}

void FuzzCpp(RunMode mode, std::string_view bytes) {
  const DialogModel model = Analyse(bytes, false, true);
  SourceWriter out(kCppLineEnd);
  WriteCpp(mode, model, out);
  CheckCpp(out.Text());
}

}  // namespace
}  // namespace boxsmith::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace boxsmith;
  using namespace boxsmith::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  switch (kOutput) {
    case Output::Pascal:
      FuzzPascal(bytes);
      break;
    case Output::CppFragment:
      FuzzCpp(RunMode::Fragment, bytes);
      break;
    case Output::CppTestProgram:
      FuzzCpp(RunMode::TestApp, bytes);
      break;
    case Output::CppResourceBuilder:
      FuzzCpp(RunMode::ResourceBuilder, bytes);
      break;
    case Output::Diagnostics:
      CheckDiagnostics(bytes, Analyse(bytes, true));
      break;
    case Output::Preview:
      CheckPreview(Analyse(bytes, true));
      break;
  }
  return 0;
}
