// Each small drawing with the warnings it must give, at their places, and
// only those: a warning that fires where the drawing is read as it looks
// fails here as surely as one that is missing.
#include <algorithm>
#include "design/diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "emit/cpp/cpp_output.h"
#include "emit/diagnostics/warning_table.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"
#include "emit/source_writer.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

struct Expected {
  const char* name;
  int line;
  int column;
};

struct DrawingCase {
  const char* name;
  std::string drawing;
  std::vector<Expected> warnings;  // all of them, in the order of their places
};

const DrawingCase kCases[] = {
    {"CleanDialog",
     "Name: <          >    \n"
     "\n"
     "( ) Red   [ ] Bold\n"
     "( ) Blue\n"
     "{ Ok }  { Cancel }\n"
     "\n",
     {}},
    {"MarkerEndsItemAndStartsACluster",
     "[ ] Make backup (.BAK)  \n\n",
     {{"marker-in-text", 1, 17}, {"odd-marker", 1, 17}, {"overlap", 1, 17}}},
    {"MarkerEndsStaticText", "Note <     >\n", {{"marker-in-text", 1, 6}}},
    {"LowerCaseTextIsLeftOut", "Auto-save every: <   > minutes\n", {{"ignored-text", 1, 24}}},
    {"AllLowerCase", "hello world\n", {{"ignored-text", 1, 1}, {"no-controls", 1, 1}}},
    {"WordInsideAWord", "eMail\n", {{"ignored-text", 1, 1}}},
    {"CapitalInTheLastColumn", "Save all  X\n", {{"ignored-text", 1, 11}}},
    {"ClusterOnTheWidestLineReachesTheRightFrame", "( ) Red\n", {{"on-frame", 1, 1}}},
    {"ButtonOnTheLastLineReachesTheBottomFrame", "  { Ok }   \n", {{"on-frame", 1, 3}}},
    {"TabAndWideCharacters",
     "Size:\t<   >\nGr\xc3\xb6\xc3\x9f"
     "e: <   >\n",
     {{"tab", 1, 6}, {"non-ascii", 2, 3}}},
    {"UnclosedInputLineAndButton",
     "Name: <      \n\n{ Ok  \n\n",
     {{"unclosed", 1, 7}, {"unclosed", 3, 1}}},
    {"LabelTakenTwice", "Name: <   >\n[ ] Remember   \n", {{"label-twice", 1, 1}}},
    {"TwoButtonsSendOneCommandAndAnEmptyOne",
     "{ Print }  { PRINT }  { ?? }  \n\n",
     {{"same-command", 1, 12}, {"empty-command", 1, 23}}},
    {"OkInAnotherCase",
     "{ OK }  { ok }  \n\n",
     {{"not-default", 1, 1}, {"same-command", 1, 9}, {"not-default", 1, 9}}},
    {"ItemCutToForty",
     "( ) " + std::string(45, 'a') + "          \n",
     {{"cut-text", 1, 5}, {"ignored-text", 1, 47}}},
    // A caption is cut when its hotkey's marks take it past 80 characters:
    // a label of 79 is, one of 78 and a button's title (77 at most, in 80
    // columns) are not; a label with no hotkey keeps its 79.
    {"LongestButtonTitleIsWhole", "{B" + std::string(77, 'x') + "}\n\n", {{"off-desktop", 1, 78}}},
    {"LabelOf78IsWhole",
     "L" + std::string(76, 'x') + ":<>\n",
     {{"off-desktop", 1, 78}, {"narrow-input", 1, 79}}},
    {"LabelOf78AboveItsControlIsWhole",
     "L" + std::string(76, 'x') + ":\n<          >\n",
     {{"off-desktop", 1, 78}}},
    {"LabelOf79IsCut",
     "L" + std::string(77, 'x') + ":<\n",
     {{"cut-text", 1, 1},
      {"off-desktop", 1, 78},
      {"unclosed", 1, 80},
      {"narrow-input", 1, 80},
      {"on-frame", 1, 80}}},
    {"LabelOf79WithoutAHotkeyIsWhole",
     "1" + std::string(77, 'x') + ":<\n",
     {{"off-desktop", 1, 78}, {"unclosed", 1, 80}, {"narrow-input", 1, 80}, {"on-frame", 1, 80}}},
    {"MarkInsideTheBox",
     "(*) Red     \n( ) Blue\n[X] Bold\n",
     {{"marks-ignored", 1, 2},
      {"extended-reading", 1, 2},
      {"marks-ignored", 3, 2},
      {"extended-reading", 3, 2}}},
    {"NoControlAtAll", "", {{"no-controls", 1, 1}}},
    // No mark, but a box that is none: its three cells take the input line's "<".
    {"MarkersRightAfterABoxAreNoMarks", "(<  >  \n\n", {{"odd-marker", 1, 1}, {"read-twice", 1, 2}}},
    // Made one line high, the cluster is as wide as an empty item's box: on
    // the widest line it reaches the frame it did not reach as drawn.
    {"EmptyClusterAtTheLinesEndCoversNothing",
     "Pick: (\n",
     {{"ignored-text", 1, 7}, {"empty-cluster", 1, 7}, {"on-frame", 1, 7}}},
    {"EmptyCheckClusterAtTheLinesEnd",
     "Opts: [\nNote on a long line\n",
     {{"ignored-text", 1, 7}, {"empty-cluster", 1, 7}}},
    // Two columns and one are too narrow; three, as "<<>" gives its first, are not.
    {"NarrowInputLines",
     "Ab <>   \nCd <<>   \n <\n",
     {{"marker-in-text", 1, 4}, {"narrow-input", 1, 4}, {"marker-in-text", 2, 4},
      {"read-twice", 2, 5}, {"narrow-input", 2, 5}, {"unclosed", 3, 2}, {"narrow-input", 3, 2}}},
    {"NarrowInputLineMadeToReachTheFrame",
     "Name: <\n",
     {{"unclosed", 1, 7}, {"narrow-input", 1, 7}, {"on-frame", 1, 7}}},
    // Labels as forms draw them, which the label rules pass by: each becomes
    // static text, and --extended would read it as the label.
    {"ColumnOfLabelsBeforeAColumnOfInputLines",
     "  Server:    <          >\n"
     "  Password:  <          >\n",
     {{"detached-label", 1, 3}, {"extended-reading", 1, 3}, {"detached-label", 2, 3},
      {"extended-reading", 2, 3}}},
    {"LabelAboveIndentedOverTheTextTyped",
     " Name:\n<          >\n",
     {{"detached-label", 1, 2}, {"extended-reading", 1, 2}}},
    {"LabelAboveIndentedOverAClustersItems",
     "    Colour:\n( ) Red\n( ) Blue\n",
     {{"detached-label", 1, 5}, {"extended-reading", 1, 5}}},
    // Not detached: five columns in; a text beside a control of its own
    // line (a button, which takes no label); a control that has a label;
    // an empty line between; a text that does not end in a colon.
    {"TextFiveColumnsInIsNoLabel", "     Colour:\n( ) Red\n", {}},
    {"TextBesideAButtonIsNotTheLabelBelow", "   Find:   { Go }\n  <       >\n", {}},
    {"ControlWithALabelAboveTakesNoDetachedOne", "       Port:\nHost:  <     >\n", {}},
    {"EmptyLineBetweenTextAndControl", " Size:\n\n<   >\n", {}},
    {"TextWithoutAColon", "  Server    <          >\n   Note\n  <     >\n", {}},
    // A marker whose third character closes no box starts an item all the same.
    {"OddMarkerBeforeAWord",
     " Phone: <            > (optional)\n",
     {{"odd-marker", 1, 24}, {"on-frame", 1, 24}}},
    {"OddMarkerInBrackets",
     "Note [see below]\n",
     {{"odd-marker", 1, 6}, {"marker-in-text", 1, 6}, {"on-frame", 1, 6}}},
    {"OddMarkerOnTheSecondItemAndAtTheLinesEnd",
     "( ) One    \n(x\n",
     {{"odd-marker", 2, 1}}},
    // The label's "(" opens a cluster whose item is the label's end: the
    // cluster is read from the label's characters, and its rectangle takes
    // the input line's first cell.
    {"LabelReadAsAClusterToo",
     " Port (default 22): <     >\n",
     {{"odd-marker", 1, 7}, {"read-twice", 1, 7}, {"marker-in-text", 1, 21}, {"overlap", 1, 21}}},
    {"ItemReadAsALabelToo",
     "( ) Red Size: <  >\n",
     {{"read-twice", 1, 5}, {"marker-in-text", 1, 15}, {"overlap", 1, 15}}},
    {"TwoLabelsOfOneText",
     "My Name: <    >\n   <   >\n",
     {{"read-twice", 1, 4}}},
    // A button's second line is its own.
    {"InputLineOnAButtonsSecondLine", "  { Save }\n  <          >\n", {{"overlap", 2, 3}}},
    {"LabelOnAButtonsSecondLine", "  { Ok }\n  Password: <   >\n", {{"overlap", 2, 3}}},
    // The cell shared is past the end of the cluster's line: the warning
    // stands where the cluster starts.
    {"ClusterRectangleUnderAButtonPastItsLinesEnd",
     "      { Ok }\n( ) A\n",
     {{"overlap", 2, 1}}},
    {"ButtonWithAnEmptyLineBelow", "  { Save }\n\n  <          >\n", {}},
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class DiagnosticsCase : public testing::TestWithParam<DrawingCase> {};

std::string Listed(const std::vector<Diagnostic>& diagnostics) {
  std::ostringstream text;
  for (const Diagnostic& d : diagnostics) {
    text << WarningName(d.warning) << " at " << d.line << ":" << d.column << "\n";
  }
  return text.str();
}

TEST_P(DiagnosticsCase, GivesExactlyTheseWarnings) {
  const DrawingCase& c = GetParam();
  MemorySource source(c.drawing);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  ASSERT_TRUE(model);
  std::ostringstream expected;
  for (const Expected& e : c.warnings) {
    expected << e.name << " at " << e.line << ":" << e.column << "\n";
  }
  EXPECT_EQ(Listed(model->diagnostics().all()), expected.str());
}

// A run that shows no warning builds its model without them: the list is
// empty, and every output is what the model with its warnings gives.
TEST_P(DiagnosticsCase, LeftOutTheyChangeNoOutput) {
  const DrawingCase& c = GetParam();
  // Each language's outputs, from the model a run in that language builds.
  const auto outputs = [&c](Language language, bool gather) {
    ModelOptions options;
    options.language = language;
    options.gatherDiagnostics = gather;
    MemorySource source(c.drawing);
    const std::optional<DialogModel> m = AnalyseDesign(source, options);
    EXPECT_TRUE(m.has_value());
    if (!m) {
      return std::string();
    }
    if (!gather) {
      EXPECT_TRUE(m->diagnostics().empty());
    }
    std::string all;
    for (RunMode mode : {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder}) {
      SourceWriter out(LineEndOf(language));
      WriteOutput({mode, language, false}, *m, out);
      all += out.Text();
    }
    if (language == Language::Pascal) {
      SourceWriter unit;
      WritePascalUnit(*m, unit);
      all += unit.Text();
    }
    return all;
  };
  for (Language language : {Language::Pascal, Language::Cpp}) {
    EXPECT_EQ(outputs(language, false), outputs(language, true));
  }
}

// A run that shows one warning alone (the preview its off-desktop) gathers
// that one: exactly those of the whole list, whichever it is.
TEST_P(DiagnosticsCase, GatheringOneGivesThatOneOfTheWhole) {
  const DrawingCase& c = GetParam();
  MemorySource all(c.drawing);
  const std::optional<DialogModel> whole = AnalyseDesign(all, {});
  ASSERT_TRUE(whole);
  for (const Warning warning : kAllWarnings) {
    ModelOptions options;
    options.onlyWarning = warning;
    MemorySource source(c.drawing);
    const std::optional<DialogModel> one = AnalyseDesign(source, options);
    ASSERT_TRUE(one);
    std::vector<Diagnostic> expected;
    std::copy_if(whole->diagnostics().all().begin(), whole->diagnostics().all().end(),
                 std::back_inserter(expected),
                 [warning](const Diagnostic& d) { return d.warning == warning; });
    EXPECT_EQ(Listed(one->diagnostics().all()), Listed(expected)) << WarningName(warning);
  }
}

INSTANTIATE_TEST_SUITE_P(Drawings, DiagnosticsCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DrawingCase>& info) {
                           return std::string(info.param.name);
                         });

// What the new warnings say: what happens, what both records are, what to
// draw instead; the first warning of its name in the drawing.
TEST(Diagnostics, FaultsOfTheDrawingAreToldInWords) {
  const struct {
    std::string drawing;
    Warning warning;
    std::string message;
  } cases[] = {
      {"  Server:    <          >\n", Warning::DetachedLabel,
       "\"Server:\" becomes static text, not the label of the input line on its right: a label "
       "stands at most one blank before its control, or on the line above starting over its "
       "first column"},
      {"   Options:\n  [ ] Bold\n", Warning::DetachedLabel,
       "\"Options:\" becomes static text, not the label of the check-box cluster below it: a "
       "label stands at most one blank before its control, or on the line above starting over "
       "its first column"},
      {"  Server:    <          >\n", Warning::ExtendedReading,
       "this text becomes the input line's label with --extended"},
      {" Phone: <            > (optional)\n", Warning::OddMarker,
       "\"(\" starts an item of a radio-button cluster, \"ional)\", though its third character "
       "does not close a box as in \"( )\" or \"[ ]\"; write the text without \"(\""},
      {" Port (default 22): <     >\n", Warning::ReadTwice,
       "this character is read twice, by the radio-button cluster's item \"ault 22):\" and by "
       "the label \"Port (default 22):\", which the dialog draws one over the other; draw them "
       "apart, with no \"(\", \"[\" or \"<\" inside a text"},
      {"  { Save }\n  <          >\n", Warning::Overlap,
       "the input line at 2:3 is drawn over the button \"Save\": their rectangles share this "
       "cell (a button takes the line below its own too); draw them apart"},
      {" Port (default 22): <     >\n", Warning::Overlap,
       "the input line at 1:21 is drawn over the radio-button cluster's item \"ault 22):\": their "
       "rectangles share this cell (a button takes the line below its own too); draw them apart"},
  };
  for (const auto& c : cases) {
    MemorySource source(c.drawing);
    const std::optional<DialogModel> model = AnalyseDesign(source, {});
    ASSERT_TRUE(model);
    const auto& all = model->diagnostics().all();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Diagnostic& d) { return d.warning == c.warning; });
    ASSERT_NE(found, all.end()) << c.drawing;
    EXPECT_EQ(DiagnosticMessage(*found), c.message);
  }
}

TEST(Diagnostics, PartsNeverReadAndTheDesktopOverrun) {
  std::string drawing;
  for (int i = 1; i <= 26; ++i) {
    drawing += i == 3 ? std::string(81, 'x') + "\n" : "\n";
  }
  MemorySource source(drawing);
  const std::optional<DialogModel> model = AnalyseDesign(source, {});
  ASSERT_TRUE(model);
  EXPECT_EQ(Listed(model->diagnostics().all()),
            "no-controls at 1:1\n"
            "ignored-text at 3:1\n"
            "off-desktop at 3:78\n"
            "past-column-80 at 3:81\n"
            "off-desktop at 22:1\n"
            "past-line-25 at 26:1\n");
}

// The passes report each from the top of the drawing; the list comes out in
// the order of places, and a warning given twice at one place once, as
// first given.
TEST(DiagnosticList, SortsByPlaceAndKeepsTheFirstOfARepeat) {
  DiagnosticList list;
  list.Report(Warning::Unclosed, 2, 5, "<", ">");
  list.Report(Warning::OnFrame, 2, 5, "input line", "right");
  list.Report(Warning::Unclosed, 1, 9, "{", "}");
  list.Report(Warning::OnFrame, 2, 5, "input line", "bottom");
  list.Report(Warning::CutText, 0, 0, "title", "255");
  list.Report(Warning::Unclosed, 2, 7, "<", ">");
  list.SortByPlace();
  std::ostringstream listed;
  for (const Diagnostic& d : list.all()) {
    listed << WarningName(d.warning) << " at " << d.line << ":" << d.column << " " << d.subject
           << "/" << d.detail << "\n";
  }
  EXPECT_EQ(listed.str(),
            "cut-text at 0:0 title/255\n"
            "unclosed at 1:9 {/}\n"
            "unclosed at 2:5 </>\n"
            "on-frame at 2:5 input line/right\n"
            "unclosed at 2:7 </>\n");
  ASSERT_EQ(list.size(), 5u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(DiagnosticMessage(list.At(i)), DiagnosticMessage(list.all()[i])) << i;
  }
}

// However the passes interleave their reports, the list comes out as a
// stable sort by place with the first of each repeat kept, and every note
// keeps its own texts, shared with its neighbour or not.
TEST(DiagnosticList, ALongRunWithFewOrManyNotesBehindItSortsAsAStableSort) {
  struct Reported {
    Warning warning;
    int line;
    int column;
    std::string subject;
    std::string detail;
  };
  for (int behind : {1, 3, 8, 9, 40}) {
    std::vector<Reported> reports = {{Warning::MarksIgnored, 1, 1, "*", ""}};
    for (int line = 1; line <= 20; ++line) {
      for (int column = 1; column <= 10; ++column) {
        reports.push_back({Warning::Unclosed, line, column, "<", ">"});
      }
    }
    for (int k = 0; k < behind; ++k) {
      const int line = 20 - (k * 7) % 20;
      const int column = 1 + (k * 3) % 10;
      // Some repeat the warning found there, some add another one.
      const Warning warning = k % 2 == 0 ? Warning::Unclosed : Warning::OnFrame;
      reports.push_back({warning, line, column, "input line", k % 3 == 0 ? "right" : "bottom"});
    }
    DiagnosticList list;
    for (const Reported& r : reports) {
      list.Report(r.warning, r.line, r.column, r.subject, r.detail);
    }
    list.SortByPlace();

    std::stable_sort(reports.begin(), reports.end(), [](const Reported& a, const Reported& b) {
      return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    std::vector<Reported> expected;
    for (const Reported& r : reports) {
      const bool repeat = std::any_of(expected.begin(), expected.end(), [&](const Reported& e) {
        return e.line == r.line && e.column == r.column && e.warning == r.warning;
      });
      if (!repeat) {
        expected.push_back(r);
      }
    }
    ASSERT_EQ(list.size(), expected.size()) << behind << " behind";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Diagnostic d = list.At(i);
      EXPECT_TRUE(d.warning == expected[i].warning && d.line == expected[i].line &&
                  d.column == expected[i].column && d.subject == expected[i].subject &&
                  d.detail == expected[i].detail)
          << behind << " behind, note " << i << ": " << d.line << ":" << d.column << " "
          << d.subject << "/" << d.detail;
    }
  }
}

// Every bundled example reads as it looks.
TEST(Diagnostics, EveryExampleIsClean) {
  for (const auto& entry : std::filesystem::directory_iterator(BOXSMITH_EXAMPLES)) {
    if (entry.path().extension() != ".txt") {
      continue;
    }
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string drawing((std::istreambuf_iterator<char>(file)), {});
    MemorySource source(drawing);
    const std::optional<DialogModel> model = AnalyseDesign(source, {});
    ASSERT_TRUE(model);
    EXPECT_EQ(Listed(model->diagnostics().all()), "") << entry.path();
  }
}

}  // namespace
}  // namespace boxsmith
