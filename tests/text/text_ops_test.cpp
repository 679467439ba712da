/*
 * Pins the text helpers to exact results on small literals, mostly edge cases such as empty input,
 * blanks alone, tabs and column ranges that overrun the text.
 */
#include "text/text_ops.h"

#include <gtest/gtest.h>

#include <string>


namespace boxsmith {
namespace {

TEST(TextOps, TrimRemovesOnlyBlanks) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Blanks alone shrink to one blank, not to nothing, while an empty string stays empty.
  const Case cases[] = {
      {"", ""},           {" ", " "},         {"   ", " "}, {" Ok ", "Ok"}, {"Save As", "Save As"},
      {"\tA\t", "\tA\t"}, {"  a b  ", "a b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(TextOps, TrimBlanksAndTrimEndLeaveNothingOfBlanksAlone) {
  struct Case {
    const char* in;
    const char* both;  // TrimBlanks
    const char* end;   // TrimEnd
  };
  const Case cases[] = {
      {"", "", ""},          {"   ", "", ""},           {" Ok ", "Ok", " Ok"},
      {"a b  ", "a b", "a b"}, {"\tA\t ", "\tA\t", "\tA\t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimBlanks(c.in), c.both) << '"' << c.in << '"';
    EXPECT_EQ(TrimEnd(c.in), c.end) << '"' << c.in << '"';
  }
}

TEST(TextOps, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("Cancel2 ok!"), "CANCEL2 OK!");
  // '{' directly follows 'z' in ASCII, so it catches a letter range one too wide.
  EXPECT_EQ(UpperCase("\xe4z{"), "\xe4Z{");
  EXPECT_EQ(UpperCase(""), "");
}

TEST(TextOps, ColumnsClipsToTheText) {
  // Columns count from 1 with both ends included, so 2 to 4 of abcdef is bcd.
  EXPECT_EQ(Columns("abcdef", 2, 4), "bcd");
  EXPECT_EQ(Columns("abc", 2, 10), "bc");
  EXPECT_EQ(Columns("abc", 3, 2), "");
  EXPECT_EQ(Columns("abc", 0, 1), "a");
}

TEST(TextOps, LinesOfKeepsEmptyLinesAndALastOneWithoutItsEnd) {
  using Lines = std::vector<std::string>;
  // The final newline ends bc and adds no empty fourth line.
  EXPECT_EQ(LinesOf("a\n\nbc\n"), (Lines{"a", "", "bc"}));
  EXPECT_EQ(LinesOf("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(LinesOf(""), Lines{});
}

}  // namespace
}  // namespace boxsmith
