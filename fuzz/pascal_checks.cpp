#include "pascal_checks.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"

namespace boxsmith::fuzz {
namespace {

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
  // A filter's set holds characters and ranges: ['a'..'z','.'].
  const auto before = [](char c) {
    return c == '(' || c == ',' || c == ' ' || c == '+' || c == '=' || c == ':' || c == '[' ||
           c == '.';
  };
  // A memo's line ends follow its text as numbers: 'text'#13#10.
  const auto after = [](char c) {
    return c == ',' || c == ')' || c == '+' || c == ';' || c == ' ' || c == '#' || c == ']' ||
           c == '.';
  };
  // A character given by its number ends where a text may open: 'a'#13'b'.
  const auto afterNumber = [&line](std::size_t i) {
    std::size_t k = i;
    while (k > 0 && IsDigit(line[k - 1])) {
      --k;
    }
    return k < i && k > 0 && line[k - 1] == '#';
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
      Check(i > 0 && (before(line[i - 1]) || afterNumber(i)),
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

// A cluster's field is the word the library transfers: a Sw_Word in Free
// Pascal, a word in Turbo Pascal.
constexpr std::string_view kClusterFieldType = "{$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF}";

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
  Check(facts.constants.insert(Upper(name)).second, "constant declared twice", line);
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

}  // namespace

void CheckPascal(RunMode mode, bool unit, const DialogModel& model, std::string_view text) {
  const UnitNames& given = model.names.unit;
  const bool builder = mode == RunMode::ResourceBuilder;
  const PascalShape shape{
      unit, given.listType, given.memoType,
      builder ? std::string_view("PMemo") : std::string_view(given.memoViewPointer),
      "procedure " + given.drawnFunction + "(var Data: " + given.dataType + ");"};
  OutputFacts facts = Collect(text, shape);
  // With --extended a resource builder sets the drawn values before it stores the dialog.
  const bool withRecord = unit || !builder || model.plan.valuesDrawn;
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
    Check((unit && !model.plan.valuesDrawn) || facts.fieldNames == facts.initialised,
          "initialised fields differ from declared ones");
    std::set<std::string> names;
    for (std::string_view name : facts.fieldNames) {
      Check(names.insert(Upper(name)).second, "data record field declared twice", name);
    }
  }
  // A unit declares the commands of its own, when it has any.
  const bool withConstants = unit || mode != RunMode::Fragment;
  Check(unit || facts.constants.empty() != withConstants, "command constants in the wrong mode");
  for (std::string_view command : facts.buttonCommands) {
    Check(IsIdentifier(command), "button command not an identifier", command);
    const std::string upper = Upper(command);
    Check(!withConstants || upper == "CMOK" || upper == "CMCANCEL" || upper == "CMYES" ||
              upper == "CMNO" || facts.constants.count(upper),
          "button command never declared", command);
  }
}

}  // namespace boxsmith::fuzz
