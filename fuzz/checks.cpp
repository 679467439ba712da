#include "checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "design/diagnostics.h"
#include "emit/diagnostics/warning_table.h"
#include "emit/pascal/dialog_procedure.h"
#include "emit/preview/cell_shapes.h"
#include "emit/preview/code_page.h"
#include "text/ascii.h"

namespace boxsmith::fuzz {
namespace {

constexpr std::size_t kScreenWidth = 80;
constexpr std::size_t kScreenHeight = 25;

// Where the checks walk a whole output they compare in loops of their own:
// libFuzzer records every comparison made through the C library's memcmp
// and strstr while an input runs, whoever makes it, and takes it as
// guidance (a profile of the Pascal target found 4% of its time recording
// the checks' ones). Only the tool's comparisons should guide it.
// Whether the n characters at a and at b are the same.
bool SameAt(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

bool Starts(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameAt(text.data(), prefix.data(), prefix.size());
}

bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameAt(a.data(), b.data(), b.size());
}

bool Ends(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         SameAt(text.data() + text.size() - suffix.size(), suffix.data(), suffix.size());
}

// Where needle (not empty) first stands in text at or after from; npos when
// nowhere.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0) {
  const char* const data = text.data();
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (data[i] == needle[0] && SameAt(data + i, needle.data(), needle.size())) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Where needle last starts in text at or before from; npos when nowhere.
std::size_t FindLast(std::string_view text, std::string_view needle,
                     std::size_t from = std::string_view::npos) {
  if (text.size() < needle.size()) {
    return std::string_view::npos;
  }
  for (std::size_t i = std::min(from, text.size() - needle.size()) + 1; i-- > 0;) {
    if (SameAt(text.data() + i, needle.data(), needle.size())) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string_view TrimLeft(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && text[first] == ' ') {
    ++first;
  }
  return text.substr(first);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifier(std::string_view name) {
  if (name.empty() || !IsLetter(name[0]) || name.size() > 127) {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

// Gives each line to take, split at CR LF; a CR or LF anywhere else, or a
// last line without its line end, breaks the output.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      const std::string_view line = text.substr(start, i - start);
      Check(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n',
            "lone CR or LF in a line", line);
      take(line);
      start = ++i + 1;
    }
  }
  Check(start == text.size(), "last line without CR LF", text.substr(start, 80));
}

// Every quoted text closes on its line, with each apostrophe inside doubled:
// a quote opens only after a separator and closes only before one. A
// comment, which may run over lines (comment is whether one is open),
// holds ordinary prose.
void CheckQuotedTexts(std::string_view line, bool& comment) {
  const auto before = [](char c) {
    return c == '(' || c == ',' || c == ' ' || c == '+' || c == '=' || c == ':';
  };
  // A memo's line ends follow its text as numbers: 'text'#13#10.
  const auto after = [](char c) {
    return c == ',' || c == ')' || c == '+' || c == ';' || c == ' ' || c == '#';
  };
  bool inside = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\'' && line[i] != '{' && line[i] != '}') {
      continue;
    }
    if (comment) {
      comment = line[i] != '}';
    } else if (line[i] == '{') {
      comment = !inside;
    } else if (line[i] != '\'') {
      continue;
    } else if (!inside) {
      Check(i > 0 && before(line[i - 1]),
            "quoted text opens after a non-separator", line);
      inside = true;
    } else if (i + 1 < line.size() && line[i + 1] == '\'') {
      ++i;  // a doubled apostrophe inside the text
    } else {
      Check(i + 1 == line.size() || after(line[i + 1]),
            "quoted text closes before a non-separator", line);
      inside = false;
    }
  }
  Check(!inside, "quoted text not closed", line);
}

// The numbers between the parentheses of "R.Assign(a,b,c,d);".
void CheckRectangle(std::string_view statement, std::string_view line) {
  constexpr std::string_view kAssign = "R.Assign(";
  if (!Starts(statement, kAssign)) {
    return;
  }
  std::string_view rest = statement.substr(kAssign.size());
  for (int k = 0; k < 4; ++k) {
    int value = 0;
    std::size_t digits = 0;
    for (; digits < rest.size() && IsDigit(rest[digits]); ++digits) {
      value = value * 10 + (rest[digits] - '0');
      Check(digits < 3, "rectangle number not in 0..255", line);
    }
    Check(digits > 0, "rectangle number not in 0..255", line);
    Check(value <= 255, "rectangle number above 255", line);
    rest.remove_prefix(digits);
    Check(!rest.empty() && rest[0] == (k < 3 ? ',' : ')'), "rectangle not of four numbers", line);
    rest.remove_prefix(1);
  }
  Check(Same(rest, ";"), "rectangle statement", line);
}

// One data-bearing field or view: its kind and, for an input line, its
// length. A unit's record field says only that it is a cluster, not which.
// A memo's view is of a type the output names (PascalShape).
struct DataSlot {
  std::string_view kind;
  std::string_view length;
  bool operator==(const DataSlot&) const = default;
};

constexpr std::string_view kInputLine = "PInputLine";
constexpr std::string_view kCheckBoxes = "PCheckBoxes";
constexpr std::string_view kRadioButtons = "PRadioButtons";
constexpr std::string_view kListBox = "PListBox";
constexpr std::string_view kMemo = "memo";
constexpr std::string_view kCluster = "cluster";

// The names a Pascal output gives what --extended adds, as the model made
// them, and whether it is the unit.
struct PascalShape {
  bool unit = false;
  std::string_view listType;  // a list box's field type
  std::string_view memoType;  // a memo's
  // The memo's view: the output's own, or the library's in a resource builder.
  std::string_view memoView;
  // The head of the unit's procedure that sets the drawn values.
  std::string initHead;
};

std::string_view Between(std::string_view line, std::string_view open, std::string_view close) {
  const std::size_t from = Find(line, open);
  if (from == std::string_view::npos) {
    return {};
  }
  const std::size_t start = from + open.size();
  const std::size_t end = Find(line, close, start);
  return end == std::string_view::npos ? std::string_view{} : line.substr(start, end - start);
}

struct OutputFacts {
  std::vector<DataSlot> fields;
  std::vector<std::string_view> fieldNames;
  std::vector<std::string_view> initialised;
  std::vector<DataSlot> views;
  std::set<std::string> constants;  // upper case
  std::vector<std::string_view> buttonCommands;
  int dataRecords = 0;
};

// "Name: type;", where a procedure's own record names each field after its
// kind and a unit's after the control's label.
void CollectField(std::string_view line, const PascalShape& shape, OutputFacts& facts) {
  const std::string_view field = TrimLeft(line);
  const std::size_t colon = Find(field, ": ");
  Check(colon != std::string_view::npos && field.back() == ';', "data record field", line);
  const std::string_view name = field.substr(0, colon);
  const std::string_view type = field.substr(colon + 2, field.size() - colon - 3);
  Check(IsIdentifier(name), "data record field name not an identifier", line);
  facts.fieldNames.push_back(name);
  const bool text = Starts(type, "string[") && Ends(type, "]");
  const bool cluster = Same(type, kClusterFieldType);
  const bool list = Same(type, shape.listType);
  const bool memo = Same(type, shape.memoType);
  Check(text || cluster || list || memo, "data record field type", line);
  const std::string_view typeKind = text ? kInputLine : cluster ? kCluster : list ? kListBox : kMemo;
  const DataSlot slot{typeKind, text ? Between(type, "[", "]") : ""};
  if (!shape.unit) {
    const std::string_view kind = Starts(name, "InpLineData")   ? kInputLine
                                  : Starts(name, "CBoxData")    ? kCheckBoxes
                                  : Starts(name, "RButtonData") ? kRadioButtons
                                  : Starts(name, "ListBoxData") ? kListBox
                                  : Starts(name, "MemoData")    ? kMemo
                                                                : "";
    Check(!kind.empty(), "unknown data record field", line);
    const bool clusterKind = kind == kCheckBoxes || kind == kRadioButtons;
    Check(typeKind == (clusterKind ? kCluster : kind), "data record field type not its kind's",
          line);
    facts.fields.push_back({kind, slot.length});
  } else {
    facts.fields.push_back(slot);
  }
}

// Only a statement's start counts: the same words may stand in a quoted text.
void CollectView(std::string_view statement, std::string_view line, const PascalShape& shape,
                 OutputFacts& facts) {
  if (Starts(statement, "B:= New(")) {
    const std::string_view kind = Between(statement, "(", ",");
    if (kind == kInputLine) {
      facts.views.push_back({kind, Between(line, "Init(R,", ")")});
    } else if (kind == kCheckBoxes || kind == kRadioButtons || kind == kListBox) {
      facts.views.push_back({kind, ""});
    } else if (Same(kind, shape.memoView)) {
      facts.views.push_back({kMemo, ""});
    }
  } else if (Starts(statement, "Insert(New(PButton,")) {
    // Init(R,'title',cmName,bfFlag): the command follows the title's closing quote.
    const std::size_t flag = FindLast(line, ",bf");
    const std::size_t start = FindLast(line, "',", flag);
    Check(flag != std::string_view::npos && start != std::string_view::npos, "button statement",
          line);
    facts.buttonCommands.push_back(line.substr(start + 2, flag - start - 2));
  }
}

void CollectConstant(std::string_view line, OutputFacts& facts) {
  const std::string_view text = TrimLeft(line);
  const std::size_t equals = Find(text, " = ");
  Check(equals != std::string_view::npos && text.back() == ';', "constant declaration", line);
  const std::string_view name = text.substr(0, equals);
  Check(IsIdentifier(name), "command name not an identifier", line);
  Check(facts.constants.insert(UpperCase(name)).second, "constant declared twice", line);
}

// The field an initial value goes to: "Name:= ...", "Name.List^.Insert(...)",
// "FillChar(Name,...)" or "AddMemoText(Name,...)", in a unit Data's field.
std::string_view InitialisedField(std::string_view statement, bool unit, std::string_view line) {
  for (std::string_view call : {std::string_view("FillChar("), std::string_view("AddMemoText(")}) {
    if (Starts(statement, call)) {
      statement.remove_prefix(call.size());
      break;
    }
  }
  if (unit) {
    Check(Starts(statement, "Data."), "an initial value of no field of the record", line);
    statement.remove_prefix(5);
  }
  std::size_t end = 0;
  while (end < statement.size() && (IsLetter(statement[end]) || IsDigit(statement[end]))) {
    ++end;
  }
  Check(end > 0 && end < statement.size() &&
            (statement[end] == ':' || statement[end] == '.' || statement[end] == ','),
        "an initial value of no field", line);
  return statement.substr(0, end);
}

enum class Section { Other, Constants, Fields, Initialisations };

OutputFacts Collect(std::string_view text, const PascalShape& shape) {
  const bool unit = shape.unit;
  // A procedure's record is a variable of its own; a unit's is the type
  // TNameData.
  const auto opensRecord = [unit](std::string_view line) {
    return unit ? Starts(line, "   T") && Ends(line, "Data = packed record")
                : Same(line, "       DataRecord : packed record");
  };
  const std::string_view recordEnd = unit ? "   end;" : "                    end;";
  OutputFacts facts;
  Section section = Section::Other;
  bool comment = false;
  bool initHead = false;  // the last line was the head of the unit's initialisations
  ForEachLine(text, [&](std::string_view line) {
    const std::string_view statement = TrimLeft(line);
    CheckQuotedTexts(line, comment);
    CheckRectangle(statement, line);
    const bool afterInitHead = std::exchange(initHead, false);
    if (Same(line, "const")) {
      section = Section::Constants;
    } else if (opensRecord(line)) {
      ++facts.dataRecords;
      section = Section::Fields;
    } else if (unit ? afterInitHead && Same(line, "   begin")
                    : Same(line, "     with DataRecord do begin")) {
      section = Section::Initialisations;
    } else if (section == Section::Constants && !line.empty()) {
      CollectConstant(line, facts);
    } else if (section == Section::Fields && !Same(line, recordEnd)) {
      CollectField(line, shape, facts);
    } else if (section == Section::Initialisations && !Starts(statement, "end;")) {
      // A list box's or a memo's value takes several statements in a row.
      const std::string_view field = InitialisedField(statement, unit, line);
      if (facts.initialised.empty() || !Same(facts.initialised.back(), field)) {
        facts.initialised.push_back(field);
      }
    } else {
      section = Section::Other;
      initHead = unit && Same(line, shape.initHead);
      CollectView(statement, line, shape, facts);
    }
  });
  Check(!comment, "comment not closed");
  return facts;
}

int DataBearingRecords(const ControlTable& table) {
  int count = 0;
  for (const ControlRecord& record : table) {
    count += record.kind == ControlKind::InputLine || record.kind == ControlKind::CheckBoxes ||
             record.kind == ControlKind::RadioButtons || record.kind == ControlKind::ListBox ||
             record.kind == ControlKind::Memo;
  }
  return count;
}

bool InByteRange(int a, int b, int c, int d) {
  for (int v : {a, b, c, d}) {
    if (v < 0 || v > 255) {
      return false;
    }
  }
  return true;
}

// The lines of the file as the diagnostics count them: CR, CR LF or LF ends
// one, a Ctrl-Z ends the text.
std::vector<std::size_t> LineLengths(std::string_view bytes) {
  std::vector<std::size_t> lengths;
  std::size_t length = 0;
  std::size_t i = 0;
  for (; i < bytes.size() && bytes[i] != 26; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lengths.push_back(length);
      length = 0;
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      }
    } else {
      ++length;
    }
  }
  if (length > 0) {
    lengths.push_back(length);
  }
  return lengths;
}

// A character's UTF-8 bytes (at most four) in one number, so that a cell
// holds it by value.
std::uint32_t Packed(std::string_view character) {
  std::uint32_t packed = 0;
  for (unsigned char c : character.substr(0, 4)) {
    packed = packed << 8 | c;
  }
  return packed;
}

constexpr std::uint32_t kBlank = ' ';

// One cell of a preview: its character and its colours (0..15).
struct ShownCell {
  std::uint32_t character = kBlank;
  int foreground = 0;
  int background = 0;
  bool operator==(const ShownCell&) const = default;
};

using CellRows = std::vector<std::vector<ShownCell>>;

// Where the character that starts at text[at] ends: a lead byte and its
// continuation bytes.
std::size_t CharacterEnd(std::string_view text, std::size_t at, std::string_view line) {
  const auto continues = [&](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
  };
  Check(!continues(at), "a UTF-8 continuation byte without its lead", line);
  Check(static_cast<unsigned char>(text[at]) >= 0x20 && text[at] != 0x7f,
        "a control character on the screen", line);
  std::size_t end = at + 1;
  while (end < text.size() && continues(end)) {
    ++end;
  }
  return end;
}

// The characters of a plain preview line.
std::vector<std::string_view> Characters(std::string_view line) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t end = CharacterEnd(line, i, line);
    characters.push_back(line.substr(i, end - i));
    i = end;
  }
  return characters;
}

// The cells of a coloured preview line. It starts from reset colours and
// ends by resetting them (a line of no cells is the reset alone); between
// them each escape is a change of the codes the library sends: 0 reset, 1
// and 22 a bright foreground on and off, 5 and 25 the same for the
// background, 30..37 and 40..47 the colours, in the terminal's numbering
// (red 1, blue 4, where the library has blue 1, red 4).
std::vector<ShownCell> ColorCells(std::string_view line) {
  constexpr std::string_view kReset = "\x1b[0m";
  constexpr int kLibraryColor[] = {0, 4, 2, 6, 1, 5, 3, 7};
  std::vector<ShownCell> cells;
  cells.reserve(kScreenWidth);
  if (Same(line, kReset)) {
    return cells;
  }
  Check(Starts(line, "\x1b[0;") && Ends(line, kReset), "coloured preview line not between resets",
        line);
  const std::string_view body = line.substr(0, line.size() - kReset.size());
  int foreground = -1;  // unset after a reset
  int background = -1;
  bool brightForeground = false;
  bool brightBackground = false;
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] != '\x1b') {
      Check(foreground >= 0 && background >= 0, "a cell before its colours are set", line);
      const std::size_t end = CharacterEnd(body, i, line);
      cells.push_back({Packed(body.substr(i, end - i)), foreground + 8 * brightForeground,
                       background + 8 * brightBackground});
      i = end;
      continue;
    }
    Check(i + 1 < body.size() && body[i + 1] == '[', "escape that is no colour change", line);
    std::size_t at = i + 2;
    for (;;) {
      int code = 0;
      std::size_t end = at;
      for (; end < body.size() && IsDigit(body[end]) && end - at < 2; ++end) {
        code = code * 10 + (body[end] - '0');
      }
      Check(end > at, "colour change of other codes", line);
      if (code == 0) {
        foreground = background = -1;
        brightForeground = brightBackground = false;
      } else if (code == 1 || code == 22) {
        brightForeground = code == 1;
      } else if (code == 5 || code == 25) {
        brightBackground = code == 5;
      } else if (code >= 30 && code <= 37) {
        foreground = kLibraryColor[code - 30];
      } else if (code >= 40 && code <= 47) {
        background = kLibraryColor[code - 40];
      } else {
        Broken("colour change of other codes", line);
      }
      Check(end < body.size() && (body[end] == ';' || body[end] == 'm'),
            "colour change of other codes", line);
      at = end + 1;
      if (body[end] == 'm') {
        break;
      }
    }
    i = at;
  }
  return cells;
}

// The characters of a plain preview's lines, each of at most width,
// without a trailing blank.
std::vector<std::vector<std::uint32_t>> PlainRows(const std::vector<std::string>& lines,
                                                  std::size_t width) {
  std::vector<std::vector<std::uint32_t>> rows;
  for (const std::string& line : lines) {
    std::vector<std::uint32_t>& row = rows.emplace_back();
    for (std::string_view character : Characters(line)) {
      row.push_back(Packed(character));
    }
    Check(row.size() <= width, "plain preview line over the preview's width", line);
    Check(row.empty() || row.back() != kBlank, "plain preview line ends in a blank", line);
  }
  return rows;
}

// The cells of a coloured preview's lines, each line of width cells; a
// width of npos takes the first line's.
CellRows ColorRows(const std::vector<std::string>& lines, std::size_t width) {
  CellRows rows;
  for (const std::string& line : lines) {
    rows.push_back(ColorCells(line));
    if (width == std::string_view::npos) {
      width = rows.back().size();
    }
    Check(rows.back().size() == width, "coloured preview line not of the preview's width", line);
  }
  return rows;
}

// The plain preview shows the coloured one's characters, each line without
// its trailing blanks.
void CheckSameCharacters(const std::vector<std::vector<std::uint32_t>>& plain,
                         const CellRows& colored) {
  Check(plain.size() == colored.size(), "plain and coloured previews of different heights");
  for (std::size_t y = 0; y < plain.size(); ++y) {
    std::size_t shown = colored[y].size();
    while (shown > 0 && colored[y][shown - 1].character == kBlank) {
      --shown;
    }
    bool same = plain[y].size() == shown;
    for (std::size_t x = 0; same && x < shown; ++x) {
      same = plain[y][x] == colored[y][x].character;
    }
    Check(same, "plain and coloured previews show different characters");
  }
}

// A picture's size and places: each cell 9 wide and 18 high, its text on
// the line 14 below its top.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;
constexpr int kBaseline = 14;

// The library's sixteen colours as a colour screen shows them.
int ColorNumber(std::string_view fill, std::string_view line) {
  constexpr std::string_view kColors[] = {
      "#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
      "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff",
  };
  for (int i = 0; i < 16; ++i) {
    if (Same(fill, kColors[i])) {
      return i;
    }
  }
  Broken("a picture colour that is none of the library's", line);
}

// One element of a picture line: its name, its attributes and, unless it
// closes at once, either its text with the entities read or the elements
// it holds.
struct Element {
  std::string_view name;
  // The picture's elements have at most eight.
  std::array<std::pair<std::string_view, std::string_view>, 8> attributes;
  std::size_t attributeCount = 0;
  std::string text;
  std::vector<Element> children;

  std::string_view Attribute(std::string_view key, std::string_view line) const {
    for (std::size_t i = 0; i < attributeCount; ++i) {
      if (Same(attributes[i].first, key)) {
        return attributes[i].second;
      }
    }
    Broken("a picture element without an attribute it needs", line);
  }
  // Its attributes are these, in this order.
  bool Has(std::initializer_list<std::string_view> keys) const {
    if (keys.size() != attributeCount) {
      return false;
    }
    std::size_t i = 0;
    for (std::string_view key : keys) {
      if (!Same(attributes[i++].first, key)) {
        return false;
      }
    }
    return true;
  }
};

// Reads the entity at text[at] ('&') into out; gives where it ends.
std::size_t ReadEntity(std::string_view text, std::size_t at, std::string& out,
                       std::string_view line) {
  constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [entity, character] : kEntities) {
    if (Starts(text.substr(at), entity)) {
      out += character;
      return at + entity.size();
    }
  }
  Broken("an ampersand that starts no entity", line);
}

// A name: a letter, then letters, digits, '-' and ':' (for a name space).
std::size_t NameEnd(std::string_view line, std::size_t at) {
  if (at >= line.size() || !IsLetter(line[at])) {
    return at;
  }
  while (++at < line.size() &&
         (IsLetter(line[at]) || IsDigit(line[at]) || line[at] == '-' || line[at] == ':')) {
  }
  return at;
}

// Reads the tag at line[at] into element: gives where it ends, and whether
// it left the element open.
std::pair<std::size_t, bool> ReadTag(std::string_view line, std::size_t at, Element& element) {
  Check(at < line.size() && line[at] == '<', "picture text outside an element", line);
  const std::size_t nameEnd = NameEnd(line, at + 1);
  Check(nameEnd > at + 1, "a picture element without a name", line);
  element.name = line.substr(at + 1, nameEnd - at - 1);
  at = nameEnd;
  for (;;) {
    Check(at < line.size(), "a picture element not closed", line);
    if (line[at] == ' ') {
      const std::size_t keyEnd = NameEnd(line, at + 1);
      Check(keyEnd > at + 1 && keyEnd + 1 < line.size() && line[keyEnd] == '=' &&
                line[keyEnd + 1] == '"',
            "a picture attribute not of a name and a quoted value", line);
      std::size_t valueEnd = keyEnd + 2;
      while (valueEnd < line.size() && line[valueEnd] != '"') {
        Check(line[valueEnd] != '<' && line[valueEnd] != '&',
              "an attribute value with a character to escape", line);
        ++valueEnd;
      }
      Check(valueEnd < line.size(), "an attribute value not closed", line);
      Check(element.attributeCount < element.attributes.size(),
            "a picture element of more attributes than any has", line);
      element.attributes[element.attributeCount++] = {
          line.substr(at + 1, keyEnd - at - 1), line.substr(keyEnd + 2, valueEnd - keyEnd - 2)};
      at = valueEnd + 1;
    } else if (Starts(line.substr(at), "/>")) {
      return {at + 2, false};
    } else {
      Check(line[at] == '>', "a picture element not closed", line);
      return {at + 1, true};
    }
  }
}

// Reads the element at line[at], its contents and its closing tag; gives
// where it ends.
std::size_t ReadElement(std::string_view line, std::size_t at, Element& element) {
  const auto [contents, open] = ReadTag(line, at, element);
  at = contents;
  if (!open) {
    return at;
  }
  const std::string closing = "</" + std::string(element.name) + ">";
  if (at < line.size() && line[at] == '<' && !Starts(line.substr(at), closing)) {
    while (!Starts(line.substr(at), closing)) {
      at = ReadElement(line, at, element.children.emplace_back());
    }
  } else {
    while (at < line.size() && line[at] != '<') {
      Check(line[at] != '>', "a picture text with a character to escape", line);
      if (line[at] == '&') {
        at = ReadEntity(line, at, element.text, line);
      } else {
        element.text += line[at++];
      }
    }
    Check(Starts(line.substr(at), closing), "a picture element not closed", line);
  }
  return at + closing.size();
}

// The elements that make up line from at on, each opened and closed on it,
// their attribute values quoted and their texts escaped.
std::vector<Element> ReadElements(std::string_view line, std::size_t at = 0) {
  std::vector<Element> elements;
  elements.reserve(32);
  while (at < line.size()) {
    at = ReadElement(line, at, elements.emplace_back());
  }
  return elements;
}

// A whole number, all digits.
int NumberIn(std::string_view text, std::string_view line) {
  Check(!text.empty() && text.size() <= 6, "a picture number", line);
  int value = 0;
  for (char c : text) {
    Check(IsDigit(c), "a picture number", line);
    value = value * 10 + (c - '0');
  }
  return value;
}

int HexDigit(char c, std::string_view line) {
  Check(IsDigit(c) || (c >= 'a' && c <= 'f'), "a picture shape's name not in hexadecimal", line);
  return IsDigit(c) ? c - '0' : c - 'a' + 10;
}

// The shapes a picture's head defines, by name: each draws its code's
// shape in its colour, as its name says.
struct Shape {
  std::string_view name;
  std::uint32_t character;
  int color;
};

std::vector<Shape> PictureShapes(const std::vector<Element>& head, std::string_view line) {
  std::vector<Shape> shapes;
  if (head.empty()) {
    return shapes;
  }
  Check(head.size() == 1 && Same(head.front().name, "defs") && head.front().attributeCount == 0 &&
            !head.front().children.empty(),
        "a picture head of other than its shapes", line);
  for (const Element& pattern : head.front().children) {
    Check(Same(pattern.name, "pattern") &&
              pattern.Has({"id", "width", "height", "patternUnits"}) &&
              Same(pattern.Attribute("patternUnits", line), "userSpaceOnUse") &&
              pattern.children.size() == 1 && Same(pattern.children.front().name, "path") &&
              pattern.children.front().Has({"fill", "d"}),
          "a picture shape not one path in a tile", line);
    const std::string_view name = pattern.Attribute("id", line);
    Check(name.size() == 4 && name[0] == 's', "a picture shape's name", line);
    const auto code = static_cast<unsigned char>(HexDigit(name[1], line) * 16 + HexDigit(name[2], line));
    const int color = HexDigit(name[3], line);
    const preview::CellShape& shape = preview::ShapeOf(code);
    const Element& path = pattern.children.front();
    Check(!shape.path.empty() && Same(path.Attribute("d", line), shape.path) &&
              NumberIn(pattern.Attribute("width", line), line) == shape.width &&
              NumberIn(pattern.Attribute("height", line), line) == shape.height,
          "a picture shape not its character's", line);
    Check(ColorNumber(path.Attribute("fill", line), line) == color,
          "a picture shape not in its name's colour", line);
    for (const Shape& before : shapes) {
      Check(!Same(before.name, name), "a picture shape defined twice", line);
    }
    shapes.push_back({name, Packed(preview::Utf8Of(code)), color});
  }
  return shapes;
}

// The runs of cells a row's path covers, each of whole cells on the row
// at top: "M{x} {top}h{width}v18h-{width}z", one after the other.
template <typename Each>
void ForEachBox(std::string_view d, int top, std::string_view line, Each each) {
  Check(!d.empty(), "a picture path of no box", line);
  std::size_t at = 0;
  const auto number = [&](char before) {
    Check(at < d.size() && d[at] == before, "a picture path not of boxes", line);
    const std::size_t from = ++at;
    while (at < d.size() && IsDigit(d[at])) {
      ++at;
    }
    return NumberIn(d.substr(from, at - from), line);
  };
  while (at < d.size()) {
    const int x = number('M');
    const int y = number(' ');
    const int width = number('h');
    const int height = number('v');
    Check(at < d.size() && d[at++] == 'h', "a picture path not of boxes", line);
    Check(number('-') == width && at < d.size() && d[at++] == 'z', "a picture box not closed",
          line);
    Check(y == top && height == kCellHeight, "a picture box not on its row", line);
    Check(x % kCellWidth == 0 && width > 0 && width % kCellWidth == 0,
          "a picture box not of whole cells", line);
    each(x / kCellWidth, (x + width) / kCellWidth);
  }
}

// The cells a picture shows: its head gives its size in whole cells and
// the shapes it draws, and each row's line holds paths of its backgrounds
// and shapes and texts of its characters that give each of its cells a
// background, left to right, once, and at most one shape or character.
// A cell of neither shows a blank, in no colour.
CellRows PictureRows(const std::vector<std::string>& picture) {
  Check(picture.size() >= 2, "a picture without its head and tail");
  const std::string_view headLine = picture.front();
  Element head;
  const auto [headEnd, open] = ReadTag(headLine, 0, head);
  Check(open, "the picture's head", headLine);
  const std::vector<Shape> shapes = PictureShapes(ReadElements(headLine, headEnd), headLine);
  const std::string_view wide = head.Attribute("width", headLine);
  const std::string_view high = head.Attribute("height", headLine);
  const int pixelWidth = NumberIn(wide, headLine);
  Check(Same(head.name, "svg") && pixelWidth % kCellWidth == 0 &&
            NumberIn(high, headLine) == static_cast<int>(picture.size() - 2) * kCellHeight &&
            Same(head.Attribute("viewBox", headLine),
                 "0 0 " + std::string(wide) + " " + std::string(high)),
        "the picture's size is not of its rows of whole cells", headLine);
  Check(Same(picture.back(), "</svg>"), "the picture not closed", picture.back());
  const std::size_t width = static_cast<std::size_t>(pixelWidth / kCellWidth);
  CellRows rows(picture.size() - 2);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::string_view line = picture[y + 1];
    const int top = static_cast<int>(y) * kCellHeight;
    std::vector<ShownCell>& cells = rows[y];
    cells.assign(width, {kBlank, -1, -1});
    std::vector<bool> drawn(width);
    const auto cell = [&](int x) -> ShownCell& {
      Check(x >= 0 && static_cast<std::size_t>(x) < width, "a picture cell outside it", line);
      return cells[static_cast<std::size_t>(x)];
    };
    const auto draw = [&](int x, std::uint32_t character, int color) {
      ShownCell& shown = cell(x);
      Check(!drawn[static_cast<std::size_t>(x)], "two characters on one picture cell", line);
      drawn[static_cast<std::size_t>(x)] = true;
      shown.character = character;
      shown.foreground = color;
    };
    for (const Element& element : ReadElements(line)) {
      if (Same(element.name, "path")) {
        Check(element.Has({"fill", "d"}) && element.children.empty() && element.text.empty(),
              "a picture path of other than a fill and boxes", line);
        const std::string_view fill = element.Attribute("fill", line);
        const std::string_view d = element.Attribute("d", line);
        if (Starts(fill, "url(#")) {
          const Shape* shape = nullptr;
          for (const Shape& defined : shapes) {
            if (Same(fill, "url(#" + std::string(defined.name) + ")")) {
              shape = &defined;
            }
          }
          Check(shape != nullptr, "a picture shape the head does not define", line);
          ForEachBox(d, top, line, [&](int x, int end) {
            for (; x < end; ++x) {
              draw(x, shape->character, shape->color);
            }
          });
        } else {
          const int color = ColorNumber(fill, line);
          ForEachBox(d, top, line, [&](int x, int end) {
            for (; x < end; ++x) {
              ShownCell& shown = cell(x);
              Check(shown.background == -1, "two backgrounds on one picture cell", line);
              shown.background = color;
            }
          });
        }
        continue;
      }
      Check(Same(element.name, "text") && element.Has({"y", "fill"}) && element.text.empty() &&
                !element.children.empty(),
            "a picture element other than paths and texts of characters", line);
      Check(NumberIn(element.Attribute("y", line), line) == top + kBaseline,
            "a picture text not on its row's baseline", line);
      const int color = ColorNumber(element.Attribute("fill", line), line);
      for (const Element& part : element.children) {
        Check(Same(part.name, "tspan") && part.Has({"x"}) && part.children.empty() &&
                  !part.text.empty(),
              "a picture text of other than placed characters", line);
        const int place = NumberIn(part.Attribute("x", line), line);
        Check(place % kCellWidth == 0, "a picture character not at a cell's place", line);
        Check(CharacterEnd(part.text, 0, line) == part.text.size() &&
                  Packed(part.text) != kBlank,
              "a picture character not one that shows", line);
        draw(place / kCellWidth, Packed(part.text), color);
      }
    }
    for (const ShownCell& shown : cells) {
      Check(shown.background != -1, "a picture cell without a background", line);
    }
  }
  return rows;
}

// The cells as a picture shows them: a blank's foreground shows nowhere.
CellRows Visible(CellRows rows) {
  for (auto& row : rows) {
    for (ShownCell& cell : row) {
      if (cell.character == kBlank) {
        cell.foreground = -1;
      }
    }
  }
  return rows;
}

// Where rows lie in the whole screen's cells: the top row and left column
// of a rectangle of them with the same cells; false when there is none.
bool Inside(const CellRows& rows, std::size_t width, const CellRows& screen) {
  const std::size_t screenWidth = screen.empty() ? 0 : screen.front().size();
  if (rows.size() > screen.size() || width > screenWidth) {
    return false;
  }
  for (std::size_t top = 0; top + rows.size() <= screen.size(); ++top) {
    for (std::size_t left = 0; left + width <= screenWidth; ++left) {
      bool same = true;
      for (std::size_t y = 0; same && y < rows.size(); ++y) {
        same = std::equal(rows[y].begin(), rows[y].end(), screen[top + y].begin() + left);
      }
      if (same) {
        return true;
      }
    }
  }
  return false;
}

// The whole screen's rows, or cropped, the dialog's part of the desktop:
// at most every row but the first and last.
void CheckHeight(std::size_t height, bool crop) {
  Check(crop ? height <= kScreenHeight - 2 : height == kScreenHeight,
        "preview not of the screen's height");
}

// Each form of the preview alone, as CheckPreviewForm has it; each gives
// the rows it read, which CheckPreview compares.
std::vector<std::vector<std::uint32_t>> PlainForm(bool crop, const std::vector<std::string>& lines) {
  CheckHeight(lines.size(), crop);
  return PlainRows(lines, kScreenWidth);
}

// The whole screen's rows are of its width already (ColorRows).
CellRows ColoredForm(bool crop, const std::vector<std::string>& lines) {
  CheckHeight(lines.size(), crop);
  CellRows rows = ColorRows(lines, crop ? std::string_view::npos : kScreenWidth);
  Check(!crop || rows.empty() || rows.front().size() <= kScreenWidth,
        "preview wider than the screen");
  return rows;
}

// A picture's rows are all as wide as its head says.
CellRows PictureForm(bool crop, const std::vector<std::string>& lines) {
  CellRows rows = PictureRows(lines);
  CheckHeight(rows.size(), crop);
  Check(rows.empty() || rows.front().size() <= kScreenWidth, "preview wider than the screen");
  Check(crop || rows.front().size() == kScreenWidth, "preview not of the screen's width");
  return rows;
}

}  // namespace

void Broken(std::string_view what, std::string_view line) {
  std::fprintf(stderr, "broken: %.*s\n  in line: %.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(line.size()), line.data());
  std::abort();
}

void CheckModel(const Design& design) {
  int cells = 0;
  for (int y = 1; y <= design.grid.lineCount(); ++y) {
    cells += design.grid.Length(y);
  }
  Check(design.grid.lineCount() <= kMaxDesignLines, "more than 25 lines kept");
  Check(design.table.controlCount() <= cells, "more records than grid cells");
  const DialogFrame& f = design.frame;
  Check(InByteRange(f.left, f.top, f.right, f.bottom), "dialog frame outside 0..255");
  for (const ControlRecord& r : design.table) {
    Check(InByteRange(r.ax, r.ay, r.bx, r.by), "record rectangle outside 0..255");
    if (r.HasLabel()) {
      Check(InByteRange(r.labelAx, r.labelAy, r.labelBx, r.labelBy),
            "label rectangle outside 0..255");
    }
  }
}

void CheckPascal(RunMode mode, bool unit, const DialogModel& model, std::string_view text) {
  const UnitNames& given = model.names.unit;
  const bool builder = mode == RunMode::ResourceBuilder;
  const PascalShape shape{
      unit, given.listType, given.memoType,
      builder ? std::string_view("PMemo") : std::string_view(given.memoViewPointer),
      "procedure " + given.drawnFunction + "(var Data: " + given.dataType + ");"};
  OutputFacts facts = Collect(text, shape);
  // With --extended a resource builder sets the drawn values before it stores the dialog.
  const bool withRecord = unit || !builder || model.extended;
  const std::size_t dataRecords = static_cast<std::size_t>(DataBearingRecords(model.table()));
  Check(facts.dataRecords == (withRecord ? 1 : 0), "data record present in the wrong mode");
  Check(facts.views.size() == dataRecords, "data views and records disagree in number");
  if (withRecord) {
    if (unit) {
      for (DataSlot& view : facts.views) {
        if (view.kind == kCheckBoxes || view.kind == kRadioButtons) {
          view.kind = kCluster;
        }
      }
    }
    Check(facts.fields == facts.views, "data record fields and data views disagree");
    // A unit sets the drawn values only with --extended.
    Check((unit && !model.extended) || facts.fieldNames == facts.initialised,
          "initialised fields differ from declared ones");
    std::set<std::string> names;
    for (std::string_view name : facts.fieldNames) {
      Check(names.insert(UpperCase(name)).second, "data record field declared twice", name);
    }
  }
  // A unit declares the commands of its own, when it has any.
  const bool withConstants = unit || mode != RunMode::Fragment;
  Check(unit || facts.constants.empty() != withConstants, "command constants in the wrong mode");
  for (std::string_view command : facts.buttonCommands) {
    Check(IsIdentifier(command), "button command not an identifier", command);
    const std::string upper = UpperCase(command);
    Check(!withConstants || upper == "CMOK" || upper == "CMCANCEL" || upper == "CMYES" ||
              upper == "CMNO" || facts.constants.count(upper),
          "button command never declared", command);
  }
}

void CheckBlocks(std::span<const std::string> blocks, std::size_t limit, std::string_view lineEnd,
                 std::string_view text) {
  std::size_t at = 0;
  for (const std::string& block : blocks) {
    Check(Same(block, text.substr(at, block.size())), "the blocks are not the whole text", block);
    at += block.size();
    Check(!block.empty() && Ends(block, lineEnd), "a block that does not end a line", block);
    Check(block.size() <= limit || Find(block, lineEnd) == block.size() - lineEnd.size(),
          "a block over its size and of more than a line");
  }
  Check(at == text.size(), "the blocks are not the whole text");
}

void CheckCpp(std::string_view text) {
  Check(!text.empty() && text.back() == '\n', "C++ output without a last LF");
  Check(Find(text, "??") == std::string_view::npos, "a trigraph in the C++ output");
  std::set<std::string_view> constants;
  std::size_t start = 0;
  for (std::size_t end; (end = Find(text, "\n", start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = text.substr(start, end - start);
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      Check(c >= 0x20 && c < 0x7f, "a C++ output byte outside printable ASCII", line);
      if (inside && line[i] == '\\') {
        ++i;
      } else if (line[i] == '"') {
        inside = !inside;
      }
    }
    Check(!inside, "a C++ string literal not closed", line);
    constexpr std::string_view kConstant = "const ushort ";
    if (Starts(line, kConstant)) {
      const std::size_t nameEnd = Find(line, " ", kConstant.size());
      Check(constants.insert(line.substr(kConstant.size(), nameEnd - kConstant.size())).second,
            "a C++ constant declared twice", line);
    }
  }
}

void CheckDiagnostics(std::string_view bytes, const DialogModel& model) {
  const std::vector<std::size_t> lengths = LineLengths(bytes);
  std::set<std::tuple<int, int, int>> seen;
  for (const Diagnostic& d : model.diagnostics().all()) {
    const std::string_view name = WarningName(d.warning);
    Check(seen.insert({static_cast<int>(d.warning), d.line, d.column}).second, "a warning repeats",
          name);
    if (d.line == 0) {
      Check(d.warning == Warning::CutText, "a warning without a place", name);
      continue;
    }
    const bool firstOfEmptyFile = lengths.empty() && d.line == 1 && d.column == 1;
    Check(firstOfEmptyFile || (d.line >= 1 && static_cast<std::size_t>(d.line) <= lengths.size()),
          "a warning on a line the file does not have", name);
    const std::size_t length = firstOfEmptyFile ? 0 : lengths[static_cast<std::size_t>(d.line - 1)];
    Check(d.column >= 1 && static_cast<std::size_t>(d.column) <= std::max<std::size_t>(length, 1),
          "a warning past its line's end", name);
  }
}

void CheckWarnings(const DialogModel& model, std::string_view fileName, std::string_view text) {
  std::size_t at = 0;
  // The next line of text, without its LF.
  const auto next = [&]() {
    const std::size_t end = Find(text, "\n", at);
    Check(end != std::string_view::npos, "the warnings end in the middle of a line",
          text.substr(at));
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
  };
  for (const Diagnostic& d : model.diagnostics().all()) {
    const std::string_view head = next();
    const std::string place = d.line <= 0 ? "boxsmith: warning: "
                                          : std::string(fileName) + ":" + std::to_string(d.line) +
                                                ":" + std::to_string(d.column) + ": warning: ";
    Check(Starts(head, place) && Ends(head, " [-W" + std::string(WarningName(d.warning)) + "]"),
          "a warning's first line not of its place and its name", head);
    if (d.line <= 0) {
      continue;
    }
    // The design's line as it is, then a caret under the column, where
    // each place before it is a blank or a tab as on the design's line.
    const std::size_t index = static_cast<std::size_t>(d.line - 1);
    const std::string_view source =
        index < model.design.sourceLines.size() ? std::string_view(model.design.sourceLines[index])
                                                : std::string_view();
    Check(Same(next(), source), "a warning that shows another line than its own", head);
    const std::string_view caret = next();
    bool under = caret.size() == static_cast<std::size_t>(d.column) && caret.back() == '^';
    for (std::size_t i = 0; under && i + 1 < caret.size(); ++i) {
      under = caret[i] == (i < source.size() && source[i] == '\t' ? '\t' : ' ');
    }
    Check(under, "a warning's caret not under its column", caret);
  }
  Check(at == text.size(), "more warnings shown than there are", text.substr(at));
}

void CheckExplanation(const DialogModel& model, std::string_view explanation,
                      std::optional<std::string_view> warnings) {
  // The diagnostics come last, after the count.
  const std::size_t n = model.diagnostics().size();
  const std::string count = n == 0   ? "No warnings.\n"
                            : n == 1 ? "1 warning:\n"
                                     : std::to_string(n) + " warnings:\n";
  Check(!explanation.empty() && explanation.back() == '\n', "an explanation without a last LF");
  Check(Starts(explanation, count) || Find(explanation, "\n" + count) != std::string_view::npos,
        "an explanation without its count of warnings");
  if (warnings) {
    Check(Ends(explanation, count + std::string(*warnings)),
          "the explanation does not end with the diagnostics");
  }
}

void CheckPreviewForm(PreviewForm form, bool crop, const std::vector<std::string>& lines) {
  switch (form) {
    case PreviewForm::Plain:
      PlainForm(crop, lines);
      break;
    case PreviewForm::Colored:
      ColoredForm(crop, lines);
      break;
    case PreviewForm::Picture:
      PictureForm(crop, lines);
      break;
  }
}

void CheckPreview(const PreviewForms& whole, const PreviewForms& cropped) {
  const CellRows screen = ColoredForm(false, whole.colored);
  CheckSameCharacters(PlainForm(false, whole.plain), screen);
  Check(PictureForm(false, whole.picture) == Visible(screen),
        "the picture shows other cells than the colours");
  const CellRows dialog = ColoredForm(true, cropped.colored);
  CheckSameCharacters(PlainForm(true, cropped.plain), dialog);
  Check(PictureForm(true, cropped.picture) == Visible(dialog),
        "the cropped picture shows other cells than the colours");
  Check(Inside(dialog, dialog.empty() ? 0 : dialog.front().size(), screen),
        "the cropped preview is no part of the whole");
}

}  // namespace boxsmith::fuzz
