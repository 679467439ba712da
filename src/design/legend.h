// The dialog's legend: with --extended, a line that begins with "%%" ends
// the drawing, and each line after it says what no picture shows (a
// validator, a help hint, a command, the Tab order). This is the legend as
// read, with the place of every piece; the model binds its names to the
// controls and decides the rest (model/legend_rules.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/diagnostics.h"

namespace boxsmith {

// The help contexts a legend may give: 0 and 1 are the libraries'
// hcNoContext and hcDragging, and from 65280 on they number their own.
inline constexpr int kFirstHelpContext = 2;
inline constexpr int kLastHelpContext = 65279;

// A piece of a legend line and where it stands in the design file.
struct LegendPlace {
  int line = 0;    // 1-based line of the design file
  int column = 0;  // 1-based column (byte)
};

struct LegendName {
  std::string text;  // as written, blanks and case kept
  LegendPlace place;
};

enum class PropertyKind : std::uint8_t {
  Range,    // range MIN MAX
  Filter,   // filter "CHARS"
  Picture,  // picture "PICTURE" [fill]
  Lookup,   // lookup "TEXT" ...
  OnLeave,  // on-leave
  Help,     // help "HINT"
  Command,  // command NAME [NUMBER]
  Default,  // default
};

// One property as read: what it holds has been checked for its own sake (a
// number is a number, MIN <= MAX, a picture is well formed), not against
// the control it is given to.
struct LegendProperty {
  PropertyKind kind = PropertyKind::Help;
  LegendPlace place;     // its keyword's
  std::int32_t min = 0;  // Range
  std::int32_t max = 0;
  // Filter: the characters allowed, as ranges of one or more ('a'..'z', '.'..'.'),
  // in the order written.
  std::vector<std::pair<char, char>> ranges;
  // Picture: the picture; Help: the hint; Command: the command's name, "cm" added.
  std::string text;
  bool fill = false;               // Picture
  std::vector<std::string> texts;  // Lookup
  std::optional<int> number;       // Command: the number given
  LegendPlace numberPlace;         // Command: the number's, when one is given
};

// "NAME: PROPERTY ...": a control's properties.
struct LegendEntry {
  LegendName name;
  std::vector<LegendProperty> properties;
};

struct Legend {
  int line = 0;                      // the "%%" line; 0 when the drawing has no legend
  std::vector<LegendEntry> entries;  // in the order written
  // "%order NAME, NAME, ...": the controls named, in the Tab order; the
  // place of the "%order" itself, 0 when there is none.
  std::vector<LegendName> order;
  LegendPlace orderPlace;
  // "%help-base N": the first help context's number.
  std::optional<int> helpBase;
  LegendPlace helpBasePlace;
};

// Reads the legend's lines (the lines after the "%%" line, the first of
// them line firstLine of the file). What cannot be read is an error at its
// column, reported into notes; the rest of the line is then left out.
Legend ReadLegend(const std::vector<std::string>& lines, int firstLine, DiagnosticList& notes);

}  // namespace boxsmith
