// The C++ sources of an application drawing for tvision: its header
// (--app --lang=cpp --unit), which makes the menu bar and the status line,
// declares the commands and help contexts once, gives the hints, keeps a
// record for each linked dialog and shows it; and the whole program (-P)
// that uses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/application_model.h"
#include "model/dialog_model.h"

namespace boxsmith {

// The file the program goes to unless --output names another.
inline constexpr std::string_view kAppCppProgramFile = "testapp.cpp";

// A linked dialog, as the application's header uses it.
struct AppCppDialog {
  std::string file;    // as the legend names it, "login.txt"
  std::string header;  // as the application's header includes it, "login.hpp"
  const DialogModel* model = nullptr;  // read for C++, with --extended
};

struct AppCppNames {
  std::string design;      // the drawing's file, as the opening comments name it
  std::string regenerate;  // the command line that writes the header again
  std::string programRegenerate;  // and the one that writes the program
  std::string identifier;  // from the drawing's stem, "Shop": names the header's functions
  std::string header;      // the header's file name, as the program includes it
  std::vector<AppCppDialog> dialogs;  // each linked dialog once
};

// The names the header gives what it defines, made from the identifier.
struct AppCppFunctions {
  std::string menuBar;      // initShopMenuBar
  std::string statusLine;   // initShopStatusLine
  std::string statusClass;  // TShopStatusLine
  std::string hint;         // shopHint
  std::string records;      // ShopRecords
  std::string dispatch;     // dispatchShopCommand
};

AppCppFunctions AppCppFunctionsOf(std::string_view identifier);

void WriteAppHeader(SourceWriter& out, const ApplicationModel& model, const AppCppNames& names);

void WriteAppCppProgram(SourceWriter& out, const ApplicationModel& model,
                        const AppCppNames& names);

}  // namespace boxsmith
