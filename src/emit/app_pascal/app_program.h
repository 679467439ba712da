// The whole Free Vision program of an application drawing (--app -P): it
// uses the application's unit for its menu bar, status line and dialogs,
// and answers each other command with a message naming it.
#pragma once

#include <string>
#include <string_view>

#include "emit/app_pascal/app_unit.h"
#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith {

// The file the program goes to unless --output names another.
inline constexpr std::string_view kAppProgramFile = "TESTAPP.PAS";

struct AppProgramNames {
  std::string design;      // the drawing's file, as the opening comment names it
  std::string regenerate;  // the command line that writes the program again
  AppUnitNames unit;       // the application's unit
};

void WriteAppProgram(SourceWriter& out, const ApplicationModel& model,
                     const AppProgramNames& names);

}  // namespace boxsmith
