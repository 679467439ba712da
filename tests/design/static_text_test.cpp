/*
 * Small drawings are analysed to see which leftover words become static texts. The cells of the
 * controls and their labels are blanked first, and only then is the rest of each line searched, so
 * a text's start and end depend on what the blanking left. The tests compare the table's records,
 * the grid after blanking and the notes on words left out. Further tests blank single records, or
 * tables made by hand, without relying on the scan to produce them. Rectangles count from 1, and
 * their right and bottom edges lie one past the area.
 */
#include "design/static_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

// n must not be negative: the cast would turn it into an enormous size.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(AddStaticTexts, PersonalDataDialog) {
  const Lines lines = {
      " Personal data",
      "",
      " Name: <" + Blanks(18) + ">  Max 18 chars",
      "",
      " Sex:        [ ] Member",
      " ( ) Male    [ ] Newsletter",
      " ( ) Female      X",
      "",
      "   { Ok }     { Cancel }    see Help",
  };
  const Design design = Analysed(lines);
  // The input line runs from column 8 to its closing marker in column 27, so its right edge is 28.
  // Its label "Name:" fills columns 2 to 6, and the label's right edge of 8 takes in the column
  // after the colon as well. A group reaches two columns past its longest item: 14 + 4 for the
  // marker and its blank + 10 for "Newsletter" + 2 = 30.
  const std::vector<Rec> expected = {
      {kInput, 8, 3, 28, 4, {}, "Name:", {2, 3, 8, 4}},
      {kCheck, 14, 5, 30, 7, {"Member", "Newsletter"}, "", {}},
      {kRadio, 2, 6, 14, 8, {"Male", "Female"}, "Sex:", {2, 5, 7, 6}},
      {kButton, 4, 9, 10, 11, {}, "Ok", {}},
      {kButton, 15, 9, 25, 11, {}, "Cancel", {}},
      {kStatic, 2, 1, 15, 2, {}, "Personal data", {}},
      {kStatic, 30, 3, 42, 4, {}, "Max 18 chars", {}},
      {kStatic, 33, 9, 37, 10, {}, "Help", {}},
  };
  EXPECT_EQ(Records(design.table), expected);
  // Static texts stay in the grid; only control and label cells are blanked. The "see" stays but
  // belongs to no record, as does the X, a capital in its line's last column.
  const Lines blanked = {
      " Personal data", "", Blanks(29) + "Max 18 chars", "", Blanks(23), Blanks(27),
      Blanks(17) + "X", "", Blanks(28) + "see Help",
  };
  EXPECT_EQ(GridLines(design.grid), blanked);
}

// The button's rectangle spans rows 3 and 4, columns 3 to 10. On row 4 that removes "Saves al" and
// leaves "l open files", which has no capital and so gives no text.
TEST(AddStaticTexts, ButtonBlanksTheLineBelowItToo) {
  const Design design = Analysed({
      "  Size: [ ] Large",
      "",
      "  { Save }   Press F2 to save  X",
      "  Saves all open files",
  });
  const std::vector<Rec> expected = {
      {kCheck, 9, 1, 20, 2, {"Large"}, "Size:", {3, 1, 9, 2}},
      {kButton, 3, 3, 11, 5, {}, "Save", {}},
      {kStatic, 14, 3, 30, 4, {}, "Press F2 to save", {}},
  };
  EXPECT_EQ(Records(design.table), expected);
  const Lines blanked = {Blanks(17), "", Blanks(13) + "Press F2 to save  X",
                         Blanks(10) + "l open files"};
  EXPECT_EQ(GridLines(design.grid), blanked);
}

struct StaticCase {
  const char* name;
  Lines lines;
  std::vector<Rec> records;
};

// A text begins at the first capital, even inside a word, unless that is the line's last
// character. It runs to the next two blanks or to the end of the line, without a trailing blank.
// "Go  X" therefore gives only "Go", with right edge 3, while in "Go X" the X is part of a text
// already begun.
TEST(AddStaticTexts, WhereTextsBeginAndEnd) {
  // Longer than the 40 characters an item keeps. The group then blanks columns 1 to 46, the last
  // three letters in columns 47 to 49 are passed over, and "Xyz more" begins in column 51.
  const std::string a45(45, 'a');
  // Several cases depend on the blanking coming first. "{ Ok }" also covers columns 1 to 6 of the
  // line below, so "abcdefGhij" leaves "Ghij" from column 7. The label of "Sex:Other" takes the O
  // with it, and "ther" has no capital to begin a text. "( ) Longer" reaches column 12 on both
  // item lines, which hides "Xy" in columns 8 and 9 but not "Zed" in column 13.
  const StaticCase cases[] = {
      {"no capital outside controls and labels",
       {"Name: <   >", "see below", "( ) Red"},
       {{kInput, 7, 1, 12, 2, {}, "Name:", {1, 1, 7, 2}}, {kRadio, 1, 3, 10, 4, {"Red"}, "", {}}}},
      {"no lines", {}, {}},
      {"a line of one capital", {"A"}, {}},
      {"a capital in the last column", {"see X"}, {}},
      {"a capital before a last blank", {"A "}, {{kStatic, 1, 1, 2, 2, {}, "A", {}}}},
      {"a text runs through the last column", {"Ab"}, {{kStatic, 1, 1, 3, 2, {}, "Ab", {}}}},
      {"a last-column capital inside a text", {"Go X"}, {{kStatic, 1, 1, 5, 2, {}, "Go X", {}}}},
      {"a last-column capital after two blanks", {"Go  X"}, {{kStatic, 1, 1, 3, 2, {}, "Go", {}}}},
      {"two blanks part two texts",
       {"One  Two"},
       {{kStatic, 1, 1, 4, 2, {}, "One", {}}, {kStatic, 6, 1, 9, 2, {}, "Two", {}}}},
      {"single blanks join words",
       {"One Two Three"},
       {{kStatic, 1, 1, 14, 2, {}, "One Two Three", {}}}},
      {"lower-case words before a capital are passed over",
       {"enter your Name"},
       {{kStatic, 12, 1, 16, 2, {}, "Name", {}}}},
      {"a capital inside a word", {"eMail"}, {{kStatic, 2, 1, 6, 2, {}, "Mail", {}}}},
      {"a colon that is no label stays in the text",
       {"Note: here"},
       {{kStatic, 1, 1, 11, 2, {}, "Note: here", {}}}},
      {"texts on several lines, in reading order",
       {"  Ab  Cd", "Ef"},
       {{kStatic, 3, 1, 5, 2, {}, "Ab", {}},
        {kStatic, 7, 1, 9, 2, {}, "Cd", {}},
        {kStatic, 1, 2, 3, 3, {}, "Ef", {}}}},
      {"a leftover opening marker counts as a blank",
       {"abc (", "Tip (x"},
       {{kRadio, 5, 1, 11, 1, {}, "", {}}, {kStatic, 1, 2, 4, 3, {}, "Tip", {}}}},
      {"a word cut by a button's blanking, rest lower-case",
       {"{ Ok }", "abcdeFghij"},
       {{kButton, 1, 1, 7, 3, {}, "Ok", {}}}},
      {"a word cut by a button's blanking, rest capitalised",
       {"{ Ok }", "abcdefGhij"},
       {{kButton, 1, 1, 7, 3, {}, "Ok", {}}, {kStatic, 7, 2, 11, 3, {}, "Ghij", {}}}},
      {"a one-column button blanks one cell inside a text below it",
       {"    {", "Abcdefgh"},
       {{kButton, 5, 1, 6, 3, {}, "", {}}, {kStatic, 1, 2, 9, 3, {}, "Abcd fgh", {}}}},
      {"a button on the last line",
       {"Top Text", "{ Ok }"},
       {{kButton, 1, 2, 7, 4, {}, "Ok", {}}, {kStatic, 1, 1, 9, 2, {}, "Top Text", {}}}},
      {"item lines blanked two columns past the longest item",
       {"( ) Longer", "( ) A  Xy   Zed"},
       {{kRadio, 1, 1, 13, 3, {"Longer", "A"}, "", {}}, {kStatic, 13, 2, 16, 3, {}, "Zed", {}}}},
      {"the column after a label's colon is blanked",
       {"Sex:Other", "( ) M"},
       {{kRadio, 1, 2, 8, 3, {"M"}, "Sex:", {1, 1, 6, 2}}}},
      {"the rest of an item longer than 40 characters",
       {std::string("( ) ") + a45 + " Xyz more"},
       {{kRadio, 1, 1, 47, 2, {std::string(40, 'a')}, "", {}},
        {kStatic, 51, 1, 59, 2, {}, "Xyz more", {}}}},
      {"a text of 80 characters",
       {std::string("X") + std::string(79, 'x')},
       {{kStatic, 1, 1, 81, 2, {}, std::string("X") + std::string(79, 'x'), {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = Analysed(c.lines);
    EXPECT_EQ(Records(design.table), c.records);
  }
}

struct NotesCase {
  Lines lines;
  std::vector<Note> notes;  // in the order reported
};

// Words that end up in no text are reported by the place where they start, and those parted by one
// blank make a single note: "abc d" gives one, "abc  d" two. What a control blanked is not
// reported, such as the x in column 6 under "{ Ok }".
TEST(AddStaticTexts, TellsOfTextsLeftOutAndEndedByMarkers) {
  const NotesCase cases[] = {
      {{"abc d"}, {{Warning::IgnoredText, 1, 1, "abc d"}}},
      {{"abc  d"}, {{Warning::IgnoredText, 1, 1, "abc"}, {Warning::IgnoredText, 1, 6, "d"}}},
      {{"ab  ", " cd"}, {{Warning::IgnoredText, 1, 1, "ab"}, {Warning::IgnoredText, 2, 2, "cd"}}},
      {{"x Ab  cd e"}, {{Warning::IgnoredText, 1, 1, "x"}, {Warning::IgnoredText, 1, 7, "cd e"}}},
      {{"{ Ok }  ab", "     x"}, {{Warning::IgnoredText, 1, 9, "ab"}}},
      {{"Tip (x"},
       {{
           Warning::MarkerInText,
           1,
           5,
           "(",
       }}},
      {{"Note <     >  Name: <  >"}, {{Warning::MarkerInText, 1, 6, "<"}}},
      {{"<<<<", "<<<<"}, {}},
  };
  for (const auto& c : cases) {
    // These cases have no name, so the first line serves as one; a case must therefore have at
    // least one line.
    SCOPED_TRACE(Lines(c.lines).front());
    // Scanned leaves the static texts still to be done, so the call below does that step itself.
    // Its own list keeps notes from earlier steps out of the comparison.
    Design design = Scanned(c.lines);
    DiagnosticList notes;
    AddStaticTexts(design.grid, design.table, &notes);
    EXPECT_EQ(NotesOf(notes), c.notes);
  }
}

// The second input line lies in cells the first has already blanked. Were it skipped for that
// reason, "Ab:" would stay in the grid and become a static text.
TEST(AddStaticTexts, AControlWithinTheOneBeforeItStillBlanksItsOwnLabel) {
  const Design design = Analysed({" Ab:", "<<  >"});
  const std::vector<Rec> expected = {
      {kInput, 1, 2, 6, 3, {}, "", {}},
      {kInput, 2, 2, 6, 3, {}, "Ab:", {2, 1, 6, 2}},
  };
  EXPECT_EQ(Records(design.table), expected);
  EXPECT_EQ(GridLines(design.grid), (Lines{Blanks(4), Blanks(5)}));
}

// Blanking overwrites characters and adds none. The radio group reaches column 7, but "( ) M" has
// 5 characters and stays 5 long.
TEST(AddStaticTexts, KeepsEveryLineLength) {
  const Lines lines = {"Sex:Other", "( ) M", "{ Ok }", "ab"};
  const Design design = Analysed(lines);
  EXPECT_EQ(GridLines(design.grid), (Lines{"     ther", "     ", "      ", "  "}));
  EXPECT_EQ(design.grid.Line(0), Blanks(80));
}

struct BlankCase {
  const char* name;
  ControlRecord record;
  Lines blanked;
};

// The text is a title, a label or the words of a static text, depending on the kind; the label's
// place is set in either case, so the cases below can give one to a kind that has no label.
ControlRecord MakeRecord(ControlKind kind, Rect area, std::string_view text, Rect label) {
  ControlRecord record;
  record.kind = kind;
  record.SetPlace(area.ax, area.ay, area.bx, area.by);
  record.text = text;
  record.SetLabelPlace(label.ax, label.ay, label.bx, label.by);
  return record;
}

TEST(BlankControlAreas, BlanksTheRectanglesWithinTheLines) {
  const Lines lines = {"abcdef", "ab", "", "abcdef"};
  const BlankCase cases[] = {
      {"a rectangle reaching past line ends and the last line",
       MakeRecord(kCheck, {2, 1, 200, 30}, "", {}),
       {"a     ", "a ", "", "a     "}},
      {"an input line and its label",
       MakeRecord(kInput, {6, 1, 7, 2}, "ab:", {1, 1, 3, 2}),
       {"  cde ", "ab", "", "abcdef"}},
      {"a label above",
       MakeRecord(kRadio, {1, 4, 3, 5}, "Ab:", {3, 1, 5, 2}),
       {"ab  ef", "ab", "", "  cdef"}},
      {"without a text the label fields blank nothing",
       MakeRecord(kInput, {6, 1, 7, 2}, "", {1, 1, 3, 2}),
       {"abcde ", "ab", "", "abcdef"}},
      {"a button's title is no label",
       MakeRecord(kButton, {5, 1, 6, 3}, "Ok", {1, 1, 3, 2}),
       {"abcd f", "ab", "", "abcdef"}},
      {"a static text has no label",
       MakeRecord(kStatic, {6, 4, 7, 5}, "F", {1, 4, 3, 5}),
       {"abcdef", "ab", "", "abcde "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design design = DesignOf(lines);
    BlankControlAreas(c.record, design.grid);
    EXPECT_EQ(GridLines(design.grid), c.blanked);
    EXPECT_EQ(design.grid.Line(0), Blanks(80));
  }
}

// Tables made by hand, in orders the scan never gives: each record is
// blanked whatever the record before it covered.
TEST(AddStaticTexts, BlanksEveryRecordOfATableInAnyOrder) {
  const Lines lines = {"Abcdefgh", "Ijklmnop"};
  const BlankCase cases[] = {
      {"after one that ends where it ends, on its line, but starts further right",
       MakeRecord(kInput, {1, 1, 7, 2}, "", {}),
       {"      gh", "Ijklmnop"}},
      {"within the one before it, with a label of its own",
       MakeRecord(kInput, {4, 1, 7, 2}, "Ijk:", {1, 2, 5, 3}),
       {"Ab    gh", "    mnop"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design design = DesignOf(lines);
    design.table.Add() = MakeRecord(kInput, {3, 1, 7, 2}, "", {});
    design.table.Add() = c.record;
    AddStaticTexts(design.grid, design.table);
    EXPECT_EQ(GridLines(design.grid), c.blanked);
  }
}

}  // namespace
}  // namespace boxsmith
