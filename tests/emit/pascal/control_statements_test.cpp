/*
 * Compares the Pascal statements written for a table of control records with their exact expected
 * lines. Records go through the Statements helper, in some cases with hotkey letters already used,
 * and the letters used afterwards are checked along with the text. Those letters are shared state:
 * a record can take a letter away from the ones after it, so the order of the table changes the
 * output. The first tests show typical controls, the table of cases holds the edge cases, and the
 * tests at the end look at input line lengths and at records without a label.
 */
#include "emit/pascal/control_statements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit_lines.h"

namespace boxsmith {
namespace {

using emit_test::ButtonRecord;
using emit_test::ClusterRecord;
using emit_test::ExpectWritten;
using emit_test::HotkeyMembers;
using emit_test::HotkeysOf;
using emit_test::InputLineRecord;
using emit_test::ListedLines;
using emit_test::Statements;
using emit_test::StaticTextRecord;
using emit_test::TableOf;

// A statement line: the ten blanks of the with-block, then the statement.
std::string S(std::string_view statement) { return std::string(10, ' ') + std::string(statement); }

// A cluster is built into B and inserted before its label is made, because the label is given B as
// the view it belongs to. The items form a nested list: three NewSItem calls stay open until nil,
// hence three parentheses there, and the next line closes Init and New.
TEST(EmitControl, RadioButtonsWithLabel) {
  const ControlRecord record =
      ClusterRecord(ControlKind::RadioButtons, 2, 2, 18, 5, {"Male", "Female", "Not stated"},
                    "Sex:", {2, 1, 7, 2});
  HotkeySet hotkeys;
  ExpectWritten(Statements({record}, "", &hotkeys),
                ListedLines({
                    {1, 10, "          R.Assign(2,2,18,5);"},
                    {2, 10, "          B:= New(PRadioButtons,Init(R,"},
                    {3, 12, "            NewSItem('Male',"},
                    {4, 12, "            NewSItem('Female',"},
                    {5, 12, "            NewSItem('Not stated',"},
                    {6, 12, "            nil)))"},
                    {7, 10, "          ));"},
                    {8, 10, "          Insert(B);"},
                    {9, 10, "          R.Assign(2,1,7,2);"},
                    {10, 10, "          Insert(New(PLabel,Init(R,'~S~ex:',B)));"},
                }));
  // The label took S, its first letter. The items Male, Female and Not stated leave no letter in
  // the set.
  EXPECT_EQ(HotkeyMembers(hotkeys), "S");
}

// Without a label the statements stop after Insert(B), and no letter is used. Two items give two
// parentheses after nil.
TEST(EmitControl, CheckBoxesWithoutLabel) {
  const ControlRecord record =
      ClusterRecord(ControlKind::CheckBoxes, 14, 5, 30, 7, {"Member", "Newsletter"});
  HotkeySet hotkeys;
  ExpectWritten(Statements({record}, "", &hotkeys),
                ListedLines({
                    {1, 10, "          R.Assign(14,5,30,7);"},
                    {2, 10, "          B:= New(PCheckBoxes,Init(R,"},
                    {3, 12, "            NewSItem('Member',"},
                    {4, 12, "            NewSItem('Newsletter',"},
                    {5, 12, "            nil))"},
                    {6, 10, "          ));"},
                    {7, 10, "          Insert(B);"},
                }));
  EXPECT_EQ(HotkeyMembers(hotkeys), "");
}

// Each label or button here takes its first letter that is still free, except Cancel, which takes
// none. Name: gets N, so Next falls back to e; New finds N and e both used and is left with w; Ok
// gets O. Moving a record in this table would change the marked letters of others.
TEST(EmitControls, HandsOutHotkeysInTableOrder) {
  HotkeySet hotkeys;
  const std::string written = Statements(
      {
          InputLineRecord(8, 3, 28, 4, "Name:", {2, 3, 8, 4}),
          ButtonRecord(3, 5, 11, 7, "Next"),
          ButtonRecord(13, 5, 20, 7, "New"),
          ButtonRecord(22, 5, 28, 7, "Ok"),
          ButtonRecord(30, 5, 40, 7, "Cancel"),
          StaticTextRecord(2, 1, 15, 2, "Personal data"),
      },
      "", &hotkeys);
  // The input line is 28 - 8 = 20 columns wide and is written with a maximum length of 18, two
  // less than its width. Buttons and labels are inserted directly, while the input line and the
  // static text go through B first.
  ExpectWritten(written,
                ListedLines({
                    {1, 10, "          R.Assign(8,3,28,4);"},
                    {2, 10, "          B:= New(PInputLine,Init(R,18));"},
                    {3, 10, "          Insert(B);"},
                    {4, 10, "          R.Assign(2,3,8,4);"},
                    {5, 10, "          Insert(New(PLabel,Init(R,'~N~ame:',B)));"},
                    {6, 10, "          R.Assign(3,5,11,7);"},
                    {7, 10, "          Insert(New(PButton,Init(R,'N~e~xt',cmNext,bfNormal)));"},
                    {8, 10, "          R.Assign(13,5,20,7);"},
                    {9, 10, "          Insert(New(PButton,Init(R,'Ne~w~',cmNew,bfNormal)));"},
                    {10, 10, "          R.Assign(22,5,28,7);"},
                    {11, 10, "          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));"},
                    {12, 10, "          R.Assign(30,5,40,7);"},
                    {13, 10, "          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));"},
                    {14, 10, "          R.Assign(2,1,15,2);"},
                    {15, 10, "          B:= New(PStaticText,Init(R,'Personal data'));"},
                    {16, 10, "          Insert(B);"},
                }));
  // The letters are listed with capitals before small letters, not in the order they were handed
  // out, which was N, e, w, O.
  EXPECT_EQ(HotkeyMembers(hotkeys), "NOew");
}

// One table of records with the exact text and the hotkey letters it must give. The name becomes
// part of the test's name, so it must be unique and hold letters and digits.
struct StatementsCase {
  const char* name;
  std::vector<ControlRecord> records;
  std::string used;  // HotkeySet before
  std::vector<std::string> lines;
  // Holds the letters used before the table as well as those it added: a case that starts with Na
  // and marks the m of Name: ends with Nam.
  std::string usedAfter;
};

// Makes a record whose kind is a bare number, so the cases can pass kinds the emitter does not
// know. The rest of the record is that of an ordinary static text, which leaves the kind as the
// one reason for it to be skipped.
ControlRecord OfKind(int kind, std::string_view text) {
  ControlRecord r = StaticTextRecord(1, 1, 9, 2, text);
  r.kind = static_cast<ControlKind>(kind);
  return r;
}

// Numbers the titles from 1, so that each item differs from the others and a lost or swapped item
// shows up in the comparison.
std::vector<std::string> Items(int count) {
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) {
    items.push_back("Item" + std::to_string(k));
  }
  return items;
}

// Builds the expected text for 25 items in a loop, matching what Items(25) puts in the record. The
// item lines carry two blanks of their own on top of the ten that S adds.
std::vector<std::string> ClusterOf25Lines() {
  std::vector<std::string> lines = {S("R.Assign(1,1,12,26);"), S("B:= New(PCheckBoxes,Init(R,")};
  for (int k = 1; k <= 25; ++k) {
    lines.push_back(S("  NewSItem('Item" + std::to_string(k) + "',"));
  }
  // One closing parenthesis for each of the 25 nested NewSItem calls. The two that close Init and
  // New stand on the next line.
  lines.push_back(S("  nil)))))))))))))))))))))))))"));
  lines.push_back(S("));"));
  lines.push_back(S("Insert(B);"));
  return lines;
}

// Exactly 80 characters: 1 + 78 + 1. The two tildes of the hotkey count towards the limit, so the
// label is cut to ~L~ and 77 of the x, losing one x and the colon. Both constants have to stay
// above the table, since objects in one source file are initialised from top to bottom and the
// table reads them while it is built.
const std::string k80 = "L" + std::string(78, 'x') + ":";
// Also 80 characters: 1 + 76 + 3. Marking the L pushes out the last two, so the text ends in the
// apostrophe, which is doubled afterwards. The written text is then 81 characters long between its
// quotes; doubling before the cut would have dropped other characters.
const std::string k80WithApostrophe = "L" + std::string(76, 'x') + "'s:";

// Capital and small letters count as different hotkeys: after OK has taken O and ok has taken o,
// Okay is left with k. Of the spellings tried, Ok alone gets bfDefault and Cancel alone goes
// without a letter. A cluster drawn with equal top and bottom edges has its bottom moved down by
// one, from 4 to 5. An empty item becomes one blank, but an empty button title stays empty.
const StatementsCase kStatementsCases[] = {
    {"EmptyTableWritesNothing", {}, "", {}, ""},
    // Drawn on no line, a cluster without items is written one line high.
    {"RadioButtonsWithoutItems",
     {ClusterRecord(ControlKind::RadioButtons, 3, 4, 9, 4, {})},
     "",
     {S("R.Assign(3,4,9,5);"), S("B:= New(PRadioButtons,Init(R,"), S("  nil"), S("));"),
      S("Insert(B);")},
     ""},
    {"CheckBoxesWithoutItemsKeepTheirLabel",
     {ClusterRecord(ControlKind::CheckBoxes, 3, 4, 9, 4, {}, "Options:", {3, 3, 11, 4})},
     "",
     {S("R.Assign(3,4,9,5);"), S("B:= New(PCheckBoxes,Init(R,"), S("  nil"), S("));"),
      S("Insert(B);"), S("R.Assign(3,3,11,4);"), S("Insert(New(PLabel,Init(R,'~O~ptions:',B)));")},
     "O"},
    {"ClusterOf25ItemsClosesWith25Parentheses",
     {ClusterRecord(ControlKind::CheckBoxes, 1, 1, 12, 26, Items(25))},
     "",
     ClusterOf25Lines(),
     ""},
    {"EmptyItemIsWrittenAsOneBlank",
     {ClusterRecord(ControlKind::CheckBoxes, 2, 2, 9, 5, {"", "A", ""})},
     "",
     {S("R.Assign(2,2,9,5);"), S("B:= New(PCheckBoxes,Init(R,"), S("  NewSItem(' ',"),
      S("  NewSItem('A',"), S("  NewSItem(' ',"), S("  nil)))"), S("));"), S("Insert(B);")},
     ""},
    {"ClusterItemsTakeNoHotkey",
     {ClusterRecord(ControlKind::RadioButtons, 2, 2, 9, 3, {"Alpha"}),
      ButtonRecord(2, 4, 9, 6, "Alpha")},
     "",
     {S("R.Assign(2,2,9,3);"), S("B:= New(PRadioButtons,Init(R,"), S("  NewSItem('Alpha',"),
      S("  nil)"), S("));"), S("Insert(B);"), S("R.Assign(2,4,9,6);"),
      S("Insert(New(PButton,Init(R,'~A~lpha',cmAlpha,bfNormal)));")},
     "A"},
    {"StaticTextTakesNoHotkey",
     {StaticTextRecord(2, 1, 8, 2, "Hello"), ButtonRecord(2, 3, 9, 5, "Help")},
     "",
     {S("R.Assign(2,1,8,2);"), S("B:= New(PStaticText,Init(R,'Hello'));"), S("Insert(B);"),
      S("R.Assign(2,3,9,5);"), S("Insert(New(PButton,Init(R,'~H~elp',cmHelp,bfNormal)));")},
     "H"},
    {"InputLineWithoutLabel",
     {InputLineRecord(10, 2, 30, 3)},
     "",
     {S("R.Assign(10,2,30,3);"), S("B:= New(PInputLine,Init(R,18));"), S("Insert(B);")},
     ""},
    {"TwoOkButtonsAreBothDefault",
     {ButtonRecord(2, 5, 8, 7, "Ok"), ButtonRecord(10, 5, 16, 7, "Ok")},
     "",
     {S("R.Assign(2,5,8,7);"), S("Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));"),
      S("R.Assign(10,5,16,7);"), S("Insert(New(PButton,Init(R,'O~k~',cmOk,bfDefault)));")},
     "Ok"},
    {"OnlyOkExactlyIsDefault",
     {ButtonRecord(1, 1, 7, 3, "OK"), ButtonRecord(1, 4, 7, 6, "ok"),
      ButtonRecord(1, 7, 9, 9, "Okay")},
     "",
     {S("R.Assign(1,1,7,3);"), S("Insert(New(PButton,Init(R,'~O~K',cmOK,bfNormal)));"),
      S("R.Assign(1,4,7,6);"), S("Insert(New(PButton,Init(R,'~o~k',cmok,bfNormal)));"),
      S("R.Assign(1,7,9,9);"), S("Insert(New(PButton,Init(R,'O~k~ay',cmOkay,bfNormal)));")},
     "Ook"},
    {"CancelTakesNoLetterOtherCasesDo",
     {ButtonRecord(1, 1, 11, 3, "Cancel"), ButtonRecord(1, 4, 11, 6, "cancel"),
      ButtonRecord(1, 7, 11, 9, "CANCEL")},
     "",
     {S("R.Assign(1,1,11,3);"), S("Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));"),
      S("R.Assign(1,4,11,6);"), S("Insert(New(PButton,Init(R,'~c~ancel',cmcancel,bfNormal)));"),
      S("R.Assign(1,7,11,9);"), S("Insert(New(PButton,Init(R,'~C~ANCEL',cmCANCEL,bfNormal)));")},
     "Cc"},
    {"EmptyTitleSendsPlainCm",
     {ButtonRecord(4, 2, 8, 4, "")},
     "",
     {S("R.Assign(4,2,8,4);"), S("Insert(New(PButton,Init(R,'',cm,bfNormal)));")},
     ""},
    {"BlankTitleSendsPlainCm",
     {ButtonRecord(4, 2, 9, 4, " ")},
     "",
     {S("R.Assign(4,2,9,4);"), S("Insert(New(PButton,Init(R,' ',cm,bfNormal)));")},
     ""},
    {"CommandNameDropsBlanksAndSigns",
     {ButtonRecord(2, 3, 13, 5, "Save As"), ButtonRecord(2, 6, 13, 8, "O.K."),
      ButtonRecord(2, 9, 13, 11, "Save_2 (new)")},
     "",
     {S("R.Assign(2,3,13,5);"), S("Insert(New(PButton,Init(R,'~S~ave As',cmSaveAs,bfNormal)));"),
      S("R.Assign(2,6,13,8);"), S("Insert(New(PButton,Init(R,'~O~.K.',cmOK,bfNormal)));"),
      S("R.Assign(2,9,13,11);"),
      S("Insert(New(PButton,Init(R,'S~a~ve_2 (new)',cmSave_2new,bfNormal)));")},
     "OSa"},
    {"ApostropheIsDoubledInEveryQuotedText",
     {StaticTextRecord(1, 1, 12, 2, "Don't panic"),
      ClusterRecord(ControlKind::CheckBoxes, 1, 3, 14, 4, {"Rock'n'roll"},
                    "Owner's:", {1, 2, 9, 3}),
      ButtonRecord(1, 5, 14, 7, "Don't save")},
     "",
     {S("R.Assign(1,1,12,2);"), S("B:= New(PStaticText,Init(R,'Don''t panic'));"), S("Insert(B);"),
      S("R.Assign(1,3,14,4);"), S("B:= New(PCheckBoxes,Init(R,"), S("  NewSItem('Rock''n''roll',"),
      S("  nil)"), S("));"), S("Insert(B);"), S("R.Assign(1,2,9,3);"),
      S("Insert(New(PLabel,Init(R,'~O~wner''s:',B)));"), S("R.Assign(1,5,14,7);"),
      S("Insert(New(PButton,Init(R,'~D~on''t save',cmDontsave,bfNormal)));")},
     "DO"},
    {"LeadingApostropheIsDoubledAndTakesNoHotkey",
     {ButtonRecord(1, 1, 10, 3, "'Quote'")},
     "",
     {S("R.Assign(1,1,10,3);"), S("Insert(New(PButton,Init(R,'''Quote''',cmQuote,bfNormal)));")},
     ""},
    {"OtherBytesAreWrittenAsTheyAre",
     {StaticTextRecord(1, 1, 12, 2,
                       "Gr\xf6\xdf"
                       "e\tA")},
     "",
     {S("R.Assign(1,1,12,2);"),
      S("B:= New(PStaticText,Init(R,'Gr\xf6\xdf"
        "e\tA'));"),
      S("Insert(B);")},
     ""},
    {"LabelOf80LosesTwoCharactersToItsHotkey",
     {InputLineRecord(1, 2, 20, 3, k80, {1, 1, 81, 2})},
     "",
     {S("R.Assign(1,2,20,3);"), S("B:= New(PInputLine,Init(R,17));"), S("Insert(B);"),
      S("R.Assign(1,1,81,2);"),
      S("Insert(New(PLabel,Init(R,'~L~" + std::string(77, 'x') + "',B)));")},
     "L"},
    {"ApostropheIsDoubledAfterTheCutTo80",
     {InputLineRecord(1, 2, 20, 3, k80WithApostrophe, {1, 1, 81, 2})},
     "",
     {S("R.Assign(1,2,20,3);"), S("B:= New(PInputLine,Init(R,17));"), S("Insert(B);"),
      S("R.Assign(1,1,81,2);"),
      S("Insert(New(PLabel,Init(R,'~L~" + std::string(76, 'x') + "''',B)));")},
     "L"},
    {"LaterLowerCaseLetterAfterUpperCaseIsTaken",
     {ButtonRecord(1, 1, 7, 3, "Ok"), ButtonRecord(8, 1, 14, 3, "on")},
     "",
     {S("R.Assign(1,1,7,3);"), S("Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));"),
      S("R.Assign(8,1,14,3);"), S("Insert(New(PButton,Init(R,'~o~n',cmon,bfNormal)));")},
     "Oo"},
    {"UsedLettersBeforeTheTableCount",
     {InputLineRecord(7, 1, 20, 2, "Name:", {1, 1, 6, 2})},
     "Na",
     {S("R.Assign(7,1,20,2);"), S("B:= New(PInputLine,Init(R,11));"), S("Insert(B);"),
      S("R.Assign(1,1,6,2);"), S("Insert(New(PLabel,Init(R,'Na~m~e:',B)));")},
     "Nam"},
    // Places of one, two and three digits, and each input line given the
    // length of its own field though a cluster's field lies between them.
    {"PlacesOfEveryWidthAndFieldsInTableOrder",
     {InputLineRecord(1, 1, 9, 2),
      ClusterRecord(ControlKind::RadioButtons, 80, 2, 126, 4, {"Alpha", "Beta"},
                    "Pick:", {74, 2, 79, 3}),
      InputLineRecord(100, 5, 126, 6, "Name:", {94, 5, 99, 6})},
     "",
     {S("R.Assign(1,1,9,2);"), S("B:= New(PInputLine,Init(R,6));"), S("Insert(B);"),
      S("R.Assign(80,2,126,4);"), S("B:= New(PRadioButtons,Init(R,"), S("  NewSItem('Alpha',"),
      S("  NewSItem('Beta',"), S("  nil))"), S("));"), S("Insert(B);"), S("R.Assign(74,2,79,3);"),
      S("Insert(New(PLabel,Init(R,'~P~ick:',B)));"), S("R.Assign(100,5,126,6);"),
      S("B:= New(PInputLine,Init(R,24));"), S("Insert(B);"), S("R.Assign(94,5,99,6);"),
      S("Insert(New(PLabel,Init(R,'~N~ame:',B)));")},
     "PN"},
    {"UnknownKindsWriteNothingAndTheRestFollows",
     {OfKind(0, "Zero"), OfKind(8, "Eight"), OfKind(-1, "Minus"), ButtonRecord(1, 1, 7, 3, "Go"),
      OfKind(255, "Many")},
     "",
     {S("R.Assign(1,1,7,3);"), S("Insert(New(PButton,Init(R,'~G~o',cmGo,bfNormal)));")},
     "G"},
};

// Found by GoogleTest through the type's namespace, so a failing case is shown by its name and not
// as a dump of the struct's bytes.
void PrintTo(const StatementsCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing to the GoogleTest base class; it ties the parameter type to the name that TEST_P
// and the instantiation below both use.
class EmitControlsCase : public testing::TestWithParam<StatementsCase> {};

TEST_P(EmitControlsCase, WritesTheStatementsOfEveryRecord) {
  const StatementsCase& c = GetParam();
  // Starts empty and is filled by the call to Statements, so it may be read only after that call.
  HotkeySet hotkeys;
  ExpectWritten(Statements(c.records, c.used, &hotkeys), c.lines);
  // The expected letters pass through a HotkeySet as well, so both sides are listed in the same
  // way and the order of the letters in a case does not matter.
  EXPECT_EQ(HotkeyMembers(hotkeys), HotkeyMembers(HotkeysOf(c.usedAfter)));
}

INSTANTIATE_TEST_SUITE_P(Statements, EmitControlsCase, testing::ValuesIn(kStatementsCases),
                         [](const testing::TestParamInfo<StatementsCase>& info) {
                           // The generated name may hold only letters, digits and underscores,
                           // which is why the cases are named in one word.
                           return std::string(info.param.name);
                         });

// The declared maximum length is never below 1: "<>" and a lone "<" at a
// line's end would otherwise give lengths the compiler refuses. Their
// rectangles are written 3 columns wide, the length kept as drawn.
TEST(EmitControl, InputLineLengthIsAtLeastOne) {
  struct Case {
    int width;    // bx - ax
    int written;  // the rectangle's width in R.Assign
    int length;
  };
  // The length is the drawn width less 2, with a floor of 1, and the rectangle's width has a floor
  // of 3. A width of 2 would give length 0 and is raised to 1, in a rectangle 3 wide; from a width
  // of 3 up the rectangle is written as drawn.
  const Case cases[] = {{1, 3, 1},  {2, 3, 1},   {3, 3, 1},  {4, 4, 2},
                        {5, 5, 3}, {23, 23, 21}, {78, 78, 76}};
  for (const Case& c : cases) {
    ExpectWritten(
        Statements({InputLineRecord(2, 4, 2 + c.width, 5)}),
        {S("R.Assign(2,4," + std::to_string(2 + c.written) + ",5);"),
         S("B:= New(PInputLine,Init(R," + std::to_string(c.length) + "));"), S("Insert(B);")});
  }
}

// The input line has a place for a label but an empty text, and the text decides: no PLabel is
// written. The cluster's item Zulu leaves its Z unused too.
TEST(EmitControl, RecordWithoutLabelLeavesHotkeysAlone) {
  HotkeySet hotkeys;
  const std::string written =
      Statements({InputLineRecord(2, 4, 12, 5, "", {1, 1, 5, 2}),
                  ClusterRecord(ControlKind::RadioButtons, 2, 5, 12, 6, {"Zulu"})},
                 "", &hotkeys);
  EXPECT_EQ(HotkeyMembers(hotkeys), "");
  EXPECT_EQ(written.find("PLabel"), std::string::npos);
}

}  // namespace
}  // namespace boxsmith
