// The legend after "%%": its lines as read, and each fault an error at its
// column; how ReadDesign ends the drawing there with --extended only.
#include "design/legend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

// A property in a line's words: "range 0 150", "filter a-z.", "command cmGo 300".
std::string Described(const LegendProperty& p) {
  switch (p.kind) {
    case PropertyKind::Range:
      return "range " + std::to_string(p.min) + " " + std::to_string(p.max);
    case PropertyKind::Filter: {
      std::string chars = "filter ";
      for (const auto& [first, last] : p.ranges) {
        // A range of one character is written bare and a longer one in brackets, so the filter
        // "a-zA-Z0-9._-" reads back as [a-z][A-Z][0-9]._- and a hyphen taken as itself can be told
        // from one that joins two ends.
        chars += first == last ? std::string(1, first) : std::string{'[', first, '-', last, ']'};
      }
      return chars;
    }
    case PropertyKind::Picture:
      return "picture " + p.text + (p.fill ? " fill" : "");
    case PropertyKind::Lookup: {
      std::string texts = "lookup";
      for (const std::string& text : p.texts) {
        // The angle brackets keep an empty text visible: "Red" "Green" "" becomes <Red> <Green>
        // <>.
        texts += " <" + text + ">";
      }
      return texts;
    }
    case PropertyKind::OnLeave:
      return "on-leave";
    case PropertyKind::Help:
      return "help <" + p.text + ">";
    case PropertyKind::Command:
      // The number is optional and is left out when the line gave none, so "command cmShowHelp"
      // and "command cmShowHelp 300" stay distinct.
      return "command " + p.text + (p.number ? " " + std::to_string(*p.number) : "");
    case PropertyKind::Default:
      return "default";
  }
  // Reached only by a value outside the listed kinds; it gives every path a return value.
  return "?";
}

// The whole legend: "NAME@COLUMN: PROPERTY; PROPERTY" for each entry, then
// the order and the help base.
std::string Described(const Legend& legend) {
  std::string text;
  for (const LegendEntry& entry : legend.entries) {
    // The separator goes before each entry but the first. An entry without properties ends at its
    // colon, as in "Lone@1:".
    text += (text.empty() ? "" : " / ") + entry.name.text + "@" +
            std::to_string(entry.name.place.column) + ":";
    for (std::size_t i = 0; i < entry.properties.size(); ++i) {
      text += (i == 0 ? " " : "; ") + Described(entry.properties[i]);
    }
  }
  // This part opens with a space even when no entry precedes it, which is why the expected texts
  // that hold only an order or a help base begin with a space.
  if (!legend.order.empty()) {
    text += " %order";
    for (const LegendName& name : legend.order) {
      text += " <" + name.text + ">@" + std::to_string(name.place.column);
    }
  }
  if (legend.helpBase) {
    text += " %help-base " + std::to_string(*legend.helpBase);
  }
  return text;
}

// One "LINE:COLUMN: MESSAGE" line for each error, in the order the list holds them. Warnings are
// kept apart from errors and don't show here, so an empty result means no errors, not an empty
// list.
std::string ErrorsOf(const DiagnosticList& notes) {
  std::string text;
  for (const DesignError& e : notes.errors()) {
    text += std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + ErrorMessage(e) + "\n";
  }
  return text;
}

TEST(ReadLegend, ReadsEachPropertyOfALine) {
  struct Case {
    std::string line;
    std::string read;
  };
  // Some rows pin rules that are easy to miss: keywords match in any case; a command gets "cm" in
  // front when it lacks it, and a "CM" it has becomes "cm" while the rest keeps its case; a
  // doubled quote inside quotes is one quote; "#" starts a comment only outside quotes; the colon
  // inside "(hh:mm)" doesn't end the name; a hyphen at either end of a filter stands for itself.
  const Case cases[] = {
      {"Age:        range 0 150", "Age@1: range 0 150"},
      {"Age: range -2147483648 2147483647", "Age@1: range -2147483648 2147483647"},
      {"Age: range +5 5", "Age@1: range 5 5"},
      {"  User name :  filter \"a-zA-Z0-9._-\"", "User name@3: filter [a-z][A-Z][0-9]._-"},
      {"X: filter \"-a-c\"", "X@1: filter -[a-c]"},
      {"X: filter \"a-\"", "X@1: filter a-"},
      {"Phone: picture \"(###) ###-####\" fill", "Phone@1: picture (###) ###-#### fill"},
      {"Code: picture \"{#,?}*3[;*]\"", "Code@1: picture {#,?}*3[;*]"},
      {"Colour: lookup \"Red\" \"Green\" \"\" on-leave",
       "Colour@1: lookup <Red> <Green> <>; on-leave"},
      {"Q: help \"Say \"\"hi\"\" # not a comment\" # a comment",
       "Q@1: help <Say \"hi\" # not a comment>"},
      {"Help: command cmShowHelp 300", "Help@1: command cmShowHelp 300"},
      {"Help: command ShowHelp default", "Help@1: command cmShowHelp; default"},
      {"Go: COMMAND CMgo HELP \"x\"", "Go@1: command cmgo; help <x>"},
      {"Time (hh:mm): help \"t\"", "Time (hh:mm)@1: help <t>"},
      {"Lone:", "Lone@1:"},
      {"%order User name, Phone ,Age", " %order <User name>@8 <Phone>@19 <Age>@26"},
      {"%help-base 2000 # first context", " %help-base 2000"},
      {"   # only a comment", ""},
      {"\t", ""},
  };
  for (const Case& c : cases) {
    DiagnosticList notes;
    // The second argument is the line number of the first legend line passed in, here 9.
    const Legend legend = ReadLegend({c.line}, 9, notes);
    EXPECT_EQ(Described(legend), c.read) << c.line;
    // A faulty line keeps what was read before the fault, so the text alone could match by chance,
    // above all in the rows that expect nothing.
    EXPECT_EQ(ErrorsOf(notes), "") << c.line;
    // The legend's own line is that of its "%%", one before the first line passed in: 9 - 1 = 8.
    EXPECT_EQ(legend.line, 8);
  }
}

TEST(ReadLegend, EachFaultIsAnErrorAtItsColumnAndEndsItsLine) {
  struct Case {
    std::string line;
    std::string error;  // line 5's
  };
  // Columns count from 1 in the line as typed. Something missing at the end is placed just past
  // it: "Age: range 1" has 12 characters, so the error is at 13. An unclosed text is reported at
  // its opening quote. A doubled quote takes two columns though it is one character of the
  // picture: in the row with a""#] the quote opens at 12 and the "]" stands at 17.
  const Case cases[] = {
      {"Age: range 150 0", "5:12: the range's least value 150 is more than its most value 0"},
      {"Age: range 0 2147483648",
       "5:14: '2147483648' is not a whole number from -2147483648 to 2147483647"},
      {"Age: range 0x10 20", "5:12: '0x10' is not a whole number from -2147483648 to 2147483647"},
      {"Age: range +-1 2", "5:12: '+-1' is not a whole number from -2147483648 to 2147483647"},
      {"Age: range 1", "5:13: expected the range's most value (range MIN MAX)"},
      {"Age: range", "5:11: expected the range's least value (range MIN MAX)"},
      {"X: filter abc", "5:11: expected the characters allowed, in double quotes"},
      {"X: filter \"\"", "5:11: expected at least one character"},
      {"X: filter \"az-a\"", "5:13: expected a range from a character to one after it, as in a-z"},
      {"X: picture \"\"", "5:12: this picture is malformed: it is empty"},
      {"X: picture \"##;\"",
       "5:15: this picture is malformed: ';' at its end makes nothing literal"},
      {"X: picture \"{#,*}\"",
       "5:16: this picture is malformed: '*' repeats nothing: a character or a group follows it"},
      {"X: picture \"#*12\"",
       "5:14: this picture is malformed: '*' repeats nothing: a character or a group follows it"},
      {"X: picture \"[#}\"",
       "5:15: this picture is malformed: this '}' closes no '{': the '[' before it is still open"},
      {"X: picture \"a\"\"#]\"", "5:17: this picture is malformed: this ']' closes no '['"},
      {"X: picture \"#{[#]\"", "5:14: this picture is malformed: this '{' is never closed"},
      {"X: picture \"#{}\"", "5:15: this picture is malformed: the group '{}' is empty"},
      {"X: lookup", "5:10: expected a text in double quotes"},
      {"X: help \"open", "5:9: expected the text's closing '\"'"},
      {"X: help \"a\"\"", "5:9: expected the text's closing '\"'"},
      {"X: command", "5:11: expected a command's name"},
      {"X: command 1st", "5:12: expected a command's name of letters, digits and '_'"},
      {"X: command cm", "5:12: expected a command's name after 'cm'"},
      {"X: command Go 100", "5:15: '100' is not a whole number from 101 to 65535"},
      {"X: command Go 65536", "5:15: '65536' is not a whole number from 101 to 65535"},
      {"X: range 1 2 colour",
       "5:14: expected a property: range, filter, picture, lookup, on-leave, help, command or "
       "default"},
      {"X range 1 2", "5:12: expected ':' after the control's name"},
      {" : help \"x\"", "5:2: expected a control's name before ':'"},
      {"%order A,, B", "5:10: expected a control's name"},
      {"%order A,", "5:10: expected a control's name"},
      {"%order", "5:7: expected a control's name"},
      {"%help-base 1", "5:12: '1' is not a whole number from 2 to 65279"},
      {"%help-base 65280", "5:12: '65280' is not a whole number from 2 to 65279"},
      {"%help-base", "5:11: expected the first help context's number"},
      {"%help-base 100 200", "5:16: expected the line's end"},
      {"%tab-order A", "5:1: expected %order or %help-base"},
      {"%%", "5:1: expected %order or %help-base"},
  };
  for (const Case& c : cases) {
    DiagnosticList notes;
    ReadLegend({c.line}, 5, notes);
    // The whole error text is compared, so a second error that follows from the first fails the
    // row too.
    EXPECT_EQ(ErrorsOf(notes), c.error + "\n") << c.line;
  }
}

TEST(ReadLegend, KeepsWhatCameBeforeAFaultAndReadsTheNextLines) {
  DiagnosticList notes;
  const Legend legend =
      ReadLegend({"Age: help \"a\" range 9 1 default", "%order Age", "%order Name", "%help-base 10",
                  "%help-base 20", "Name: default"},
                 2, notes);
  EXPECT_EQ(Described(legend), "Age@1: help <a> / Name@1: default %order <Age>@8 %help-base 10");
  EXPECT_EQ(ErrorsOf(notes),
            "2:21: the range's least value 9 is more than its most value 1\n"
            "4:1: '%order' is given twice\n"
            "6:1: '%help-base' is given twice\n");
}

// With --extended the "%%" line ends the drawing, and the legend's lines
// are kept for the diagnostics, whole.
TEST(ReadDesignWithALegend, EndsTheDrawingAtTheLegendLine) {
  // The line is 210 characters long; cutting it would lose the closing quote and give an error
  // instead of the hint.
  const std::string longHint = "Q: help \"" + std::string(200, 'h') + "\"";
  const std::string bytes =
      JoinLines({"Name: <    >", "%% the legend", "Name: range 1 2", longHint});
  Design design;
  MemorySource source(bytes);
  // The third argument turns on the extended reading. DesignOf leaves it out, so these tests call
  // ReadDesign themselves.
  ASSERT_TRUE(ReadDesign(source, design, true));
  EXPECT_EQ(GridLines(design.grid), Lines{"Name: <    >"});
  EXPECT_EQ(design.legend.line, 2);
  EXPECT_EQ(Described(design.legend),
            "Name@1: range 1 2 / Q@1: help <" + std::string(200, 'h') + ">");
  EXPECT_EQ(design.sourceLines,
            (Lines{"Name: <    >", "%% the legend", "Name: range 1 2", longHint}));
  EXPECT_TRUE(design.diagnostics.empty());
}

TEST(ReadDesignWithALegend, TheLegendDoesNotCountTowardsTheDrawingsLines) {
  Lines lines(25, "Text");
  lines.push_back("%%");
  for (int i = 0; i < 30; ++i) {
    // Thirty different names, "A" to "Z" and then the four characters after "Z", so that no entry
    // repeats another.
    lines.push_back(std::string(1, static_cast<char>('A' + i)) + ": default");
  }
  Design design;
  const std::string bytes = JoinLines(lines);
  MemorySource source(bytes);
  ASSERT_TRUE(ReadDesign(source, design, true));
  EXPECT_EQ(design.grid.lineCount(), 25);
  EXPECT_EQ(design.legend.line, 26);
  ASSERT_EQ(design.legend.entries.size(), 30u);
  EXPECT_EQ(design.legend.entries.back().name.place.line, 56);
  EXPECT_EQ(design.sourceLines.size(), 56u);
  EXPECT_TRUE(design.diagnostics.empty()) << "no past-line-25";

  // A drawing of more lines is cut at 25 as ever: its "%%" is never read.
  lines.insert(lines.begin(), "Text");
  Design longer;
  const std::string longerBytes = JoinLines(lines);
  MemorySource longerSource(longerBytes);
  ASSERT_TRUE(ReadDesign(longerSource, longer, true));
  EXPECT_EQ(longer.legend.line, 0);
  ASSERT_EQ(longer.diagnostics.size(), 1u);
  EXPECT_EQ(longer.diagnostics.At(0).warning, Warning::PastLine25);
}

TEST(ReadDesignWithALegend, WithoutExtendedTheLegendLineIsDrawnAndToldOfOnce) {
  // The first line, one inside the drawing, and the first past the 25 that a drawing holds.
  for (const int at : {1, 3, 26}) {
    Lines lines(static_cast<std::size_t>(at - 1), "Text");
    lines.push_back("%%");
    // A second "%%" line must add no further warning.
    lines.push_back("%% again");
    lines.push_back("Age: range 0 9");
    const Design design = DesignOf(lines);
    EXPECT_EQ(design.legend.line, 0) << at;
    // The range line is plain text here, so the legend's rules can't make an error of it.
    EXPECT_TRUE(design.diagnostics.errors().empty()) << at;
    std::vector<std::pair<Warning, int>> told;
    for (const Diagnostic& d : design.diagnostics.all()) {
      told.emplace_back(d.warning, d.line);
    }
    std::vector<std::pair<Warning, int>> expected = {{Warning::ExtendedReading, at}};
    if (at == 26) {
      expected.emplace_back(Warning::PastLine25, 26);
    } else {
      // GridLines counts from 0 and the drawing's lines from 1, hence the - 1.
      EXPECT_EQ(GridLines(design.grid)[static_cast<std::size_t>(at - 1)], "%%");
    }
    EXPECT_EQ(told, expected) << at;
  }
}

}  // namespace
}  // namespace boxsmith
