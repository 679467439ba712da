#include "run/options.h"

#include "emit/diagnostics/warning_table.h"
#include "model/identifiers.h"
#include "text/ascii.h"

namespace boxsmith {

const std::string_view kUsageLine =
    "usage: boxsmith DESIGN [-P | -R] [--unit] [--lang=pascal|cpp] [--title=TEXT] [--name=NAME]"
    " [--output=PATH] [--warn=[no-]NAME|error] [--watch] [--check | --warnings | --explain |"
    " --preview [--color=WHEN] [--format=FORMAT] [--crop]]";

namespace {

constexpr std::string_view kHelp[] = {
    "usage: boxsmith DESIGN [-P | -R] [options]",
    "",
    "Reads a dialog box drawn in the text file DESIGN and writes the source that builds it.",
    "",
    "Modes:",
    "  (none)           a procedure to include in a program, DESIGN.BXS beside the design",
    "  -P               a whole test program, TESTDIAL.PAS in the current directory",
    "  -R               a program that stores the dialog in a resource file, GENRES.PAS",
    "",
    "Options:",
    "  --unit           write a unit beside the design instead of a procedure (name.pas)",
    "  --lang=LANG      pascal (the default) or cpp: a header (DESIGN.hpp), testdial.cpp",
    "                   or genres.cpp for the C++ port of the library",
    "  --title=TEXT     the dialog's title instead of 'Made by BOXSMITH'",
    "  --name=NAME      the dialog's name, an identifier: the procedure, the unit and",
    "                   the names inside it",
    "  --output=PATH    write the output to PATH in place of its default name and",
    "                   place; - writes it to standard output",
    "  --check          read the design, report what may not come out as drawn, write",
    "                   no file; exit status 1 when there is something to report",
    "  --warnings       write as usual and report on standard error as --check does",
    "  --explain        show how the drawing was read, control by control; no file",
    "  --preview        show the screen the test program shows; no file",
    "  --color=WHEN     colours in the preview: auto (on a terminal), always or never",
    "  --warn=NAME      report the warning NAME (all are reported); --warn=no-NAME",
    "                   leaves it out; --warn=error reports as --warnings does and",
    "                   gives exit status 1 when it reported a warning",
    "  --format=FORMAT  how the preview is written: text (the default, coloured as",
    "                   --color decides), ansi (text, always coloured) or svg (a picture)",
    "  --crop           the preview cut to the dialog's frame",
    "  --watch          run again each time DESIGN changes, reporting every warning,",
    "                   until Ctrl-C; a preview is drawn again in place",
    "  --extended       also read list boxes, memos, history lists and the values the",
    "                   dialog opens with",
    "  --history-base=N the first history list's id (1 to 255; the default 1)",
    "  --help           show this help",
    "  --version        show the version",
    "  --               end of options: what follows is the design and -P or -R",
    "",
    "Warnings (the name in brackets after each diagnostic):",
    "  ignored-text     text that becomes no control, label or static text",
    "  marker-in-text   a marker that ends a text and starts a control",
    "  past-column-80   the part of a line past column 80, which is never read",
    "  past-line-25     the lines after the 25th, which are never read",
    "  tab              a tab, which counts as one column",
    "  non-ascii        a byte of 128 or more, which counts as one column",
    "  unclosed         an input line or button with no closing marker on its line",
    "  on-frame         a control that reaches the dialog's frame",
    "  off-desktop      a dialog higher or wider than the 80 by 23 desktop",
    "  label-twice      one label taken by two controls",
    "  same-command     two buttons that send one command",
    "  empty-command    a button title that leaves the command cm alone",
    "  not-default      a button titled like Ok in another letter case",
    "  cut-text         an item, caption or title cut to its maximum length",
    "  marks-ignored    a mark inside a box, which preselects nothing",
    "  narrow-input     an input line too narrow to type in, made 3 columns wide",
    "  empty-cluster    a cluster with no item, made one line high",
    "  detached-label   a text ending in a colon that labels nothing: it becomes",
    "                   static text (--extended reads it as the label)",
    "  odd-marker       a ( or [ that starts an item though no box is drawn",
    "  read-twice       a character that two things are read from",
    "  overlap          two controls whose rectangles share a cell",
    "  no-controls      a design that gives no control at all",
    "  broken-box       a box drawn with a broken edge, which is no control",
    "  covered-history  something drawn in the three columns of a history button",
    "  two-marks        a second (*) in one radio-button cluster",
    "  wide-item        a list item wider than the list's columns",
    "  extended-reading a place that --extended reads differently",
    "",
    "Exit status: 0 when done, 1 when a file cannot be opened (or --check or",
    "--warn=error found something), 2 for a usage error.",
    "",
    "The manual: man boxsmith",
};

enum class Takes { Nothing, Value };

struct LongOption {
  std::string_view name;
  Takes takes;
};

constexpr LongOption kLongOptions[] = {
    {"help", Takes::Nothing},     {"version", Takes::Nothing}, {"check", Takes::Nothing},
    {"warnings", Takes::Nothing}, {"explain", Takes::Nothing}, {"preview", Takes::Nothing},
    {"unit", Takes::Nothing},     {"color", Takes::Value},     {"lang", Takes::Value},
    {"title", Takes::Value},      {"name", Takes::Value},      {"output", Takes::Value},
    {"warn", Takes::Value},       {"format", Takes::Value},    {"crop", Takes::Nothing},
    {"watch", Takes::Nothing},
    {"extended", Takes::Nothing}, {"history-base", Takes::Value},
};

const LongOption* FindLongOption(std::string_view name) {
  for (const LongOption& option : kLongOptions) {
    if (option.name == name) {
      return &option;
    }
  }
  return nullptr;
}

// The warning named name, if any.
std::optional<Warning> WarningNamed(std::string_view name) {
  for (const Warning warning : kAllWarnings) {
    if (WarningName(warning) == name) {
      return warning;
    }
  }
  return std::nullopt;
}

// Applies one --warn value; returns a usage error, or empty. A warning's
// own name comes first: "no-controls" is one, "no-no-controls" turns it off.
std::string ApplyWarn(std::string_view value, WarningChoice& warn) {
  const bool off = !WarningNamed(value) && value.starts_with("no-");
  const std::string_view name = off ? value.substr(3) : value;
  if (name == "error") {
    warn.error = !off;
  } else if (const std::optional<Warning> warning = WarningNamed(name)) {
    warn.off.set(static_cast<std::size_t>(*warning), off);
  } else {
    return "unknown warning for --warn: '" + std::string(value) +
           "' (use a name that --help lists, no-NAME or error)";
  }
  return {};
}

// Sets one option; returns a usage error, or empty.
std::string Apply(std::string_view name, const std::string& value, Options& options) {
  if (name == "help")
    options.help = true;
  else if (name == "version")
    options.version = true;
  else if (name == "check")
    options.check = true;
  else if (name == "warnings")
    options.warnings = true;
  else if (name == "explain")
    options.explain = true;
  else if (name == "preview")
    options.preview = true;
  else if (name == "unit")
    options.unit = true;
  else if (name == "watch")
    options.watch = true;
  else if (name == "title")
    options.title = value;
  else if (name == "extended")
    options.extended = true;
  else if (name == "history-base") {
    // Both libraries keep their histories under an id of one byte.
    int n = 0;
    const bool digits = !value.empty() && value.size() <= 3 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
      n = std::stoi(value);
    }
    if (!digits || n < 1 || n > 255) {
      return "--history-base takes a number from 1 to 255: '" + value + "'";
    }
    options.historyBase = n;
  } else if (name == "crop")
    options.crop = true;
  else if (name == "format") {
    if (value == "text")
      options.format = PreviewFormat::Text;
    else if (value == "ansi")
      options.format = PreviewFormat::Ansi;
    else if (value == "svg")
      options.format = PreviewFormat::Svg;
    else
      return "unknown value for --format: '" + value + "' (use text, ansi or svg)";
  } else if (name == "color") {
    if (value == "auto")
      options.color = ColorChoice::Auto;
    else if (value == "always")
      options.color = ColorChoice::Always;
    else if (value == "never")
      options.color = ColorChoice::Never;
    else
      return "unknown value for --color: '" + value + "' (use auto, always or never)";
  } else if (name == "lang") {
    if (value == "pascal")
      options.language = Language::Pascal;
    else if (value == "cpp")
      options.language = Language::Cpp;
    else
      return "unknown value for --lang: '" + value + "' (use pascal or cpp)";
  } else if (name == "name") {
    if (!IsIdentifier(value) || IsReservedWord(value)) {
      return "--name takes an identifier (letters, digits and _, not starting with a digit, "
             "not a reserved word): '" +
             value + "'";
    }
    if (IsLibraryName(value)) {
      return "--name=" + value + " would hide the library's " + value +
             ", which the generated code uses: choose another name";
    }
    if (StartsLikeCommand(value)) {
      return "--name=" + value +
             " starts with cm, as the buttons' commands do: choose another name";
    }
    options.name = value;
  } else if (name == "warn") {
    return ApplyWarn(value, options.warn);
  } else if (name == "output") {
    if (options.output) {
      return "--output given twice: a run writes one output";
    }
    if (value.empty()) {
      return "--output takes a file name, or - for standard output";
    }
    options.output = value;
  }
  return {};
}

RunMode ModeOf(std::span<const std::string> ordinary) {
  RunMode mode = RunMode::Fragment;
  for (const std::string& parameter : ordinary) {
    if (parameter.size() < 2 || parameter[0] != '-') {
      continue;
    }
    const char letter = AsciiUpper(parameter[1]);
    if (letter == 'P') {
      mode = RunMode::TestApp;
    } else if (letter == 'R') {
      mode = RunMode::ResourceBuilder;
    }
  }
  return mode;
}

}  // namespace

std::span<const std::string_view> HelpLines() { return kHelp; }

ParsedCommandLine ParseCommandLine(std::span<const std::string> parameters) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool longOptionsEnded = false;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    if (longOptionsEnded || parameter.size() < 2 || parameter.compare(0, 2, "--") != 0) {
      options.ordinary.push_back(parameter);
      continue;
    }
    if (parameter == "--") {
      longOptionsEnded = true;
      continue;
    }
    const std::string_view body = std::string_view(parameter).substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const LongOption* option = FindLongOption(name);
    if (option == nullptr) {
      parsed.error = "unknown option --" + std::string(name);
      return parsed;
    }
    std::string value;
    if (option->takes == Takes::Value) {
      if (equals != std::string_view::npos) {
        value = std::string(body.substr(equals + 1));
      } else if (i + 1 < parameters.size()) {
        value = parameters[++i];
      } else {
        parsed.error = "option --" + std::string(name) + " needs a value";
        return parsed;
      }
    } else if (equals != std::string_view::npos) {
      parsed.error = "option --" + std::string(name) + " takes no value";
      return parsed;
    }
    if (name == "output") {
      options.outputParameter = i;
    } else if (name == "watch") {
      options.watchParameters.push_back(i);
    }
    if (std::string error = Apply(name, value, options); !error.empty()) {
      parsed.error = std::move(error);
      return parsed;
    }
  }
  options.mode = ModeOf(options.ordinary);
  if (options.help || options.version) {
    return parsed;
  }
  if (options.ordinary.empty()) {
    parsed.error = "no design file given";
  } else if (options.unit && options.mode != RunMode::Fragment) {
    parsed.error = "--unit writes a unit in place of the procedure: it does not go with -P or -R";
  } else if ((options.format || options.crop) && !options.preview) {
    parsed.error = std::string(options.crop ? "--crop" : "--format") + " goes with --preview";
  } else if (options.color && options.format.value_or(PreviewFormat::Text) != PreviewFormat::Text) {
    parsed.error = std::string("--color goes with --format=text: --format=") +
                   (options.format == PreviewFormat::Ansi ? "ansi" : "svg") +
                   " decides the colours itself";
  } else if (options.name && IsTestProgramName(*options.name) &&
             options.mode == RunMode::TestApp) {
    parsed.error = "--name=" + *options.name +
                   " is a name of the test program's own: choose another name with -P";
  } else if (options.output && (options.check || options.explain || options.preview)) {
    parsed.error = std::string("--output names the file a run writes: ") +
                   (options.check ? "--check" : options.explain ? "--explain" : "--preview") +
                   " writes none";
  }
  if (parsed.error.empty() && options.historyBase && !options.extended) {
    parsed.error = "--history-base goes with --extended";
  }
  return parsed;
}

}  // namespace boxsmith
