/*
 * Works out the C++ files of an application run without writing one. Dialog names are compared
 * pairwise first, then each dialog is respelled to match the application, then the headers and,
 * with RunMode::TestApp, the program are listed as names paired with closures. A clash of names
 * ends the work with failure set, so the caller must look at that before the list. The closures
 * point into model and dialogs, which must both stay alive until the closures have run.
 */
#include <algorithm>

#include "emit/app_cpp/app_cpp.h"
#include "emit/cpp/cpp_output.h"
#include "model/app_cpp_commands.h"
#include "run/app_files.h"
#include "run/run.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// The file with its extension, if any, replaced by extension.
std::string WithExtension(const std::string& file, std::string_view extension) {
  const std::size_t dot = file.rfind('.');
  // A dot left of the base name is a directory's and stays: "a.b/shop" with ".hpp" gives
  // "a.b/shop.hpp", as "shop.txt" gives "shop.hpp".
  const std::size_t base = DirectoryOf(file).size();
  return (dot == std::string::npos || dot < base ? file : file.substr(0, dot)) +
         std::string(extension);
}

}  // namespace

AppFiles CppApplicationFiles(const Options& options, Platform& platform, ApplicationModel& model,
                             LinkedDialogs& dialogs, const std::string& regenerate) {
  AppFiles files;
  const std::string& name = options.ordinary[0];
  // One program holds every dialog's struct and functions.
  for (auto dialog = dialogs.begin(); dialog != dialogs.end(); ++dialog) {
    // Each dialog meets just the earlier ones, so a pair is compared once and no dialog with
    // itself.
    for (auto other = dialogs.begin(); other != dialog; ++other) {
      if (SameLetters((*other)->model.names.dialog, (*dialog)->model.names.dialog)) {
        files.failure = (*dialog)->path + " and " + (*other)->path + " would both be the dialog " +
                        (*dialog)->model.names.dialog + ": give one of the files another name";
        return files;
      }
    }
  }
  for (const auto& dialog : dialogs) {
    SpellAsTheApplication(model, dialog->model);
  }
  const std::string stem = WithExtension(name, "");
  ModelOptions naming;
  naming.designBaseName = BaseName(stem);
  // Shared, as the closures below outlive this call.
  auto names = std::make_shared<AppCppNames>();
  names->design = name;
  names->regenerate = regenerate;
  names->identifier = DialogNameFor(naming);
  std::string expanded = name;
  const std::string headerFile = platform.ChangeExtension(expanded, ".hpp");
  // Each file includes the others by where they lie from it: in one
  // directory with --output-dir, else beside their drawings.
  const bool together = options.outputDirectory.has_value();
  names->header = together ? BaseName(stem) + ".hpp" : stem + ".hpp";
  for (const auto& dialog : dialogs) {
    std::string path = dialog->path;
    const std::string dialogHeader = platform.ChangeExtension(path, ".hpp");
    // A dialog shop.dlg beside an application shop.txt would otherwise have both headers written
    // to shop.hpp, the later over the earlier.
    if (dialogHeader == headerFile) {
      files.failure = dialog->path + " would have the application's header " + headerFile +
                      ": give one of the files another name";
      return files;
    }
    const std::string included = WithExtension(dialog->file, ".hpp");
    names->dialogs.push_back(
        {dialog->file, together ? BaseName(included) : included,
         &dialog->model});
    // The model lies in the dialog's own allocation, so this address holds even if the vector of
    // dialogs moves its pointers.
    const DialogModel* dialogModel = &dialog->model;
    files.files.push_back({dialogHeader, BesideAsNamed(dialog->path, dialogHeader), true,
                           dialog->path, kCppLineEnd,
                           [dialogModel](SourceWriter& out) {
                             WriteCpp(RunMode::Fragment, *dialogModel, out);
                           }});
  }
  const ApplicationModel* app = &model;
  files.files.push_back({headerFile, BesideAsNamed(name, headerFile), true, name, kCppLineEnd,
                         [app, names](SourceWriter& out) { WriteAppHeader(out, *app, *names); }});
  if (options.mode == RunMode::TestApp) {
    const auto program = [app, names](SourceWriter& out) { WriteAppCppProgram(out, *app, *names); };
    // An output not given compares unequal, so the default program name is taken below; that name
    // is guarded, one the user gave is not.
    if (options.output == kStandardOutput) {
      files.toStandardOutput = program;
      files.standardOutputLineEnd = kCppLineEnd;
    } else {
      const std::string file =
          options.output ? *options.output : std::string(kAppCppProgramFile);
      files.files.push_back({file, file, !options.output, "", kCppLineEnd, program});
    }
  }
  return files;
}

}  // namespace boxsmith
