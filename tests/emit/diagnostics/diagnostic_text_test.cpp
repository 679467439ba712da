#include "emit/diagnostics/diagnostic_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace boxsmith {
namespace {

TEST(DiagnosticLines, CompilerFormThenTheLineAndACaret) {
  const std::vector<std::string> source = {"Title", "[ ] Make backup (.BAK)"};
  const Diagnostic d{Warning::MarkerInText, 2, 17, "(", "Make backup"};
  const std::vector<std::string> lines = DiagnosticLines(d, "dir/prefs.txt", source);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "dir/prefs.txt:2:17: warning: \"(\" ends the text \"Make backup\" and starts a "
            "radio-button cluster [-Wmarker-in-text]");
  EXPECT_EQ(lines[1], source[1]);
  EXPECT_EQ(lines[2], std::string(16, ' ') + "^");
}

// A tab before the column stays a tab beneath it, so that the caret stands
// under the character on a terminal that expands tabs.
TEST(DiagnosticLines, CaretKeepsTheTabsOfTheLine) {
  const std::vector<std::string> source = {"a\tb <"};
  const Diagnostic d{Warning::Unclosed, 1, 5, "<", ">"};
  EXPECT_EQ(DiagnosticLines(d, "x.txt", source)[2], " \t  ^");
}

// Past the end of the line (a column the file does not have, as after the
// 80th) the caret still stands at the column.
TEST(DiagnosticLines, CaretPastTheLinesEnd) {
  const std::vector<std::string> source = {"abc"};
  const Diagnostic d{Warning::PastColumn80, 1, 6, "", ""};
  EXPECT_EQ(DiagnosticLines(d, "x.txt", source)[2], "     ^");
}

TEST(DiagnosticLines, CommandLineWarningHasNoPlace) {
  const Diagnostic d{Warning::CutText, 0, 0, "title", "80"};
  EXPECT_EQ(DiagnosticLines(d, "x.txt", {}),
            std::vector<std::string>{
                "boxsmith: warning: the title is cut to its first 80 characters [-Wcut-text]"});
}

// The texts fill their holes as they are, a "$" in them too, and each in
// its own place whatever the order of the holes.
TEST(DiagnosticMessage, HolesTakeTheDiagnosticsTexts) {
  const struct {
    Diagnostic diagnostic;
    std::string message;
  } cases[] = {
      {{Warning::Unclosed, 1, 1, "{", "}"},
       "no closing \"}\" on this line: a button that runs to the line's end"},
      {{Warning::Unclosed, 1, 1, "[", "]"},
       "no closing \"]\" on this line: a check-box cluster that runs to the line's end"},
      {{Warning::Unclosed, 1, 1, "<", ">"},
       "no closing \">\" on this line: an input line that runs to the line's end"},
      {{Warning::NarrowInput, 1, 1, "2", "3"},
       "the input line is too narrow to type in: it is made 3 columns wide, not 2"},
      {{Warning::LabelTwice, 1, 1, "$detail$ $5", ""},
       "the label \"$detail$ $5\" is taken by two controls"},
      {{Warning::NoControls, 0, 0, "", ""}, "the design gives no control at all"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DiagnosticMessage(c.diagnostic), c.message);
  }
}

TEST(WarningName, EveryWarningHasItsOwnName) {
  std::vector<std::string> names;
  for (Warning w : kAllWarnings) {
    const std::string name(WarningName(w));
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    names.push_back(name);
  }
  EXPECT_EQ(names.size(), 30u);
}

}  // namespace
}  // namespace boxsmith
