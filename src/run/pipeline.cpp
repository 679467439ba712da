#include "run/pipeline.h"

#include <algorithm>
#include <utility>

#include "design/markers.h"
#include "design/read_design.h"
#include "emit/cpp/cpp_output.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"

namespace boxsmith {

namespace {

// Reads the design from source, gathering its warnings when options asks
// for them; false when the source failed to read.
bool ReadDesignInto(ByteSource& source, const ModelOptions& options, Design& design) {
  if (!options.gatherDiagnostics) {
    design.diagnostics.StopGathering();
  } else if (options.onlyWarning) {
    design.diagnostics.GatherOnly(*options.onlyWarning);
  }
  return ReadDesign(source, design, options.extended);
}

}  // namespace

// The model is read and decided where the caller keeps it, and every path
// returns that one object: with the design and the model passed on by
// value, this frame held both, 10.5 KB, and login's -P took 52.6 page
// faults on average against 50.0 (its time within the noise).
std::optional<DialogModel> AnalyseDesign(ByteSource& source, const ModelOptions& options) {
  std::optional<DialogModel> model(std::in_place);
  if (ReadDesignInto(source, options, model->design)) {
    BuildModel(*model, options);
  } else {
    model.reset();
  }
  return model;
}

std::string_view LineEndOf(Language language) {
  return language == Language::Cpp ? kCppLineEnd : std::string_view("\r\n");
}

void WriteOutput(const OutputChoice& choice, const DialogModel& model, SourceWriter& out) {
  // Language is tested first, so unit counts only for Pascal, where it overrides mode.
  if (choice.language == Language::Cpp) {
    WriteCpp(choice.mode, model, out);
  } else if (choice.unit) {
    WritePascalUnit(model, out);
  } else {
    WritePascal(choice.mode, model, out);
  }
}

}  // namespace boxsmith
