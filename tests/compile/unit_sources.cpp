/*
 * Turns a design into a Pascal unit on disk and puts Pascal sources through fpc. WriteUnit derives
 * the unit's name with UnitNameFor and the file's with UnitFileFor, and looks for that file once
 * the tool has run. SizeCheckProgram only builds source text, which has to be saved where fpc
 * finds the unit before CompileInMode can compile it.
 */
#include "compile/unit_sources.h"

#include <vector>

#include "model/dialog_model.h"
#include "support/run_tool.h"

namespace boxsmith::testing {

namespace fs = std::filesystem;

CompileResult CompileInMode(const fs::path& source, const fs::path& outputDirectory,
                            const PascalMode& mode) {
  fs::create_directories(outputDirectory);
  std::vector<std::string> argv = {"fpc"};
  // The default mode has an empty flag, which must be left out: pushed as it is, it would reach
  // fpc as an empty argument.
  if (*mode.flag != '\0') {
    argv.emplace_back(mode.flag);
  }
  // Only the file's name is passed because fpc runs in the source's own directory. A relative
  // outputDirectory would be resolved from there too, so pass an absolute one.
  argv.insert(argv.end(), {"-Sew", "-v0we", "-l-", "-B", "-FE" + outputDirectory.string(),
                           source.filename().string()});
  const ProgramResult run =
      RunProgram(source.parent_path(), argv, {}, {}, std::chrono::seconds(300));
  CompileResult result;
  result.ok = run.status == 0 && !run.timedOut;
  result.messages = run.output;
  if (run.timedOut) {
    result.messages += "\n(fpc timed out)";
  }
  return result;
}

std::string UnitNameFor(std::string_view baseName) {
  ModelOptions options;
  options.designBaseName = std::string(baseName);
  return DialogNameFor(options);
}

std::string UnitFileFor(std::string_view unitName) {
  std::string file(unitName);
  for (char& c : file) {
    // Only ASCII capitals change, whatever the locale.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return file + ".pas";
}

std::string WriteUnit(const fs::path& design, const fs::path& directory, std::string& unitName,
                      const std::vector<std::string>& options) {
  fs::create_directories(directory);
  fs::copy_file(design, directory / design.filename(), fs::copy_options::overwrite_existing);
  unitName = UnitNameFor(design.stem().string());
  std::vector<std::string> arguments{design.filename().string(), "--unit"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const ToolResult result = RunTool(directory, arguments);
  const std::string file = UnitFileFor(unitName);
  // Status 0 is not enough: the file must also exist under the derived name, so a --name among the
  // options ends up here.
  if (result.status != 0 || !fs::exists(directory / file)) {
    return "the tool ended with status " + std::to_string(result.status) + " writing " + file +
           ": " + result.console;
  }
  return {};
}

std::string SizeCheckProgram(std::string_view unitName, bool drawn) {
  const std::string name(unitName);
  if (!drawn) {
    return "program SizeCheck;\r\n\r\nuses Dialogs, " + name +
           ";\r\n\r\nvar D: PDialog;\r\n\r\nbegin\r\n  D:= New" + name +
           "Dialog;\r\n  writeln('size ', SizeOf(T" + name + "Data), ' ', D^.DataSize);\r\n" +
           "  Dispose(D, Done);\r\nend.\r\n";
  }
  // The transfer is guarded by the size test because SetData and GetData move DataSize bytes: with
  // a larger dialog they would run past Data and Back.
  return "program SizeCheck;\r\n\r\nuses Dialogs, " + name +
         ";\r\n\r\nvar D: PDialog;\r\n    Data, Back: T" + name +
         "Data;\r\n\r\nbegin\r\n  D:= New" + name + "Dialog;\r\n  Init" + name +
         "Data(Data);\r\n  if SizeOf(Data) = D^.DataSize then begin\r\n"
         "    D^.SetData(Data);\r\n    D^.GetData(Back);\r\n  end;\r\n"
         "  writeln('size ', SizeOf(T" + name +
         "Data), ' ', D^.DataSize, ' back ', CompareByte(Data, Back, SizeOf(Data)));\r\n"
         "  Dispose(D, Done);\r\n  Done" + name + "Data(Data);\r\nend.\r\n";
}

}  // namespace boxsmith::testing
