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
  ColorChoice color = ColorChoice::Auto;
  Language language = Language::Pascal;
  std::optional<std::string> title;
  std::optional<std::string> name;
  bool extended = false;
  int historyBase = 1;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // a usage error, without the "boxsmith: " before it; empty when none
};

// A lone "--" ends the long options: every parameter after it is ordinary.
ParsedCommandLine ParseCommandLine(std::span<const std::string> parameters);

// The one-line usage shown after a usage error.
extern const std::string_view kUsageLine;

// What --help prints.
std::span<const std::string_view> HelpLines();

}  // namespace boxsmith
