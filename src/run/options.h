// The command line: long options ("--name=value" or "--name value") wherever
// they stand, and the ordinary parameters, which keep their old meaning: the
// first is the design file, and "-P" and "-R" among them select the mode.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace boxsmith {

enum class ColorChoice { Auto, Always, Never };
enum class Language { Pascal, Cpp };

struct Options {
  std::vector<std::string> ordinary;  // the parameters that are not long options, in order
  bool help = false;
  bool version = false;
  bool check = false;
  bool warnings = false;
  bool explain = false;
  bool preview = false;
  bool unit = false;
  bool watch = false;
  ColorChoice color = ColorChoice::Auto;
  Language language = Language::Pascal;
  std::optional<std::string> title;
  std::optional<std::string> name;
  // The file the output goes to in place of its default name and place; "-"
  // is standard output.
  std::optional<std::string> output;
  std::size_t outputParameter = 0;  // the parameter that holds output's value
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // a usage error, without the "boxsmith: " before it; empty when none
};

// A lone "--" ends the long options: every parameter after it is ordinary.
ParsedCommandLine ParseCommandLine(std::span<const std::string> parameters);

// parameters without the long option name wherever it stands as one
// (not as another option's value, nor after "--").
std::vector<std::string> WithoutLongOption(std::span<const std::string> parameters,
                                           std::string_view name);

// The --output value that means standard output.
inline constexpr std::string_view kStandardOutput = "-";

// The one-line usage shown after a usage error.
extern const std::string_view kUsageLine;

// What --help prints.
std::span<const std::string_view> HelpLines();

}  // namespace boxsmith
