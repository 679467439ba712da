#include "checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "design/diagnostics.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/pascal/dialog_procedure.h"
#include "emit/preview/preview.h"
#include "emit/source_writer.h"
#include "text/ascii.h"

namespace boxsmith::fuzz {
namespace {

// The checks walk the outputs a character at a time in loops of their own:
// under the sanitizers every call of the C library's search functions is
// checked and traced, and those calls cost the target most of its time.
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
  const auto after = [](char c) { return c == ',' || c == ')' || c == '+' || c == ';' || c == ' '; };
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
struct DataSlot {
  std::string_view kind;
  std::string_view length;
  bool operator==(const DataSlot&) const = default;
};

constexpr std::string_view kInputLine = "PInputLine";
constexpr std::string_view kCheckBoxes = "PCheckBoxes";
constexpr std::string_view kRadioButtons = "PRadioButtons";
constexpr std::string_view kCluster = "cluster";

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
void CollectField(std::string_view line, bool unit, OutputFacts& facts) {
  const std::string_view field = TrimLeft(line);
  const std::size_t colon = Find(field, ": ");
  Check(colon != std::string_view::npos && field.back() == ';', "data record field", line);
  const std::string_view name = field.substr(0, colon);
  const std::string_view type = field.substr(colon + 2, field.size() - colon - 3);
  Check(IsIdentifier(name), "data record field name not an identifier", line);
  facts.fieldNames.push_back(name);
  const bool text = Starts(type, "string[") && Ends(type, "]");
  const bool cluster = Same(type, kClusterFieldType);
  Check(text || cluster, "data record field type", line);
  const DataSlot slot{text ? kInputLine : kCluster, text ? Between(type, "[", "]") : ""};
  if (!unit) {
    const std::string_view kind = Starts(name, "InpLineData") ? kInputLine
                                  : Starts(name, "CBoxData")  ? kCheckBoxes
                                  : Starts(name, "RButtonData") ? kRadioButtons
                                                                    : "";
    Check(!kind.empty(), "unknown data record field", line);
    Check(text == (kind == kInputLine), "data record field type not its kind's", line);
    facts.fields.push_back({kind, slot.length});
  } else {
    facts.fields.push_back(slot);
  }
}

// Only a statement's start counts: the same words may stand in a quoted text.
void CollectView(std::string_view statement, std::string_view line, OutputFacts& facts) {
  if (Starts(statement, "B:= New(")) {
    const std::string_view kind = Between(statement, "(", ",");
    if (kind == kInputLine) {
      facts.views.push_back({kind, Between(line, "Init(R,", ")")});
    } else if (kind == kCheckBoxes || kind == kRadioButtons) {
      facts.views.push_back({kind, ""});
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

enum class Section { Other, Constants, Fields, Initialisations };

OutputFacts Collect(std::string_view text, bool unit) {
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
  ForEachLine(text, [&](std::string_view line) {
    const std::string_view statement = TrimLeft(line);
    CheckQuotedTexts(line, comment);
    CheckRectangle(statement, line);
    if (Same(line, "const")) {
      section = Section::Constants;
    } else if (opensRecord(line)) {
      ++facts.dataRecords;
      section = Section::Fields;
    } else if (!unit && Same(line, "     with DataRecord do begin")) {
      section = Section::Initialisations;
    } else if (section == Section::Constants && !line.empty()) {
      CollectConstant(line, facts);
    } else if (section == Section::Fields && !Same(line, recordEnd)) {
      CollectField(line, unit, facts);
    } else if (section == Section::Initialisations && !Same(line, "     end; {with}")) {
      facts.initialised.push_back(statement.substr(0, Find(statement, ":=")));
    } else {
      section = Section::Other;
      CollectView(statement, line, facts);
    }
  });
  Check(!comment, "comment not closed");
  return facts;
}

int DataBearingRecords(const ControlTable& table) {
  int count = 0;
  for (const ControlRecord& record : table) {
    count += record.kind == ControlKind::InputLine || record.kind == ControlKind::CheckBoxes ||
             record.kind == ControlKind::RadioButtons;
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

// Characters, not bytes: every byte but a UTF-8 continuation starts one.
std::size_t CellCount(std::string_view text) {
  std::size_t cells = 0;
  for (unsigned char c : text) {
    cells += (c & 0xc0) != 0x80;
  }
  return cells;
}

// A coloured line without its escapes, each of which must be a colour change.
std::string WithoutEscapes(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\x1b') {
      text += line[i];
      continue;
    }
    Check(i + 1 < line.size() && line[i + 1] == '[', "escape that is no colour change", line);
    std::size_t end = i + 2;
    while (end < line.size() && (IsDigit(line[end]) || line[end] == ';')) {
      ++end;
    }
    Check(end < line.size() && line[end] == 'm', "colour change of other codes", line);
    i = end;
  }
  return text;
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

void CheckPascal(RunMode mode, bool unit, const Design& design, std::string_view text) {
  OutputFacts facts = Collect(text, unit);
  const bool withRecord = unit || mode != RunMode::ResourceBuilder;
  const std::size_t dataRecords = static_cast<std::size_t>(DataBearingRecords(design.table));
  Check(facts.dataRecords == (withRecord ? 1 : 0), "data record present in the wrong mode");
  Check(facts.views.size() == dataRecords, "data views and records disagree in number");
  if (withRecord) {
    if (unit) {
      for (DataSlot& view : facts.views) {
        view.kind = view.kind == kInputLine ? kInputLine : kCluster;
      }
    }
    Check(facts.fields == facts.views, "data record fields and data views disagree");
    Check(unit || facts.fieldNames == facts.initialised,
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
  // What --check shows, which the explanation ends with, after the count.
  SourceWriter shown("\n");
  for (std::size_t i = 0; i < model.diagnostics().size(); ++i) {
    WriteDiagnostic(shown, model.diagnostics().At(i), "design.txt", model.design.sourceLines);
  }
  const std::size_t n = model.diagnostics().size();
  const std::string count = n == 0   ? "No warnings.\n"
                            : n == 1 ? "1 warning:\n"
                                     : std::to_string(n) + " warnings:\n";
  SourceWriter explanation("\n");
  WriteExplanation(explanation, model, "design.txt");
  Check(Ends(explanation.Text(), count + shown.Text()),
        "the explanation does not end with the diagnostics");
}

void CheckPreview(const DialogModel& model) {
  const std::vector<std::string> plain = preview::PreviewLines(model, preview::Colors::Plain);
  const std::vector<std::string> colored = preview::PreviewLines(model, preview::Colors::Terminal);
  Check(plain.size() == 25 && colored.size() == 25, "preview not of 25 lines");
  for (std::size_t y = 0; y < plain.size(); ++y) {
    Check(CellCount(plain[y]) <= 80, "plain preview line over 80 cells", plain[y]);
    Check(plain[y].empty() || plain[y].back() != ' ', "plain preview line ends in a blank",
          plain[y]);
    Check(colored[y].starts_with("\x1b[0;") && colored[y].ends_with("\x1b[0m"),
          "coloured preview line not between resets", colored[y]);
    std::string text = WithoutEscapes(colored[y]);
    Check(CellCount(text) == 80, "coloured preview line not of 80 cells", colored[y]);
    text.erase(text.find_last_not_of(' ') + 1);
    Check(text == plain[y], "plain and coloured previews show different characters", plain[y]);
  }
}

}  // namespace boxsmith::fuzz
