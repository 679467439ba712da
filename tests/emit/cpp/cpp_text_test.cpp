/*
 * Checks how arbitrary bytes are made fit for C++ source: a string literal must give back the same
 * bytes, while a comment may lose what is not printable.
 */
#include "emit/cpp/cpp_text.h"

#include <gtest/gtest.h>

#include <string>

namespace boxsmith {
namespace {

std::string Quoted(std::string_view text) { return PieceText(CppQuoted{text}); }

std::string Comment(std::string_view text) { return PieceText(CppCommentText{text}); }

struct QuoteCase {
  const char* what;
  std::string text;
  std::string literal;
};

TEST(CppQuoted, WritesEachByteSoThatTheLiteralHoldsIt) {
  // An octal escape ends after three digits, so in \35112 the byte 0xE9 is followed by the
  // characters 1 and 2. The explicit length 5 keeps the NUL inside its string.
  const QuoteCase cases[] = {
      {"plain", "Made by BOXSMITH", R"("Made by BOXSMITH")"},
      {"empty", "", R"("")"},
      {"quote and backslash", R"(Say "C:\")", R"("Say \"C:\\\"")"},
      {"apostrophe stays", "Don't", R"("Don't")"},
      {"UTF-8 as octal", "\xc3\xa9t\xc3\xa9", R"("\303\251t\303\251")"},
      {"a digit after an octal escape",
       "\xe9"
       "12",
       R"("\35112")"},
      {"control bytes", std::string("\t\x1b\x7f\0x", 5), R"("\011\033\177\000x")"},
      {"one question mark", "Why?", R"("Why?")"},
      {"no trigraph", "?\?=?\?/", R"("?\?=?\?/")"},
      {"a run of question marks", "?\?\?", R"("?\?\?")"},
  };
  for (const QuoteCase& c : cases) {
    EXPECT_EQ(Quoted(c.text), c.literal) << c.what;
  }
}

TEST(CppCommentText, KeepsPrintableTextAndReplacesTheRest) {
  EXPECT_EQ(Comment("boxsmith C:\\designs\\login.txt --lang=cpp"),
            "boxsmith C:\\designs\\login.txt --lang=cpp");
  // Replacement goes byte by byte: the two bytes of the UTF-8 letter give two question marks.
  EXPECT_EQ(Comment("a\nb\rc\td\xc3\xa9"), "a?b?c?d??");
}

}  // namespace
}  // namespace boxsmith
