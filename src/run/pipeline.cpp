#include "run/pipeline.h"

#include "design/read_design.h"
#include "run/generate.h"

namespace boxsmith {

bool RunPipeline(RunMode mode, ByteSource& source, Design& design, SourceWriter& out) {
  if (!ReadDesign(source, design)) {
    return false;
  }
  GenerateSource(mode, design, out);
  return true;
}

}  // namespace boxsmith
