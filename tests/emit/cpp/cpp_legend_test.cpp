// What a legend adds to the C++ outputs, on a model whose controls were
// given their properties by hand: each validator made on its input line
// before it is inserted, its texts quoted; the help contexts declared, the
// hint function, and the test program's status line that shows the hints.
#include "emit/cpp/cpp_legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "emit/cpp/cpp_output.h"
#include "emit/cpp/legend_fixture.h"

namespace boxsmith {
namespace {

using cpp_test::GiveValidator;
using cpp_test::LegendModel;

// Writes the complete output of one mode to memory, so the tests can search it without files.
std::string Output(RunMode mode, const DialogModel& model) {
  SourceWriter out(kCppLineEnd);
  WriteCpp(mode, model, out);
  return out.Text();
}

// Splits at each '\n' and drops it. Empty lines are kept as "", which lets a test ask for a blank
// line, but anything after the last '\n' is left out: "a\n\nb" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::vector<std::string> Lines(RunMode mode, const DialogModel& model) {
  return Lines(Output(mode, model));
}

// Whether the consecutive lines stand in all.
bool Holds(const std::vector<std::string>& all, const std::vector<std::string>& run) {
  // Lines must match whole, in order and with nothing between them, so a run also proves that no
  // other statement comes in between. An empty run would be found at the beginning of any output
  // that has lines, and would prove nothing.
  return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

// Compares whole lines, indentation and semicolon included. A count of 0 therefore rules out that
// exact line only, not its words elsewhere.
int Count(const std::vector<std::string>& all, const std::string& line) {
  return static_cast<int>(std::count(all.begin(), all.end(), line));
}

constexpr RunMode kModes[] = {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder};

// Every mode must write the same statements for the controls. Since each run below is consecutive,
// it fixes the order: make the control, set its validator, set its help context, insert it.
TEST(CppLegend, EachOutputMakesTheValidatorsOnTheirInputLinesBeforeTheyAreInserted) {
  const DialogModel model = LegendModel();
  for (const RunMode mode : kModes) {
    SCOPED_TRACE(static_cast<int>(mode));
    const auto lines = Lines(mode, model);
    // One pair of variables serves all controls. Each statement that uses control must thus come
    // before the next control is assigned to it.
    EXPECT_TRUE(Holds(lines, {"    TView* control;", "    TStringCollection* texts;"}));
    // The label comes after the insert and is given control, which still points to the input line
    // just inserted.
    EXPECT_TRUE(Holds(
        lines, {"    control = new TInputLine(TRect(13, 2, 18, 3), 4);",
                "    static_cast<TInputLine*>(control)->setValidator(new TRangeValidator(0, 150));",
                "    dialog->insert(control);",
                "    dialog->insert(new TLabel(TRect(2, 2, 7, 3), \"~A~ge:\", control));"}));
    EXPECT_TRUE(Holds(lines, {"    control = new TInputLine(TRect(13, 3, 29, 4), 15);",
                              "    static_cast<TInputLine*>(control)->setValidator(new "
                              "TPXPictureValidator(\"(###) ###-####\", True));",
                              "    dialog->insert(control);"}));
    // A filter has no notation for ranges in the output: every allowed character is written out,
    // here 26 + 26 letters, 10 digits and 3 signs. The help context follows the validator and
    // still precedes the insert.
    EXPECT_TRUE(
        Holds(lines, {"    control = new TInputLine(TRect(13, 1, 35, 2), 21);",
                      "    static_cast<TInputLine*>(control)->setValidator(new "
                      "TFilterValidator(\"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRST"
                      "UVWXYZ0123456789._-\"));",
                      "    control->helpCtx = hcUserName;", "    dialog->insert(control);"}));
    // A lookup needs its collection filled before the validator takes it. Inserting at getCount()
    // appends, so the drawn order Red, Green, Blue holds where a sorted insert would give Blue,
    // Green, Red. This is the only validator here followed by ofValidate, which makes Turbo Vision
    // check the field when the focus leaves it.
    EXPECT_TRUE(Holds(
        lines,
        {"    control = new TInputLine(TRect(13, 4, 23, 5), 9);",
         "    texts = new TStringCollection(3, 1);",
         "    texts->atInsert(texts->getCount(), newStr(\"Red\"));",
         "    texts->atInsert(texts->getCount(), newStr(\"Green\"));",
         "    texts->atInsert(texts->getCount(), newStr(\"Blue\"));",
         "    static_cast<TInputLine*>(control)->setValidator(new TStringLookupValidator(texts));",
         "    control->options |= ofValidate;", "    dialog->insert(control);"}));
    // A button with help is kept for its context too.
    EXPECT_TRUE(Holds(lines, {"    control = new TButton(TRect(26, 6, 34, 8), \"~H~elp\", "
                              "cmHelp, bfNormal);",
                              "    control->helpCtx = hcHelp;", "    dialog->insert(control);"}));
    // Turbo Vision's header declares a class only if its Uses_ macro is defined beforehand. Each
    // must appear exactly once, however many controls need it.
    for (const char* uses : {"TRangeValidator", "TFilterValidator", "TPXPictureValidator",
                             "TStringLookupValidator", "TStringCollection"}) {
      EXPECT_EQ(Count(lines, std::string("#define Uses_") + uses), 1) << uses;
    }
  }
}

// The validators' texts through the one quoting point; the least number
// has no literal of its own.
TEST(CppLegend, ValidatorArgumentsAreWrittenExactly) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*give)(Validator&);
    const char* statement;
  };
  // In C++ the minus of -2147483648 is applied to 2147483648, which does not fit in 32 bits, hence
  // -2147483647 - 1. Two question marks in a row are written ?\? so that they cannot begin a
  // trigraph. The range x to z becomes xyz, and the byte 0xE9, which is 233 = 3 * 64 + 5 * 8 + 1,
  // becomes the octal escape \351.
  const Case cases[] = {
      {"the widest range",
       [](Validator& v) {
         v.kind = ValidatorKind::Range;
         v.min = INT32_MIN;
         v.max = INT32_MAX;
       },
       "new TRangeValidator(-2147483647 - 1, 2147483647)"},
      {"a negative range",
       [](Validator& v) {
         v.kind = ValidatorKind::Range;
         v.min = -5;
         v.max = -1;
       },
       "new TRangeValidator(-5, -1)"},
      {"a filter's quote, backslash, question marks and a byte past ASCII",
       [](Validator& v) {
         v.kind = ValidatorKind::Filter;
         v.ranges = {{'"', '"'}, {'\\', '\\'}, {'?', '?'},
                     {'?', '?'}, {'x', 'z'},   {'\xe9', '\xe9'}};
       },
       "new TFilterValidator(\"\\\"\\\\?\\?xyz\\351\")"},
      {"a picture without fill, a quote in it",
       [](Validator& v) {
         v.kind = ValidatorKind::Picture;
         v.picture = "\"#\"";
       },
       "new TPXPictureValidator(\"\\\"#\\\"\", False)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogModel model = LegendModel();
    Validator& age = GiveValidator(model, "Age", ValidatorKind::None);
    // Clears what the fixture's range of 0 to 150 left behind, so each case starts from defaults.
    // The picture case relies on this: it sets no fill and expects False.
    age = {};
    c.give(age);
    const auto lines = Lines(RunMode::Fragment, model);
    EXPECT_EQ(Count(lines, std::string("    static_cast<TInputLine*>(control)->setValidator(") +
                               c.statement + ");"),
              1);
  }
  DialogModel model = LegendModel();
  // Replaces the three colours with two texts, so the collection's size must become 2. Lookups are
  // tested apart from the table because their texts go into statements of their own, not into the
  // constructor call.
  GiveValidator(model, "Colour", ValidatorKind::Lookup).texts = {"say \"hi\"", "a\\b"};
  EXPECT_TRUE(Holds(Lines(RunMode::Fragment, model),
                    {"    texts = new TStringCollection(2, 1);",
                     "    texts->atInsert(texts->getCount(), newStr(\"say \\\"hi\\\"\"));",
                     "    texts->atInsert(texts->getCount(), newStr(\"a\\\\b\"));"}));
}

// Shared by the header and the test program, whose functions differ only in their first line. A
// context without a hint falls through to the empty string, so the caller gets a valid pointer for
// any number.
const std::vector<std::string> kHintFunctionBody = {
    "{",
    "    if (ctx == hcUserName)",
    "        return \"Your sign-in name: letters, digits, . _ -\";",
    "    if (ctx == hcHelp)",
    "        return \"Shows the \\\"help\\\"\";",
    "    return \"\";",
    "}"};

// Takes the head by value and extends that copy, so the shared body stays unchanged. Searching for
// the joined run requires the body to follow directly after the function's first line.
std::vector<std::string> Joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(CppLegend, HeaderDeclaresTheHelpContextsAndAnInlineHintFunction) {
  const auto lines = Lines(RunMode::Fragment, LegendModel());
  // Each constant has a guard of its own, so two headers that declare the same context can be
  // included together without a redefinition. The numbers count up from 1000.
  EXPECT_TRUE(Holds(
      lines, {"#ifndef BOXSMITH_DECLARED_hcUserName", "#define BOXSMITH_DECLARED_hcUserName",
              "const ushort hcUserName = 1000;", "#endif", "#ifndef BOXSMITH_DECLARED_hcHelp",
              "#define BOXSMITH_DECLARED_hcHelp", "const ushort hcHelp = 1001;", "#endif", ""}));
  // The function is defined in a header, and inline lets several source files include it without
  // clashing at link time.
  EXPECT_TRUE(
      Holds(lines, Joined({"inline const char* loginHint(ushort ctx)"}, kHintFunctionBody)));
  EXPECT_EQ(Count(lines, "#define Uses_TStatusLine"), 0) << "the user's program has its own";
}

TEST(CppLegend, TestProgramsStatusLineShowsTheHints) {
  const auto lines = Lines(RunMode::TestApp, LegendModel());
  // The two constants follow each other directly, with no guards between them: the program is a
  // single source file.
  EXPECT_TRUE(Holds(lines, {"const ushort hcUserName = 1000;", "const ushort hcHelp = 1001;"}));
  EXPECT_TRUE(
      Holds(lines, Joined({"static const char* loginHint(ushort ctx)"}, kHintFunctionBody)));
  EXPECT_TRUE(
      Holds(lines, {"    const char* hint(ushort ctx) override { return loginHint(ctx); }"}));
  EXPECT_TRUE(
      Holds(lines, {"    TTestApp();", "    static TStatusLine* initStatusLine(TRect r);"}));
  // The base class must be given the program's own initStatusLine, or the library's would be made
  // and the hints would not appear.
  EXPECT_TRUE(Holds(lines, {"    TProgInit(&TTestApp::initStatusLine, &TTestApp::initMenuBar,"}));
  // Setting the top to one above the bottom edge reduces the rectangle to its last row.
  EXPECT_TRUE(Holds(lines, {"TStatusLine* TTestApp::initStatusLine(TRect r)", "{",
                            "    r.a.y = r.b.y - 1;", "    return new TTestStatusLine(r,"}));
  for (const char* uses : {"TStatusDef", "TStatusItem", "TStatusLine"}) {
    EXPECT_EQ(Count(lines, std::string("#define Uses_") + uses), 1) << uses;
  }
}

// Help is recorded in three places that have to agree: the flag on each control, the number of
// contexts in the plan, and the classes the output uses.
TEST(CppLegend, WithoutHelpTheTestProgramKeepsTheLibrarysStatusLine) {
  DialogModel model = LegendModel();
  for (ViewNode& node : model.plan.nodes) {
    // Nodes without properties hold a null pointer and are skipped.
    if (node.properties) {
      node.properties->hasHelp = false;
    }
  }
  model.plan.helpContexts = 0;
  // Has to come after the changes above, since the uses are worked out from the model as it stands
  // and the fixture's would still include the status line.
  model.uses = DecideUses(model, Language::Cpp);
  const std::string program = Output(RunMode::TestApp, model);
  EXPECT_NE(program.find("    TProgInit(&TApplication::initStatusLine, &TTestApp::initMenuBar,"),
            std::string::npos);
  // These are parts of words, searched for in the whole program. "StatusLine* " with its asterisk
  // finds a function or variable of that type but not the expected TApplication::initStatusLine.
  for (const char* absent : {"Hint", "helpCtx", "const ushort hc", "StatusLine* "}) {
    EXPECT_EQ(program.find(absent), std::string::npos) << absent;
  }
}

TEST(CppLegend, ResourceBuilderStoresTheContextsAndLinksTheValidators) {
  const auto lines = Lines(RunMode::ResourceBuilder, LegendModel());
  // The links stand in alphabetical order, and the blank line at the end of the run shows that no
  // further class follows. The string collection is among them because the lookup validator holds
  // one.
  EXPECT_TRUE(Holds(
      lines, {"__link(RButton)", "__link(RDialog)", "__link(RFilterValidator)", "__link(RFrame)",
              "__link(RInputLine)", "__link(RLabel)", "__link(RPXPictureValidator)",
              "__link(RRangeValidator)", "__link(RResourceCollection)", "__link(RStringCollection)",
              "__link(RStringLookupValidator)", ""}));
  EXPECT_TRUE(Holds(lines, {"const ushort hcUserName = 1000;", "const ushort hcHelp = 1001;", ""}));
  // The button's context number is written into the stored dialog, while the hint's text is not,
  // so the number is all a program loading it receives.
  EXPECT_EQ(Count(lines, "    control->helpCtx = hcHelp;"), 1);
  EXPECT_EQ(Count(lines, "static const char* loginHint(ushort ctx)"), 0)
      << "a stored dialog has no status line";
}

}  // namespace
}  // namespace boxsmith
