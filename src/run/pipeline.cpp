#include "run/pipeline.h"

#include <algorithm>
#include <utility>

#include "design/markers.h"
#include "design/read_design.h"
#include "emit/cpp/cpp_output.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"

namespace boxsmith {

std::optional<Design> ReadDesignFor(ByteSource& source, const ModelOptions& options) {
  std::optional<Design> design(std::in_place);
  if (!options.gatherDiagnostics) {
    design->diagnostics.StopGathering();
  } else if (options.onlyWarning) {
    design->diagnostics.GatherOnly(*options.onlyWarning);
  }
  if (!ReadDesign(source, *design, options.extended)) {
    return std::nullopt;
  }
  return design;
}

std::optional<DialogModel> AnalyseDesign(ByteSource& source, const ModelOptions& options) {
  std::optional<Design> design = ReadDesignFor(source, options);
  if (!design) {
    return std::nullopt;
  }
  return BuildModel(std::move(*design), options);
}

std::string_view LineEndOf(Language language) {
  return language == Language::Cpp ? kCppLineEnd : std::string_view("\r\n");
}

void WriteOutput(const OutputChoice& choice, const DialogModel& model, SourceWriter& out) {
  if (choice.language == Language::Cpp) {
    WriteCpp(choice.mode, model, out);
  } else if (choice.unit) {
    WritePascalUnit(model, out);
  } else {
    WritePascal(choice.mode, model, out);
  }
}

}  // namespace boxsmith
