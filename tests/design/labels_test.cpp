#include "design/labels.h"

#include <gtest/gtest.h>

#include <string>

#include "design_cases.h"

namespace boxsmith {
namespace {

struct LabelCase {
  Lines lines;
  ControlKind kind;
  int ax, ay;  // the control the label belongs to
  std::string text;
  Rect label;
};

std::string Describe(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += (text.empty() ? "\"" : " / \"") + line + "\"";
  }
  return text;
}

void ExpectLabels(const std::vector<LabelCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.lines));
    const Design design = Scanned(c.lines);
    const ControlRecord* control = nullptr;
    for (const auto& record : design.table) {
      if (record.kind == c.kind && record.ax == c.ax && record.ay == c.ay) {
        control = &record;
      }
    }
    ASSERT_NE(control, nullptr) << KindName(c.kind) << " at " << c.ax << ", " << c.ay;
    EXPECT_EQ(control->text, c.text);
    EXPECT_EQ((Rect{control->labelAx, control->labelAy, control->labelBx, control->labelBy}),
              c.label);
  }
}

TEST(AttachLabel, LabelOnTheLeftOrAbove) {
  ExpectLabels({
      {{"  First name: <          >"}, kInput, 15, 1, "First name:", {3, 1, 15, 2}},
      {{"Name:<    >"}, kInput, 6, 1, "Name:", {1, 1, 7, 2}},
      {{"Name:  <    >"}, kInput, 8, 1, "", {}},
      {{"  :<   >"}, kInput, 4, 1, ":", {3, 1, 5, 2}},
      {{"( ) One  Size: <   >"}, kInput, 16, 1, "Size:", {10, 1, 16, 2}},
      {{"Choice: [ ] Yes", "        [ ] No"}, kCheck, 9, 1, "Choice:", {1, 1, 9, 2}},
      {{"Address:", "<                >"}, kInput, 1, 2, "Address:", {1, 1, 10, 2}},
      {{" Colour:", " ( ) Red", " ( ) Blue"}, kRadio, 2, 2, "Colour:", {2, 1, 10, 2}},
      {{"Top:", "Left: <    >"}, kInput, 7, 2, "Left:", {1, 2, 7, 3}},
      {{"City", "<         >"}, kInput, 1, 2, "", {}},
      {{"   Name:", "  <     >"}, kInput, 3, 2, "", {}},
      {{"Name:", " <   >"}, kInput, 2, 2, "", {}},
      {{"name:", "<   >"}, kInput, 1, 2, "", {}},
  });
}

TEST(AttachLabel, MoreLabelCases) {
  const std::string longLabel = "Name of the   thing here:";
  ExpectLabels({
      // A label may follow a closing marker.
      {{"[ ] A: <  >"}, kInput, 8, 1, "A:", {5, 1, 8, 2}},
      {{"( ) A: <  >"}, kInput, 8, 1, "A:", {5, 1, 8, 2}},
      {{"<x> B: <  >"}, kInput, 8, 1, "B:", {5, 1, 8, 2}},
      // Markers inside a label stay in it; the first "<" is a control too.
      {{"<a>: <   >"}, kInput, 6, 1, "<a>:", {1, 1, 6, 2}},
      {{"<a>: <   >"}, kInput, 1, 1, "", {}},
      // A tab is no LabelSeparator, so it never stops the walk.
      {{"Name:\t<  >"}, kInput, 7, 1, "Name:", {1, 1, 7, 2}},
      {{"Name:\t\t<  >"}, kInput, 8, 1, "Name:", {1, 1, 7, 2}},
      {{"\tName: <  >"}, kInput, 8, 1, "\tName:", {1, 1, 8, 2}},
      // One separator after column 1 opens the label; one blank inside keeps it whole.
      {{" Ab cd: <"}, kInput, 9, 1, "Ab cd:", {2, 1, 9, 2}},
      {{"Ab  cd: <"}, kInput, 9, 1, "cd:", {5, 1, 9, 2}},
      {{":<"}, kInput, 2, 1, ":", {1, 1, 3, 2}},
      // The walk stops at the nearest LabelMark, whatever stands after it.
      {{"x: y <"}, kInput, 6, 1, "x:", {1, 1, 4, 2}},
      // Two separators right of the LabelMark stop the walk first.
      {{"x:  y <"}, kInput, 7, 1, "", {}},
      // On line 1 nothing stands above.
      {{"<  >"}, kInput, 1, 1, "", {}},
      // A cluster is labelled through its first item only.
      {{"   ( ) A", "X: ( ) B"}, kRadio, 4, 1, "", {}},
      // The label above may be long and hold blanks and markers.
      {{longLabel, "<    >"}, kInput, 1, 2, longLabel, {1, 1, 27, 2}},
      {{"Sex (m/f) [x]:", "( ) M"}, kRadio, 1, 2, "Sex (m/f) [x]:", {1, 1, 16, 2}},
      {{"  Pick one:", "  [ ] A", "  [ ] B"}, kCheck, 3, 2, "Pick one:", {3, 1, 13, 2}},
      // Above: a capital right over the control's column, then a LabelMark on that line.
      {{"Ab:", "     <  >"}, kInput, 6, 2, "", {}},
      {{"   Ab", "   <  >"}, kInput, 4, 2, "", {}},
      {{"Ab", "   <  >:"}, kInput, 4, 2, "", {}},
      {{"xA:", " <  >"}, kInput, 2, 2, "A:", {2, 1, 5, 2}},
      // Without a LabelMark on the left the line above is tried.
      {{"Kind:", "<>  ( ) A"}, kRadio, 5, 2, "", {}},
      {{"    Kind:", "ab  ( ) A"}, kRadio, 5, 2, "Kind:", {5, 1, 11, 2}},
  });
}

TEST(AttachLabel, ChangesNothingWithoutALabel) {
  const Design design = DesignOf({"City", "<   >"});
  ControlRecord record;
  record.kind = kInput;
  record.text = "keep";
  record.SetLabelPlace(7, 8, 9, 10);
  AttachLabel(design.grid, 1, 2, record);
  EXPECT_EQ(record.text, "keep");
  EXPECT_EQ((Rect{record.labelAx, record.labelAy, record.labelBx, record.labelBy}),
            (Rect{7, 8, 9, 10}));
}

struct StartCase {
  std::string line;
  int column;
  bool starts;
};

TEST(IsLabelStart, AtTheLineStartOrAfterTwoSeparators) {
  const StartCase cases[] = {
      {"abc", 1, true},     {":bc", 1, true},     {" bc", 2, true},  {">bc", 2, true},
      {"]bc", 2, true},     {")bc", 2, true},     {"abc", 2, false}, {"\tbc", 2, false},
      {"}bc", 2, false},    {":bc", 2, false},    {"(bc", 2, false}, {"  c", 3, true},
      {" )c", 3, true},     {"> c", 3, true},     {"])c", 3, true},  {"a c", 3, false},
      {" ac", 3, false},    {"\t c", 3, false},   {" }c", 3, false}, {"ab  cd", 5, true},
      {"ab  cd", 6, false}, {"ab  cd", 4, false}, {"x<>", 3, false}, {"x>>", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.line << "\" column " << c.column);
    const Design design = DesignOf({c.line});
    EXPECT_EQ(IsLabelStart(design.grid, c.column, 1), c.starts);
  }
}

}  // namespace
}  // namespace boxsmith
