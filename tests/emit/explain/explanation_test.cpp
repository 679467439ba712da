#include "emit/explain/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

std::vector<std::string> Explain(std::string_view drawing, bool extended = false) {
  MemorySource source(drawing);
  ModelOptions options;
  options.extended = extended;
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  EXPECT_TRUE(model);
  return ExplanationLines(*model, "prefs.txt");
}

bool Has(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each of expected is one whole line of the explanation.
void ExpectLines(const std::vector<std::string>& lines,
                 std::initializer_list<const char*> expected) {
  for (const char* line : expected) {
    EXPECT_TRUE(Has(lines, line)) << line;
  }
}

// The explanation must make a misreading plain: the marker that started a
// cluster inside a check box's text, the item the cluster got, where both
// stand, and the warning with its place.
TEST(Explanation, ShowsWhyATextBecameACluster) {
  const std::vector<std::string> lines = Explain(" [ ] Make backup (.BAK)   \n\n");
  ExpectLines(
      lines,
      {
          "prefs.txt: 2 lines, the longest 26 columns",
          "     ....+....1....+....2....+.",
          "   1| [ ] Make backup (.BAK)   ",
          "   1|.111111111111111122222222.",
          "   1 1 check boxes, columns 2-18, line 1",
          "       items   \"Make backup\"",
          "   2 2 radio buttons, columns 18-25, line 1",
          "       items   \"K)\"",
          "       field   RButtonData1: Sw_Word (word under Turbo Pascal); RButtonData1 in a "
          "unit's record",
          "prefs.txt:1:18: warning: \"(\" ends the text \"Make backup\" and starts a "
          "radio-button cluster [-Wmarker-in-text]",
      });
}

TEST(Explanation, LabelsHotkeysCommandsAndFields) {
  const std::vector<std::string> lines = Explain(
      " User name: <          >  \n"
      "\n"
      "   { Print }  { Ok }      \n"
      "\n");
  ExpectLines(
      lines,
      {
          "   1 1 input line, columns 13-24, line 1",
          "       label   \"User name:\", columns 2-12, line 1, shown as \"~U~ser name:\", "
          "hotkey U",
          "       field   InpLineData1: string[10], up to 10 characters; UserName in a unit's "
          "record",
          "       title   \"Print\", shown as \"~P~rint\", hotkey P",
          "       command cmPrint = 101 in the whole programs; a normal button",
          "       command cmOk, declared by the library or an earlier button; the default "
          "button",
          "On the 80 by 23 desktop: columns 27-55, lines 8-13 (R.Assign(27,8,56,14)); on the "
          "screen one line lower, below the menu bar.",
          "No warnings.",
      });
}

// With --extended the "v" after an input line is its history button, three
// columns wide: the map gives those cells to the input line, not "?".
TEST(Explanation, HistoryButtonCellsBelongToTheirInputLine) {
  const std::vector<std::string> lines = Explain(" Find: <text  >v    \n\n", true);
  ExpectLines(lines, {
                         "   1| Find: <text  >v    ",
                         "   1|.11111111111111111..",
                         "       history hiFind = 1, its button columns 16-18, line 1",
                         "No warnings.",
                     });
}

// What --extended read, as lists of quoted texts: several, one, or "none"
// for an empty list, an unchecked cluster and an empty input line.
TEST(Explanation, ExtendedValuesAreQuotedListsOrNone) {
  const std::vector<std::string> lines = Explain(
      " [X] Keep   [ ] Lock\n"
      " [ ] Drop\n"
      " [X] Zip\n"
      " Find: <abc   >  Note: <    >\n"
      " +------+  +------+\n"
      " |One   |  |      |\n"
      " |Two   |  |      |\n"
      " +------+  +------+\n"
      "\n",
      true);
  ExpectLines(lines,
              {
                  "       items   \"Keep\", \"Drop\", \"Zip\"",
                  "       checked \"Keep\", \"Zip\"",
                  "       checked none",
                  "       text    \"abc\"",
                  "       text    none",
                  "       list    columns 2-8, lines 5-8, 1 column; scroll bar column 9, lines 5-8",
                  "       items   \"One\", \"Two\"; the first selected",
                  "       items   none",
              });
}

// Each control's properties from the legend, and the records listed in the
// Tab order it gives, which is the statements' order.
TEST(Explanation, LegendPropertiesAndTheTabOrder) {
  const std::vector<std::string> lines = Explain(
      " Name: <          >\n"
      " Age:  <   >\n"
      " Code: <        >\n"
      " Tone: <      >\n"
      "   { Ok }  { Info }\n"
      "\n"
      "%%\n"
      "Name: filter \"a-z_\" help \"Your \"\"short\"\" name\"\n"
      "Age:  range -5 150 on-leave\n"
      "Code: picture \"###-##\" fill\n"
      "Tone: lookup \"Low\" \"High\"\n"
      "Info: command cmShowInfo 300 default\n"
      "%order Age, Name\n",
      true);
  ExpectLines(lines,
              {
                  "6 records, in the Tab order the legend gives (the order of the statements and "
                  "of the data fields):",
                  "       valid   only the characters \"a-z_\" (a filter validator)",
                  "       help    hcName = 1000, hint \"Your \"short\" name\"",
                  "       valid   whole numbers from -5 to 150 (a range validator); checked also "
                  "when the focus leaves it",
                  "       valid   the picture \"###-##\", its literals filled in as typed (a "
                  "picture validator)",
                  "       valid   one of \"Low\", \"High\" (a lookup validator)",
                  "       command cmShowInfo = 300 in the whole programs; the default button",
                  "       command cmOk, declared by the library or an earlier button; a normal "
                  "button",
              });
  // Age, then Name: the Tab order's records first, in its order.
  const auto at = [&](std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("   2 2 input line, columns 8-12, line 2"),
            at("   1 1 input line, columns 8-19, line 1"));
  EXPECT_LT(at("   1 1 input line, columns 8-19, line 1"),
            at("   3 3 input line, columns 8-17, line 3"));
}

TEST(RecordMark, DigitsThenLettersThenHash) {
  EXPECT_EQ(RecordMark(1), '1');
  EXPECT_EQ(RecordMark(9), '9');
  EXPECT_EQ(RecordMark(10), 'a');
  EXPECT_EQ(RecordMark(35), 'z');
  EXPECT_EQ(RecordMark(36), 'A');
  EXPECT_EQ(RecordMark(61), 'Z');
  EXPECT_EQ(RecordMark(62), '#');
}

}  // namespace
}  // namespace boxsmith
