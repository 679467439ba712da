/*
 * Turns legend lines into entries, one for each line that is not blank and whose name can be read.
 * ReadAppLegend gives each line its own reader, and ReadEntry takes the name, then loops over
 * keywords while ReadProperty and ReadCommand read their arguments. A false return ends the line,
 * but the entry keeps the properties completed before it.
 */
#include "design/app_legend.h"

#include <optional>
#include <string>
#include <string_view>

#include "design/legend_line.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

constexpr std::string_view kProperties = "a property: command, help or dialog";

// "command NAME [NUMBER]", after the keyword; the number one a program may give.
bool ReadCommand(LegendLineReader& reader, AppProperty& property) {
  if (!ReadCommandName(reader, property.text)) {
    return false;
  }
  // A word that does not start with a digit is only peeked at, since it may be the next property's
  // keyword: after "command NAME", a "help" is left for ReadEntry's loop.
  const std::string_view next = reader.AtEnd() ? std::string_view() : reader.PeekWord();
  if (next.empty() || !IsAsciiDigit(next.front())) {
    return true;
  }
  property.numberPlace = reader.Place();
  const std::string_view digits = reader.Word();
  long number = 0;
  // Six digits are enough for 65535 and keep the sum well inside a long. Length counts, not value:
  // 000100 reads as 100, but 0000100 is refused.
  bool whole = digits.size() <= 6;
  for (const char c : digits) {
    whole = whole && IsAsciiDigit(c);
    number = whole ? number * 10 + (c - '0') : number;
  }
  if (!whole || !IsUserCommandNumber(number)) {
    return reader.Fail(ErrorKind::CommandNumberRange, property.numberPlace.column, digits);
  }
  property.number = static_cast<int>(number);
  return true;
}

// One property, its keyword read already; false, with nothing reported,
// for a keyword that names none.
bool ReadProperty(LegendLineReader& reader, std::string_view keyword, AppProperty& property) {
  reader.SkipBlanks();
  property.argumentPlace = reader.Place();
  if (SameWord(keyword, "command")) {
    property.kind = AppPropertyKind::Command;
    return ReadCommand(reader, property);
  }
  QuotedText text;
  if (SameWord(keyword, "help")) {
    property.kind = AppPropertyKind::Help;
    if (!reader.Text(text, "the hint, in double quotes")) {
      return false;
    }
    property.text = std::move(text.text);
    return true;
  }
  if (SameWord(keyword, "dialog")) {
    property.kind = AppPropertyKind::Dialog;
    if (!reader.AtEnd() && reader.Peek() == '"') {
      if (!reader.Text(text, "the dialog's file")) {
        return false;
      }
      property.text = std::move(text.text);
    } else {
      property.text = std::string(reader.AtEnd() ? std::string_view() : reader.Word());
    }
    // A line that ends right after the keyword leaves the text empty and is reported here.
    return !property.text.empty() || reader.Expected("the dialog's file");
  }
  return false;
}

void ReadEntry(LegendLineReader& reader, std::vector<AppLegendEntry>& entries) {
  std::optional<LegendName> name =
      ReadEntryName(reader, {"the item's or status key's name", "an item's or status key's name"});
  if (!name) {
    return;
  }
  AppLegendEntry& entry = entries.emplace_back();
  entry.name = std::move(*name);
  while (!reader.AtEnd()) {
    AppProperty property;
    property.place = reader.Place();
    const std::string_view keyword = reader.Word();
    if (!ReadProperty(reader, keyword, property)) {
      if (!reader.failed()) {
        // ReadProperty has already skipped the blanks after the unknown keyword, so the reader
        // steps back for the error to point at the keyword. Columns count from 1 and offsets from
        // 0: column 9 is offset 8.
        reader.MoveTo(static_cast<std::size_t>(property.place.column - 1));
        reader.Expected(kProperties);
      }
      return;
    }
    entry.properties.push_back(std::move(property));
  }
}

}  // namespace

bool IsUserCommandNumber(long number) {
  return (number >= 100 && number <= 255) || (number >= 1000 && number <= 65535);
}

std::vector<AppLegendEntry> ReadAppLegend(const std::vector<std::string>& lines, int firstLine,
                                          DiagnosticList& notes) {
  std::vector<AppLegendEntry> entries;
  int number = firstLine;
  for (const std::string& text : lines) {
    // The number advances for blank lines too, so that places match the file.
    LegendLineReader reader(text, number++, notes);
    if (!reader.AtEnd()) {
      ReadEntry(reader, entries);
    }
  }
  return entries;
}

}  // namespace boxsmith
