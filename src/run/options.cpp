/*
 * Turns the command line into an Options record or one error text, and builds the usage line and
 * the help from the same table of long options. ParseCommandLine walks the parameters once:
 * ordinary ones are collected, long ones are looked up in the table, given their value and passed
 * to the entry's apply function, which checks and stores it. Rules that involve several options
 * wait until the walk is done, because options may come in any order, and the first broken rule
 * supplies the message. Optional fields double as the record of what was given, so those rules
 * test whether a field is set.
 */
#include "run/options.h"

#include <utility>

#include "emit/diagnostics/warning_table.h"
#include "model/identifiers.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// The help's lines before the options: fixed text.
constexpr std::string_view kHelpHead[] = {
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
};

// The help's lines after the options.
constexpr std::string_view kHelpTail[] = {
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
    "  empty-menu       with --app: a menu title or a submenu item with no box drawn",
    "  outside-menu     with --app: text in no menu box, the bar or the status line",
    "  menu-text-cut    with --app: a menu title or item longer than the 31 bytes",
    "                   Free Vision shows",
    "",
    "Exit status: 0 when done, 1 when a file cannot be opened (or --check or",
    "--warn=error found something), 2 for a usage error, 100 when reading the",
    "design fails, 101 when writing the output or the console fails.",
    "",
    "The manual: man boxsmith",
};

// Sets one option from its value; returns a usage error, or empty.
using ApplyOption = std::string (*)(const std::string& value, Options& options);

// Where an option stands in the usage line: on its own, as one of the
// modes that exclude each other, after the option it goes with, or among
// the options that only print.
enum class UsageGroup { Alone, Mode, WithPreview, WithExtended, Informative };

// One row of the option table. An empty value marks a flag: the parser then refuses "=VALUE", and
// the spelling in the help has no "=" part. A new option needs a row here, plus code in
// MakeUsageLine or ParseCommandLine when its place or its parameter index matters.
struct LongOption {
  std::string_view name;
  std::string_view value;       // what --help calls the value; empty for an option without one
  std::string_view usageValue;  // the same in the usage line, where it spells out the choices
  UsageGroup group;
  std::string_view help;  // --help's text, its lines split at "\n"
  // Called once for each time the option appears, in command-line order, so an apply function that
  // merely assigns lets the last one win, and one that refuses repeats has to test its field
  // first.
  ApplyOption apply;
};

// The warning named name, if any.
std::optional<Warning> WarningNamed(std::string_view name) {
  // The match is exact and case-sensitive, against the names WarningName gives.
  for (const Warning warning : kAllWarnings) {
    if (WarningName(warning) == name) {
      return warning;
    }
  }
  return std::nullopt;
}

// Applies one --warn value; returns a usage error, or empty. A warning's
// own name comes first: "no-controls" is one, "no-no-controls" turns it off.
std::string ApplyWarn(const std::string& value, Options& options) {
  WarningChoice& warn = options.warn;
  // The prefix counts as a negation only when the whole value is no warning's name. "no-tab" names
  // none, so it turns off "tab"; "no-controls" is a name itself and stays on; "no-no-controls"
  // loses its first three characters and turns off "no-controls".
  const bool off = !WarningNamed(value) && value.starts_with("no-");
  const std::string_view name = off ? std::string_view(value).substr(3) : std::string_view(value);
  if (name == "error") {
    // "no-error" arrives here with off set and takes back an earlier "error", so the later of the
    // two decides.
    warn.error = !off;
  } else if (const std::optional<Warning> warning = WarningNamed(name)) {
    // The enumerator's value is the index into the set of silenced warnings. Passing off rather
    // than true lets a later --warn=tab undo an earlier --warn=no-tab.
    warn.off.set(static_cast<std::size_t>(*warning), off);
  } else {
    return "unknown warning for --warn: '" + value +
           "' (use a name that --help lists, no-NAME or error)";
  }
  return {};
}

std::string ApplyHistoryBase(const std::string& value, Options& options) {
  // Both libraries keep their histories under an id of one byte.
  int n = 0;
  // The length limit comes before the conversion: at most three digits cannot overflow an int, and
  // digits alone cannot make std::stoi throw. A sign, a blank or an empty value fails here too.
  const bool digits = !value.empty() && value.size() <= 3 &&
                      value.find_first_not_of("0123456789") == std::string::npos;
  if (digits) {
    n = std::stoi(value);
  }
  // Three digits still allow 0 and 256 to 999, which the range test refuses. Leading zeros pass:
  // "007" gives 7.
  if (!digits || n < 1 || n > 255) {
    return "--history-base takes a number from 1 to 255: '" + value + "'";
  }
  options.historyBase = n;
  return {};
}

std::string ApplyFormat(const std::string& value, Options& options) {
  // Values are compared exactly, so "SVG" is refused. The field stays unset unless --format is
  // given, which is how ParseCommandLine tells an explicit text from the default.
  if (value == "text")
    options.format = PreviewFormat::Text;
  else if (value == "ansi")
    options.format = PreviewFormat::Ansi;
  else if (value == "svg")
    options.format = PreviewFormat::Svg;
  else
    return "unknown value for --format: '" + value + "' (use text, ansi or svg)";
  return {};
}

std::string ApplyColor(const std::string& value, Options& options) {
  // Storing even "auto" marks the option as given, so --color=auto is refused beside --format=svg
  // just as "always" is.
  if (value == "auto")
    options.color = ColorChoice::Auto;
  else if (value == "always")
    options.color = ColorChoice::Always;
  else if (value == "never")
    options.color = ColorChoice::Never;
  else
    return "unknown value for --color: '" + value + "' (use auto, always or never)";
  return {};
}

std::string ApplyLang(const std::string& value, Options& options) {
  if (value == "pascal")
    options.language = Language::Pascal;
  else if (value == "cpp")
    options.language = Language::Cpp;
  else
    return "unknown value for --lang: '" + value + "' (use pascal or cpp)";
  return {};
}

std::string ApplyName(const std::string& value, Options& options) {
  // The tests run from the general to the particular, so each message can rely on the earlier
  // ones: the later texts put the value into a sentence unquoted, which reads well because it is
  // known to be an identifier by then.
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
    return "--name=" + value + " starts with cm, as the buttons' commands do: choose another name";
  }
  options.name = value;
  return {};
}

std::string ApplyOutput(const std::string& value, Options& options) {
  // A set field is the sign of an earlier --output, which works because an empty value is refused
  // below and never stored. Titles, names and menus have no such test, so there the last one given
  // wins.
  if (options.output) {
    return "--output given twice: a run writes one output";
  }
  if (value.empty()) {
    return "--output takes a file name, or - for standard output";
  }
  options.output = value;
  return {};
}

std::string ApplyOutputDirectory(const std::string& value, Options& options) {
  if (options.outputDirectory) {
    return "--output-dir given twice: a run writes into one directory";
  }
  // Standard output is no directory, so the name that --output accepts for it is refused here, as
  // it is for --depfile.
  if (value.empty() || value == kStandardOutput) {
    return "--output-dir takes a directory's name";
  }
  options.outputDirectory = value;
  return {};
}

std::string ApplyDepfile(const std::string& value, Options& options) {
  if (options.depfile) {
    return "--depfile given twice: a run writes one depfile";
  }
  if (value.empty() || value == kStandardOutput) {
    return "--depfile takes a file name";
  }
  options.depfile = value;
  return {};
}

// A flag's whole meaning: it is set.
template <bool Options::*flag>
std::string Set(const std::string&, Options& options) {
  // The member pointer is a template argument, so each flag gets a function of its own with the
  // signature the table needs. The value goes unused because the parser has already refused one
  // for a flag.
  options.*flag = true;
  return {};
}

std::string ApplyTitle(const std::string& value, Options& options) {
  // An empty title is accepted: --title= stores an empty string, and the field still counts as
  // given in the checks on --app.
  options.title = value;
  return {};
}

std::string ApplyMenu(const std::string& value, Options& options) {
  options.menu = value;
  return {};
}

// Every long option, in the order --help lists them: the parser, the usage
// line and --help are made from it, and a test holds the README and the
// manual to it.
constexpr LongOption kLongOptions[] = {
    {"unit", "", "", UsageGroup::Alone,
     "write a unit beside the design instead of a procedure (name.pas)", Set<&Options::unit>},
    {"lang", "LANG", "pascal|cpp", UsageGroup::Alone,
     "pascal (the default) or cpp: a header (DESIGN.hpp), testdial.cpp\n"
     "or genres.cpp for the C++ port of the library",
     ApplyLang},
    {"title", "TEXT", "TEXT", UsageGroup::Alone, "the dialog's title instead of 'Made by BOXSMITH'",
     ApplyTitle},
    {"name", "NAME", "NAME", UsageGroup::Alone,
     "the dialog's name, an identifier: the procedure, the unit and\n"
     "the names inside it",
     ApplyName},
    {"output", "PATH", "PATH", UsageGroup::Alone,
     "write the output (with --preview, the preview) to PATH in\n"
     "place of its default name and place, whole or not at all;\n"
     "--output=- writes it to standard output",
     ApplyOutput},
    {"output-dir", "DIR", "DIR", UsageGroup::Alone,
     "write the files into the directory DIR, under the names they\n"
     "would have beside the design or in the current directory",
     ApplyOutputDirectory},
    {"depfile", "PATH", "PATH", UsageGroup::Alone,
     "also write to PATH, when the run succeeds, the rule for make\n"
     "and ninja that the files it writes depend on DESIGN",
     ApplyDepfile},
    {"check", "", "", UsageGroup::Mode,
     "read the design, report what may not come out as drawn, write\n"
     "no file; exit status 1 when there is something to report",
     Set<&Options::check>},
    {"warnings", "", "", UsageGroup::Mode,
     "write as usual and report on standard error as --check does", Set<&Options::warnings>},
    {"explain", "", "", UsageGroup::Mode,
     "show how the drawing was read, control by control; no file", Set<&Options::explain>},
    {"preview", "", "", UsageGroup::Mode,
     "show the screen the test program of the language shows; no file\n"
     "unless --output names one",
     Set<&Options::preview>},
    {"color", "WHEN", "WHEN", UsageGroup::WithPreview,
     "colours in the preview: auto (on a terminal), always or never", ApplyColor},
    {"warn", "NAME", "[no-]NAME|error", UsageGroup::Alone,
     "report the warning NAME (all are reported); --warn=no-NAME\n"
     "leaves it out; --warn=error reports as --warnings does and\n"
     "gives exit status 1 when it reported a warning",
     ApplyWarn},
    {"format", "FORMAT", "FORMAT", UsageGroup::WithPreview,
     "how the preview is written: text (the default, coloured as\n"
     "--color decides), ansi (text, always coloured) or svg (a picture)",
     ApplyFormat},
    {"crop", "", "", UsageGroup::WithPreview,
     "the preview cut to the dialog's frame (with --app, to the menus\n"
     "that --menu drops)",
     Set<&Options::crop>},
    {"menu", "TITLE", "TITLE", UsageGroup::WithPreview,
     "with --app --preview: the menu of the bar or the submenu\n"
     "titled TITLE shown dropped, as F10 and the arrows leave it",
     ApplyMenu},
    {"watch", "", "", UsageGroup::Alone,
     "run again each time DESIGN changes, reporting every warning,\n"
     "until Ctrl-C; a preview is drawn again in place",
     Set<&Options::watch>},
    {"extended", "", "", UsageGroup::Alone,
     "also read list boxes, memos, history lists and the values the\n"
     "dialog opens with, and the legend after a line that begins\n"
     "with %%: validators, help hints, a Tab order and commands",
     Set<&Options::extended>},
    {"history-base", "N", "N", UsageGroup::WithExtended,
     "the first history list's id (1 to 255; the default 1)", ApplyHistoryBase},
    {"app", "", "", UsageGroup::Alone,
     "read DESIGN as an application drawing: the menu bar, its menus\n"
     "and the status line, its commands one set with those of the\n"
     "dialogs its items show; it goes with --check, --explain,\n"
     "--preview, --unit, which writes the application's unit and the\n"
     "dialogs' units, and -P, which writes them and the Free Vision\n"
     "program TESTAPP.PAS that uses them; with --lang=cpp the headers\n"
     "(DESIGN.hpp and the dialogs') and testapp.cpp for tvision",
     Set<&Options::app>},
    {"diagnostics-absolute-paths", "", "", UsageGroup::Alone,
     "name the design by its absolute path in diagnostics, so that\n"
     "an IDE reading a build's log finds it",
     Set<&Options::absolutePaths>},
    {"help", "", "", UsageGroup::Informative, "show this help", Set<&Options::help>},
    {"version", "", "", UsageGroup::Informative, "show the version", Set<&Options::version>},
};

// Names must match in full; abbreviations are not tried. The pointer leads into the constant table
// and stays valid for the whole run, and null means that no such option exists.
const LongOption* FindLongOption(std::string_view name) {
  for (const LongOption& option : kLongOptions) {
    if (option.name == name) {
      return &option;
    }
  }
  return nullptr;
}

// "--name=VALUE", or "--name" for an option without a value.
std::string Spelled(const LongOption& option, std::string_view value) {
  // An empty value leaves out the "=" as well, so the same call serves flags and options with a
  // value: "check" gives "--check", and "lang" with "LANG" gives "--lang=LANG".
  std::string text = "--" + std::string(option.name);
  if (!value.empty()) {
    text += '=';
    text += value;
  }
  return text;
}

// "[--name]" for each option of the group, those that go with it nested
// in the last one: "[--check | --explain | --preview [--crop]]".
std::string UsageOf(UsageGroup group, UsageGroup nested) {
  std::string alternatives = "[";
  for (const LongOption& option : kLongOptions) {
    if (option.group == group) {
      // The text starts as "[" alone, so a length above 1 means that an alternative is already
      // there and needs a separator before the next.
      alternatives += alternatives.size() > 1 ? " | " : "";
      alternatives += Spelled(option, option.usageValue);
    }
  }
  for (const LongOption& option : kLongOptions) {
    // Passing the same group twice means that nothing is nested; without this test each of its
    // options would appear a second time in brackets of its own.
    if (option.group == nested && nested != group) {
      alternatives += " [";
      alternatives += Spelled(option, option.usageValue);
      alternatives += ']';
    }
  }
  // The nested options follow the last alternative of the group. For the modes that is preview, so
  // preview has to stay the last Mode row in the table, or --crop and the others would seem to
  // belong to another mode.
  return alternatives + "]";
}

std::string MakeUsageLine() {
  std::string line = "usage: boxsmith DESIGN [-P | -R]";
  for (const LongOption& option : kLongOptions) {
    // Options of the other groups are skipped here and come in through UsageOf, at the places
    // fixed below.
    if (option.group != UsageGroup::Alone) {
      continue;
    }
    line += " [";
    line += Spelled(option, option.usageValue);
    // The options that go with one stand in its brackets.
    if (option.name == "extended") {
      // Added before the bracket closes, which gives "[--extended [--history-base=N]]".
      line += ' ';
      line += UsageOf(UsageGroup::WithExtended, UsageGroup::WithExtended);
    }
    line += ']';
    // The modes come after the closed bracket, as a group beside "[--watch]" and not inside it.
    // Both this place and the one above hang on the option's name: renaming or dropping that row
    // would silently lose a whole group from the usage line.
    if (option.name == "watch") {
      line += ' ';
      line += UsageOf(UsageGroup::Mode, UsageGroup::WithPreview);
    }
  }
  line += ' ';
  line += UsageOf(UsageGroup::Informative, UsageGroup::Informative);
  return line;
}

std::vector<std::string> MakeHelpLines() {
  constexpr std::size_t kColumn = 17;  // where the text of an option starts, after "  "
  std::vector<std::string> lines(std::begin(kHelpHead), std::end(kHelpHead));
  for (const LongOption& option : kLongOptions) {
    const std::string label = Spelled(option, option.value);
    std::string_view help = option.help;
    std::string line = "  " + label;
    // A label of up to 16 characters shares its line with the text and leaves at least one blank:
    // "--output-dir=DIR" has 16. A longer one, such as "--diagnostics-absolute-paths" with 28,
    // gets a line to itself, and the text starts on the next.
    if (label.size() >= kColumn) {
      lines.push_back(line);
      line.clear();
    }
    while (!help.empty()) {
      // Without a further line end find returns npos, which min turns into the length of the rest,
      // so the last line needs no "\n" after it.
      const std::size_t end = std::min(help.find('\n'), help.size());
      // Pads to column 19 whatever the line holds: the label on the first pass, nothing on later
      // ones. It never cuts a label, since those too long were moved out above.
      line.resize(2 + kColumn, ' ');
      line += help.substr(0, end);
      lines.push_back(line);
      line.clear();
      // Drops the line together with its line end. On the last line end + 1 is one past the size,
      // and remove_prefix must not be asked for more than there is.
      help.remove_prefix(std::min(end + 1, help.size()));
    }
  }
  lines.insert(lines.end(), std::begin(kHelpTail), std::end(kHelpTail));
  return lines;
}

// Looks at the ordinary parameters, where single-dash switches are left by the parser. The last -P
// or -R wins, in either case, and characters after the letter are ignored, so "-r" and "-Rx" both
// choose the resource builder. A lone "-" is too short to count.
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

// "--check and --preview" when two of the modes that exclude each other
// are given, naming the first two; empty otherwise.
std::string TwoModes(const Options& options) {
  // Names are gathered in the fixed order of the list, not in command-line order: --preview
  // --check gives "--check and --preview". --warnings is left out on purpose of the rule, as it
  // combines with the others here.
  std::string named;
  int count = 0;
  for (const auto& [given, name] :
       {std::pair{options.check, "--check"}, std::pair{options.explain, "--explain"},
        std::pair{options.preview, "--preview"}}) {
    // The count goes on past two while the names stop, so with all three given the text is still
    // "--check and --explain".
    if (given && count++ < 2) {
      named += named.empty() ? name : std::string(" and ") + name;
    }
  }
  // A single mode has put its name into named as well, so the count decides and not whether the
  // text is empty.
  return count >= 2 ? named : std::string();
}

}  // namespace

const std::string& UsageLine() {
  // Built on the first call and kept, so the reference stays valid for callers until the program
  // ends.
  static const std::string line = MakeUsageLine();
  return line;
}

std::vector<std::string> HelpLines() { return MakeHelpLines(); }

std::vector<std::string_view> LongOptionNames() {
  std::vector<std::string_view> names;
  for (const LongOption& option : kLongOptions) {
    // The views point at the table's string literals, so they outlive the vector and need no copy.
    names.push_back(option.name);
  }
  return names;
}

// On failure error holds one message and options whatever was stored up to then, so callers have
// to look at error before they use the options.
ParsedCommandLine ParseCommandLine(std::span<const std::string> parameters) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  bool longOptionsEnded = false;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    // A lone "-" and single-dash parameters such as -P land here, in their original order. After
    // "--" everything does, even names that begin with two dashes.
    if (longOptionsEnded || parameter.size() < 2 || parameter.compare(0, 2, "--") != 0) {
      options.ordinary.push_back(parameter);
      continue;
    }
    // The first "--" is dropped; a second one is an ordinary parameter, because the test above
    // catches it first.
    if (parameter == "--") {
      longOptionsEnded = true;
      continue;
    }
    options.anyLongOption = true;
    const std::string_view body = std::string_view(parameter).substr(2);
    const std::size_t equals = body.find('=');
    // Splits at the first "=", so --title=a=b has the value "a=b". With no "=" the position is
    // npos and substr takes the whole body.
    const std::string_view name = body.substr(0, equals);
    const LongOption* option = FindLongOption(name);
    if (option == nullptr) {
      parsed.error = "unknown option --" + std::string(name);
      return parsed;
    }
    const std::size_t optionAt = i;  // the value may follow as a parameter of its own
    std::string value;
    if (!option->value.empty()) {
      if (equals != std::string_view::npos) {
        // An "=" with nothing after it gives an empty value and does not reach for the next
        // parameter; whether empty will do is up to the apply function.
        value = std::string(body.substr(equals + 1));
      } else if (i + 1 < parameters.size()) {
        // The next parameter is taken whatever it looks like: in "--title --check" the title
        // becomes "--check". Advancing i keeps the loop from reading it again as an option.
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
      // By now i is at the parameter that holds the value: the one after --output when it stands
      // alone, the option itself for --output=PATH.
      options.outputParameter = i;
    } else if (name == "depfile" || name == "output-dir") {
      // Records the option and its separate value: "--depfile PATH" at index 3 adds 3 and 4,
      // "--depfile=PATH" adds 3 alone.
      for (std::size_t at = optionAt; at <= i; ++at) {
        options.buildParameters.push_back(at);
      }
    } else if (name == "watch") {
      options.watchParameters.push_back(i);
    }
    if (std::string error = option->apply(value, options); !error.empty()) {
      parsed.error = std::move(error);
      return parsed;
    }
  }
  options.mode = ModeOf(options.ordinary);
  // Help and version need no design and no consistent options, so the rules below are skipped. An
  // error met during the walk has already returned, even if --help was also given.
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
    // An absent --format counts as text in the test above, so --color alone passes, and the format
    // named here can be only ansi or svg.
    parsed.error = std::string("--color goes with --format=text: --format=") +
                   (options.format == PreviewFormat::Ansi ? "ansi" : "svg") +
                   " decides the colours itself";
  } else if (options.name && IsTestProgramName(*options.name) && options.mode == RunMode::TestApp) {
    parsed.error = "--name=" + *options.name +
                   " is a name of the test program's own: choose another name with -P";
  } else if (const std::string both = TwoModes(options); !both.empty()) {
    // The rules after this one can count on at most one of --check, --explain and --preview, so
    // their messages name the right one.
    parsed.error = both + " exclude each other: a run does one of them";
  } else if (options.output && (options.check || options.explain)) {
    parsed.error = std::string("--output names the file a run writes: ") +
                   (options.check ? "--check" : "--explain") + " writes none";
  } else if (options.outputDirectory && options.output) {
    parsed.error = "--output and --output-dir both say where the output goes: give one of them";
  } else if (options.outputDirectory && (options.check || options.explain || options.preview)) {
    // A preview is refused here though --output accepts one, since --output names a single file
    // for it.
    parsed.error = std::string("--output-dir is where a run writes its files: ") +
                   (options.check ? "--check" : options.explain ? "--explain" : "--preview") +
                   " writes none";
  }
  // Used for --app below: with --check or --explain, anything that also asks for source is
  // refused, and --warnings counts as that because it writes as usual.
  const bool writesSource = options.mode != RunMode::Fragment || options.unit || options.warnings;
  // With --app, -P writes the whole program and --unit the units or the
  // C++ headers; the other outputs are to come.
  const bool appProgram = options.mode == RunMode::TestApp && !options.unit && !options.check &&
                          !options.explain && !options.preview;
  const bool appUnit = options.mode == RunMode::Fragment && options.unit && !options.check &&
                       !options.explain && !options.preview;
  // This text is read only where one of the two kinds of output was chosen, so "--app -P" stands
  // for no other case.
  const std::string appOutput = appUnit ? "--app --unit" : "--app -P";
  if (parsed.error.empty() && options.app && (appProgram || appUnit)) {
    if (options.watch) {
      parsed.error = appOutput + " does not go with --watch yet";
    } else if (appUnit && options.output) {
      // The unit run is the one that cannot honour a single file name; -P with --output passes.
      parsed.error = "--app --unit writes several files, each beside its drawing: --output goes "
                     "with -P";
    } else if (options.title || options.name || options.extended || options.historyBase) {
      parsed.error =
          "--app takes none of --title, --name, --extended and --history-base: "
          "they are a dialog's";
    }
  } else if (parsed.error.empty() && options.app && options.preview) {
    // The preview draws the application's screen, no file of it.
    if (options.mode != RunMode::Fragment || options.unit || options.watch) {
      parsed.error =
          "--app --preview draws the program's screen: it does not go with -P, -R, --unit or "
          "--watch";
    } else if (options.title || options.name || options.extended || options.historyBase) {
      parsed.error =
          "--app takes none of --title, --name, --extended and --history-base: "
          "they are a dialog's";
    } else if (options.crop && !options.menu) {
      // Without --menu no menu is dropped, and the crop would have nothing to cut to.
      parsed.error = "--app --preview --crop cuts the preview to a menu: add --menu=TITLE";
    }
  } else if (parsed.error.empty() && options.app &&
             (!(options.check || options.explain) || writesSource || options.watch)) {
    // Reached with -R, with no mode at all, or with --check or --explain beside a source output or
    // --watch. --watch is named first, as adding a mode would not cure it.
    parsed.error = options.watch ? "--app does not go with --watch yet"
                                 : "--app writes only -P, --unit, --check, --explain and "
                                   "--preview so far: add one of them, and no other mode";
  }
  if (parsed.error.empty() && options.menu && !(options.app && options.preview)) {
    parsed.error = "--menu goes with --app --preview";
  }
  // Comes after the rules on --app, so there the user hears that the option belongs to dialogs and
  // is not sent to add --extended, which --app refuses too.
  if (parsed.error.empty() && options.historyBase && !options.extended) {
    parsed.error = "--history-base goes with --extended";
  }
  return parsed;
}

}  // namespace boxsmith
