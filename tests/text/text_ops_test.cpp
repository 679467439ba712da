#include "text/text_ops.h"

#include <gtest/gtest.h>

#include <string>

#include "text/short_text.h"

namespace boxsmith {
namespace {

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

TEST(TextOps, SkipBlanksStopsAtTheFirstOtherCharacter) {
  struct Case {
    std::string text;
    std::size_t from;
    std::size_t at;
  };
  const std::string blanks20(20, ' ');
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {"abc", 3, 3},
      {"a  b", 1, 3},
      {blanks20, 0, 20},
      {blanks20, 13, 20},
      // Runs that end at each place of a group of eight, and just past one.
      {blanks20 + "x", 0, 20},
      {blanks20 + "x", 5, 20},
      {std::string(7, ' ') + "x" + blanks20, 0, 7},
      {std::string(8, ' ') + "x", 0, 8},
      {std::string(9, ' ') + "x", 0, 9},
      {std::string(16, ' ') + "	", 0, 16},
      {"   ", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkipBlanks(c.text, c.from), c.at) << '"' << c.text << "\" from " << c.from;
  }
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
