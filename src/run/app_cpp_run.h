// The C++ outputs of a run with --app --lang=cpp: each linked dialog's
// header and the application's header beside their drawings (--unit), and
// with -P the program that uses them.
#pragma once

#include <string>

#include "model/application_model.h"
#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

// Writes them for model, read from options' drawing and found without
// errors, once its commands are joined with the linked dialogs';
// regenerate is the command line of this run, reportAll whether the
// linked dialogs' warnings are told of. Returns the exit status.
int WriteCppApplication(const Options& options, Platform& platform, ApplicationModel& model,
                        const std::string& regenerate, bool reportAll);

}  // namespace boxsmith
