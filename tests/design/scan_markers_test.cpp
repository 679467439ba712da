/*
 * Checks how drawn markers turn into control records. ExpectScans runs small drawings through
 * Scanned and compares the whole table, so kind, area, items, text, label and order are tested
 * together. One test calls ScanMarkers itself to collect its notes on missing closing markers, and
 * the IsItemEnd rule for where an item's text stops is tested alone. Areas are written left, top,
 * right, bottom, counted from 1, with right and bottom just past the control.
 */
#include "design/scan_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

struct ScanCase {
  const char* name;
  Lines lines;
  std::vector<Rec> records;
};

// Comparing complete tables makes an extra record fail a case just as a missing one does.
void ExpectScans(const std::vector<ScanCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = Scanned(c.lines);
    EXPECT_EQ(Records(design.table), c.records);
  }
}

TEST(ScanMarkers, FindsEveryControlOfADialogInReadingOrder) {
  const Lines lines = {
      " Name: <                  >",
      "",
      " Colour:          Style:",
      " ( ) Red          [ ] Bold",
      " ( ) Green        [ ] Italic",
      " ( ) Blue",
      "",
      "      { Ok }    { Cancel }",
  };
  const std::vector<Rec> expected = {
      {kInput, 8, 1, 28, 2, {}, "Name:", {2, 1, 8, 2}},
      {kRadio, 2, 4, 13, 7, {"Red", "Green", "Blue"}, "Colour:", {2, 3, 10, 4}},
      {kCheck, 19, 4, 31, 6, {"Bold", "Italic"}, "Style:", {19, 3, 26, 4}},
      {kButton, 7, 8, 13, 10, {}, "Ok", {}},
      {kButton, 17, 8, 27, 10, {}, "Cancel", {}},
  };
  EXPECT_EQ(Records(Scanned(lines).table), expected);
}

TEST(ScanMarkers, ClusterTakesInTheLastDesignLine) {
  ExpectScans({
      {"labelled, two items",
       {"Size:", "( ) Small", "( ) Large"},
       {{kRadio, 1, 2, 12, 4, {"Small", "Large"}, "Size:", {1, 1, 7, 2}}}},
      {"one item on the last line", {"x", "( ) Solo"}, {{kRadio, 1, 2, 11, 3, {"Solo"}, "", {}}}},
      {"25 items, the whole design",
       Lines(25, "[ ] x"),
       {{kCheck, 1, 1, 8, 26, std::vector<std::string>(25, "x"), "", {}}}},
  });
}

// An input line or button whose marker ends the line is one column wide. A cluster there gets no
// items, so its bottom equals its top and its width is the bare 6 columns, from 5 to 11. In the
// row with a marker below such a cluster, that marker gets no record, though text follows it.
TEST(ScanMarkers, MarkersAtTheEndOfALine) {
  ExpectScans({
      {"input line one column wide", {"abc <"}, {{kInput, 5, 1, 6, 2, {}, "", {}}}},
      {"button with an empty title", {"abc {"}, {{kButton, 5, 1, 6, 3, {}, "", {}}}},
      {"cluster without items", {"abc ("}, {{kRadio, 5, 1, 11, 1, {}, "", {}}}},
      {"check cluster without items", {"abc ["}, {{kCheck, 5, 1, 11, 1, {}, "", {}}}},
      {"a marker below an empty cluster starts none",
       {"abc (", "    ( ) A"},
       {{kRadio, 5, 1, 11, 1, {}, "", {}}}},
      {"an empty cluster keeps its label",
       {"Pick: ("},
       {{kRadio, 7, 1, 13, 1, {}, "Pick:", {1, 1, 7, 2}}}},
      {"each marker alone on its line",
       {"<", "{", "(", "x", "["},
       {{kInput, 1, 1, 2, 2, {}, "", {}},
        {kButton, 1, 2, 2, 4, {}, "", {}},
        {kRadio, 1, 3, 7, 3, {}, "", {}},
        {kCheck, 1, 5, 7, 5, {}, "", {}}}},
      {"markers in column 80",
       {std::string(79, ' ') + "(", std::string(79, ' ') + "<", std::string(78, ' ') + "{}"},
       {{kRadio, 80, 1, 86, 1, {}, "", {}},
        {kInput, 80, 2, 81, 3, {}, "", {}},
        {kButton, 79, 3, 81, 5, {}, "", {}}}},
      {"a cluster ends above a line whose marker is its last character",
       {"( ) A", "("},
       {{kRadio, 1, 1, 8, 2, {"A"}, "", {}}}},
  });
}

// An input line's right edge is one past the first InputClose after it, or one past the line's
// end. A button title stops two columns before the ButtonClose: in "{ Ok }" that is column 4, and
// the blank after the brace is dropped; in "{Ok}" it is column 2, which leaves "O". A title of a
// single blank is kept.
TEST(ScanMarkers, InputLinesAndButtonTitles) {
  ExpectScans({
      {"input line without InputClose reaches the line's end",
       {"Name: <   "},
       {{kInput, 7, 1, 11, 2, {}, "Name:", {1, 1, 7, 2}}}},
      {"InputClose in the last column", {"<abc>"}, {{kInput, 1, 1, 6, 2, {}, "", {}}}},
      {"no InputClose, same width", {"<abcd"}, {{kInput, 1, 1, 6, 2, {}, "", {}}}},
      {"first InputClose ends it", {"<a>b>"}, {{kInput, 1, 1, 4, 2, {}, "", {}}}},
      {"{ Ok }", {"{ Ok }"}, {{kButton, 1, 1, 7, 3, {}, "Ok", {}}}},
      {"{ Cancel }", {"{ Cancel }"}, {{kButton, 1, 1, 11, 3, {}, "Cancel", {}}}},
      {"{ Save As }", {"{ Save As }"}, {{kButton, 1, 1, 12, 3, {}, "Save As", {}}}},
      {"{Ok} loses the character before the ButtonClose",
       {"{Ok}"},
       {{kButton, 1, 1, 5, 3, {}, "O", {}}}},
      {"{ Ok}", {"{ Ok}"}, {{kButton, 1, 1, 6, 3, {}, "O", {}}}},
      {"{ }", {"{ }"}, {{kButton, 1, 1, 4, 3, {}, "", {}}}},
      {"{}", {"{}"}, {{kButton, 1, 1, 3, 3, {}, "", {}}}},
      {"{  } gives one blank", {"{  }"}, {{kButton, 1, 1, 5, 3, {}, " ", {}}}},
      {"{ Ok without ButtonClose gives one blank", {"{ Ok"}, {{kButton, 1, 1, 5, 3, {}, " ", {}}}},
      {"a button gets no label", {"Go: { Ok }"}, {{kButton, 5, 1, 11, 3, {}, "Ok", {}}}},
      {"markers inside a control found before still count",
       {"{ <x> }"},
       {{kButton, 1, 1, 8, 3, {}, "<x>", {}}, {kInput, 3, 1, 6, 2, {}, "", {}}}},
      {"each input line and button takes the first closing marker after it",
       {"<a> <bc> { Ok } {x} <"},
       {{kInput, 1, 1, 4, 2, {}, "", {}},
        {kInput, 5, 1, 9, 2, {}, "", {}},
        {kButton, 10, 1, 16, 3, {}, "Ok", {}},
        {kButton, 17, 1, 20, 3, {}, "", {}},
        {kInput, 21, 1, 22, 2, {}, "", {}}}},
      {"input lines opened before one InputClose share it",
       {"<<a> <"},
       {{kInput, 1, 1, 5, 2, {}, "", {}},
        {kInput, 2, 1, 5, 2, {}, "", {}},
        {kInput, 6, 1, 7, 2, {}, "", {}}}},
      {"a run of InputOpens after an InputClose runs to the line's end",
       {"<<><<"},
       {{kInput, 1, 1, 4, 2, {}, "", {}},
        {kInput, 2, 1, 4, 2, {}, "", {}},
        {kInput, 4, 1, 6, 2, {}, "", {}},
        {kInput, 5, 1, 6, 2, {}, "", {}}}},
      {"each input line of a run finds its own label",
       {" Ab:", "<<  >"},
       {{kInput, 1, 2, 6, 3, {}, "", {}}, {kInput, 2, 2, 6, 3, {}, "Ab:", {2, 1, 6, 2}}}},
  });
}

struct UnclosedCase {
  Lines lines;
  std::vector<std::pair<int, int>> places;  // line and column, in the order reported
};

TEST(ScanMarkers, TellsOfEveryInputLineAndButtonWithoutItsClosingMarker) {
  const UnclosedCase cases[] = {
      {{"<<<"}, {{1, 1}, {1, 2}, {1, 3}}},
      {{"<<><<"}, {{1, 4}, {1, 5}}},
      {{"<> <", "<<>"}, {{1, 4}}},
      {{"  <<<", "{ Ok", "{ Ok }"}, {{1, 3}, {1, 4}, {1, 5}, {2, 1}}},
      {{"<a> { <b> }"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Design design = DesignOf(c.lines);
    DiagnosticList notes;
    // The scan is run here rather than through Scanned so that its notes land in a list the test
    // can read.
    ScanMarkers(design.grid, design.table, &notes);
    std::vector<std::pair<int, int>> places;
    for (const Diagnostic& d : notes.all()) {
      EXPECT_EQ(d.warning, Warning::Unclosed);
      places.emplace_back(d.line, d.column);
    }
    EXPECT_EQ(places, c.places);
  }
}

// An item's text begins four columns right of its marker and is cut at 40 characters, so the
// longest item from column 1 gives a right edge of 1 + 40 + 6 = 47. A cluster goes on while the
// line directly below has the same kind of marker in the same column; another kind, a shifted
// marker, or an empty or too short line ends it.
TEST(ScanMarkers, ClustersAndTheirItems) {
  const std::string a45(45, 'a');
  ExpectScans({
      {"items must keep the marker's column",
       {"( ) A", " ( ) B"},
       {{kRadio, 1, 1, 8, 2, {"A"}, "", {}}, {kRadio, 2, 2, 9, 3, {"B"}, "", {}}}},
      {"four items in one column",
       {"( ) A", "( ) B", "( ) C", "( ) D"},
       {{kRadio, 1, 1, 8, 5, {"A", "B", "C", "D"}, "", {}}}},
      {"a check marker below a radio marker starts a check cluster",
       {"( ) A", "[ ] B"},
       {{kRadio, 1, 1, 8, 2, {"A"}, "", {}}, {kCheck, 1, 2, 8, 3, {"B"}, "", {}}}},
      {"mixed kinds in one column alternate clusters",
       {"( ) A", "( ) Bb", "[ ] C", "[ ] D", "( ) E"},
       {{kRadio, 1, 1, 9, 3, {"A", "Bb"}, "", {}},
        {kCheck, 1, 3, 8, 5, {"C", "D"}, "", {}},
        {kRadio, 1, 5, 8, 6, {"E"}, "", {}}}},
      {"an empty line breaks a cluster",
       {"( ) A", "", "( ) B"},
       {{kRadio, 1, 1, 8, 2, {"A"}, "", {}}, {kRadio, 1, 3, 8, 4, {"B"}, "", {}}}},
      {"a line ending before the marker's column breaks a cluster",
       {"   [ ] A", "ab", "   [ ] B"},
       {{kCheck, 4, 1, 11, 2, {"A"}, "", {}}, {kCheck, 4, 3, 11, 4, {"B"}, "", {}}}},
      {"text would begin past the line's end", {"(*)"}, {{kRadio, 1, 1, 7, 2, {""}, "", {}}}},
      {"text would begin just past the line's end", {"(*) "}, {{kRadio, 1, 1, 7, 2, {""}, "", {}}}},
      {"one letter", {"( ) A"}, {{kRadio, 1, 1, 8, 2, {"A"}, "", {}}}},
      {"an item is cut to 40 characters",
       {"( ) " + a45},
       {{kRadio, 1, 1, 47, 2, {std::string(40, 'a')}, "", {}}}},
      {"a last blank ends the item", {"( ) Ab "}, {{kRadio, 1, 1, 9, 2, {"Ab"}, "", {}}}},
      {"a blank and a last InputOpen end the item",
       {"( ) Ab <"},
       {{kRadio, 1, 1, 9, 2, {"Ab"}, "", {}}, {kInput, 8, 1, 9, 2, {}, "", {}}}},
      {"two check clusters on one line",
       {"[ ] Yes [ ] No"},
       {{kCheck, 1, 1, 10, 2, {"Yes"}, "", {}}, {kCheck, 9, 1, 17, 2, {"No"}, "", {}}}},
      {"ButtonOpen ends no item",
       {"( ) Yes { Ok }"},
       {{kRadio, 1, 1, 17, 2, {"Yes { Ok }"}, "", {}}, {kButton, 9, 1, 15, 3, {}, "Ok", {}}}},
      {"a blank and a RadioOpen end the item",
       {"( ) Yes (No"},
       {{kRadio, 1, 1, 10, 2, {"Yes"}, "", {}}, {kRadio, 9, 1, 15, 2, {""}, "", {}}}},
      {"one blank inside an item is kept",
       {"( ) Yes No  More"},
       {{kRadio, 1, 1, 13, 2, {"Yes No"}, "", {}}}},
      {"one opening marker inside an item is kept",
       {"( ) Yes(No"},
       {{kRadio, 1, 1, 13, 2, {"Yes(No"}, "", {}}, {kRadio, 8, 1, 14, 2, {""}, "", {}}}},
      {"blanks after the box stay at the item's front",
       {"(*)   X"},
       {{kRadio, 1, 1, 10, 2, {"  X"}, "", {}}}},
      {"a tab is no separator", {"[ ] a\t\tb  c"}, {{kCheck, 1, 1, 11, 2, {"a\t\tb"}, "", {}}}},
      {"the longest item sets the width",
       {"[x] A", "[x] Longest", "[x]"},
       {{kCheck, 1, 1, 14, 4, {"A", "Longest", ""}, "", {}}}},
  });
}

// The parenthesis in column 6 counts as a radio marker although it belongs to the label. Its item
// starts at 6 + 4 = 10, the colon, and ends there since a blank and an InputOpen follow; the right
// edge is 6 + 1 + 6 = 13. The input line still gets its full label, so the two records share
// cells.
TEST(ScanMarkers, MarkerInsideALabelCounts) {
  ExpectScans({
      {"Size (cm): <   >",
       {"Size (cm): <   >"},
       {{kRadio, 6, 1, 13, 2, {":"}, "", {}},
        {kInput, 12, 1, 17, 2, {}, "Size (cm):", {1, 1, 12, 2}}}},
  });
}

struct ItemEndCase {
  std::string line;
  int column;
  bool ends;
};

// A column ends an item if it is the line's last or if the next two are separators, where a place
// past the line's end counts as one: in "ab " column 2 ends the item. Blank, "<", "[" and "(" are
// separators; "{", closing markers and tabs are not.
TEST(IsItemEnd, EndsAtTheLineEndOrBeforeTwoSeparators) {
  const ItemEndCase cases[] = {
      {"abc", 3, true},    {"abc", 2, false},  {"abc", 1, false},   {"ab ", 2, true},
      {"ab<", 2, true},    {"ab[", 2, true},   {"ab(", 2, true},    {"ab{", 2, false},
      {"ab)", 2, false},   {"ab]", 2, false},  {"ab>", 2, false},   {"ab\t", 2, false},
      {"a  b", 1, true},   {"a <b", 1, true},  {"a[(b", 1, true},   {"a< b", 1, true},
      {"a b c", 1, false}, {"a{ b", 1, false}, {"a\t b", 1, false}, {"a >b", 1, false},
      {"a ", 1, true},     {"a", 1, true},     {"a  ", 1, true},    {"ab  ", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.line << "\" column " << c.column);
    const Design design = DesignOf({c.line});
    EXPECT_EQ(IsItemEnd(design.grid, c.column, 1), c.ends);
  }
}

}  // namespace
}  // namespace boxsmith
