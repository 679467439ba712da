/*
 * Checks with tables of cases how a text is quoted for Pascal and how a command name is made from
 * a title.
 */
#include "emit/pascal_text.h"

#include <gtest/gtest.h>

namespace boxsmith {
namespace {

TEST(QuotedText, DoublesEveryApostropheAndNothingElse) {
  struct Case {
    std::string_view text;
    std::string_view quoted;
  };
  // A single apostrophe gives four: the two outer quotes and the doubled one between them.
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

TEST(CommandName, KeepsOnlyLettersDigitsAndUnderscores) {
  struct Case {
    std::string_view title;
    std::string_view name;
  };
  // Most characters of "@[`{/:~" sit directly beside the ranges A-Z, a-z and 0-9 in ASCII, so a
  // range one too wide fails. Different titles may give one name, as "O.K." and "OK!" do.
  const Case cases[] = {
      {"", "cm"},
      {" ", "cm"},
      {"Ok", "cmOk"},
      {"Save As", "cmSaveAs"},
      {"O.K.", "cmOK"},
      {"OK!", "cmOK"},
      {"Don't", "cmDont"},
      {"Page_2", "cmPage_2"},
      {"09azAZ_", "cm09azAZ_"},
      {"@[`{/:~", "cm"},
      {"\xc4nderung", "cmnderung"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandName(c.title), c.name) << c.title;
  }
}

}  // namespace
}  // namespace boxsmith
