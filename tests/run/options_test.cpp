/*
 * Checks how command-line parameters become options, a run mode or a usage error, without running
 * the tool or reading a design. A test hands a parameter list to Parse and then looks at the
 * returned error text, the options, or both; an empty error means the line was accepted. The cases
 * build on one split: long options and their values are taken out, and what remains, in order, is
 * the ordinary list from which the design and the mode are read. Later tests cover the exact
 * wording of the errors and which names and titles are accepted.
 */
#include "run/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/diagnostics/warning_table.h"

namespace boxsmith {
namespace {

// The list is taken by value so that a test can write its parameters as a braced list of literals.
// The program's own name is not part of it: index 0 is the first real parameter.
ParsedCommandLine Parse(std::vector<std::string> parameters) {
  return ParseCommandLine(parameters);
}

TEST(ParseCommandLine, LongOptionsStandAnywhereAndTheRestKeepTheirPlaces) {
  // Both ways of giving a value appear here: "--title=Log in" carries its own, while "--name"
  // takes the parameter after it. So "AskLogin" must be missing from the ordinary list, which
  // keeps "-p", "design.txt" and "-R" in their order.
  const ParsedCommandLine parsed =
      Parse({"--title=Log in", "-p", "--check", "design.txt", "--name", "AskLogin", "-R"});
  ASSERT_EQ(parsed.error, "");
  const Options& o = parsed.options;
  EXPECT_EQ(o.ordinary, (std::vector<std::string>{"-p", "design.txt", "-R"}));
  EXPECT_TRUE(o.check);
  EXPECT_EQ(o.title, "Log in");
  EXPECT_EQ(o.name, "AskLogin");
}

TEST(ParseCommandLine, OutputRemembersTheParameterThatHoldsItsPath) {
  // The bare "--output" at index 2 is the value of "--title", not an option, so the path is held
  // by index 3. Had it been read as an option, the title would be lost and the output given twice.
  const ParsedCommandLine joined = Parse({"d", "--title", "--output", "--output=/b/x.BXS"});
  ASSERT_EQ(joined.error, "");
  EXPECT_EQ(joined.options.title, "--output");
  EXPECT_EQ(joined.options.output, "/b/x.BXS");
  EXPECT_EQ(joined.options.outputParameter, 3u);
  const ParsedCommandLine apart = Parse({"d", "--output", "-P", "-R"});
  EXPECT_EQ(apart.options.output, "-P");
  // With the value in a parameter of its own, the index is that of the value, not of the option:
  // "d" is 0, "--output" is 1 and "-P" is 2. "-P" is used up as the path, so it is not among the
  // ordinary parameters either.
  EXPECT_EQ(apart.options.outputParameter, 2u);
  EXPECT_EQ(apart.options.ordinary, (std::vector<std::string>{"d", "-R"}));
  EXPECT_FALSE(Parse({"d", "--", "--output=x"}).options.output);
}

// Every warning can be named, the design stays the first ordinary parameter
// and -W... stays one of them.
TEST(ParseCommandLine, WarnTakesEveryWarningsName) {
  for (const Warning w : kAllWarnings) {
    const std::string name(WarningName(w));
    // The long option and the -W form name the same warning, yet only the long one is held to act
    // here: the -W parameter is just passed on in the ordinary list.
    const ParsedCommandLine off = Parse({"--warn=no-" + name, "d", "-Wno-" + name});
    ASSERT_EQ(off.error, "") << name;
    EXPECT_FALSE(off.options.warn.Reports(w)) << name;
    // Exactly one bit is set, so no warning is off by default and switching one off leaves the
    // others alone.
    EXPECT_EQ(off.options.warn.off.count(), 1u) << name;
    EXPECT_EQ(off.options.ordinary, (std::vector<std::string>{"d", "-Wno-" + name}));
    // The later setting wins: the warning is switched off, then its bare name switches it on
    // again.
    EXPECT_TRUE(Parse({"d", "--warn=no-" + name, "--warn", name}).options.warn.Reports(w));
  }
  EXPECT_FALSE(Parse({"d"}).options.warn.error);
  EXPECT_TRUE(Parse({"d", "--warn=error"}).options.warn.error);
}

// The old mode rule, on the ordinary parameters alone: the last that
// selects wins, and the design's own name counts.
TEST(ParseCommandLine, ModeIsTheLastSelectingOrdinaryParameter) {
  struct Case {
    std::vector<std::string> parameters;
    RunMode mode;
  };
  // The letter after the dash decides, in either case, and what follows it is ignored: "-Pxyz"
  // still selects the test program. A lone "-", an unknown letter or "/P" selects nothing and
  // leaves an earlier choice standing. In the "--title", "-R" case "-R" is the title's text, so
  // "-P" holds; after "--" the same "-R" is ordinary and wins.
  const Case cases[] = {
      {{"design.txt"}, RunMode::Fragment},
      {{"design.txt", "-p"}, RunMode::TestApp},
      {{"design.txt", "-P"}, RunMode::TestApp},
      {{"design.txt", "-r"}, RunMode::ResourceBuilder},
      {{"design.txt", "-p", "-r"}, RunMode::ResourceBuilder},
      {{"design.txt", "-r", "-p"}, RunMode::TestApp},
      {{"design.txt", "-x"}, RunMode::Fragment},
      {{"design.txt", "-"}, RunMode::Fragment},
      {{"design.txt", "extra"}, RunMode::Fragment},
      {{"design.txt", "/P"}, RunMode::Fragment},
      {{"design.txt", "-Pxyz"}, RunMode::TestApp},
      {{"design.txt", "-r", "-x"}, RunMode::ResourceBuilder},
      {{"-p", "design.txt"}, RunMode::TestApp},
      {{"-R"}, RunMode::ResourceBuilder},
      {{"design.txt", "-P", "--title", "-R"}, RunMode::TestApp},
      {{"design.txt", "-P", "--", "-R"}, RunMode::ResourceBuilder},
      {{"design.txt", "-Wno-tab", "-r", "-Werror"}, RunMode::ResourceBuilder},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& p : c.parameters) {
      line += p + " ";
    }
    const ParsedCommandLine parsed = Parse(c.parameters);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_EQ(parsed.options.mode, c.mode) << line;
  }
}

TEST(ParseCommandLine, DoubleDashEndsTheLongOptions) {
  // The "--" itself is dropped, not kept as an ordinary parameter. "--check" then stands first in
  // the list and so serves as the design, which is why no missing-design error comes back.
  const ParsedCommandLine parsed = Parse({"--explain", "--", "--check", "-P"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.explain);
  EXPECT_FALSE(parsed.options.check);
  EXPECT_EQ(parsed.options.ordinary, (std::vector<std::string>{"--check", "-P"}));
}

TEST(ParseCommandLine, ValuesOfTheChoiceOptions) {
  EXPECT_EQ(Parse({"d", "--color=always"}).options.color, ColorChoice::Always);
  EXPECT_EQ(Parse({"d", "--color", "never"}).options.color, ColorChoice::Never);
  // Unset is a state of its own, distinct from the three named choices; --format is held to the
  // same below, even when --preview is given.
  EXPECT_FALSE(Parse({"d"}).options.color);
  EXPECT_EQ(Parse({"d", "--lang=cpp"}).options.language, Language::Cpp);
  EXPECT_EQ(Parse({"d"}).options.language, Language::Pascal);
  EXPECT_EQ(Parse({"d", "--lang=pascal"}).options.language, Language::Pascal);
  // A repeated --lang is allowed and the last one counts, unlike --output, whose repetition is a
  // usage error.
  EXPECT_EQ(Parse({"d", "--lang=cpp", "--lang", "pascal"}).options.language, Language::Pascal);
  // An empty value after "=" is still a value; only "--title" with nothing after it lacks one.
  EXPECT_EQ(Parse({"d", "--title="}).options.title, "");
  EXPECT_FALSE(Parse({"d", "--preview"}).options.format);
  EXPECT_EQ(Parse({"d", "--preview", "--format=ansi"}).options.format, PreviewFormat::Ansi);
  const ParsedCommandLine svg = Parse({"d", "--crop", "--format=svg", "--preview"});
  EXPECT_EQ(svg.error, "");
  EXPECT_EQ(svg.options.format, PreviewFormat::Svg);
  EXPECT_TRUE(svg.options.crop);
  EXPECT_EQ(Parse({"d", "--preview", "--format=text", "--color=always"}).error, "");
  // A picture kept in a file.
  EXPECT_EQ(Parse({"d", "--preview", "--format=svg", "--output=p.svg"}).options.output, "p.svg");
}

TEST(ParseCommandLine, NotesWhetherAnyLongOptionWasGiven) {
  EXPECT_FALSE(Parse({"d", "-P"}).options.anyLongOption);
  // Neither "--" nor the "--check" behind it counts as a long option.
  EXPECT_FALSE(Parse({"d", "--", "--check"}).options.anyLongOption);
  EXPECT_TRUE(Parse({"d", "--unit"}).options.anyLongOption);
  EXPECT_TRUE(Parse({"d", "-R", "--title=x"}).options.anyLongOption);
}

TEST(ParseCommandLine, UsageErrors) {
  struct Case {
    std::vector<std::string> parameters;
    std::string error;
  };
  // Messages are compared whole, so a change of wording must be made here too. Some lines break
  // two rules and fix which is reported: "--explain" with "--preview" comes before the complaint
  // about "--output", and of three excluding options the pair "--check" and "--explain" is named.
  // The order within a message is fixed, whatever order the options were given in. In the "-r",
  // "--unit" case "-r" is both the design and the mode.
  const Case cases[] = {
      {{"d", "--bogus"}, "unknown option --bogus"},
      {{"d", "--bogus=1"}, "unknown option --bogus"},
      {{"d", "--title"}, "option --title needs a value"},
      {{"d", "--check=yes"}, "option --check takes no value"},
      {{"d", "--color=blue"}, "unknown value for --color: 'blue' (use auto, always or never)"},
      {{"d", "--lang=java"}, "unknown value for --lang: 'java' (use pascal or cpp)"},
      {{"d", "--name=2nd"},
       "--name takes an identifier (letters, digits and _, not starting with a digit, not a "
       "reserved word): '2nd'"},
      {{"d", "--name=Begin"},
       "--name takes an identifier (letters, digits and _, not starting with a digit, not a "
       "reserved word): 'Begin'"},
      {{"d", "--name=a-b"},
       "--name takes an identifier (letters, digits and _, not starting with a digit, not a "
       "reserved word): 'a-b'"},
      {{"--check"}, "no design file given"},
      {{"d", "--unit", "-P"},
       "--unit writes a unit in place of the procedure: it does not go with -P or -R"},
      {{"-r", "--unit"},
       "--unit writes a unit in place of the procedure: it does not go with -P or -R"},
      {{"d", "--warn=tabs"},
       "unknown warning for --warn: 'tabs' (use a name that --help lists, no-NAME or error)"},
      {{"d", "--warn=no-"},
       "unknown warning for --warn: 'no-' (use a name that --help lists, no-NAME or error)"},
      {{"d", "--warn=-Wtab"},
       "unknown warning for --warn: '-Wtab' (use a name that --help lists, no-NAME or error)"},
      {{"d", "--warn"}, "option --warn needs a value"},
      {{"d", "--output=a", "--output", "a"}, "--output given twice: a run writes one output"},
      {{"d", "--output="}, "--output takes a file name, or - for standard output"},
      {{"d", "--output"}, "option --output needs a value"},
      {{"d", "--check", "--output=-"}, "--output names the file a run writes: --check writes none"},
      {{"d", "--output=a", "--explain"},
       "--output names the file a run writes: --explain writes none"},
      {{"d", "--check", "--explain"}, "--check and --explain exclude each other: a run does one of them"},
      {{"d", "--preview", "--check"}, "--check and --preview exclude each other: a run does one of them"},
      {{"--preview", "d", "--explain", "--output=a"},
       "--explain and --preview exclude each other: a run does one of them"},
      {{"d", "--check", "--explain", "--preview"},
       "--check and --explain exclude each other: a run does one of them"},
      {{"d", "--preview", "--format=png"},
       "unknown value for --format: 'png' (use text, ansi or svg)"},
      {{"d", "--format=svg"}, "--format goes with --preview"},
      {{"d", "-P", "--crop"}, "--crop goes with --preview"},
      {{"d", "--preview", "--format=svg", "--color=never"},
       "--color goes with --format=text: --format=svg decides the colours itself"},
      {{"d", "--color=always", "--preview", "--format", "ansi"},
       "--color goes with --format=text: --format=ansi decides the colours itself"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.parameters).error, c.error) << c.parameters.back();
  }
}

// History ids are bytes: 1 to 255, three digits included, and only with
// --extended, which reads the histories.
TEST(ParseCommandLine, HistoryBaseIsAnIdOfOneByteAndGoesWithExtended) {
  // Both ends of the range and the step from two digits to three are tried.
  for (const char* value : {"1", "99", "100", "254", "255"}) {
    const ParsedCommandLine parsed =
        Parse({"d", "--extended", std::string("--history-base=") + value});
    EXPECT_EQ(parsed.error, "") << value;
    EXPECT_EQ(parsed.options.historyBase, std::stoi(value));
  }
  // 256 and 999 have an allowed length but too large a value. Signs, a leading blank and trailing
  // letters are refused rather than skipped, so "12a" is not read as 12.
  for (const char* value : {"0", "256", "999", "1000", "", "-1", "+5", "12a", " 12"}) {
    EXPECT_EQ(Parse({"d", "--extended", std::string("--history-base=") + value}).error,
              std::string("--history-base takes a number from 1 to 255: '") + value + "'")
        << value;
  }
  EXPECT_EQ(Parse({"d", "--history-base=7"}).error, "--history-base goes with --extended");
  EXPECT_FALSE(Parse({"d", "--extended"}).options.historyBase);
}

TEST(ParseCommandLine, HelpAndVersionNeedNoDesign) {
  // Without a design, other lines such as "--check" alone end in "no design file given"; these two
  // are exempt.
  EXPECT_EQ(Parse({"--help"}).error, "");
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_EQ(Parse({"--version"}).error, "");
  EXPECT_TRUE(Parse({"--version"}).options.version);
}

// The names a dialog may take, and the usage errors for those that could
// not work.
TEST(NameOption, AcceptedNames) {
  // Several of these come close to a refused name: "ShowDialogBox" only begins with one, "c" is
  // too short for the cm prefix, and "Test" is taken because no "-P" is given.
  for (const char* name : {"Login", "_x", "Dialog2", "ShowDialogBox", "Test", "c"}) {
    const ParsedCommandLine parsed = Parse({"d.txt", std::string("--name=") + name});
    EXPECT_EQ(parsed.error, "") << name;
    EXPECT_EQ(parsed.options.name, name);
  }
}

// A name that would hide one the generated code uses, or clash with a
// command, is refused whatever the mode; the test program's own names only
// with -P.
TEST(NameOption, RefusedNamesAreUsageErrors) {
  struct Case {
    std::vector<std::string> parameters;
    std::string errorStart;
  };
  // Names are compared without regard to case: "desktop", "CMYK" and "test" are refused just as
  // other spellings would be. The modes vary to show that the library and cm rules do not depend
  // on them.
  const Case cases[] = {
      {{"d.txt", "--name="}, "--name takes an identifier"},
      {{"d.txt", "--name=class"}, "--name takes an identifier"},
      {{"d.txt", "--name=Dialogs", "--unit"}, "--name=Dialogs would hide the library's Dialogs"},
      {{"d.txt", "--name=desktop"}, "--name=desktop would hide the library's desktop"},
      {{"d.txt", "--name=cmSave", "--unit"}, "--name=cmSave starts with cm"},
      {{"d.txt", "--name=CMYK"}, "--name=CMYK starts with cm"},
      {{"d.txt", "--name=ShowDialog", "-P"}, "--name=ShowDialog is a name of the test program's"},
      {{"d.txt", "-p", "--name=test"}, "--name=test is a name of the test program's"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse(c.parameters);
    // Only the start is compared, since the rest of the message is free to change. An accepted
    // name fails here too, as its empty error cannot equal a non-empty start.
    EXPECT_EQ(parsed.error.substr(0, c.errorStart.size()), c.errorStart) << parsed.error;
  }
  // Outside the test program those names clash with nothing.
  EXPECT_EQ(Parse({"d.txt", "--name=ShowDialog"}).error, "");
  EXPECT_EQ(Parse({"d.txt", "--name=test", "--unit"}).error, "");
  EXPECT_EQ(Parse({"d.txt", "--name=test", "-R"}).error, "");
}

// Any text is a title, apostrophes, blanks and line ends included: the
// quoting of the output takes care of them.
TEST(TitleOption, TakesAnyText) {
  // The loop variable is a std::string, not a const char*, because "--title=" + title would not
  // compile for two plain literals' pointers. "x=y" shows that only the first "=" separates the
  // option from its value.
  for (const std::string title : {"Bob's login", "", "  a  ", "--unit", "a\nb", "x=y"}) {
    const ParsedCommandLine parsed = Parse({"d.txt", "--title=" + title});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.title, title);
  }
  // The parameter after "--title" is its value even when it looks like a mode.
  EXPECT_EQ(Parse({"d.txt", "--title", "-P"}).options.title, "-P");
}

}  // namespace
}  // namespace boxsmith
