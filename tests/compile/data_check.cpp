/*
 * Turns a generated Pascal fragment into a check program, and later reads what that program
 * printed. DataCheckProgram wraps the procedure that DataCheckProcedure writes: the fragment's own
 * lines up to the ExecView call, then statements that fill the record, transfer it and compare.
 * FieldValue supplies the filling, one field at a time. Once the caller has compiled and run the
 * program, DataCheckResults parses its output by label and DataCheckProblem words the verdict. The
 * fragment is matched line by line with exact spacing, so a change in its layout ends in a problem
 * text instead of a check.
 */
#include "compile/data_check.h"

#include <regex>
#include <sstream>
#include <vector>

#include "compile/pascal_tools.h"

namespace boxsmith::testing {

// The array type is only pointed to, never allocated whole. Its upper bound limits the record:
// with the 256 spare bytes behind it, 65520 - 256 = 65264 bytes can be indexed.
const std::string_view kDataCheckTypes =
    "type\r\n   PDataBytes = ^TDataBytes;\r\n   TDataBytes = array[0..65519] of byte;\r\n\r\n";

namespace {

// These three are compared with whole lines, indentation included, after Lines has taken off the
// line ends.
constexpr std::string_view kHead = "procedure ShowDialogBox;";
constexpr std::string_view kShown = "     Control:= Desktop^.ExecView(Dialog);";
constexpr std::string_view kRecordEnd = "                    end;";

// Accepts CRLF and bare LF alike: "a\r\nb" gives "a" and "b". A last line without a line end is
// kept, and a closing line end adds no empty line.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// The statements that give one field of the record its distinct value: a
// string filled to its whole length, a number whose two low bytes differ
// from every other field's.
std::string FieldValue(const std::string& field, int index) {
  static const std::regex kField(R"(^ +([A-Za-z_][A-Za-z0-9_]*): *(.*);$)");
  static const std::regex kString(R"(^string\[([0-9]+)\]$)");
  std::smatch match;
  // An empty result tells DataCheckProcedure that the line is no field it can read, and the whole
  // check is given up.
  if (!std::regex_match(field, match, kField)) {
    return {};
  }
  const std::string name = "DataRecord." + match[1].str();
  // Copied into a named string because the matches in length point into it.
  const std::string type = match[2];
  std::smatch length;
  const std::string k = std::to_string(index);
  if (std::regex_match(type, length, kString)) {
    // Element 0 of a Pascal short string is its length. For string[3] as field 1 the loop writes
    // "cde" and then sets the length to 3.
    const std::string n = length[1];
    return "     for I:= 1 to " + n + " do " + name + "[I]:= chr(97 + (I + " + k +
           ") mod 26);\r\n     " + name + "[0]:= chr(" + n + ");\r\n";
  }
  // A list box's field takes a collection of its own, and a selection
  // among its items; a memo's a text with zeros after it, as GetData
  // gives it back.
  if (type.ends_with("ListBox")) {
    return "     " + name + ".List:= New(PUnSortedStrCollection, Init(4,4));\r\n     " + name +
           ".List^.Insert(NewStr('One'));\r\n     " + name +
           ".List^.Insert(NewStr('Two'));\r\n     " + name +
           ".List^.Insert(NewStr('Three'));\r\n     " + name + ".Selection:= " +
           std::to_string(index % 3) + ";\r\n";
  }
  if (type.ends_with("Memo")) {
    return "     FillChar(" + name + ", SizeOf(" + name + "), 0);\r\n     " + name +
           ".Length:= " + k + ";\r\n     for I:= 0 to " + k + " - 1 do " + name +
           ".Buffer[I]:= chr(97 + (I + " + k + ") mod 26);\r\n";
  }
  // Field 1 gets 0x1335 and field 2 gets 0x1436, so swapped or shifted number fields show up in
  // either byte.
  return "     " + name + ":= " + std::to_string(0x1234 + 0x0101 * index) + ";\r\n";
}

}  // namespace

DataCheckSource DataCheckProcedure(std::string_view fragment, std::string_view name, int label) {
  static const std::regex kRecord(R"(^       DataRecord : (packed )?record$)");
  const std::vector<std::string> lines = Lines(fragment);
  // What the fragment declares before its procedure (a memo's view type)
  // goes before the check's.
  std::size_t i = 0;
  std::string declarations;
  while (i < lines.size() && lines[i] != kHead) {
    declarations += lines[i++] + "\r\n";
  }
  // Without the heading there is no telling where the declarations end. When it is found, the loop
  // below starts one line later, since the check's own heading takes its place.
  if (i == lines.size()) {
    return {{}, "the fragment has no line \"" + std::string(kHead) + "\""};
  }
  std::string text =
      declarations + "procedure " + std::string(name) + ";\r\n" + CommandConstants(fragment);
  std::string values;
  int field = 0;
  bool inRecord = false;
  bool recordSeen = false;
  // Stops before the ExecView line and leaves it out, so the dialog is built but the program never
  // waits for a user.
  for (++i; i < lines.size() && lines[i] != kShown; ++i) {
    const std::string& line = lines[i];
    text += line + "\r\n";
    if (!recordSeen && std::regex_match(line, kRecord)) {
      inRecord = true;
      recordSeen = true;
    } else if (inRecord && line == kRecordEnd) {
      // The record's closing line is already in text, so these variables follow it in the same var
      // section.
      text += "       Sent, Got: PDataBytes;\r\n       I, Bad: longint;\r\n";
      inRecord = false;
    } else if (inRecord) {
      // Counting starts at 1, which gives even the first memo field a text of one character.
      const std::string value = FieldValue(line, ++field);
      if (value.empty()) {
        return {{}, "a field line of the record reads otherwise: \"" + line + "\""};
      }
      values += value;
    }
  }
  // inRecord is still set here when the record's closing line never came.
  if (!recordSeen || inRecord) {
    return {{}, "the fragment declares no complete DataRecord"};
  }
  if (i == lines.size()) {
    return {{}, "the fragment never shows its dialog (\"" + std::string(kShown) + "\")"};
  }
  // GetData goes to a copy on the heap with room to spare behind it: a
  // control that writes more than its share lands there and is seen.
  text += "     Sent:= @DataRecord;\r\n" + values +
          "     GetMem(Got, SizeOf(DataRecord) + 256);\r\n"
          "     for I:= 0 to SizeOf(DataRecord) - 1 do Got^[I]:= byte(255 - Sent^[I]);\r\n"
          "     for I:= SizeOf(DataRecord) to SizeOf(DataRecord) + 255 do Got^[I]:= 165;\r\n"
          "     Bad:= -2;\r\n"
          "     if SizeOf(DataRecord) = Dialog^.DataSize then begin\r\n"
          "       Dialog^.SetData(DataRecord);\r\n"
          "       Dialog^.GetData(Got^);\r\n"
          "       Bad:= -1;\r\n"
          "       for I:= SizeOf(DataRecord) to SizeOf(DataRecord) + 255 do\r\n"
          "         if Got^[I] <> 165 then Bad:= -3;\r\n"
          "       for I:= SizeOf(DataRecord) - 1 downto 0 do\r\n"
          "         if Got^[I] <> Sent^[I] then Bad:= I;\r\n"
          "     end;\r\n"
          "     FreeMem(Got, SizeOf(DataRecord) + 256);\r\n"
          "     writeln('data ', " +
          std::to_string(label) +
          ", ' ', SizeOf(DataRecord), ' ', Dialog^.DataSize, ' ', Bad);\r\n"
          "     Dispose(Dialog,Done);\r\n"
          "   end;\r\n\r\n";
  // In the text built above, Got starts as the complement of Sent, so a byte GetData leaves alone
  // always counts as different: 97 is preset to 158. The comparison runs downwards so that the
  // lowest differing byte is the one left in Bad; it also replaces a -3 found just before.
  return {text, {}};
}

DataCheckSource DataCheckProgram(std::string_view fragment) {
  DataCheckSource check = DataCheckProcedure(fragment, "DataCheck", 1);
  if (!check.problem.empty()) {
    return check;
  }
  // The types must come before the procedure that uses them, and the name called in the main block
  // must be the one passed above.
  check.text =
      "program DataCheckProgram;\r\n\r\nuses objects,views,app,drivers,menus,dialogs" +
      std::string(fragment.find("object(TMemo)") != std::string_view::npos ? ",editors" : "") +
      LegendUnits(fragment) +
      ";\r\n\r\n" +
      std::string(kDataCheckTypes) + check.text + "begin\r\n  DataCheck;\r\nend.\r\n";
  return check;
}

// Lines that don't start with "data" followed by four numbers are skipped, so other output does no
// harm. If a label appears twice, the later line wins.
std::map<int, DataCheckResult> DataCheckResults(std::string_view output) {
  std::map<int, DataCheckResult> results;
  std::istringstream in{std::string(output)};
  std::string word;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    int label = 0;
    DataCheckResult r;
    if (fields >> word && word == "data" &&
        fields >> label >> r.recordSize >> r.dataSize >> r.firstDifference) {
      results[label] = r;
    }
  }
  return results;
}

// The sizes are looked at first because the transfer is skipped when they differ, and the -2 left
// then would say less. A -2 with equal sizes falls through to the last message.
std::string DataCheckProblem(const DataCheckResult& result) {
  const std::string sizes = "SizeOf(DataRecord) = " + std::to_string(result.recordSize) +
                            ", Dialog^.DataSize = " + std::to_string(result.dataSize);
  if (result.recordSize != result.dataSize) {
    return "the sizes differ: " + sizes;
  }
  if (result.firstDifference >= 0) {
    return "byte " + std::to_string(result.firstDifference) +
           " of the record did not come back through SetData and GetData (" + sizes + ")";
  }
  if (result.firstDifference == -3) {
    return "GetData wrote past the end of the record (" + sizes + ")";
  }
  return result.firstDifference == -1 ? std::string() : "the check gave no verdict (" + sizes + ")";
}

}  // namespace boxsmith::testing
