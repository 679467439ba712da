// The run's order, console texts and exit statuses, with the operating
// system replaced by files and a console in memory.
#include "run/run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/diagnostics.h"
#include "emit/diagnostics/warning_table.h"
#include "run/banner.h"
#include "run/options.h"
#include "support/fake_platform.h"

namespace boxsmith {
namespace {

using testing::FakePlatform;

constexpr const char* kDesign = " Name: <      >\r\n   { Ok }\r\n";

struct Fixture {
  FakePlatform platform;
  testing::FakeFiles& files = platform.files;
  int Run(std::vector<std::string> parameters) { return boxsmith::Run(parameters, platform); }
};

TEST(Run, WithoutParametersShowsTheBannerAndTouchesNoFile) {
  for (bool terminal : {false, true}) {
    Fixture f;
    f.files.terminal = terminal;
    EXPECT_EQ(f.Run({}), 0);
    std::string expected = terminal ? "<clear>" : "";
    for (std::string_view line : BannerLines()) {
      expected += std::string(line) + "\n";
    }
    EXPECT_EQ(f.platform.console, expected);
    EXPECT_TRUE(f.platform.opened.empty());
    EXPECT_TRUE(f.files.contents.empty());
  }
}

TEST(Run, BannerHasTheFixedLinesWithTheirBlanks) {
  ASSERT_EQ(BannerLines().size(), 22u);
  EXPECT_EQ(BannerLines()[0], std::string(71, '-'));
  EXPECT_EQ(BannerLines()[1], "                 BOXSMITH");
  EXPECT_EQ(BannerLines()[2], "                  Version 1.03");
  EXPECT_EQ(BannerLines()[13], "utility program.  Appreciation, not money required!");
  EXPECT_EQ(BannerLines()[15],
            "USAGE:  BOXSMITH filename.ext  - generates a new file, filename.BXS");
  EXPECT_EQ(BannerLines()[16], "  -- NOTE: if you append the command line option -P ");
  EXPECT_EQ(BannerLines()[19], "           nothing except display your finished dialog box");
  EXPECT_EQ(BannerLines()[21], std::string(73, '-'));
  for (int empty : {3, 8, 11, 14, 20}) {
    EXPECT_EQ(BannerLines()[static_cast<std::size_t>(empty)], "") << empty;
  }
}

TEST(Run, SuccessfulRunsWriteTheirOutputAndPrintNothing) {
  struct Case {
    std::vector<std::string> parameters;
    std::string output;
    std::string firstLine;
  };
  const Case cases[] = {
      {{"d/design.txt"}, "/work/d/design.BXS", ""},
      {{"d/design.txt", "-p"}, "TESTDIAL.PAS", ""},
      {{"d/design.txt", "-R"}, "GENRES.PAS", "{$R+}"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/d/design.txt"] = kDesign;
    EXPECT_EQ(f.Run(c.parameters), 0);
    EXPECT_EQ(f.platform.console, "");
    ASSERT_TRUE(f.files.contents.count(c.output)) << c.output;
    const std::string& text = f.files.contents[c.output];
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstLine);
    EXPECT_EQ(f.files.contents["/work/d/design.txt"], kDesign);
    EXPECT_EQ(f.files.contents.size(), 2u);
  }
}

TEST(Run, MissingDesignIsReportedWithItsExpandedNameAndNoOutput) {
  Fixture f;
  EXPECT_EQ(f.Run({"../forms/./none.txt", "-P"}), 1);
  EXPECT_EQ(f.platform.console, "Couldn't open /forms/none.txt\n");
  EXPECT_TRUE(f.files.contents.empty());
}

TEST(Run, OptionAsFirstParameterIsAlsoTheDesignName) {
  Fixture f;
  EXPECT_EQ(f.Run({"-p", "design.txt"}), 1);
  EXPECT_EQ(f.platform.console, "Couldn't open /work/-p\n");
  ASSERT_EQ(f.platform.opened.size(), 1u);
}

TEST(Run, OutputThatCannotBeCreatedIsReported) {
  Fixture f;
  f.files.contents["/missing/design.txt"] = kDesign;
  EXPECT_EQ(f.Run({"/missing/design.txt"}), 1);
  EXPECT_EQ(f.platform.console, "Couldn't open /missing/design.BXS\n");
}

TEST(Run, OutputThatIsTheDesignFileIsRefusedAndTheDesignKept) {
  struct Case {
    std::vector<std::string> parameters;
    std::string design;
    std::string alias;
    std::string message;
  };
  const Case cases[] = {
      {{"form.BXS"}, "/work/form.BXS", "", "/work/form.BXS"},
      {{"TESTDIAL.PAS", "-P"}, "/work/TESTDIAL.PAS", "TESTDIAL.PAS", "TESTDIAL.PAS"},
      {{"GENRES.PAS", "-r"}, "/work/GENRES.PAS", "GENRES.PAS", "GENRES.PAS"},
      {{"form.txt"}, "/work/form.txt", "/work/form.BXS", "/work/form.BXS"},  // a link
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents[c.design] = kDesign;
    if (!c.alias.empty()) {
      f.files.sameAs[c.alias] = c.design;
    }
    EXPECT_EQ(f.Run(c.parameters), 1);
    EXPECT_EQ(f.platform.console, "Couldn't open " + c.message + " (it is the design file)\n");
    EXPECT_EQ(f.files.contents[c.design], kDesign);
    EXPECT_EQ(f.files.contents.size(), 1u);
  }
}

TEST(Run, FailedReadStopsWithError100AndLeavesTheEmptyOutput) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kDesign;
  f.files.failReadOf = "/work/design.txt";
  f.files.failReadAfter = 5;
  EXPECT_EQ(f.Run({"design.txt", "-p"}), 100);
  EXPECT_EQ(f.platform.console, "Runtime error 100 at /work/design.txt.\n");
  ASSERT_TRUE(f.files.contents.count("TESTDIAL.PAS"));
  EXPECT_EQ(f.files.contents["TESTDIAL.PAS"], "");
}

TEST(Run, FailedCloseOfTheDesignIsError100) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kDesign;
  f.files.failInputClose = true;
  EXPECT_EQ(f.Run({"design.txt"}), 100);
  EXPECT_EQ(f.platform.console, "Runtime error 100 at /work/design.txt.\n");
}

TEST(Run, FailedWriteOrCloseOfTheOutputIsError101) {
  for (bool failClose : {false, true}) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    if (failClose) {
      f.files.failOutputClose = true;
    } else {
      f.files.failWriteOf = "GENRES.PAS";
    }
    EXPECT_EQ(f.Run({"design.txt", "-r"}), 101);
    EXPECT_EQ(f.platform.console, "Runtime error 101 at GENRES.PAS.\n");
  }
}

TEST(Run, FailingConsoleGivesError101) {
  Fixture banner;
  banner.files.failConsole = true;
  EXPECT_EQ(banner.Run({}), 101);

  Fixture missing;
  missing.files.failConsole = true;
  EXPECT_EQ(missing.Run({"none.txt"}), 101);
}

// The long options of a modern tool; none of them opens a file that it
// does not need, and usage errors say so on standard error with status 2.
TEST(Run, HelpVersionAndUsageErrorsOpenNoFile) {
  struct Case {
    std::vector<std::string> parameters;
    int status;
    std::string consoleStart;
    std::string errors;
  };
  const Case cases[] = {
      {{"--help"}, 0, "usage: boxsmith DESIGN [-P | -R] [options]\n", ""},
      {{"design.txt", "--help", "-P"}, 0, "usage: boxsmith DESIGN [-P | -R] [options]\n", ""},
      {{"--version"}, 0, "boxsmith 1.03\n", ""},
      {{"design.txt", "--bogus"},
       2,
       "",
       "boxsmith: unknown option --bogus\n" + UsageLine() + "\n"},
      {{"design.txt", "--title"},
       2,
       "",
       "boxsmith: option --title needs a value\n" + UsageLine() + "\n"},
      {{"design.txt", "--color=blue", "--preview"},
       2,
       "",
       "boxsmith: unknown value for --color: 'blue' (use auto, always or never)\n" +
           UsageLine() + "\n"},
      {{"design.txt", "--output=x", "--check"},
       2,
       "",
       "boxsmith: --output names the file a run writes: --check writes none\n" +
           UsageLine() + "\n"},
      {{"design.txt", "--preview", "--explain"},
       2,
       "",
       "boxsmith: --explain and --preview exclude each other: a run does one of them\n" +
           UsageLine() + "\n"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    EXPECT_EQ(f.Run(c.parameters), c.status) << c.parameters.back();
    EXPECT_EQ(f.platform.console.substr(0, c.consoleStart.size()), c.consoleStart);
    EXPECT_EQ(f.platform.errors, c.errors);
    EXPECT_TRUE(f.platform.opened.empty());
    EXPECT_EQ(f.files.contents.size(), 1u);
  }
}

TEST(Run, HelpListsEveryOptionAndWarning) {
  Fixture f;
  ASSERT_EQ(f.Run({"--help"}), 0);
  for (const char* option : {"--unit", "--lang=", "--title=", "--name=", "--check", "--warnings",
                             "--explain", "--preview", "--color=", "--output=", "--warn=",
                             "--format=", "--crop", "--version", "man boxsmith"}) {
    EXPECT_NE(f.platform.console.find(option), std::string::npos) << option;
  }
  for (Warning w : kAllWarnings) {
    EXPECT_NE(f.platform.console.find("  " + std::string(WarningName(w)) + " "), std::string::npos)
        << WarningName(w);
  }
}

constexpr const char* kUnclosedDesign = " Name: <      \r\n   { Ok }\r\n\r\n";

TEST(Run, CheckReportsOnStandardErrorWritesNothingAndGivesTheStatus) {
  {
    Fixture f;
    f.files.contents["/work/design.txt"] = std::string(kDesign) + "\r\n";
    EXPECT_EQ(f.Run({"design.txt", "--check"}), 0);
    EXPECT_EQ(f.platform.errors, "");
    EXPECT_EQ(f.files.contents.size(), 1u);
  }
  Fixture f;
  f.files.contents["/work/design.txt"] = kUnclosedDesign;
  EXPECT_EQ(f.Run({"design.txt", "-P", "--check"}), 1);
  EXPECT_EQ(f.platform.errors,
            "design.txt:1:8: warning: no closing \">\" on this line: an input line that runs to "
            "the line's end [-Wunclosed]\n"
            " Name: <      \n"
            "       ^\n");
  EXPECT_EQ(f.platform.console, "");
  EXPECT_EQ(f.files.contents.size(), 1u);
}

TEST(Run, WarningsAddTheDiagnosticsToAPlainRun) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kUnclosedDesign;
  EXPECT_EQ(f.Run({"--warnings", "design.txt"}), 0);
  EXPECT_NE(f.platform.errors.find("design.txt:1:8: warning:"), std::string::npos);
  EXPECT_TRUE(f.files.contents.count("/work/design.BXS"));
  Fixture plain;
  plain.files.contents["/work/design.txt"] = kUnclosedDesign;
  EXPECT_EQ(plain.Run({"design.txt"}), 0);
  EXPECT_EQ(plain.platform.errors, "");
  EXPECT_EQ(plain.files.contents["/work/design.BXS"], f.files.contents["/work/design.BXS"]);
}

// --warn chooses the warnings as compilers do, the last choice of a name
// winning; -W... stays an ordinary parameter, which changes nothing.
TEST(Run, WarnChoosesTheWarningsReportedAndErrorFailsTheRun) {
  struct Case {
    std::vector<std::string> options;
    int status;
    bool reported;  // the unclosed input line's warning on standard error
    bool written;   // the fragment
  };
  const Case cases[] = {
      {{"--check"}, 1, true, false},
      {{"--check", "--warn=no-unclosed"}, 0, false, false},
      {{"--check", "--warn=no-unclosed", "--warn", "unclosed"}, 1, true, false},
      {{"--check", "--warn=no-tab"}, 1, true, false},
      {{"--check", "-Wno-unclosed"}, 1, true, false},
      {{"--warnings", "--warn=no-unclosed"}, 0, false, true},
      {{}, 0, false, true},
      {{"--warn=error"}, 1, true, true},
      {{"--warn=error", "--warn=no-error"}, 0, false, true},
      {{"--warn=error", "--warn=no-unclosed"}, 0, false, true},
      {{"--warn=error", "--preview"}, 1, true, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kUnclosedDesign;
    std::vector<std::string> parameters = {"design.txt"};
    parameters.insert(parameters.end(), c.options.begin(), c.options.end());
    std::string line;
    for (const std::string& p : parameters) {
      line += p + " ";
    }
    EXPECT_EQ(f.Run(parameters), c.status) << line;
    EXPECT_EQ(f.platform.errors.find("[-Wunclosed]") != std::string::npos, c.reported) << line;
    EXPECT_EQ(f.files.contents.count("/work/design.BXS"), c.written ? 1u : 0u) << line;
  }
  Fixture clean;
  clean.files.contents["/work/design.txt"] = std::string(kDesign) + "\r\n";
  EXPECT_EQ(clean.Run({"design.txt", "--warn=error"}), 0);
  EXPECT_EQ(clean.platform.errors, "");
}

// A build runs the tool beside the design on its plain name, so that the
// output holds no path of the build; its log still names the design by the
// absolute path, which an IDE elsewhere opens.
TEST(Run, DiagnosticsAbsolutePathsNamesTheDesignInTheReportAlone) {
  struct Case {
    std::vector<std::string> parameters;
    std::string reportStart;  // on standard error, or on the console with --explain
  };
  const Case cases[] = {
      {{"d/../d/design.txt", "--warnings"}, "/work/d/design.txt:1:8: warning: no closing"},
      {{"d/design.txt", "--check"}, "/work/d/design.txt:1:8: warning:"},
      {{"d/design.txt", "--warn=error", "--lang=cpp"}, "/work/d/design.txt:1:8: warning:"},
      {{"d/design.txt", "--explain"}, "/work/d/design.txt: 3 lines,"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/d/design.txt"] = kUnclosedDesign;
    std::vector<std::string> parameters = c.parameters;
    parameters.push_back("--diagnostics-absolute-paths");
    f.Run(parameters);
    const bool explain = c.parameters.back() == "--explain";
    const std::string& report = explain ? f.platform.console : f.platform.errors;
    EXPECT_EQ(report.substr(0, c.reportStart.size()), c.reportStart) << c.parameters[1];
    if (explain) {
      EXPECT_NE(report.find("\n/work/d/design.txt:1:8: warning:"), std::string::npos);
    }
    Fixture plain;
    plain.files.contents["/work/d/design.txt"] = kUnclosedDesign;
    plain.Run(c.parameters);
    EXPECT_EQ(plain.platform.errors.find("/work"), std::string::npos) << c.parameters[1];
    // The outputs are those of the same run without the option, but for the
    // option in the command line they name.
    ASSERT_EQ(f.files.contents.size(), plain.files.contents.size());
    for (const auto& [name, text] : plain.files.contents) {
      std::string mine = f.files.contents[name];
      const std::size_t option = mine.find(" --diagnostics-absolute-paths");
      if (option != std::string::npos) {
        mine.erase(option, 29);
      }
      EXPECT_EQ(mine, text) << name;
    }
  }
}

TEST(Run, ExplanationLeavesOutTheWarningsTurnedOff) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kUnclosedDesign;
  EXPECT_EQ(f.Run({"design.txt", "--explain", "--warn=no-unclosed"}), 0);
  EXPECT_NE(f.platform.console.find("\nNo warnings.\n"), std::string::npos);
}

TEST(Run, ExplainPrintsOnStandardOutputAndWritesNoFile) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kUnclosedDesign;
  EXPECT_EQ(f.Run({"design.txt", "--explain"}), 0);
  EXPECT_EQ(f.platform.console.substr(0, 44), "design.txt: 3 lines, the longest 14 columns\n");
  EXPECT_NE(f.platform.console.find("design.txt:1:8: warning:"), std::string::npos);
  EXPECT_EQ(f.platform.errors, "");
  EXPECT_EQ(f.files.contents.size(), 1u);
}

TEST(Run, NameAndTitleReachTheFragment) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kDesign;
  EXPECT_EQ(f.Run({"design.txt", "--name=AskName", "--title=Who's there"}), 0);
  const std::string& text = f.files.contents["/work/design.BXS"];
  EXPECT_NE(text.find("\r\nprocedure AskName;\r\n"), std::string::npos);
  EXPECT_NE(text.find("Init(R,'Who''s there'));"), std::string::npos);
  EXPECT_NE(text.find("   end; {AskName}\r\n"), std::string::npos);
}

// The preview: 25 lines on standard output and no file, in colour on a
// terminal unless --color says otherwise, the same in every mode.
TEST(Run, PreviewPrintsTheScreenInColourOnATerminalAndWritesNoFile) {
  struct Case {
    std::vector<std::string> parameters;
    bool terminal;
    bool colored;
  };
  const Case cases[] = {
      {{"design.txt", "--preview"}, false, false},
      {{"design.txt", "--preview"}, true, true},
      {{"design.txt", "--preview", "--color=always"}, false, true},
      {{"design.txt", "--preview", "--color=never"}, true, false},
      {{"design.txt", "-P", "--preview", "--color=auto"}, true, true},
      {{"--preview", "design.txt", "-R"}, false, false},
  };
  std::string plain;
  std::string colored;
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kUnclosedDesign;
    f.files.terminal = c.terminal;
    EXPECT_EQ(f.Run(c.parameters), 0);
    const std::string& console = f.platform.console;
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 25);
    EXPECT_EQ(console.find('\x1b') != std::string::npos, c.colored) << c.parameters.back();
    EXPECT_NE(console.find("ee It"), std::string::npos);
    // Only an off-desktop dialog is worth a word here.
    EXPECT_EQ(f.platform.errors, "");
    EXPECT_EQ(f.files.contents.size(), 1u);
    std::string& same = c.colored ? colored : plain;
    if (same.empty()) {
      same = console;
    }
    EXPECT_EQ(console, same) << c.parameters.back();
  }
}

// --format=ansi is the text in colour wherever it goes, svg a picture;
// --crop keeps the dialog's rows, as many lines as its frame has (here five).
TEST(Run, PreviewFormatsAndCrop) {
  struct Case {
    std::vector<std::string> parameters;
    bool terminal;
    std::string start;
    std::size_t lines;
  };
  const Case cases[] = {
      {{"design.txt", "--preview", "--format=text"}, false, " See It\n", 25},
      {{"design.txt", "--preview", "--format=ansi"}, false, "\x1b[0;30;47m ", 25},
      {{"design.txt", "--preview", "--format=text", "--color=always"}, false, "\x1b[0;30;47m ", 25},
      {{"design.txt", "--preview", "--format=svg"}, true, "<svg xmlns=", 0},
      {{"design.txt", "--preview", "--crop"}, false, "\xe2\x95\x94", 5},
      {{"design.txt", "--preview", "--crop", "--format=svg"}, false, "<svg xmlns=", 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kUnclosedDesign;
    f.files.terminal = c.terminal;
    EXPECT_EQ(f.Run(c.parameters), 0) << c.parameters.back();
    const std::string& console = f.platform.console;
    EXPECT_EQ(console.substr(0, c.start.size()), c.start) << c.parameters.back();
    if (c.start == "<svg xmlns=") {
      EXPECT_EQ(console.substr(console.size() - 7), "</svg>\n");
    } else {
      EXPECT_EQ(static_cast<std::size_t>(std::count(console.begin(), console.end(), '\n')),
                c.lines);
    }
    EXPECT_EQ(f.files.contents.size(), 1u);
  }
}

TEST(Run, PreviewOfADialogOffTheDesktopWarnsOfItAlone) {
  std::string design;
  for (int i = 0; i < 25; ++i) {
    design += "Line " + std::to_string(i) + std::string(30, ' ') + "<\r\n";
  }
  Fixture f;
  f.files.contents["/work/design.txt"] = design;
  EXPECT_EQ(f.Run({"design.txt", "--preview", "--title=Tall"}), 0);
  EXPECT_NE(f.platform.console.find(" Tall "), std::string::npos);
  EXPECT_NE(f.platform.errors.find("[-Woff-desktop]\n"), std::string::npos);
  EXPECT_EQ(f.platform.errors.find("[-Wunclosed]"), std::string::npos);
  Fixture all;
  all.files.contents["/work/design.txt"] = design;
  EXPECT_EQ(all.Run({"design.txt", "--preview", "--warnings"}), 0);
  EXPECT_NE(all.platform.errors.find("[-Wunclosed]"), std::string::npos);
}

TEST(Run, PreviewThatCannotBeWrittenEndsInAWriteError) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kDesign;
  f.files.failConsole = true;
  EXPECT_EQ(f.Run({"design.txt", "--preview"}), kWriteError);
}

// The header lands beside the design, named after it; the two programs in
// the current directory. All end their lines in LF alone.
TEST(Run, CppOutputsLandWhereTheirModeWritesThem) {
  struct Case {
    std::vector<std::string> parameters;
    std::string output;
    std::string firstLine;
  };
  const Case cases[] = {
      {{"d/design.txt", "--lang=cpp"},
       "/work/d/design.hpp",
       "// The dialog drawn in d/design.txt, made by BOXSMITH: do not edit this file."},
      {{"d/design.txt", "--lang=cpp", "--unit"},
       "/work/d/design.hpp",
       "// The dialog drawn in d/design.txt, made by BOXSMITH: do not edit this file."},
      {{"--lang", "cpp", "d/design.txt", "-p"},
       "testdial.cpp",
       "// A program that shows the dialog drawn in d/design.txt (press F2), made by"},
      {{"d/design.txt", "-R", "--lang=cpp"},
       "genres.cpp",
       "// A program that stores the dialog drawn in d/design.txt in a resource file,"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.files.contents["/work/d/design.txt"] = kDesign;
    EXPECT_EQ(f.Run(c.parameters), 0) << c.output;
    EXPECT_EQ(f.platform.console, "");
    ASSERT_TRUE(f.files.contents.count(c.output)) << c.output;
    const std::string& text = f.files.contents[c.output];
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
    EXPECT_EQ(text.find('\r'), std::string::npos) << c.output;
    EXPECT_EQ(f.files.contents.size(), 2u);
  }
}

// Free Vision's dialog keeps 80 characters of its title; tvision's the whole.
TEST(Run, TitleIsCutForPascalOnly) {
  const std::string title(300, 'T');
  Fixture pascal;
  pascal.files.contents["/work/design.txt"] = kDesign;
  EXPECT_EQ(pascal.Run({"design.txt", "--warnings", "--title=" + title}), 0);
  EXPECT_NE(pascal.platform.errors.find("[-Wcut-text]"), std::string::npos);
  EXPECT_NE(pascal.files.contents["/work/design.BXS"].find("'" + title.substr(0, 80) + "'"),
            std::string::npos);
  Fixture cpp;
  cpp.files.contents["/work/design.txt"] = kDesign;
  EXPECT_EQ(cpp.Run({"design.txt", "--warnings", "--lang=cpp", "--title=" + title}), 0);
  EXPECT_EQ(cpp.platform.errors.find("[-Wcut-text]"), std::string::npos) << cpp.platform.errors;
  EXPECT_NE(cpp.files.contents["/work/design.hpp"].find("\"" + title + "\""), std::string::npos);
}

// Pascal is the default: naming it changes no byte and no file name.
TEST(Run, LangPascalWritesWhatAPlainRunWrites) {
  for (const std::vector<std::string>& mode :
       std::vector<std::vector<std::string>>{{}, {"-P"}, {"-R"}, {"--unit"}}) {
    std::vector<std::string> parameters = {"d/design.txt"};
    parameters.insert(parameters.end(), mode.begin(), mode.end());
    Fixture plain;
    plain.files.contents["/work/d/design.txt"] = kDesign;
    ASSERT_EQ(plain.Run(parameters), 0);
    Fixture f;
    f.files.contents["/work/d/design.txt"] = kDesign;
    parameters.push_back("--lang=pascal");
    ASSERT_EQ(f.Run(parameters), 0);
    // The unit's comment repeats the command line, --lang=pascal with it.
    for (auto& [name, text] : f.files.contents) {
      if (const std::size_t at = text.find(" --lang=pascal"); at != std::string::npos) {
        text.erase(at, 14);
      }
    }
    EXPECT_EQ(f.files.contents, plain.files.contents) << parameters[1];
  }
}

// --output takes the place of every mode's own name and place; the output's
// bytes are those the mode writes without it, but for the command that
// writes it again.
TEST(Run, OutputGoesWhereItSaysInEveryMode) {
  const std::vector<std::vector<std::string>> modes = {
      {}, {"-P"}, {"-r"}, {"--unit"}, {"--lang=cpp"}, {"--lang=cpp", "-R"}};
  for (const std::vector<std::string>& mode : modes) {
    Fixture plain;
    plain.files.contents["/work/d/design.txt"] = kDesign;
    std::vector<std::string> parameters = {"d/design.txt"};
    parameters.insert(parameters.end(), mode.begin(), mode.end());
    ASSERT_EQ(plain.Run(parameters), 0);
    ASSERT_EQ(plain.files.contents.size(), 2u);
    plain.files.contents.erase("/work/d/design.txt");
    const std::string expected = plain.files.contents.begin()->second;
    for (const char* output : {"out/x.inc", "-"}) {
      Fixture f;
      f.files.contents["/work/d/design.txt"] = kDesign;
      std::vector<std::string> withOutput = parameters;
      withOutput.push_back(std::string("--output=") + output);
      EXPECT_EQ(f.Run(withOutput), 0);
      EXPECT_EQ(f.platform.console, "");
      const std::string file = std::string(output) == "-" ? "<standard output>" : output;
      EXPECT_EQ(f.files.contents.size(), 2u) << file;
      ASSERT_TRUE(f.files.contents.count(file)) << file;
      // The regenerating command of a header or unit names the file alone.
      std::string text = f.files.contents[file];
      const std::string shown = std::string(" --output=") + (file == output ? "x.inc" : "-");
      if (const std::size_t at = text.find(shown); at != std::string::npos) {
        text.erase(at, shown.size());
      }
      EXPECT_EQ(text, expected) << file << " " << withOutput[1];
    }
  }
}

// With a long option a failure is told on standard error, as compilers
// tell it, naming the file as given with the system's reason; the console
// stays the output's.
TEST(Run, OutputTellsOfFailuresOnStandardErrorWithTheReason) {
  {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    f.files.sameAs["here.txt"] = "/work/design.txt";
    EXPECT_EQ(f.Run({"design.txt", "--output", "here.txt"}), 1);
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors,
              "boxsmith: error: here.txt is the design file: writing it would lose the drawing\n");
    EXPECT_EQ(f.files.contents["/work/design.txt"], kDesign);
  }
  {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    f.platform.reason = "No such file or directory";
    EXPECT_EQ(f.Run({"design.txt", "--output=/missing/x.BXS"}), 1);
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors,
              "boxsmith: error: cannot write /missing/x.BXS: No such file or directory\n");
  }
  {
    Fixture f;
    f.platform.reason = "No such file or directory";
    EXPECT_EQ(f.Run({"design.txt", "--preview", "--format=svg"}), 1);
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors, "boxsmith: error: design.txt: No such file or directory\n");
    EXPECT_EQ(f.files.contents.size(), 0u);
  }
  {
    // A system that gives no reason leaves the name alone.
    Fixture f;
    f.platform.reason = "";
    EXPECT_EQ(f.Run({"design.txt", "--explain"}), 1);
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors, "boxsmith: error: design.txt\n");
  }
  {
    // A design that fails to read leaves the old output as it was.
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    f.files.contents["x.BXS"] = "old";
    f.files.failReadOf = "/work/design.txt";
    f.platform.reason = "Input/output error";
    EXPECT_EQ(f.Run({"design.txt", "--output=x.BXS"}), 100);
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors, "boxsmith: error: cannot read design.txt: Input/output error\n");
    EXPECT_EQ(f.files.contents["x.BXS"], "old");
    EXPECT_EQ(f.files.contents.count("x.BXS.new"), 0u);
  }
  for (const std::string output : {"x.BXS", "-"}) {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    f.files.contents["x.BXS"] = "old";
    f.files.failWriteOf = output == "-" ? "<standard output>" : "x.BXS";
    f.platform.reason = "No space left on device";
    EXPECT_EQ(f.Run({"design.txt", "--output=" + output}), 101);
    const std::string where = output == "-" ? "standard output" : output;
    EXPECT_EQ(f.platform.console, "");
    EXPECT_EQ(f.platform.errors,
              "boxsmith: error: cannot write " + where + ": No space left on device\n");
    EXPECT_EQ(f.files.contents["x.BXS"], "old");
    EXPECT_EQ(f.files.contents.count("x.BXS.new"), 0u);
  }
}

// Without a long option the old texts stand, on the console.
TEST(Run, PlainCommandLinesKeepTheirConsoleTexts) {
  {
    Fixture f;
    EXPECT_EQ(f.Run({"design.txt", "-P"}), 1);
    EXPECT_EQ(f.platform.console, "Couldn't open /work/design.txt\n");
    EXPECT_EQ(f.platform.errors, "");
  }
  {
    Fixture f;
    f.files.contents["/work/design.txt"] = kDesign;
    f.files.failReadOf = "/work/design.txt";
    EXPECT_EQ(f.Run({"design.txt"}), 100);
    EXPECT_EQ(f.platform.console, "Runtime error 100 at /work/design.txt.\n");
    EXPECT_EQ(f.platform.errors, "");
    // The output was made before the design was read, as it always was.
    EXPECT_EQ(f.files.contents.count("/work/design.BXS"), 1u);
  }
}

// An --output file takes the old one's place only when it is whole.
TEST(Run, OutputReplacesTheOldFileOnlyWhenTheRunSucceeds) {
  Fixture f;
  f.files.contents["/work/design.txt"] = kDesign;
  f.files.contents["x.BXS"] = "old";
  EXPECT_EQ(f.Run({"design.txt", "--output=x.BXS"}), 0);
  Fixture plain;
  plain.files.contents["/work/design.txt"] = kDesign;
  ASSERT_EQ(plain.Run({"design.txt"}), 0);
  EXPECT_EQ(f.files.contents["x.BXS"], plain.files.contents["/work/design.BXS"]);
  EXPECT_EQ(f.files.contents.count("x.BXS.new"), 0u);
  Fixture closing;
  closing.files.contents["/work/design.txt"] = kDesign;
  closing.files.contents["x.BXS"] = "old";
  closing.files.failOutputClose = true;
  EXPECT_EQ(closing.Run({"design.txt", "--output=x.BXS"}), 101);
  EXPECT_EQ(closing.files.contents["x.BXS"], "old");
  EXPECT_EQ(closing.files.contents.count("x.BXS.new"), 0u);
}

TEST(RuntimeErrorLine, HasThreeDigitsAndEndsWithAStop) {
  EXPECT_EQ(RuntimeErrorLine(101, "GENRES.PAS"), "Runtime error 101 at GENRES.PAS.");
  EXPECT_EQ(RuntimeErrorLine(5, "standard output"), "Runtime error 005 at standard output.");
}

}  // namespace
}  // namespace boxsmith
