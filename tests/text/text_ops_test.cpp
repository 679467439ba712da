#include "text/text_ops.h"

#include <gtest/gtest.h>

#include "text/short_text.h"

namespace boxsmith {
namespace {

TEST(TextOps, SpacesAndRepeatCharClampTheirCount) {
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(-3), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(200).size(), 80u);
  EXPECT_EQ(RepeatChar(')', 0), "");
  EXPECT_EQ(RepeatChar(')', 25), std::string(25, ')'));
  EXPECT_EQ(RepeatChar('x', 81), std::string(80, 'x'));
}

TEST(TextOps, IntToTextIsPlainSignedDecimal) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(7), "7");
  EXPECT_EQ(IntToText(-1), "-1");
  EXPECT_EQ(IntToText(255), "255");
  EXPECT_EQ(IntToText(32767), "32767");
  EXPECT_EQ(IntToText(-32768), "-32768");
}

TEST(TextOps, TrimRemovesOnlyBlanks) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},           {" ", " "},         {"   ", " "}, {" Ok ", "Ok"}, {"Save As", "Save As"},
      {"\tA\t", "\tA\t"}, {"  a b  ", "a b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(TextOps, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("Cancel2 ok!"), "CANCEL2 OK!");
  EXPECT_EQ(UpperCase("\xe4z{"), "\xe4Z{");
  EXPECT_EQ(UpperCase(""), "");
}

TEST(TextOps, ColumnsClipsToTheText) {
  EXPECT_EQ(Columns("abcdef", 2, 4), "bcd");
  EXPECT_EQ(Columns("abc", 2, 10), "bc");
  EXPECT_EQ(Columns("abc", 3, 2), "");
  EXPECT_EQ(Columns("abc", 0, 1), "a");
}

TEST(TextOps, LinesOfKeepsEmptyLinesAndALastOneWithoutItsEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf("a\n\nbc\n"), (Lines{"a", "", "bc"}));
  EXPECT_EQ(LinesOf("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(LinesOf(""), Lines{});
}

TEST(ShortText, KeepsItsFirstCharactersUpToTheMaximum) {
  Text40 item(std::string(45, 'a'));
  EXPECT_EQ(item.length(), 40u);
  Text80 caption("Ok");
  EXPECT_EQ(caption, "Ok");
  caption = std::string(100, 'x');
  EXPECT_EQ(caption.length(), 80u);
}

}  // namespace
}  // namespace boxsmith
