#include "design/app_legend.h"

#include <optional>

#include "text/ascii.h"

namespace boxsmith {

namespace {

// Reads one line from left to right; the first error ends it.
class LineReader {
 public:
  LineReader(std::string_view line, int y, DiagnosticList& notes)
      : line_(line), y_(y), notes_(notes) {}

  std::optional<AppLegendEntry> Entry() {
    SkipBlanks();
    if (AtEnd()) {
      return std::nullopt;
    }
    AppLegendEntry entry;
    // The name ends at the first colon that a blank or the line's end follows.
    std::size_t colon = at_;
    while (colon < line_.size() &&
           !(line_[colon] == ':' && (colon + 1 == line_.size() || line_[colon + 1] == ' '))) {
      ++colon;
    }
    if (colon == line_.size()) {
      Expected("a name and a colon: \"NAME: PROPERTY ...\"");
      return std::nullopt;
    }
    std::string_view name = line_.substr(at_, colon - at_);
    while (!name.empty() && name.back() == ' ') {
      name.remove_suffix(1);
    }
    if (name.empty()) {
      Expected("a name before the colon");
      return std::nullopt;
    }
    entry.name = {std::string(name), Place()};
    at_ = colon + 1;
    SkipBlanks();
    if (AtEnd()) {
      Expected("a property: command, help or dialog");
      return entry;
    }
    while (!AtEnd()) {
      AppProperty property;
      if (!Property(property)) {
        return entry;
      }
      entry.properties.push_back(std::move(property));
      SkipBlanks();
    }
    return entry;
  }

 private:
  // A comment runs from a "#" outside quotes to the line's end.
  bool AtEnd() const { return at_ >= line_.size() || line_[at_] == '#'; }
  void SkipBlanks() {
    while (at_ < line_.size() && line_[at_] == ' ') {
      ++at_;
    }
  }
  LegendPlace Place() const { return {y_, static_cast<int>(at_) + 1}; }
  void Expected(std::string_view what) {
    notes_.ReportError(ErrorKind::LegendSyntax, y_, static_cast<int>(at_) + 1, what);
  }
  std::string_view Word() {
    const std::size_t start = at_;
    while (at_ < line_.size() && line_[at_] != ' ') {
      ++at_;
    }
    return line_.substr(start, at_ - start);
  }

  bool Property(AppProperty& property) {
    property.place = Place();
    const std::size_t start = at_;
    const std::string_view keyword = Word();
    SkipBlanks();
    property.argumentPlace = Place();
    if (keyword == "command") {
      property.kind = AppPropertyKind::Command;
      return Command(property);
    }
    if (keyword == "help") {
      property.kind = AppPropertyKind::Help;
      return Quoted(property.text, "the hint in double quotes");
    }
    if (keyword == "dialog") {
      property.kind = AppPropertyKind::Dialog;
      if (!AtEnd() && line_[at_] == '"') {
        return Quoted(property.text, "the dialog's file");
      }
      property.text = std::string(AtEnd() ? std::string_view() : Word());
      if (property.text.empty()) {
        Expected("the dialog's file");
        return false;
      }
      return true;
    }
    at_ = start;
    Expected("a property: command, help or dialog");
    return false;
  }

  bool Command(AppProperty& property) {
    const std::string_view name = AtEnd() ? std::string_view() : Word();
    bool identifier = !name.empty() && !IsAsciiDigit(name[0]);
    for (const char c : name) {
      identifier = identifier && IsIdentifierChar(c);
    }
    if (!identifier) {
      at_ = static_cast<std::size_t>(property.argumentPlace.column - 1);
      Expected("the command's name, an identifier");
      return false;
    }
    const bool prefixed =
        name.size() > 2 && AsciiLower(name[0]) == 'c' && AsciiLower(name[1]) == 'm';
    // The prefix in the one letter case C++ tells apart: CmOpen is cmOpen.
    property.text = "cm" + std::string(prefixed ? name.substr(2) : name);
    SkipBlanks();
    if (!AtEnd() && IsAsciiDigit(line_[at_])) {
      const LegendPlace place = Place();
      property.numberPlace = place;
      const std::string_view digits = Word();
      long number = 0;
      bool whole = digits.size() <= 6;
      for (const char c : digits) {
        whole = whole && IsAsciiDigit(c);
        number = whole ? number * 10 + (c - '0') : number;
      }
      if (!whole || !IsUserCommandNumber(number)) {
        notes_.ReportError(ErrorKind::CommandNumberRange, place.line, place.column, digits);
        return false;
      }
      property.number = static_cast<int>(number);
    }
    return true;
  }

  // A text in double quotes, "" standing for one quote.
  bool Quoted(std::string& text, std::string_view what) {
    if (AtEnd() || line_[at_] != '"') {
      Expected(what);
      return false;
    }
    const std::size_t open = at_++;
    while (at_ < line_.size()) {
      if (line_[at_] == '"') {
        if (at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
          text.push_back('"');
          at_ += 2;
          continue;
        }
        ++at_;
        return true;
      }
      text.push_back(line_[at_++]);
    }
    at_ = open;
    Expected("a closing '\"' on this line");
    return false;
  }

  std::string_view line_;
  int y_;
  DiagnosticList& notes_;
  std::size_t at_ = 0;
};

}  // namespace

bool IsUserCommandNumber(long number) {
  return (number >= 100 && number <= 255) || (number >= 1000 && number <= 65535);
}

std::vector<AppLegendEntry> ReadAppLegend(const std::vector<std::string>& lines, int firstLine,
                                          DiagnosticList& notes) {
  std::vector<AppLegendEntry> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineReader reader(lines[i], firstLine + static_cast<int>(i), notes);
    if (std::optional<AppLegendEntry> entry = reader.Entry()) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

}  // namespace boxsmith
