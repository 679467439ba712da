#include "run/pipeline.h"

#include <utility>

#include "design/read_design.h"
#include "emit/pascal/pascal_output.h"

namespace boxsmith {

std::optional<Design> ReadDesignFor(ByteSource& source, const ModelOptions& options) {
  std::optional<Design> design(std::in_place);
  if (!options.gatherDiagnostics) {
    design->diagnostics.StopGathering();
  }
  if (!ReadDesign(source, *design)) {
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

bool RunPipeline(RunMode mode, ByteSource& source, Design& design, SourceWriter& out) {
  if (!ReadDesign(source, design)) {
    return false;
  }
  DialogModel model = BuildModel(std::move(design), ModelOptions{});
  WritePascal(mode, model, out);
  design = std::move(model.design);
  return true;
}

}  // namespace boxsmith
