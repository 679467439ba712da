// What an application run writes, in either language: the linked dialogs
// as read, and the files made of them and of the application, listed in
// full before any is written.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emit/source_writer.h"
#include "model/application_model.h"
#include "model/dialog_model.h"
#include "run/options.h"
#include "run/platform.h"

namespace boxsmith {

// A dialog an item shows, read as its unit or header reads it (--extended).
struct LinkedDialog {
  std::string file;  // as the item's legend names it, "login.txt"
  std::string path;  // from the current directory: beside the application's drawing
  DialogModel model;
  // As the diagnostics name it: path, or its absolute name with
  // --diagnostics-absolute-paths.
  std::string reported;
};

using LinkedDialogs = std::vector<std::unique_ptr<LinkedDialog>>;

// One file the run writes.
struct AppFile {
  std::string file;
  // The same file as the user's names give it, for the depfile: from the
  // directory of its drawing as named, or of --output-dir.
  std::string given;
  // Under a name BOXSMITH chose, so written over only when BOXSMITH wrote it.
  bool guarded = true;
  // The drawing whose name the file takes, for the message that leaves a
  // user's file alone; empty for the program, whose name can be chosen.
  std::string drawing;
  std::string_view lineEnd;
  std::function<void(SourceWriter&)> write;
};

// The files of one language, or why there are none: a name two files would
// take, or one the program uses already.
struct AppFiles {
  std::vector<AppFile> files;
  std::string failure;
  // -P with --output=-: the program goes to standard output, after the files.
  std::function<void(SourceWriter&)> toStandardOutput;
  std::string_view standardOutputLineEnd;
};

// The files of the Pascal outputs (the units, and with -P TESTAPP.PAS);
// gives each dialog the application unit's name, which its unit uses.
AppFiles PascalApplicationFiles(const Options& options, Platform& platform,
                                ApplicationModel& model, LinkedDialogs& dialogs,
                                const std::string& regenerate);

// The files of the C++ outputs (the headers, and with -P testapp.cpp);
// respells each dialog's commands as the application spells them.
AppFiles CppApplicationFiles(const Options& options, Platform& platform, ApplicationModel& model,
                             LinkedDialogs& dialogs, const std::string& regenerate);

// The file beside the drawing as it is named: "d/shop.txt" and
// "/home/a/d/shop.hpp" give "d/shop.hpp".
std::string BesideAsNamed(const std::string& drawing, const std::string& file);

}  // namespace boxsmith
