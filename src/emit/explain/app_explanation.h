// How an application drawing was read, for a person: the drawing with a
// ruler, the bar's menus and the submenus with every item as decided, the
// status line's entries, the commands and help contexts, then the warnings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith {

// Writes the explanation to out. fileName is the design's name as given;
// it heads the diagnostics.
void WriteAppExplanation(SourceWriter& out, const ApplicationModel& model,
                         std::string_view fileName);

// The same lines, one string each.
std::vector<std::string> AppExplanationLines(const ApplicationModel& model,
                                             std::string_view fileName);

}  // namespace boxsmith
