// The whole Free Vision program of an application drawing (--app -P): its
// menu bar, its status line with the hints, its commands declared once,
// and a HandleEvent that answers each of the program's commands with a
// message naming it.
#pragma once

#include <string>
#include <string_view>

#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith {

// The file the program goes to unless --output names another.
inline constexpr std::string_view kAppProgramFile = "TESTAPP.PAS";

struct AppProgramNames {
  std::string design;      // the drawing's file, as the opening comment names it
  std::string regenerate;  // the command line that writes the program again
};

void WriteAppProgram(SourceWriter& out, const ApplicationModel& model,
                     const AppProgramNames& names);

}  // namespace boxsmith
