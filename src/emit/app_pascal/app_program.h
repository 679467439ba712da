// The whole Free Vision program of an application drawing (--app -P): its
// menu bar, its status line with the hints, its commands declared once,
// a record for each linked dialog, which its item shows, and a HandleEvent
// that answers each other command of the program's with a message naming it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith {

// The file the program goes to unless --output names another.
inline constexpr std::string_view kAppProgramFile = "TESTAPP.PAS";

// A linked dialog's unit, as the program uses it.
struct AppDialogUnit {
  std::string file;           // as the legend names it, "login.txt"
  std::string unit;           // Login
  std::string dataType;       // TLoginData
  std::string execFunction;   // ExecLoginDialog
  std::string drawnFunction;  // InitLoginData; empty when the unit has none
  std::string freeFunction;   // DoneLoginData; empty when the unit has none
};

struct AppProgramNames {
  std::string design;      // the drawing's file, as the opening comment names it
  std::string regenerate;  // the command line that writes the program again
  std::vector<AppDialogUnit> dialogs;  // each linked dialog once
};

void WriteAppProgram(SourceWriter& out, const ApplicationModel& model,
                     const AppProgramNames& names);

}  // namespace boxsmith
