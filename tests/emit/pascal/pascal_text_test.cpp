#include "emit/pascal/pascal_text.h"

#include <gtest/gtest.h>

namespace boxsmith {
namespace {

// The quoted text as a writer appends it to a line.
std::string QuotedText(std::string_view text) {
  return PieceText(PascalQuoted{text});
}

TEST(QuotedText, DoublesEveryApostropheAndKeepsOtherBytes) {
  struct Case {
    std::string_view text;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"", "''"},
      {"Ok", "'Ok'"},
      {"'", "''''"},
      {"''", "''''''"},
      {"Don't save", "'Don''t save'"},
      {"'x'", "'''x'''"},
      {"');Halt;('", "''');Halt;('''"},
      {"~O~k \"x\" \\ {}", "'~O~k \"x\" \\ {}'"},
      {"\t\x01\xff", "'\t\x01\xff'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedText(c.text), c.quoted) << c.text;
  }
}

// What would end the line or the file inside quotes goes between them as
// its number; the design never holds these, a title may.
TEST(QuotedText, LineEndsAndCtrlZAsNumbers) {
  struct Case {
    std::string_view text;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"a\nb", "'a'#10'b'"},
      {"\r\n", "''#13''#10''"},
      {"It's\x1a", "'It''s'#26''"},
      {"\x1b\x7f", "'\x1b\x7f'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedText(c.text), c.quoted);
  }
}

TEST(PascalCommentText, BracesAndControlCharactersCannotEndTheComment) {
  EXPECT_EQ(PieceText(PascalCommentText{"{a}.txt (*b*) it's\r\n\tx\x7f\xc3\xa4"}),
            "(a).txt (*b*) it's???x?\xc3\xa4");
}

}  // namespace
}  // namespace boxsmith
