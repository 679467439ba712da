#include "design/legend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/legend_line.h"
#include "text/ascii.h"

namespace boxsmith {

namespace {

// A command's number: 100 is the test program's menu command, and the
// libraries keep a command in 16 bits.
constexpr int kFirstCommandNumber = 101;
constexpr int kLastCommandNumber = 65535;
constexpr std::string_view kCommandNumbers = "from 101 to 65535";

constexpr std::string_view kHelpBases = "from 2 to 65279";
static_assert(kFirstHelpContext == 2 && kLastHelpContext == 65279, "kHelpBases names them");

constexpr std::string_view kProperties =
    "a property: range, filter, picture, lookup, on-leave, help, command or default";


// What is wrong with a picture, and where (its index), or nothing.
struct PictureFault {
  std::string what;
  std::size_t at = 0;
};

std::optional<PictureFault> CheckPicture(std::string_view picture) {
  if (picture.empty()) {
    return PictureFault{"it is empty", 0};
  }
  // The groups open at each point: their bracket and where it stands.
  std::vector<std::pair<char, std::size_t>> open;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    switch (c) {
      case ';':
        // The next character stands for itself.
        if (i + 1 == picture.size()) {
          return PictureFault{"';' at its end makes nothing literal", i};
        }
        ++i;
        break;
      case '*': {
        std::size_t next = i + 1;
        while (next < picture.size() && IsAsciiDigit(picture[next])) {
          ++next;
        }
        if (next == picture.size() || picture[next] == ',' || picture[next] == '}' ||
            picture[next] == ']') {
          return PictureFault{"'*' repeats nothing: a character or a group follows it", i};
        }
        i = next - 1;
        break;
      }
      case '{':
      case '[':
        open.emplace_back(c, i);
        break;
      case '}':
      case ']': {
        const char opening = c == '}' ? '{' : '[';
        if (open.empty()) {
          return PictureFault{std::string("this '") + c + "' closes no '" + opening + "'", i};
        }
        if (open.back().first != opening) {
          return PictureFault{std::string("this '") + c + "' closes no '" + opening + "': the '" +
                                  open.back().first + "' before it is still open",
                              i};
        }
        if (open.back().second + 1 == i) {
          return PictureFault{std::string("the group '") + opening + c + "' is empty", i};
        }
        open.pop_back();
        break;
      }
      default:
        break;
    }
  }
  if (!open.empty()) {
    return PictureFault{std::string("this '") + open.back().first + "' is never closed",
                        open.back().second};
  }
  return std::nullopt;
}

// The characters of a filter: "a-z" is a range, and a "-" first or last
// stands for itself.
bool ReadFilter(LegendLineReader& reader, const QuotedText& chars, LegendProperty& property) {
  const std::string& s = chars.text;
  if (s.empty()) {
    return reader.Fail(ErrorKind::LegendSyntax, chars.column, "at least one character");
  }
  for (std::size_t i = 0; i < s.size();) {
    if (i + 2 < s.size() && s[i + 1] == '-') {
      if (static_cast<unsigned char>(s[i]) > static_cast<unsigned char>(s[i + 2])) {
        return reader.Fail(ErrorKind::LegendSyntax, chars.columns[i],
                           "a range from a character to one after it, as in a-z");
      }
      property.ranges.emplace_back(s[i], s[i + 2]);
      i += 3;
    } else {
      property.ranges.emplace_back(s[i], s[i]);
      ++i;
    }
  }
  return true;
}

// "command NAME [NUMBER]", after the keyword.
bool ReadCommand(LegendLineReader& reader, LegendProperty& property) {
  if (!ReadCommandName(reader, property.text)) {
    return false;
  }
  if (!reader.AtEnd()) {
    const std::string_view next = reader.PeekWord();
    const char first = next.empty() ? '\0' : next.front();
    if (IsAsciiDigit(first) || first == '-' || first == '+') {
      std::int64_t number = 0;
      property.numberPlace = reader.Place();
      if (!reader.Number(kFirstCommandNumber, kLastCommandNumber, kCommandNumbers,
                         "the command's number", number)) {
        return false;
      }
      property.number = static_cast<int>(number);
    }
  }
  return true;
}

// One property, its keyword read already.
bool ReadProperty(LegendLineReader& reader, std::string_view keyword, LegendProperty& property) {
  if (SameWord(keyword, "range")) {
    property.kind = PropertyKind::Range;
    std::int64_t min = 0;
    std::int64_t max = 0;
    constexpr std::int64_t kLeast = INT32_MIN;
    constexpr std::int64_t kMost = INT32_MAX;
    reader.SkipBlanks();
    const int minColumn = reader.Column();
    if (!reader.Number(kLeast, kMost, {}, "the range's least value (range MIN MAX)", min) ||
        !reader.Number(kLeast, kMost, {}, "the range's most value (range MIN MAX)", max)) {
      return false;
    }
    if (min > max) {
      return reader.Fail(ErrorKind::RangeReversed, minColumn, std::to_string(min),
                         std::to_string(max));
    }
    property.min = static_cast<std::int32_t>(min);
    property.max = static_cast<std::int32_t>(max);
    return true;
  }
  if (SameWord(keyword, "filter")) {
    property.kind = PropertyKind::Filter;
    QuotedText chars;
    return reader.Text(chars, "the characters allowed, in double quotes") &&
           ReadFilter(reader, chars, property);
  }
  if (SameWord(keyword, "picture")) {
    property.kind = PropertyKind::Picture;
    QuotedText picture;
    if (!reader.Text(picture, "the picture, in double quotes")) {
      return false;
    }
    if (const std::optional<PictureFault> fault = CheckPicture(picture.text)) {
      const int column = picture.text.empty() ? picture.column : picture.columns[fault->at];
      return reader.Fail(ErrorKind::BadPicture, column, fault->what);
    }
    property.text = std::move(picture.text);
    if (!reader.AtEnd() && SameWord(reader.PeekWord(), "fill")) {
      reader.Word();
      property.fill = true;
    }
    return true;
  }
  if (SameWord(keyword, "lookup")) {
    property.kind = PropertyKind::Lookup;
    do {
      QuotedText text;
      if (!reader.Text(text, "a text in double quotes")) {
        return false;
      }
      property.texts.push_back(std::move(text.text));
    } while (!reader.AtEnd() && reader.Peek() == '"');
    return true;
  }
  if (SameWord(keyword, "on-leave")) {
    property.kind = PropertyKind::OnLeave;
    return true;
  }
  if (SameWord(keyword, "help")) {
    property.kind = PropertyKind::Help;
    QuotedText hint;
    if (!reader.Text(hint, "the hint, in double quotes")) {
      return false;
    }
    property.text = std::move(hint.text);
    return true;
  }
  if (SameWord(keyword, "command")) {
    property.kind = PropertyKind::Command;
    return ReadCommand(reader, property);
  }
  if (SameWord(keyword, "default")) {
    property.kind = PropertyKind::Default;
    return true;
  }
  return false;
}

// "NAME: PROPERTY ...".
void ReadEntry(LegendLineReader& reader, Legend& legend) {
  std::optional<LegendName> name =
      ReadEntryName(reader, {"the control's name", "a control's name"});
  if (!name) {
    return;
  }
  LegendEntry& entry = legend.entries.emplace_back();
  entry.name = std::move(*name);
  while (!reader.AtEnd()) {
    const LegendPlace place = reader.Place();
    const std::string_view keyword = reader.Word();
    LegendProperty property;
    property.place = place;
    if (!ReadProperty(reader, keyword, property)) {
      if (!reader.failed()) {
        reader.MoveTo(static_cast<std::size_t>(place.column - 1));
        reader.Expected(kProperties);
      }
      return;
    }
    entry.properties.push_back(std::move(property));
  }
}

// "%order NAME, NAME, ...", after the word.
void ReadOrder(LegendLineReader& reader, Legend& legend, LegendPlace place) {
  if (legend.orderPlace.line != 0) {
    reader.Fail(ErrorKind::PropertyTwice, place.column, "%order");
    return;
  }
  legend.orderPlace = place;
  const std::string_view line = reader.text();
  std::size_t end = line.find('#', reader.at());
  if (end == std::string_view::npos) {
    end = line.size();
  }
  for (;;) {
    reader.SkipBlanks();
    const std::size_t start = reader.at();
    std::size_t stop = line.find(',', start);
    if (stop == std::string_view::npos || stop > end) {
      stop = end;
    }
    std::size_t nameEnd = stop;
    while (nameEnd > start && IsLegendBlank(line[nameEnd - 1])) {
      --nameEnd;
    }
    if (nameEnd == start) {
      reader.MoveTo(start);
      reader.Expected("a control's name");
      return;
    }
    legend.order.push_back({std::string(line.substr(start, nameEnd - start)), reader.Place()});
    if (stop == end) {
      reader.MoveTo(end);
      return;
    }
    reader.MoveTo(stop + 1);
  }
}

void ReadDialogLine(LegendLineReader& reader, Legend& legend) {
  const LegendPlace place = reader.Place();
  const std::string_view word = reader.Word();
  if (SameWord(word, "%order")) {
    ReadOrder(reader, legend, place);
  } else if (SameWord(word, "%help-base")) {
    if (legend.helpBase) {
      reader.Fail(ErrorKind::PropertyTwice, place.column, "%help-base");
      return;
    }
    std::int64_t base = 0;
    if (reader.Number(kFirstHelpContext, kLastHelpContext, kHelpBases,
                      "the first help context's number", base)) {
      legend.helpBase = static_cast<int>(base);
      legend.helpBasePlace = place;
    }
  } else {
    reader.MoveTo(static_cast<std::size_t>(place.column - 1));
    reader.Expected("%order or %help-base");
    return;
  }
  if (!reader.failed() && !reader.AtEnd()) {
    reader.Expected("the line's end");
  }
}

}  // namespace

Legend ReadLegend(const std::vector<std::string>& lines, int firstLine, DiagnosticList& notes) {
  Legend legend;
  legend.line = firstLine - 1;
  int number = firstLine;
  for (const std::string& text : lines) {
    LegendLineReader reader(text, number++, notes);
    if (reader.AtEnd()) {
      continue;
    }
    if (reader.Peek() == '%') {
      ReadDialogLine(reader, legend);
    } else {
      ReadEntry(reader, legend);
    }
  }
  return legend;
}

}  // namespace boxsmith
