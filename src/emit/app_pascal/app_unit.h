// The Free Vision unit of an application drawing (--app --unit): its
// commands and help contexts declared once for it and the dialogs it
// links, the functions that make its menu bar and status line, the hint
// function, the records the program keeps for its dialogs, and the
// dispatch that shows a dialog with its record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/application_model.h"

namespace boxsmith {

// A linked dialog's unit, as the application's unit and program use it.
struct AppDialogUnit {
  std::string file;           // as the legend names it, "login.txt"
  std::string unit;           // Login
  std::string dataType;       // TLoginData
  std::string execFunction;   // ExecLoginDialog
  std::string drawnFunction;  // InitLoginData; empty when the unit has none
  std::string freeFunction;   // DoneLoginData; empty when the unit has none
};

// The application unit's names, made from its identifier (Shop).
struct AppUnitNames {
  std::string unit;               // Shop
  std::string statusLinePointer;  // PShopStatusLine
  std::string statusLineType;     // TShopStatusLine
  std::string hintFunction;       // ShopHint
  std::string menuBarFunction;    // NewShopMenuBar
  std::string statusLineFunction;  // NewShopStatusLine
  std::string initFunction;       // InitShopData
  std::string doneFunction;       // DoneShopData
  std::string dispatchFunction;   // ShopDispatch
};

AppUnitNames AppUnitNamesOf(std::string_view unit);

struct AppUnitSource {
  std::string design;      // the drawing's file, as the opening comment names it
  std::string regenerate;  // the command line that writes the unit again
  AppUnitNames names;
  std::vector<AppDialogUnit> dialogs;  // each linked dialog once, as joined
};

// The record the program keeps for a dialog: "LoginData".
std::string AppRecordOf(const AppDialogUnit& dialog);

void WriteAppUnit(SourceWriter& out, const ApplicationModel& model, const AppUnitSource& source);

}  // namespace boxsmith
