// UTF-8 read strictly, and the widths a terminal gives characters.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace boxsmith {
namespace {

TEST(Utf8, ReadsWholeWellFormedCharactersOnly) {
  const struct {
    std::string_view text;
    std::size_t length;
    char32_t code;
  } cases[] = {
      {"A", 1, U'A'},
      {"\xc3\xa9x", 2, U'\u00e9'},
      {"\xe6\x97\xa5", 3, U'\u65e5'},
      {"\xf0\x9f\x98\x80", 4, U'\U0001f600'},
      {"\xf4\x8f\xbf\xbf", 4, U'\U0010ffff'},
      // A continuation byte alone, a lead byte cut off or followed by no
      // continuation, overlong forms, a surrogate, past the last code point.
      {"\x80", 0, 0},
      {"\xc3", 0, 0},
      {"\xe6\x97", 0, 0},
      {"\xc3x", 0, 0},
      {"\xc0\xaf", 0, 0},
      {"\xe0\x80\xaf", 0, 0},
      {"\xf0\x80\x80\xaf", 0, 0},
      {"\xed\xa0\x80", 0, 0},
      {"\xf4\x90\x80\x80", 0, 0},
      {"\xff", 0, 0},
  };
  for (const auto& c : cases) {
    const DecodedCharacter decoded = FirstCharacter(c.text);
    EXPECT_EQ(decoded.length, c.length) << c.text;
    if (c.length != 0) {
      EXPECT_EQ(decoded.code, c.code) << c.text;
    }
  }
}

TEST(Utf8, WidthsAsTheCLibraryGivesThem) {
  EXPECT_EQ(CharacterWidth(U'a'), 1);
  EXPECT_EQ(CharacterWidth(U'\u00e9'), 1);
  EXPECT_EQ(CharacterWidth(U'\u0301'), 0);  // a combining mark
  EXPECT_EQ(CharacterWidth(U'\u200b'), 0);
  EXPECT_EQ(CharacterWidth(U'\u65e5'), 2);
  EXPECT_EQ(CharacterWidth(U'\U0001f600'), 2);
  EXPECT_EQ(CharacterWidth(U'\u0085'), -1);  // a C1 control
  EXPECT_EQ(CharacterWidth(U'\u0378'), -1);  // not assigned
  EXPECT_EQ(CharacterWidth(U'\U0010ffff'), -1);
}

}  // namespace
}  // namespace boxsmith
