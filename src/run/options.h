// The command line: long options ("--name=value" or "--name value") wherever
// they stand, and the ordinary parameters, which keep their old meaning: the
// first is the design file, and "-P" and "-R" among them select the mode.
#pragma once

#include <bitset>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/diagnostics.h"
#include "model/run_mode.h"

namespace boxsmith {

enum class ColorChoice { Auto, Always, Never };
// How --preview writes the screen: text (coloured as --color decides), text
// with its colours always, or an SVG picture.
enum class PreviewFormat { Text, Ansi, Svg };

// The warnings a run reports, chosen as compilers choose them: all of them
// unless turned off by name, and with "error" a reported warning fails the run.
struct WarningChoice {
  std::bitset<std::size(kAllWarnings)> off;  // by the Warning's value
  bool error = false;

  bool Reports(Warning warning) const { return !off.test(static_cast<std::size_t>(warning)); }
};

struct Options {
  std::vector<std::string> ordinary;  // the parameters that are not long options, in order
  // Chosen by the ordinary parameters: each that starts with "-" is an
  // option, and its second character, in either case, selects: "P" TestApp,
  // "R" ResourceBuilder. The last that selects wins; the design's own name
  // counts too.
  RunMode mode = RunMode::Fragment;
  // A command line with a long option tells of a failure as compilers do,
  // on standard error with the system's reason; one without keeps the
  // console texts of old.
  bool anyLongOption = false;
  bool help = false;
  bool version = false;
  bool check = false;
  bool warnings = false;
  bool explain = false;
  bool preview = false;
  bool unit = false;
  bool watch = false;
  std::optional<ColorChoice> color;     // Auto when not given
  std::optional<PreviewFormat> format;  // Text when not given
  bool crop = false;  // the preview cut to the dialog
  // With --app --preview: the menu shown dropped, by its title.
  std::optional<std::string> menu;
  Language language = Language::Pascal;
  std::optional<std::string> title;
  std::optional<std::string> name;
  WarningChoice warn;
  // The file the output goes to in place of its default name and place; "-"
  // is standard output.
  std::optional<std::string> output;
  std::size_t outputParameter = 0;  // the parameter that holds output's value
  // The file that gets the make rule naming the files written and the
  // design they come from, for a build to follow the design.
  std::optional<std::string> depfile;
  // The directory that the files a run writes under the names BOXSMITH
  // chooses go into, in place of beside the design or the current directory.
  std::optional<std::string> outputDirectory;
  // The parameters that say --depfile or --output-dir and their values:
  // where a build puts its files, left out of the command that writes the
  // output again.
  std::vector<std::size_t> buildParameters;
  std::vector<std::size_t> watchParameters;  // the parameters that say --watch
  bool extended = false;
  // The design is an application drawing: menus and a status line.
  bool app = false;
  std::optional<int> historyBase;  // the model's own when not given
  // Diagnostics name the design by its absolute path, for a build that runs
  // the tool elsewhere than the IDE that reads its log.
  bool absolutePaths = false;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // a usage error, without the "boxsmith: " before it; empty when none
};

// A lone "--" ends the long options: every parameter after it is ordinary.
ParsedCommandLine ParseCommandLine(std::span<const std::string> parameters);

// The --output value that means standard output.
inline constexpr std::string_view kStandardOutput = "-";

// The one-line usage shown after a usage error.
const std::string& UsageLine();

// What --help prints.
std::vector<std::string> HelpLines();

// Every long option's name, without its "--", in the order they are parsed.
std::vector<std::string_view> LongOptionNames();

}  // namespace boxsmith
