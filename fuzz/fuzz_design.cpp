// Arbitrary bytes as a design, through the tool's own pipeline in all three
// modes, the diagnostics and the preview. Besides not crashing, each output
// must keep the properties every design's output has; a broken one aborts
// with a message saying which.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "design/byte_source.h"
#include "design/design.h"
#include "design/diagnostics.h"
#include "emit/cpp/cpp_output.h"
#include "emit/diagnostics/diagnostic_text.h"
#include "emit/explain/explanation.h"
#include "emit/pascal/dialog_procedure.h"
#include "emit/preview/preview.h"
#include "emit/source_writer.h"
#include "run/pipeline.h"
#include "model/run_mode.h"
#include "text/text_ops.h"

namespace boxsmith {
namespace {

// Prints both views by length, since a string_view need not end in a NUL. The abort is what makes
// the fuzzer record the input as a crash.
[[noreturn]] void Broken(std::string_view what, std::string_view line) {
  std::fprintf(stderr, "broken: %.*s\n  in line: %.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(line.size()), line.data());
  std::abort();
}

// Checks on the model or on a whole output leave line empty, and the message then names no line.
void Check(bool holds, std::string_view what, std::string_view line = {}) {
  if (!holds) {
    Broken(what, line);
  }
}

// substr clamps the length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Removes blanks only, not tabs. The result points into the same characters, and a line of blanks
// gives an empty view.
std::string_view TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The underscore counts as a letter, so an identifier may start with one.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes ASCII letters, digits and underscores, with no digit first: cm1 passes, 1cm and the empty
// name fail. A name of 127 characters is the longest accepted.
bool IsIdentifier(std::string_view name) {
  if (name.empty() || !IsLetter(name[0]) || name.size() > 127) {
    return false;
  }
  for (char c : name) {
    if (!IsLetter(c) && !IsDigit(c)) {
      return false;
    }
  }
  return true;
}

// Splits at CR LF; a CR or LF anywhere else, or a last line without its
// line end, breaks the output.
std::vector<std::string_view> OutputLines(const std::string& text) {
  // The views point into text, so the caller must keep it alive and unchanged while using them. An
  // empty text gives no lines and breaks nothing.
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    Check(end != std::string_view::npos, "last line without CR LF", rest.substr(0, 80));
    const std::string_view line = rest.substr(0, end);
    // The search finds the first CR LF, so what precedes it may still hold a stray byte: in CR CR
    // LF the line is the first CR, which breaks here.
    Check(line.find_first_of("\r\n") == std::string_view::npos, "lone CR or LF in a line", line);
    lines.push_back(line);
    rest.remove_prefix(end + 2);
  }
  return lines;
}

// Every quoted text closes on its line, with each apostrophe inside doubled:
// a quote opens only after a separator and closes only before one.
void CheckQuotedTexts(std::string_view line) {
  // In Init(R,'It''s',cmOK the text opens after a comma, the doubled apostrophe is stepped over as
  // one, and the last quote closes before a comma.
  constexpr std::string_view kBefore = "(, +=:";
  constexpr std::string_view kAfter = ",)+; ";
  bool inside = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\'') {
      continue;
    }
    if (!inside) {
      // A quote at the very start of a line breaks as well, having no separator before it.
      Check(i > 0 && kBefore.find(line[i - 1]) != std::string_view::npos,
            "quoted text opens after a non-separator", line);
      inside = true;
    } else if (i + 1 < line.size() && line[i + 1] == '\'') {
      ++i;  // a doubled apostrophe inside the text
    } else {
      Check(i + 1 == line.size() || kAfter.find(line[i + 1]) != std::string_view::npos,
            "quoted text closes before a non-separator", line);
      inside = false;
    }
  }
  Check(!inside, "quoted text not closed", line);
}

// The numbers between the parentheses of "R.Assign(a,b,c,d);".
void CheckRectangle(std::string_view line) {
  // Each pass removes one number and the mark after it, so "R.Assign(3,2,15,4);" shrinks to
  // "2,15,4);", then "15,4);", "4);" and at last ";". Lines that do not start with R.Assign( are
  // left alone.
  std::string_view rest = TrimLeft(line);
  if (!StartsWith(rest, "R.Assign(")) {
    return;
  }
  rest.remove_prefix(9);
  for (int k = 0; k < 4; ++k) {
    std::size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits])) {
      ++digits;
    }
    // Must come before stoi: with one to three digits it can neither throw on an empty string nor
    // overflow. A minus sign gives no digits and breaks here, while 256 to 999 pass on to the next
    // test.
    Check(digits > 0 && digits <= 3, "rectangle number not in 0..255", line);
    Check(std::stoi(std::string(rest.substr(0, digits))) <= 255, "rectangle number above 255",
          line);
    rest.remove_prefix(digits);
    Check(!rest.empty() && rest[0] == (k < 3 ? ',' : ')'), "rectangle not of four numbers", line);
    rest.remove_prefix(1);
  }
  Check(rest == ";", "rectangle statement", line);
}

// One data-bearing field or view: its kind and, for an input line, its length.
struct DataSlot {
  // The view's type name, such as PInputLine. CollectField and CollectView must spell it alike, or
  // matching slots would compare unequal.
  std::string kind;
  // Kept as the digits written in the output and compared as text; empty for check boxes and radio
  // buttons.
  std::string length;
  bool operator==(const DataSlot&) const = default;
};

// Returns a copy of what lies between the first open and the first close after it: "string[20]"
// with "[" and "]" gives "20". A missing mark gives the empty string, the same as nothing between
// them.
std::string Between(std::string_view line, std::string_view open, std::string_view close) {
  const std::size_t from = line.find(open);
  if (from == std::string_view::npos) {
    return {};
  }
  const std::size_t start = from + open.size();
  const std::size_t end = line.find(close, start);
  return end == std::string_view::npos ? std::string{}
                                       : std::string(line.substr(start, end - start));
}

// Filled line by line by Collect and compared by CheckOutput once the whole output is read. The
// vectors keep the order of the output, which the comparisons rely on. The strings are copies, so
// they outlive the list of lines.
struct OutputFacts {
  std::vector<DataSlot> fields;
  std::vector<std::string> fieldNames;
  std::vector<std::string> initialised;
  std::vector<DataSlot> views;
  std::set<std::string> constants;  // upper case
  // Spelled as in the button statements; CheckOutput folds the case when it looks them up.
  std::vector<std::string> buttonCommands;
  bool hasDataRecord = false;
};

void CollectField(std::string_view line, OutputFacts& facts) {
  const std::string_view field = TrimLeft(line);
  const std::size_t colon = field.find(": ");
  // Finding the colon first also shows that field is not empty, so back() is valid.
  Check(colon != std::string_view::npos && field.back() == ';', "data record field", line);
  const std::string name(field.substr(0, colon));
  // For "InpLineData1: string[20];" the colon is at 12 and the size is 25, so 10 characters from
  // 14 are taken: "string[20]". The 3 stands for the colon, the blank and the semicolon.
  const std::string_view type = field.substr(colon + 2, field.size() - colon - 3);
  facts.fieldNames.push_back(name);
  if (StartsWith(name, "InpLineData")) {
    Check(StartsWith(type, "string["), "input line field type", line);
    facts.fields.push_back({"PInputLine", Between(type, "[", "]")});
  } else if (StartsWith(name, "CBoxData")) {
    // Check boxes and radio buttons share one field type, so only the field's name tells which
    // kind of slot to record.
    Check(type == kClusterFieldType, "check box field type", line);
    facts.fields.push_back({"PCheckBoxes", ""});
  } else if (StartsWith(name, "RButtonData")) {
    Check(type == kClusterFieldType, "radio button field type", line);
    facts.fields.push_back({"PRadioButtons", ""});
  } else {
    Broken("unknown data record field", line);
  }
}

// Only a statement's start counts: the same words may stand in a quoted text.
void CollectView(std::string_view line, OutputFacts& facts) {
  const std::string_view statement = TrimLeft(line);
  // From "B:= New(PInputLine, Init(R,20));" this takes PInputLine, and the length read below is
  // 20. Any other kind of view leaves no slot.
  const std::string kind = StartsWith(statement, "B:= New(") ? Between(statement, "(", ",") : "";
  if (kind == "PInputLine") {
    facts.views.push_back({kind, Between(line, "Init(R,", ")")});
  } else if (kind == "PCheckBoxes" || kind == "PRadioButtons") {
    facts.views.push_back({kind, ""});
  }
  if (StartsWith(statement, "Insert(New(PButton,")) {
    // Init(R,'title',cmName,bfFlag): the command follows the title's closing quote.
    const std::size_t flag = line.rfind(",bf");
    // Searching backwards skips look-alikes inside the title, so 'O~K~',cmOK,bfDefault gives cmOK.
    // If no flag was found, this searches the whole line, and the Check below stops before either
    // position is used.
    const std::size_t start = line.rfind("',", flag);
    Check(flag != std::string_view::npos && start != std::string_view::npos, "button statement",
          line);
    facts.buttonCommands.emplace_back(line.substr(start + 2, flag - start - 2));
  }
}

void CollectConstant(std::string_view line, OutputFacts& facts) {
  const std::string_view text = TrimLeft(line);
  const std::size_t equals = text.find(" = ");
  Check(equals != std::string_view::npos && text.back() == ';', "constant declaration", line);
  const std::string name(text.substr(0, equals));
  Check(IsIdentifier(name), "command name not an identifier", line);
  // Pascal ignores case in names, so cmSave and CMSAVE are one constant and must count as declared
  // twice.
  Check(facts.constants.insert(UpperCase(name)).second, "constant declared twice", line);
}

enum class Section { Other, Constants, Fields, Initialisations };

// Walks the lines with one piece of state, the section it is in. The heading lines are compared
// whole, indentation included, and are tested before the section, so one section may follow
// another directly. Quotes and rectangles are checked on every line, whatever the section.
OutputFacts Collect(const std::vector<std::string_view>& lines) {
  OutputFacts facts;
  Section section = Section::Other;
  for (std::string_view line : lines) {
    CheckQuotedTexts(line);
    CheckRectangle(line);
    if (line == "const") {
      section = Section::Constants;
      continue;
    }
    if (line == "       DataRecord : packed record") {
      Check(!facts.hasDataRecord, "two data records", line);
      facts.hasDataRecord = true;
      section = Section::Fields;
      continue;
    }
    if (line == "     with DataRecord do begin") {
      section = Section::Initialisations;
      continue;
    }
    // An empty line ends the constants. All const sections of an output feed the same set, so a
    // name repeated in a later one is still caught.
    if (section == Section::Constants && !line.empty()) {
      CollectConstant(line, facts);
    } else if (section == Section::Fields && line != "                    end;") {
      CollectField(line, facts);
    } else if (section == Section::Initialisations && line != "     end; {with}") {
      // "InpLineData1:= '';" gives InpLineData1, to be compared with the declared names. A line
      // without := is kept whole.
      facts.initialised.emplace_back(TrimLeft(line).substr(0, TrimLeft(line).find(":=")));
    } else {
      // The line that closes a section lands here too. It starts none of the statements
      // CollectView looks for, so it adds nothing.
      section = Section::Other;
      CollectView(line, facts);
    }
  }
  return facts;
}

// Counts the records that should each give one slot, adding each comparison as 0 or 1. The kinds
// must stay those that CollectField and CollectView record, or the numbers in CheckOutput no
// longer agree.
int DataBearingRecords(const ControlTable& table) {
  int count = 0;
  for (const ControlRecord& record : table) {
    count += record.kind == ControlKind::InputLine || record.kind == ControlKind::CheckBoxes ||
             record.kind == ControlKind::RadioButtons;
  }
  return count;
}

// Takes int, so a negative coordinate is seen as such and not wrapped into the range.
bool InByteRange(int a, int b, int c, int d) {
  for (int v : {a, b, c, d}) {
    if (v < 0 || v > 255) {
      return false;
    }
  }
  return true;
}

void CheckModel(const Design& design) {
  // Adds up the lengths of the kept lines, which are numbered from 1. Lines of 10 and 4 cells
  // allow at most 14 records, and an empty grid allows none.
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
    // Without a label its coordinates are not examined, so they may hold anything.
    if (r.HasLabel()) {
      Check(InByteRange(r.labelAx, r.labelAy, r.labelBx, r.labelBy),
            "label rectangle outside 0..255");
    }
  }
}

// Gathers the facts of the output first and then compares them with each other and with the
// design's records. Which comparisons apply depends on the mode: the resource builder must have no
// data record, and the fragment no constants.
void CheckOutput(RunMode mode, const Design& design, const std::string& text) {
  const OutputFacts facts = Collect(OutputLines(text));
  const bool withRecord = mode != RunMode::ResourceBuilder;
  Check(facts.hasDataRecord == withRecord, "data record present in the wrong mode");
  if (withRecord) {
    // Compares kind, length and order at once: an input line of 20 followed by check boxes must
    // appear the same way in the record and in the views.
    Check(facts.fields == facts.views, "data record fields and data views disagree");
    Check(facts.fieldNames == facts.initialised, "initialised fields differ from declared ones");
    // A set drops repeats, so it is smaller than the list exactly when a name occurs twice. The
    // comparison is by exact case.
    Check(std::set<std::string>(facts.fieldNames.begin(), facts.fieldNames.end()).size() ==
              facts.fieldNames.size(),
          "data record field declared twice");
    // Fields and views could agree and still both lack a control; the count from the design's
    // table catches that.
    Check(static_cast<int>(facts.fields.size()) == DataBearingRecords(design.table),
          "data record fields and records disagree in number");
  } else {
    // There is no data record to compare with in this mode, so the views are counted against the
    // table directly.
    Check(facts.views.size() == static_cast<std::size_t>(DataBearingRecords(design.table)),
          "data views and records disagree in number");
  }
  const bool withConstants = mode != RunMode::Fragment;
  // Holds when exactly one side is true: a mode with constants must declare at least one, and the
  // fragment none.
  Check(facts.constants.empty() != withConstants, "command constants in the wrong mode");
  for (const std::string& command : facts.buttonCommands) {
    Check(IsIdentifier(command), "button command not an identifier", command);
    const std::string upper = UpperCase(command);
    // The four commands named here are accepted without a declaration. A fragment declares no
    // constants, so there only the form of the name is tested.
    Check(!withConstants || upper == "CMOK" || upper == "CMCANCEL" || upper == "CMYES" ||
              upper == "CMNO" || facts.constants.count(upper),
          "button command never declared", command);
  }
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
      // Looks one byte ahead, after a bounds test, so CR LF ends one line while LF CR ends two.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      }
    } else {
      ++length;
    }
  }
  // Bytes after the last line end make a line of their own; a line end as the last byte adds
  // nothing more.
  if (length > 0) {
    lengths.push_back(length);
  }
  return lengths;
}

// What --check and --explain show: every place lies inside the file (a
// line it has, a column of that line or the one after its 80th), no
// warning repeats, and the explanation carries every diagnostic.
void CheckDiagnostics(std::string_view bytes) {
  MemorySource source(bytes);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  Check(model.has_value(), "a memory design failed to read");
  const std::vector<std::size_t> lengths = LineLengths(bytes);
  std::set<std::tuple<int, int, int>> seen;
  for (const Diagnostic& d : model->diagnostics().all()) {
    const std::string name(WarningName(d.warning));
    // The set holds kind, line and column, so only the same warning at the same place counts as a
    // repeat.
    Check(seen.insert({static_cast<int>(d.warning), d.line, d.column}).second, "a warning repeats",
          name);
    if (d.line == 0) {
      Check(d.warning == Warning::CutText, "a warning without a place", name);
      continue;
    }
    // Allows place 1:1 when the file has no lines at all. The length below is then 0, and lengths
    // is not indexed while empty.
    const bool firstOfEmptyFile = lengths.empty() && d.line == 1 && d.column == 1;
    Check(firstOfEmptyFile || (d.line >= 1 && static_cast<std::size_t>(d.line) <= lengths.size()),
          "a warning on a line the file does not have", name);
    const std::size_t length = firstOfEmptyFile ? 0 : lengths[static_cast<std::size_t>(d.line - 1)];
    // An empty line still has column 1 as a valid place, hence the maximum with 1.
    Check(d.column >= 1 && static_cast<std::size_t>(d.column) <= std::max<std::size_t>(length, 1),
          "a warning past its line's end", name);
  }
  const std::vector<std::string> explanation = ExplanationLines(*model, "design.txt");
  for (const Diagnostic& d : model->diagnostics().all()) {
    // Copies the first line shown for the diagnostic, then requires an equal whole line in the
    // explanation. Both calls must be given the same file name for a line that shows it to match.
    const std::string head = DiagnosticLines(d, "design.txt", model->design.sourceLines).front();
    Check(std::find(explanation.begin(), explanation.end(), head) != explanation.end(),
          "a diagnostic missing from the explanation", head);
  }
}

// Characters, not bytes: every byte but a UTF-8 continuation starts one.
std::size_t CellCount(std::string_view text) {
  std::size_t cells = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have 10 as their top two bits. The bytes C3 A9 therefore count as
    // one cell, as does a plain letter.
    cells += (c & 0xc0) != 0x80;
  }
  return cells;
}

// A coloured line without its escapes, each of which must be a colour change.
std::string WithoutEscapes(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\x1b') {
      text += line[i];
      continue;
    }
    const std::size_t end = line.find('m', i);
    // Must pass before the next search, as it makes sure that a bracket follows the escape byte
    // and that an m comes later.
    Check(i + 1 < line.size() && line[i + 1] == '[' && end != std::string_view::npos,
          "escape that is no colour change", line);
    // The first byte that is neither a digit nor a semicolon must be that m. ESC [0;37m passes,
    // while ESC [2Jm stops at the J and breaks.
    Check(line.find_first_not_of("0123456789;", i + 2) == end, "colour change of other codes",
          line);
    // Leaves i on the m, and the loop's own step moves past it.
    i = end;
  }
  return text;
}

// The preview is always the whole screen: 25 lines; plain ones of at most 80
// cells with no trailing blank, coloured ones of exactly 80 cells that start
// and end with reset colours and show the same characters.
void CheckPreview(std::string_view bytes) {
  MemorySource source(bytes);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  Check(model.has_value(), "a memory design failed to read");
  const std::vector<std::string> plain = preview::PreviewLines(*model, preview::Colors::Plain);
  const std::vector<std::string> colored =
      preview::PreviewLines(*model, preview::Colors::Terminal);
  // Both sizes are settled here because the loop below uses one index for both lists.
  Check(plain.size() == 25 && colored.size() == 25, "preview not of 25 lines");
  for (std::size_t y = 0; y < plain.size(); ++y) {
    Check(CellCount(plain[y]) <= 80, "plain preview line over 80 cells", plain[y]);
    Check(plain[y].empty() || plain[y].back() != ' ', "plain preview line ends in a blank",
          plain[y]);
    Check(colored[y].starts_with("\x1b[0;") && colored[y].ends_with("\x1b[0m"),
          "coloured preview line not between resets", colored[y]);
    std::string text = WithoutEscapes(colored[y]);
    // The width is tested before the trim below, which takes away the blanks that fill the line to
    // 80 cells.
    Check(CellCount(text) == 80, "coloured preview line not of 80 cells", colored[y]);
    // For a line of blanks find_last_not_of gives npos, and adding 1 wraps to 0, so the whole text
    // is erased and matches an empty plain line.
    text.erase(text.find_last_not_of(' ') + 1);
    Check(text == plain[y], "plain and coloured previews show different characters", plain[y]);
  }
}

// The C++ outputs: printable ASCII and LF alone, each string literal closed
// on its line, never "??" (the start of a trigraph compilers warn about),
// each constant declared once.
void CheckCppOutputs(std::string_view bytes) {
  MemorySource source(bytes);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  Check(model.has_value(), "a memory design failed to read");
  // One analysis serves all three modes, but each gets its own writer, so the checks see one
  // output at a time.
  for (RunMode mode : {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder}) {
    SourceWriter out(kCppLineEnd);
    WriteCpp(mode, *model, out);
    const std::string& text = out.Text();
    // The loop below ends at the last LF, so this test is what guarantees that it sees every line.
    Check(!text.empty() && text.back() == '\n', "C++ output without a last LF");
    Check(text.find("??") == std::string::npos, "a trigraph in the C++ output");
    std::set<std::string> constants;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string_view line = std::string_view(text).substr(start, end - start);
      bool inside = false;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        Check(c >= 0x20 && c < 0x7f, "a C++ output byte outside printable ASCII", line);
        // Skips the byte after a backslash, so an escaped quote does not toggle inside.
        if (inside && line[i] == '\\') {
          ++i;
        } else if (line[i] == '"') {
          inside = !inside;
        }
      }
      Check(!inside, "a C++ string literal not closed", line);
      if (StartsWith(line, "const ushort ")) {
        // 13 is the length of "const ushort ", and the name runs to the next blank: "const ushort
        // cmSave = 100;" gives cmSave. Case is kept, since C++ tells cmSave from CMSAVE.
        Check(constants.emplace(line.substr(13, line.find(' ', 13) - 13)).second,
              "a C++ constant declared twice", line);
      }
    }
  }
}

}  // namespace
}  // namespace boxsmith

// The entry point libFuzzer calls for each input, found by its unmangled C name. A property that
// fails aborts the process, so returning 0 means that all checks held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace boxsmith;
  // A view of the fuzzer's own buffer, not a copy: it may be empty, may hold NUL bytes, and is
  // valid only during this call.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (RunMode mode : {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder}) {
    // Each mode reads and analyses the bytes afresh, so no source or model is shared between
    // modes.
    MemorySource source(bytes);
    const std::optional<DialogModel> model = AnalyseDesign(source, {});
    Check(model.has_value(), "a memory design failed to read");
    SourceWriter out;
    WriteOutput({mode}, *model, out);
    CheckModel(model->design);
    CheckOutput(mode, model->design, out.Text());
  }
  CheckDiagnostics(bytes);
  CheckPreview(bytes);
  CheckCppOutputs(bytes);
  return 0;
}
