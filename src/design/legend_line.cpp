#include "design/legend_line.h"

#include <algorithm>
#include <charconv>

#include "text/ascii.h"

namespace boxsmith {

bool IsLegendBlank(char c) { return c == ' ' || c == '\t'; }

bool SameWord(std::string_view word, std::string_view keyword) {
  return SameLetters(word, keyword);
}

void LegendLineReader::SkipBlanks() {
  while (at_ < line_.size() && IsLegendBlank(line_[at_])) {
    ++at_;
  }
}

bool LegendLineReader::AtEnd() {
  SkipBlanks();
  return at_ == line_.size() || line_[at_] == '#';
}

std::string_view LegendLineReader::Word() {
  SkipBlanks();
  const std::size_t start = at_;
  while (at_ < line_.size() && !IsLegendBlank(line_[at_]) && line_[at_] != '#' &&
         line_[at_] != '"') {
    ++at_;
  }
  return line_.substr(start, at_ - start);
}

std::string_view LegendLineReader::PeekWord() {
  const std::size_t start = at_;
  const std::string_view word = Word();
  at_ = start;
  return word;
}

bool LegendLineReader::Fail(ErrorKind kind, int column, std::string_view subject,
                            std::string_view detail) {
  notes_.ReportError(kind, lineNumber_, column, subject, detail);
  failed_ = true;
  return false;
}

bool LegendLineReader::Text(QuotedText& text, std::string_view what) {
  if (AtEnd() || Peek() != '"') {
    return Expected(what);
  }
  text.column = Column();
  for (std::size_t i = at_ + 1; i < line_.size(); ++i) {
    if (line_[i] != '"') {
      text.text.push_back(line_[i]);
      text.columns.push_back(static_cast<int>(i) + 1);
    } else if (i + 1 < line_.size() && line_[i + 1] == '"') {
      text.text.push_back('"');
      text.columns.push_back(static_cast<int>(i) + 1);
      ++i;
    } else {
      at_ = i + 1;
      return true;
    }
  }
  return Fail(ErrorKind::LegendSyntax, text.column, "the text's closing '\"'");
}

bool LegendLineReader::Number(std::int64_t least, std::int64_t most, std::string_view range,
                              std::string_view what, std::int64_t& value) {
  if (AtEnd()) {
    return Expected(what);
  }
  const int column = Column();
  const std::string_view word = Word();
  std::string_view digits = word;
  // from_chars takes a "-" but not a "+".
  const bool plus = !digits.empty() && digits.front() == '+';
  if (plus) {
    digits.remove_prefix(1);
  }
  std::int64_t n = 0;
  const char* const end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, n);
  const bool whole =
      !digits.empty() && !(plus && digits.front() == '-') && ec == std::errc() && ptr == end;
  if (!whole || n < least || n > most) {
    return Fail(ErrorKind::BadNumber, column, word, range);
  }
  value = n;
  return true;
}

std::optional<LegendName> ReadEntryName(LegendLineReader& reader, const LegendNouns& nouns) {
  const std::string_view line = reader.text();
  const std::size_t start = reader.at();
  std::size_t end = line.find('#', start);
  if (end == std::string_view::npos) {
    end = line.size();
  }
  std::size_t colon = std::string_view::npos;
  for (std::size_t i = line.find(':', start); i < end; i = line.find(':', i + 1)) {
    if (colon == std::string_view::npos) {
      colon = i;
    }
    if (i + 1 == end || IsLegendBlank(line[i + 1])) {
      colon = i;
      break;
    }
  }
  if (colon == std::string_view::npos || colon >= end) {
    std::size_t nameEnd = end;
    while (nameEnd > start && IsLegendBlank(line[nameEnd - 1])) {
      --nameEnd;
    }
    reader.MoveTo(nameEnd);
    reader.Expected("':' after " + std::string(nouns.the));
    return std::nullopt;
  }
  std::size_t nameEnd = colon;
  while (nameEnd > start && IsLegendBlank(line[nameEnd - 1])) {
    --nameEnd;
  }
  if (nameEnd == start) {
    reader.MoveTo(colon);
    reader.Expected(std::string(nouns.a) + " before ':'");
    return std::nullopt;
  }
  LegendName name{std::string(line.substr(start, nameEnd - start)), reader.Place()};
  reader.MoveTo(colon + 1);
  return name;
}

bool ReadCommandName(LegendLineReader& reader, std::string& command) {
  if (reader.AtEnd()) {
    return reader.Expected("a command's name");
  }
  const int column = reader.Column();
  const std::string_view name = reader.Word();
  const bool identifier = !name.empty() && !IsAsciiDigit(name.front()) &&
                          std::all_of(name.begin(), name.end(), IsIdentifierChar);
  if (!identifier) {
    return reader.Fail(ErrorKind::LegendSyntax, column,
                       "a command's name of letters, digits and '_'");
  }
  command = "cm" + std::string(SameLetters(name.substr(0, 2), "cm") ? name.substr(2) : name);
  if (command.size() == 2) {
    return reader.Fail(ErrorKind::LegendSyntax, column, "a command's name after 'cm'");
  }
  return true;
}

}  // namespace boxsmith
