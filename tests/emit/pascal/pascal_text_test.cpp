#include "emit/pascal/pascal_text.h"

#include <gtest/gtest.h>

namespace boxsmith {
namespace {

TEST(QuotedText, DoublesEveryApostropheAndNothingElse) {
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

}  // namespace
}  // namespace boxsmith
