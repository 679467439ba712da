#include "run/run.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/generated_mark.h"
#include "emit/preview/preview.h"
#include "run/app_run.h"
#include "run/banner.h"
#include "run/depfile.h"
#include "run/options.h"
#include "run/pipeline.h"
#include "run/version.h"
#include "run/watch.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

constexpr std::string_view kConsole = "standard output";

// Reports an I/O error on the console and gives its exit status.
int RuntimeError(Platform& platform, int error, std::string_view location) {
  platform.WriteConsoleLine(RuntimeErrorLine(error, location));
  platform.FlushConsole();
  return error;
}

// Writes the one console line of a failed run and gives its status.
int ConsoleMessage(Platform& platform, const std::string& line, int status) {
  if (!platform.WriteConsoleLine(line) || !platform.FlushConsole()) {
    return RuntimeError(platform, kWriteError, kConsole);
  }
  return status;
}

// Writes lines to standard output and gives the status of a good run.
int ConsoleLines(Platform& platform, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    if (!platform.WriteConsoleLine(line)) {
      return RuntimeError(platform, kWriteError, kConsole);
    }
  }
  return platform.FlushConsole() ? kExitOk : RuntimeError(platform, kWriteError, kConsole);
}

// How a run tells of a file it could not open, read or write. Without a
// long option it speaks as it always has, on the console; with one, as
// compilers do: on standard error, which a redirected output never takes,
// naming the file as the user gave it, with the system's reason.
class Failures {
 public:
  Failures(Platform& platform, bool modern) : platform_(platform), modern_(modern) {}

  // given is the design's name as given, expanded as the old message shows it.
  int CannotOpenDesign(const std::string& given, const std::string& expanded) {
    return modern_ ? Say(given + Reason(), kExitCannotOpen)
                   : ConsoleMessage(platform_, "Couldn't open " + expanded, kExitCannotOpen);
  }
  int CannotCreate(const std::string& output) {
    return modern_ ? Say("cannot write " + output + Reason(), kExitCannotOpen)
                   : ConsoleMessage(platform_, "Couldn't open " + output, kExitCannotOpen);
  }
  int IsTheDesign(const std::string& output) {
    return modern_
               ? Say(output + " is the design file: writing it would lose the drawing",
                     kExitCannotOpen)
               : ConsoleMessage(platform_, "Couldn't open " + output + " (it is the design file)",
                                kExitCannotOpen);
  }
  int NotOurs(const std::string& output) { return Say(NotWrittenByUs(output), kExitCannotOpen); }
  int CannotRead(const std::string& name) {
    return modern_ ? Say("cannot read " + name + Reason(), kReadError)
                   : RuntimeError(platform_, kReadError, name);
  }
  int CannotWrite(const std::string& name) {
    return modern_ ? Say("cannot write " + name + Reason(), kWriteError)
                   : RuntimeError(platform_, kWriteError, name);
  }

 private:
  std::string Reason() {
    const std::string reason = platform_.FailureReason();
    return reason.empty() ? std::string() : ": " + reason;
  }
  int Say(const std::string& message, int status) {
    platform_.FlushConsole();
    platform_.WriteErrorLine("boxsmith: error: " + message);
    return status;
  }

  Platform& platform_;
  const bool modern_;
};

// Writes lines to standard output and pushes them out; false on a failure.
bool WriteLines(Platform& platform, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!platform.WriteConsoleLine(line)) {
      return false;
    }
  }
  return platform.FlushConsole();
}

// Writes lines, each with an LF, to an output file; false on a failure.
bool WriteLines(OutputFile& output, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return output.Write(text);
}

int ShowBanner(Platform& platform) {
  if (!platform.ClearScreen()) {
    return RuntimeError(platform, kWriteError, kConsole);
  }
  return ConsoleLines(platform, BannerLines());
}



}  // namespace

std::string DirectoryOf(const std::string& name) {
  const std::size_t separator = name.find_last_of("/\\:");
  return separator == std::string::npos ? std::string() : name.substr(0, separator + 1);
}

std::string BaseName(const std::string& name) { return name.substr(DirectoryOf(name).size()); }

int UsageError(Platform& platform, const std::string& error) {
  platform.WriteErrorLine("boxsmith: " + error);
  platform.WriteErrorLine(UsageLine());
  return kExitUsage;
}

int FailedRun(Platform& platform, const std::string& message, int status) {
  platform.FlushConsole();
  platform.WriteErrorLine("boxsmith: error: " + message);
  return status;
}

bool SameName(Platform& platform, std::string first, std::string second) {
  platform.ChangeExtension(first, "");
  platform.ChangeExtension(second, "");
  return first == second;
}

std::string InDirectory(const std::string& directory, const std::string& file) {
  const bool separated = directory.ends_with('/') || directory.ends_with('\\');
  // The separator the name uses already: ..\gen\x.pas, not ..\gen/x.pas.
  const bool backslashes =
      directory.find('\\') != std::string::npos && directory.find('/') == std::string::npos;
  return directory + (separated ? "" : backslashes ? "\\" : "/") + file;
}

namespace {

// A parameter as a shell reads it back: in single quotes when it holds
// anything but the characters of plain names, options and paths. A
// backslash counts as plain, so that a Windows path reads as typed.
std::string ShellWord(const std::string& parameter) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-+=.,/:@%\\";
  if (!parameter.empty() && parameter.find_first_not_of(kPlain) == std::string::npos) {
    return parameter;
  }
  std::string quoted = "'";
  for (char c : parameter) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// The command line that writes the same output again. The file that
// --output names shows as its base name: a build passes a path of the build
// tree, and the same sources must give the same bytes wherever they are
// built. Run beside the design, the command writes the same bytes. The
// depfile is the build's business, not the output's: it is left out.
std::string RegenerateCommand(std::span<const std::string> parameters, const Options& options) {
  std::string command = "boxsmith";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (std::find(options.buildParameters.begin(), options.buildParameters.end(), i) !=
        options.buildParameters.end()) {
      continue;
    }
    std::string parameter = parameters[i];
    if (options.output && i == options.outputParameter) {
      const std::size_t value = parameter.starts_with("--output=") ? 9 : 0;
      parameter = parameter.substr(0, value) + BaseName(parameter.substr(value));
    }
    command += ' ';
    command += ShellWord(parameter);
  }
  return command;
}

// The design's name, expanded, and the output's.
struct FileNames {
  std::string input;
  std::string output;
  // The output as the user's names give it, for a build that reads the
  // depfile: a name beside the design starts as the design's name does.
  std::string given;
  // The output's name is one BOXSMITH chose for a form of its own (a unit,
  // a C++ source): a file there is written over only if BOXSMITH wrote it.
  bool guarded = false;
};

FileNames FileNamesFor(const Options& options, Platform& platform, ModelOptions& names) {
  FileNames files{options.ordinary[0], {}, {}};
  std::string expanded = files.input;
  const std::string stem = platform.ChangeExtension(expanded, "");
  names.designBaseName = BaseName(stem);
  const bool cpp = options.language == Language::Cpp;
  files.output = platform.ChangeExtension(files.input, cpp ? ".hpp" : ".BXS");
  if (options.unit && !cpp) {
    const std::string directory = stem.substr(0, stem.size() - names.designBaseName.size());
    files.output = directory + LowerCase(DialogNameFor(names)) + ".pas";
  }
  if (options.mode == RunMode::TestApp) {
    files.output = cpp ? "testdial.cpp" : "TESTDIAL.PAS";
  } else if (options.mode == RunMode::ResourceBuilder) {
    files.output = cpp ? "genres.cpp" : "GENRES.PAS";
  }
  files.guarded = options.unit || cpp;
  files.given = options.mode == RunMode::Fragment
                    ? DirectoryOf(options.ordinary[0]) + BaseName(files.output)
                    : files.output;
  if (options.output) {
    files.output = *options.output == kStandardOutput ? std::string(kConsole) : *options.output;
    files.given = files.output;
    files.guarded = false;
  } else if (options.outputDirectory) {
    files.output = InDirectory(*options.outputDirectory, BaseName(files.output));
    files.given = files.output;
  }
  return files;
}


// Long texts for the console and standard error go out a block at a time:
// a design can give thousands of diagnostics.
OutputSink ConsoleText(Platform& platform) {
  return [&platform](std::string_view block) { return platform.WriteConsoleText(block); };
}
OutputSink ErrorText(Platform& platform) {
  return [&platform](std::string_view block) { return platform.WriteErrorText(block); };
}

bool ShowDiagnostics(Platform& platform, const DialogModel& model, const std::string& fileName,
                     bool (*keep)(const Diagnostic&)) {
  const DiagnosticList& diagnostics = model.diagnostics();
  if (diagnostics.empty()) {
    return true;
  }
  SourceWriter text(ErrorText(platform), "\n");
  for (const Diagnostic& diagnostic : diagnostics.all()) {
    if (keep == nullptr || keep(diagnostic)) {
      WriteDiagnostic(text, diagnostic, fileName, model.design.sourceLines);
    }
  }
  return text.Finish();
}


void ShowErrors(Platform& platform, const DialogModel& model, const std::string& fileName) {
  SourceWriter text(ErrorText(platform), "\n");
  for (const DesignError& error : model.diagnostics().errors()) {
    WriteError(text, error, fileName, model.design.sourceLines);
  }
  text.Finish();
}

// Leaves out the warnings that --warn turned off.
void DropWarnings(DiagnosticList& diagnostics, const WarningChoice& warn) {
  diagnostics.KeepIf([&warn](const Diagnostic& d) { return warn.Reports(d.warning); });
}

// report, when given, asks for every warning and is filled in.
int RunWith(std::span<const std::string> parameters, Platform& platform, RunReport* report) {
  if (parameters.empty()) {
    return ShowBanner(platform);
  }
  const ParsedCommandLine parsed = ParseCommandLine(parameters);
  if (!parsed.error.empty()) {
    return UsageError(platform, parsed.error);
  }
  const Options& options = parsed.options;
  if (options.help) {
    return WriteLines(platform, HelpLines()) ? kExitOk
                                             : RuntimeError(platform, kWriteError, kConsole);
  }
  if (options.version) {
    const std::string line = "boxsmith " + std::string(kVersion);
    const std::string_view lines[] = {line};
    return ConsoleLines(platform, lines);
  }
  if (options.watch) {
    return Watch(parameters, options, platform);
  }
  if (options.app) {
    return RunApplication(
        options, platform,
        options.absolutePaths ? platform.AbsoluteName(options.ordinary[0]) : options.ordinary[0],
        RegenerateCommand(parameters, options));
  }

  ModelOptions modelOptions;
  if (options.title) {
    modelOptions.title = *options.title;
  }
  if (options.name) {
    modelOptions.procedureName = *options.name;
    modelOptions.dialogName = *options.name;
  }
  modelOptions.language = options.language;
  modelOptions.extended = options.extended;
  if (options.historyBase) {
    modelOptions.historyBase = *options.historyBase;
  }
  const FileNames files = FileNamesFor(options, platform, modelOptions);
  modelOptions.designFile = options.ordinary[0];
  // The name diagnostics give the design; the outputs keep the name as given.
  const std::string reported =
      options.absolutePaths ? platform.AbsoluteName(options.ordinary[0]) : options.ordinary[0];
  modelOptions.regenerate = RegenerateCommand(parameters, options);
  // The source written, or with --output the preview; standard output
  // takes either as it is.
  const bool generates = !options.check && !options.explain && !options.preview;
  const bool writesFile = generates || (options.preview && options.output.has_value());
  const bool toStandardOutput = options.output == kStandardOutput;
  // --warn=error reports as --warnings does: a build shows why it failed.
  const bool reportAll =
      options.check || options.warnings || options.warn.error || report != nullptr;
  modelOptions.gatherDiagnostics = reportAll || options.explain || options.preview;
  if (options.preview && !reportAll) {
    modelOptions.onlyWarning = Warning::OffDesktop;
  }
  if (report != nullptr && writesFile) {
    report->output = files.output;
  }
  // A watched run answers to a command line that said --watch.
  const bool modern = options.anyLongOption || report != nullptr;
  Failures fail(platform, modern);
  // The depfile's rule: what the run writes depends on the design, named
  // as the diagnostics name it. A run that writes no file names the
  // depfile itself, so that the build still follows the design.
  std::string rule;
  if (options.depfile) {
    const bool writesNamedFile = writesFile && !toStandardOutput;
    const std::string target = writesNamedFile ? files.given : *options.depfile;
    if (writesNamedFile && SameName(platform, *options.depfile, files.output)) {
      return UsageError(platform, "--depfile=" + *options.depfile +
                                      " names the output: give the depfile a name of its own");
    }
    const std::optional<std::string> made = DependencyRule({&target, 1}, {&reported, 1});
    if (!made) {
      return UsageError(platform,
                        "a name with a line end cannot go in the depfile: "
                        "make and ninja read none");
    }
    rule = *made;
  }

  const std::unique_ptr<InputFile> input = platform.OpenInput(files.input);
  if (!input) {
    return fail.CannotOpenDesign(options.ordinary[0], files.input);
  }
  // Without a long option the output is made before the design is read,
  // as it always was; with one, nothing is written until the design has
  // been read and found writable, and an --output file takes the place of
  // the old one only when it is whole.
  std::unique_ptr<OutputFile> output;
  const auto openOutput = [&]() -> int {
    if (toStandardOutput) {
      output = platform.OpenStandardOutput();
    } else {
      output = options.output ? platform.OpenReplacement(files.output)
                              : platform.OpenOutput(files.output);
      if (!output) {
        return fail.CannotCreate(files.output);
      }
    }
    return kExitOk;
  };
  if (writesFile && !toStandardOutput) {
    // Creating the output would empty the design before it is read.
    if (platform.IsSameFile(*input, files.output)) {
      return fail.IsTheDesign(files.output);
    }
    if (files.guarded && !MayWriteOver(platform, files.output)) {
      return fail.NotOurs(files.output);
    }
  }
  if (options.depfile && platform.IsSameFile(*input, *options.depfile)) {
    return fail.IsTheDesign(*options.depfile);
  }
  if (writesFile && !modern) {
    if (const int status = openOutput(); status != kExitOk) {
      return status;
    }
  }

  const std::string& designName = modern ? options.ordinary[0] : files.input;
  std::optional<DialogModel> analysed = AnalyseDesign(*input, modelOptions);
  if (!analysed) {
    return fail.CannotRead(designName);
  }
  DialogModel& model = *analysed;
  DropWarnings(model.design.diagnostics, options.warn);
  if (report != nullptr) {
    report->designRead = true;
    report->warnings = model.diagnostics().size();
  }
  if (!input->Close()) {
    return fail.CannotRead(designName);
  }
  if (!model.diagnostics().errors().empty()) {
    if (reportAll) {
      ShowDiagnostics(platform, model, reported, nullptr);
    }
    ShowErrors(platform, model, reported);
    return kExitCannotOpen;
  }
  if (writesFile && modern) {
    if (const int status = openOutput(); status != kExitOk) {
      return status;
    }
  }
  // Replaced as --output's file is: a run that fails keeps the old one.
  std::unique_ptr<OutputFile> depfile;
  if (options.depfile) {
    depfile = platform.OpenReplacement(*options.depfile);
    if (!depfile) {
      return fail.CannotCreate(*options.depfile);
    }
  }
  const std::string& outputName = toStandardOutput ? std::string(kConsole) : files.output;
  bool stored = true;
  if (generates) {
    // The output goes to its file a block at a time, as it is written.
    SourceWriter out([&output](std::string_view bytes) { return output->Write(bytes); },
                     LineEndOf(options.language));
    WriteOutput({options.mode, options.language, options.unit}, model, out);
    stored = out.Finish();
  }
  if (options.explain) {
    SourceWriter text(ConsoleText(platform), "\n");
    WriteExplanation(text, model, reported);
    if (!text.Finish() || !platform.FlushConsole()) {
      return fail.CannotWrite(std::string(kConsole));
    }
  }
  if (options.preview) {
    std::vector<std::string> lines;
    const PreviewFormat format = options.format.value_or(PreviewFormat::Text);
    const ColorChoice color = options.color.value_or(ColorChoice::Auto);
    if (format == PreviewFormat::Svg) {
      lines = preview::PictureLines(model, options.language, options.crop);
    } else {
      // A file is no terminal: auto leaves its colours out.
      const bool terminal = (output == nullptr || toStandardOutput) && platform.IsConsoleTerminal();
      const bool colors = format == PreviewFormat::Ansi || color == ColorChoice::Always ||
                          (color == ColorChoice::Auto && terminal);
      lines = preview::PreviewLines(model, options.language,
                                    colors ? preview::Colors::Terminal : preview::Colors::Plain,
                                    options.crop);
    }
    if (output != nullptr) {
      stored = WriteLines(*output, lines);
    } else if (report != nullptr && report->holdPreview) {
      report->preview = std::move(lines);
    } else if (!WriteLines(platform, lines)) {
      return fail.CannotWrite(std::string(kConsole));
    }
  }
  // An explanation ends with the diagnostics itself.
  if (!options.explain) {
    if (reportAll) {
      ShowDiagnostics(platform, model, reported, nullptr);
    } else if (options.preview) {
      // The one warning about what a preview shows: the dialog cut at the
      // desktop's edges.
      ShowDiagnostics(platform, model, reported,
                      [](const Diagnostic& d) { return d.warning == Warning::OffDesktop; });
    }
  }
  if (writesFile && (!stored || !output->Close())) {
    return fail.CannotWrite(outputName);
  }
  if ((options.check || options.warn.error) && !model.diagnostics().empty()) {
    return kExitFindings;
  }
  if (depfile && (!depfile->Write(rule) || !depfile->Close())) {
    return fail.CannotWrite(*options.depfile);
  }
  return kExitOk;
}

}  // namespace

bool MayWriteOver(Platform& platform, const std::string& file) {
  const FileStart start = platform.ReadFileStart(file, kGeneratedMarkReach);
  return !start.exists ||
         (start.read && (start.bytes.empty() || CarriesGeneratedMark(start.bytes)));
}

std::string NotWrittenByUs(const std::string& file) {
  return file +
         " is not a file that boxsmith wrote, so it is left as it is: name another file with "
         "--output=FILE, or remove it";
}

std::string RuntimeErrorLine(int error, std::string_view location) {
  char number[8];
  std::snprintf(number, sizeof number, "%03d", error);
  return "Runtime error " + std::string(number) + " at " + std::string(location) + ".";
}

int Run(std::span<const std::string> parameters, Platform& platform) {
  return RunWith(parameters, platform, nullptr);
}

int Run(std::span<const std::string> parameters, Platform& platform, RunReport& report) {
  return RunWith(parameters, platform, &report);
}

}  // namespace boxsmith
