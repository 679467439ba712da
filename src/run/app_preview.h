// --app --preview: the screen of the program that --app -P writes, at its
// start or with the menu --menu names dropped, on standard output or in the
// file --output names.
#pragma once

#include <string>

#include "model/application_model.h"
#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

// Writes the preview of model (read from the drawing design) as options
// ask; isDesign: the file --output names is the drawing itself. Returns
// kExitOk, or the status of a failure: a --menu that names no menu is a
// usage error.
int WriteAppPreview(const Options& options, Platform& platform, const ApplicationModel& model,
                    const std::string& design, bool isDesign);

}  // namespace boxsmith
