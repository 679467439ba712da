// Whole-output tests: the built tool runs on a design in a fresh directory,
// and the file it writes is compared byte for byte, CR LF included, with the
// expected file kept beside the design in this folder.
//
// The expected files were worked out by hand from the drawing, not taken
// from the tool: the frame from the number of lines and the longest line,
// each control's rectangle from its markers, labels and static text from the
// columns around them, hotkeys handed out in table order, then the fixed
// lines of the procedure and program pieces around them. To re-derive one
// after a deliberate change, work the affected lines again by hand with a
// column ruler next to the design. Should a file ever be regenerated with the
// tool instead, read it and understand every line before committing it:
// an expected file copied unread only proves the tool agrees with itself.
//
// Design files end their lines with LF, as files written on this system do;
// login_crlf.txt is login.txt with CR LF and must give the same fragment.
// The .gitattributes here keeps git from touching any line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunTool;
using testing::TempDir;

struct GoldenCase {
  const char* name;
  const char* design;                // file in this folder, copied into the run's directory
  std::vector<std::string> options;  // after the design's name: none for the fragment
  const char* output;                // what the run writes, relative to its directory
  const char* expected;              // file in this folder
};

// 80 characters, as many as the dialog keeps, apostrophes included.
const std::string kLongestTitle =
    "Bob's printer: choose the printer, the pages and the copies you'd like to print.";
// 79 characters and an apostrophe, then more: the apostrophe is the last kept.
const std::string kCutTitle =
    "Cut at 80: the dialog keeps its title up to here, where an apostrophe ends: Bob's printer";

const GoldenCase kCases[] = {
    {"LoginBox", "login.txt", {}, "login.BXS", "login.BXS"},
    {"LoginBoxDrawnWithCrLf", "login_crlf.txt", {}, "login_crlf.BXS", "login.BXS"},
    {"PrintDialog", "print.txt", {}, "print.BXS", "print.BXS"},
    {"PersonalDataForm", "personal.txt", {}, "personal.BXS", "personal.BXS"},
    {"KeypadOfMoreThanFiftyControls", "keypad.txt", {}, "keypad.BXS", "keypad.BXS"},
    {"ApostrophesSaveAsAndEmptyInputLine", "quotes.txt", {}, "quotes.BXS", "quotes.BXS"},
    {"PrintDialogTestProgram", "print.txt", {"-P"}, "TESTDIAL.PAS", "print.TESTDIAL.PAS"},
    {"SearchDialogTestProgram", "search.txt", {"-P"}, "TESTDIAL.PAS", "search.TESTDIAL.PAS"},
    {"EmptyDesignTestProgram", "empty.txt", {"-P"}, "TESTDIAL.PAS", "empty.TESTDIAL.PAS"},
    {"YesNoButtonsAndEmptyItemsTestProgram",
     "answers.txt",
     {"-P"},
     "TESTDIAL.PAS",
     "answers.TESTDIAL.PAS"},
    {"PrintDialogResourceBuilder", "print.txt", {"-R"}, "GENRES.PAS", "print.GENRES.PAS"},
    {"SearchDialogResourceBuilder", "search.txt", {"-R"}, "GENRES.PAS", "search.GENRES.PAS"},
    {"EmptyDesignResourceBuilder", "empty.txt", {"-R"}, "GENRES.PAS", "empty.GENRES.PAS"},
    // A unit named after the design, beside it, in lower case.
    {"LoginBoxUnit", "login.txt", {"--unit"}, "login.pas", "login.pas"},
    // The name, the longest title and the buttons' own commands.
    {"PrintDialogUnitNamedWithTheLongestTitle",
     "print.txt",
     {"--unit", "--name=PrintSetup", "--title=" + kLongestTitle},
     "printsetup.pas",
     "printsetup.pas"},
    {"PrintDialogTestProgramNamedAndTitled",
     "print.txt",
     {"-P", "--name", "AskPrint", "--title=Bob's printer"},
     "TESTDIAL.PAS",
     "print.AskPrint.TESTDIAL.PAS"},
    // "<>", a "<" that ends a line and a "(" and "[" that end theirs: the
    // input lines are written 3 columns wide, the item-less clusters one line
    // high, lengths and fields as drawn.
    {"NarrowInputLinesAndClustersWithoutItems", "narrow.txt", {}, "narrow.BXS", "narrow.BXS"},
    // Cut before it is quoted: the kept apostrophe is doubled, not split.
    {"ApostrophesWithATitleCutAtItsApostrophe",
     "quotes.txt",
     {"--title=" + kCutTitle},
     "quotes.BXS",
     "quotes.cut-title.BXS"},
    // With --extended: a list box of two columns, a memo and its text, an
    // input line's text and history with the marks of two clusters.
    {"ExtendedListBox", "ext_list.txt", {"--extended"}, "ext_list.BXS", "ext_list.BXS"},
    {"ExtendedListBoxTestProgram", "ext_list.txt", {"--extended", "-P"}, "TESTDIAL.PAS", "ext_list.TESTDIAL.PAS"},
    {"ExtendedListBoxResourceBuilder", "ext_list.txt", {"--extended", "-R"}, "GENRES.PAS", "ext_list.GENRES.PAS"},
    {"ExtendedListBoxUnit", "ext_list.txt", {"--extended", "--unit"}, "extlist.pas", "extlist.pas"},
    {"ExtendedMemo", "ext_memo.txt", {"--extended"}, "ext_memo.BXS", "ext_memo.BXS"},
    {"ExtendedMemoTestProgram", "ext_memo.txt", {"--extended", "-P"}, "TESTDIAL.PAS", "ext_memo.TESTDIAL.PAS"},
    {"ExtendedMemoResourceBuilder", "ext_memo.txt", {"--extended", "-R"}, "GENRES.PAS", "ext_memo.GENRES.PAS"},
    {"ExtendedMemoUnit", "ext_memo.txt", {"--extended", "--unit"}, "extmemo.pas", "extmemo.pas"},
    {"ExtendedDrawnValuesAndHistory", "ext_values.txt", {"--extended"}, "ext_values.BXS", "ext_values.BXS"},
    {"ExtendedDrawnValuesAndHistoryTestProgram", "ext_values.txt", {"--extended", "-P"}, "TESTDIAL.PAS", "ext_values.TESTDIAL.PAS"},
    {"ExtendedDrawnValuesAndHistoryResourceBuilder", "ext_values.txt", {"--extended", "-R"}, "GENRES.PAS", "ext_values.GENRES.PAS"},
    {"ExtendedDrawnValuesAndHistoryUnit", "ext_values.txt", {"--extended", "--unit"}, "extvalues.pas", "extvalues.pas"},
    // A legend: each kind of validator, on-leave, help on input lines and
    // buttons from a help base, a numbered command of its own that is the
    // default, and a Tab order that reorders the record.
    {"LegendProperties", "properties.txt", {"--extended"}, "properties.BXS", "properties.BXS"},
    {"LegendPropertiesTestProgram", "properties.txt", {"--extended", "-P"}, "TESTDIAL.PAS", "properties.TESTDIAL.PAS"},
    {"LegendPropertiesResourceBuilder", "properties.txt", {"--extended", "-R"}, "GENRES.PAS", "properties.GENRES.PAS"},
    {"LegendPropertiesUnit", "properties.txt", {"--extended", "--unit"}, "properties.pas", "properties.pas"},
    // Labels drawn apart from their controls, an "(" in a label and after an
    // input line, an input line on a button's second line: read as drawn, the
    // texts static, the "(" radio buttons (faults.check tells of each).
    {"DrawingFaultsReadAsDrawn", "faults.txt", {}, "faults.BXS", "faults.BXS"},
    // With --extended the detached labels are the labels: rectangles of
    // their texts, hotkeys, fields.
    {"ExtendedDetachedLabels", "detached.txt", {"--extended"}, "detached.BXS", "detached.BXS"},
};

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t cut = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return lines;
}

// A line as the reader should see it: CR and LF spelt out, so that a missing
// or extra line end is visible.
std::string Shown(std::string_view line) {
  std::string shown = "\"";
  for (const char c : line) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

// Empty when both texts are the same bytes; otherwise the first line that
// differs, numbered from 1, with both versions.
std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) {
    return "";
  }
  const auto want = SplitLines(expected);
  const auto got = SplitLines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) {
    ++i;
  }
  const std::string_view absent = "(no line)";
  return "first difference at line " + std::to_string(i + 1) +
         "\n  expected: " + (i < want.size() ? Shown(want[i]) : std::string(absent)) +
         "\n  actual:   " + (i < got.size() ? Shown(got[i]) : std::string(absent));
}

// The expected file must itself be what it claims, or a tool that wrote bare
// LF line ends could never be caught by it.
bool EndsEveryLineWithCrLf(std::string_view text) {
  if (!text.ends_with("\r\n")) {
    return false;
  }
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') {
      return false;
    }
  }
  return true;
}

// Runs the tool in dir on a copy of the design kept here, with options.
testing::ToolResult RunOnCopy(const TempDir& dir, const char* design,
                              const std::vector<std::string>& options) {
  fs::copy_file(fs::path(BOXSMITH_TEST_DATA) / design, dir.path() / design);
  std::vector<std::string> args = {design};
  args.insert(args.end(), options.begin(), options.end());
  return RunTool(dir.path(), args);
}

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, WrittenFileMatchesTheExpectedFile) {
  const GoldenCase& c = GetParam();
  const fs::path data = BOXSMITH_TEST_DATA;
  TempDir dir;
  const auto result = RunOnCopy(dir, c.design, c.options);

  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "");
  ASSERT_TRUE(fs::exists(dir.path() / c.output)) << c.output << " was not written";
  const std::string expected = ReadFile(data / c.expected);
  ASSERT_TRUE(EndsEveryLineWithCrLf(expected)) << c.expected << " is not a CR LF file";
  const std::string difference = FirstDifference(expected, ReadFile(dir.path() / c.output));
  EXPECT_TRUE(difference.empty()) << c.expected << ": " << difference;
}

INSTANTIATE_TEST_SUITE_P(golden, Golden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The C++ outputs, worked out by hand in the same way from the same
// designs, with the library's names: cmOK, and cmFind and cmReplace, which
// the library declares; TInputLine's limit and the struct's arrays count the
// terminating null. C++ sources end their lines in LF alone.
struct CppGoldenCase {
  const char* name;
  const char* design;
  std::vector<std::string> options;
  const char* output;
  const char* expected;
};

const CppGoldenCase kCppCases[] = {
    {"LoginBoxHeader", "login.txt", {"--lang=cpp"}, "login.hpp", "login.hpp"},
    {"LoginBoxHeaderTitledAndNamed",
     "login.txt",
     {"--lang=cpp", "--title=Say \"hi\" \\ to ?\?=", "--name=SignIn"},
     "login.hpp",
     "login.titled.hpp"},
    {"SearchDialogHeader", "search.txt", {"--lang=cpp"}, "search.hpp", "search.hpp"},
    // The same rectangles; each item-less cluster is kept in "control" to be
    // made unselectable before it is inserted.
    {"NarrowInputLinesAndClustersWithoutItemsHeader",
     "narrow.txt",
     {"--lang=cpp"},
     "narrow.hpp",
     "narrow.hpp"},
    {"SearchDialogTestProgram",
     "search.txt",
     {"--lang=cpp", "-P"},
     "testdial.cpp",
     "search.testdial.cpp"},
    {"SearchDialogResourceBuilder",
     "search.txt",
     {"--lang=cpp", "-R"},
     "genres.cpp",
     "search.genres.cpp"},
    {"ExtendedListBoxHeader", "ext_list.txt", {"--extended", "--lang=cpp"}, "ext_list.hpp", "ext_list.hpp"},
    {"ExtendedListBoxTestProgram", "ext_list.txt", {"--extended", "-P", "--lang=cpp"}, "testdial.cpp", "ext_list.testdial.cpp"},
    {"ExtendedListBoxResourceBuilder", "ext_list.txt", {"--extended", "-R", "--lang=cpp"}, "genres.cpp", "ext_list.genres.cpp"},
    {"ExtendedMemoHeader", "ext_memo.txt", {"--extended", "--lang=cpp"}, "ext_memo.hpp", "ext_memo.hpp"},
    {"ExtendedMemoTestProgram", "ext_memo.txt", {"--extended", "-P", "--lang=cpp"}, "testdial.cpp", "ext_memo.testdial.cpp"},
    {"ExtendedMemoResourceBuilder", "ext_memo.txt", {"--extended", "-R", "--lang=cpp"}, "genres.cpp", "ext_memo.genres.cpp"},
    {"ExtendedDrawnValuesAndHistoryHeader", "ext_values.txt", {"--extended", "--lang=cpp"}, "ext_values.hpp", "ext_values.hpp"},
    {"ExtendedDrawnValuesAndHistoryTestProgram", "ext_values.txt", {"--extended", "-P", "--lang=cpp"}, "testdial.cpp", "ext_values.testdial.cpp"},
    {"ExtendedDrawnValuesAndHistoryResourceBuilder", "ext_values.txt", {"--extended", "-R", "--lang=cpp"}, "genres.cpp", "ext_values.genres.cpp"},
    {"ExtendedDetachedLabelsHeader", "detached.txt", {"--extended", "--lang=cpp"}, "detached.hpp", "detached.hpp"},
    // A legend: each validator on its input line, on-leave, help contexts
    // and the hint function, a command with its number that is the
    // default, and a Tab order that reorders the inserts and the struct.
    {"LegendHeader", "signin.txt", {"--extended", "--lang=cpp"}, "signin.hpp", "signin.hpp"},
    {"LegendTestProgram", "signin.txt", {"--extended", "-P", "--lang=cpp"}, "testdial.cpp", "signin.testdial.cpp"},
    {"LegendResourceBuilder", "signin.txt", {"--extended", "-R", "--lang=cpp"}, "genres.cpp", "signin.genres.cpp"},
    // The widest range, quotes, backslashes and "??" in the texts, a help
    // base, a command numbered next, clusters moved behind the named controls.
    {"LegendTextsAndOrderHeader", "settings.txt", {"--extended", "--lang=cpp"}, "settings.hpp", "settings.hpp"},
};

void PrintTo(const CppGoldenCase& c, std::ostream* out) { *out << c.name; }

class CppGolden : public ::testing::TestWithParam<CppGoldenCase> {};

TEST_P(CppGolden, WrittenFileMatchesTheExpectedFile) {
  const CppGoldenCase& c = GetParam();
  const fs::path data = BOXSMITH_TEST_DATA;
  TempDir dir;
  const auto result = RunOnCopy(dir, c.design, c.options);

  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "");
  ASSERT_TRUE(fs::exists(dir.path() / c.output)) << c.output << " was not written";
  const std::string expected = ReadFile(data / c.expected);
  ASSERT_TRUE(expected.ends_with("\n") && expected.find('\r') == std::string::npos)
      << c.expected << " is not an LF file";
  const std::string difference = FirstDifference(expected, ReadFile(dir.path() / c.output));
  EXPECT_TRUE(difference.empty()) << c.expected << ": " << difference;
}

INSTANTIATE_TEST_SUITE_P(golden, CppGolden, ::testing::ValuesIn(kCppCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the console shows, compared whole with the text kept beside the
// design; no such run writes a file.
// - What --check reports, each warning as editors read it: one warning of
//   each kind about labels, markers and shared cells, and the words that
//   explain it; and each error a legend can hold, at its line and column.
// - The C++ previews: compared with the screen of the tvision test program
//   itself, as tmux showed it once F2 had opened the dialog (captured plain;
//   for --crop, the frame's rows and columns of it, each line without its
//   trailing blanks). They hold tvision's look: the shadow under a button
//   from its third column, the title beside the close box, "(•)" and the
//   history button "▐↓▌".
struct ConsoleGoldenCase {
  const char* name;
  const char* design;
  std::vector<std::string> options;
  int status;
  const char* expected;  // LF lines, as the console gets them
};

const ConsoleGoldenCase kConsoleCases[] = {
    {"DrawingFaults", "faults.txt", {"--check"}, 1, "faults.check"},
    {"LegendFaults", "legend_errors.txt", {"--check", "--extended"}, 1, "legend_errors.check"},
    {"LoginBoxCppScreen", "login.txt", {"--preview", "--color=never", "--lang=cpp"}, 0,
     "login.cpp.preview"},
    {"ExtendedListBoxCppDialog",
     "ext_list.txt",
     {"--preview", "--color=never", "--lang=cpp", "--extended", "--crop"},
     0,
     "ext_list.cpp.preview"},
    {"ExtendedDrawnValuesAndHistoryCppDialog",
     "ext_values.txt",
     {"--preview", "--color=never", "--lang=cpp", "--extended", "--crop"},
     0,
     "ext_values.cpp.preview"},
};

void PrintTo(const ConsoleGoldenCase& c, std::ostream* out) { *out << c.name; }

class ConsoleGolden : public ::testing::TestWithParam<ConsoleGoldenCase> {};

TEST_P(ConsoleGolden, ConsoleMatchesTheExpectedText) {
  const ConsoleGoldenCase& c = GetParam();
  const fs::path data = BOXSMITH_TEST_DATA;
  TempDir dir;
  const auto result = RunOnCopy(dir, c.design, c.options);

  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, c.status);
  const std::string difference = FirstDifference(ReadFile(data / c.expected), result.console);
  EXPECT_TRUE(difference.empty()) << c.expected << ": " << difference;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the run wrote a file";
}

INSTANTIATE_TEST_SUITE_P(golden, ConsoleGolden, ::testing::ValuesIn(kConsoleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The application drawing as --explain shows it and --check reports it,
// with the dialog files it links beside it (app_faults.txt links one that
// is not there).
struct AppGoldenCase {
  const char* name;
  const char* design;
  std::vector<std::string> linked;
  std::vector<std::string> options;
  int status;
  const char* expected;
};

const AppGoldenCase kAppCases[] = {
    {"AccountsExplained", "shop.txt", {"login.txt", "personal.txt"}, {"--app", "--explain"}, 0,
     "shop.explain"},
    {"ApplicationFaults", "app_faults.txt", {}, {"--app", "--check"}, 1, "app_faults.check"},
};

void PrintTo(const AppGoldenCase& c, std::ostream* out) { *out << c.name; }

class AppGolden : public ::testing::TestWithParam<AppGoldenCase> {};

TEST_P(AppGolden, ConsoleMatchesTheExpectedText) {
  const AppGoldenCase& c = GetParam();
  const fs::path data = BOXSMITH_TEST_DATA;
  TempDir dir;
  for (const std::string& linked : c.linked) {
    fs::copy_file(data / linked, dir.path() / linked);
  }
  const auto result = RunOnCopy(dir, c.design, c.options);

  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, c.status);
  const std::string difference = FirstDifference(ReadFile(data / c.expected), result.console);
  EXPECT_TRUE(difference.empty()) << c.expected << ": " << difference;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
            static_cast<std::ptrdiff_t>(c.linked.size() + 1))
      << "the run wrote a file";
}

INSTANTIATE_TEST_SUITE_P(golden, AppGolden, ::testing::ValuesIn(kAppCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The application drawing's unit and the whole program that uses it: the
// menus nested as drawn, the status line with the hidden F10, the commands
// and the help context declared once, the records and the dispatch of the
// dialogs, and a message for each other command. The empty Help menu's
// warning is not shown without --warnings.
TEST(AppGoldenProgram, WrittenUnitAndProgramMatchTheExpectedFiles) {
  const fs::path data = BOXSMITH_TEST_DATA;
  TempDir dir;
  for (const char* linked : {"login.txt", "personal.txt"}) {
    fs::copy_file(data / linked, dir.path() / linked);
  }
  const auto result = RunOnCopy(dir, "shop.txt", {"--app", "-P"});

  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "");
  for (const auto& [golden, written] : {std::pair("shop.TESTAPP.PAS", "TESTAPP.PAS"),
                                        std::pair("shop.pas", "shop.pas")}) {
    const std::string expected = ReadFile(data / golden);
    ASSERT_TRUE(EndsEveryLineWithCrLf(expected)) << golden << " is not a CR LF file";
    const std::string difference = FirstDifference(expected, ReadFile(dir.path() / written));
    EXPECT_TRUE(difference.empty()) << golden << ": " << difference;
  }
}

}  // namespace
}  // namespace boxsmith
