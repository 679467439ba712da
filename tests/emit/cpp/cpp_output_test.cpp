/*
 * Checks the C++ text written for small dialogs as a fragment, as a test program and as a resource
 * builder. Each test makes a model from a few records, has it written through Lines, and looks for
 * whole lines in the result, either as an unbroken run or by how often they occur. The expected
 * strings hold indentation and line breaks exactly, so a change to the writer's layout fails here
 * even when the C++ means the same.
 */
#include "emit/cpp/cpp_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ClusterRecord;
using model_test::InputLineRecord;
using model_test::ModelOf;
using model_test::StaticTextRecord;

// Cuts the written text at each LF, so the lines returned carry no line end. The loop would drop
// text after the last LF and leave a CR inside its line, which is why both are checked first; a
// failure there is reported and the test goes on.
std::vector<std::string> Lines(RunMode mode, const DialogModel& model) {
  SourceWriter out(kCppLineEnd);
  WriteCpp(mode, model, out);
  const std::string& text = out.Text();
  EXPECT_TRUE(text.ends_with("\n"));
  EXPECT_EQ(text.find('\r'), std::string::npos) << "a C++ source ends its lines in LF alone";
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Where the consecutive lines stand in all, or -1.
int Find(const std::vector<std::string>& all, const std::vector<std::string>& run) {
  // Whole lines are compared, so one extra line inside the run gives -1.
  const auto at = std::search(all.begin(), all.end(), run.begin(), run.end());
  return at == all.end() ? -1 : static_cast<int>(at - all.begin());
}

// For lines that must stand exactly once or not at all: Find stops at the first match and can't
// tell one from several.
int Count(const std::vector<std::string>& all, const std::string& line) {
  return static_cast<int>(std::count(all.begin(), all.end(), line));
}

DialogModel NamedModel(const std::vector<ControlRecord>& records) {
  ModelOptions options;
  options.dialogName = "Form";
  options.language = Language::Cpp;
  return ModelOf(records, {10, 5, 50, 15}, "", nullptr, options);
}

TEST(CppOutput, LabelledInputLineKeepsItsControlForTheLabel) {
  const DialogModel model = NamedModel({InputLineRecord(8, 1, 24, 2, "Name:", {2, 1, 7, 2})});
  const auto lines = Lines(RunMode::Fragment, model);
  // TLabel takes a pointer to the view it belongs to, so the input line is kept in control and
  // inserted first. The limit 15 is the width less one: 24 - 8 - 1.
  EXPECT_GE(
      Find(lines, {"    TView* control;", "    control = new TInputLine(TRect(8, 1, 24, 2), 15);",
                   "    dialog->insert(control);",
                   "    dialog->insert(new TLabel(TRect(2, 1, 7, 2), \"~N~ame:\", control));"}),
      0);
  // The array has the length passed to the TInputLine, 15, because the view copies its data to and
  // from the struct as raw bytes. The label without its colon names the field.
  EXPECT_GE(Find(lines, {"struct FormData", "{", "    char Name[15];", "};"}), 0);
}

TEST(CppOutput, UnlabelledClusterGoesStraightIn) {
  const DialogModel model =
      NamedModel({ClusterRecord(ControlKind::CheckBoxes, 2, 3, 20, 5, {"Bold", ""}),
                  StaticTextRecord(2, 1, 8, 2, "Hello")});
  const auto lines = Lines(RunMode::Fragment, model);
  // Each item is nested in the one before, so the last line closes four parentheses: two items,
  // the cluster and the insert. The empty caption still gets its TSItem, since an item's position
  // decides its bit in the cluster's value.
  EXPECT_GE(Find(lines, {"    dialog->insert(new TCheckBoxes(TRect(2, 3, 20, 5),",
                         "        new TSItem(\"Bold\",", "        new TSItem(\"\",",
                         "        nullptr))));",
                         "    dialog->insert(new TStaticText(TRect(2, 1, 8, 2), \"Hello\"));"}),
            0);
  EXPECT_EQ(Count(lines, "    TView* control;"), 0) << "no label, no variable for it";
  EXPECT_GE(Find(lines, {"struct FormData", "{", "    ushort CBoxData1;", "};"}), 0);
}

TEST(CppOutput, ButtonsSendTheLibrarysOrTheDeclaredCommand) {
  const DialogModel model =
      NamedModel({ButtonRecord(2, 1, 8, 3, "Ok"), ButtonRecord(10, 1, 18, 3, "Print"),
                  ButtonRecord(20, 1, 28, 3, "PRINT"), ButtonRecord(30, 1, 36, 3, "ok")});
  const auto lines = Lines(RunMode::Fragment, model);
  EXPECT_EQ(Count(lines,
                  "    dialog->insert(new TButton(TRect(2, 1, 8, 3), \"~O~k\", cmOK, bfDefault));"),
            1);
  // The first Print took P, so PRINT is marked at R, but its command keeps the earlier spelling
  // cmPrint. The last button, "ok", can still have the small o, as case counts for hotkeys, and it
  // is bfNormal because the first Ok is the default.
  EXPECT_EQ(
      Count(
          lines,
          "    dialog->insert(new TButton(TRect(20, 1, 28, 3), \"P~R~INT\", cmPrint, bfNormal));"),
      1);
  EXPECT_EQ(
      Count(lines,
            "    dialog->insert(new TButton(TRect(30, 1, 36, 3), \"~o~k\", cmOK, bfNormal));"),
      1);
}

// The header's constants are guarded, so that the headers of two dialogs
// sending one command can share a source; a program declares its own once.
TEST(CppOutput, CommandConstantsOfEachOutput) {
  const DialogModel model =
      NamedModel({ButtonRecord(2, 1, 10, 3, "Print"), ButtonRecord(12, 1, 18, 3, "Now")});
  const auto header = Lines(RunMode::Fragment, model);
  // The constants stand in the order of their numbers, not of the buttons: Now is the second
  // button, yet its 100 comes first.
  EXPECT_GE(
      Find(header, {"#ifndef BOXSMITH_DECLARED_cmNow", "#define BOXSMITH_DECLARED_cmNow",
                    "const ushort cmNow = 100;", "#endif", "#ifndef BOXSMITH_DECLARED_cmPrint",
                    "#define BOXSMITH_DECLARED_cmPrint", "const ushort cmPrint = 101;", "#endif"}),
      0);
  const auto program = Lines(RunMode::TestApp, model);
  EXPECT_GE(Find(program, {"const ushort cmNow = 100;", "const ushort cmPrint = 101;", ""}), 0);
  EXPECT_EQ(Count(program, "const ushort cmNow = 100;"), 1);
  const auto builder = Lines(RunMode::ResourceBuilder, model);
  EXPECT_GE(Find(builder, {"const ushort cmNow = 100;", "const ushort cmPrint = 101;", ""}), 0);

  // Without a button that sends it, only the test program declares cmNow.
  const DialogModel print = NamedModel({ButtonRecord(2, 1, 10, 3, "Print")});
  EXPECT_EQ(Count(Lines(RunMode::Fragment, print), "const ushort cmNow = 100;"), 0);
  EXPECT_EQ(Count(Lines(RunMode::ResourceBuilder, print), "const ushort cmNow = 100;"), 0);
  EXPECT_EQ(Count(Lines(RunMode::TestApp, print), "const ushort cmNow = 100;"), 1);
}

// The resource builder titles the dialog with the resource's name and
// links the stream classes of the views it stores, and only those.
TEST(CppOutput, ResourceBuilderTakesTheTitleAndLinksItsClasses) {
  const DialogModel model =
      NamedModel({InputLineRecord(8, 1, 24, 2), ButtonRecord(2, 3, 8, 5, "Ok")});
  const auto lines = Lines(RunMode::ResourceBuilder, model);
  // The run ends in a blank line, so a class linked between these or after them fails the match.
  // The input line has no label here, and no label class is linked.
  EXPECT_GE(Find(lines, {"__link(RButton)", "__link(RDialog)", "__link(RFrame)",
                         "__link(RInputLine)", "__link(RResourceCollection)", ""}),
            0);
  EXPECT_GE(Find(lines, {"static TDialog* newFormDialog(TStringView title)", "{",
                         "    TDialog* dialog = new TDialog(TRect(10, 5, 50, 15), title);"}),
            0);
  EXPECT_EQ(Count(lines, "    TDialog* dialog = newFormDialog(resourceName);"), 1);
}

// A TDialog ends on cmOK, cmCancel, cmYes and cmNo; a dialog whose buttons
// send other commands ends on those itself. A resource builder's dialog is
// only stored: a plain TDialog.
TEST(CppOutput, DialogEndsOnItsButtonsOwnCommands) {
  const DialogModel own =
      NamedModel({ButtonRecord(2, 1, 8, 3, "Ok"), ButtonRecord(10, 1, 18, 3, "Help"),
                  ButtonRecord(20, 1, 28, 3, "Print"), ButtonRecord(30, 1, 38, 3, "PRINT")});
  for (RunMode mode : {RunMode::Fragment, RunMode::TestApp}) {
    const auto lines = Lines(mode, own);
    // cmOK is not compared because TDialog ends on it already; cmHelp is, although the library
    // declares it. The two Print buttons share one command and give one comparison.
    EXPECT_GE(Find(lines, {"                const ushort command = event.message.command;",
                           "                if (command == cmHelp ||",
                           "                    command == cmPrint)", "                {",
                           "                    endModal(command);"}),
              0);
    EXPECT_EQ(Count(lines,
                    "    TDialog* dialog = new Dialog(TRect(10, 5, 50, 15), "
                    "\"Made by BOXSMITH\");"),
              1);
  }
  const auto builder = Lines(RunMode::ResourceBuilder, own);
  EXPECT_EQ(Count(builder, "    struct Dialog : TDialog"), 0);
  EXPECT_EQ(Count(builder, "    TDialog* dialog = new TDialog(TRect(10, 5, 50, 15), title);"), 1);

  const DialogModel library =
      NamedModel({ButtonRecord(2, 1, 8, 3, "Ok"), ButtonRecord(10, 1, 20, 3, "Cancel"),
                  ButtonRecord(22, 1, 28, 3, "Yes"), ButtonRecord(30, 1, 36, 3, "No")});
  const auto plain = Lines(RunMode::Fragment, library);
  EXPECT_EQ(Count(plain, "    struct Dialog : TDialog"), 0);
  EXPECT_EQ(Count(plain, "#define Uses_TEvent"), 0);
  EXPECT_EQ(Count(plain,
                  "    TDialog* dialog = new TDialog(TRect(10, 5, 50, 15), "
                  "\"Made by BOXSMITH\");"),
            1);
}

TEST(CppOutput, DesignWithoutDataHasAnEmptyStruct) {
  const DialogModel model = NamedModel({StaticTextRecord(2, 1, 8, 2, "Hello")});
  const auto lines = Lines(RunMode::Fragment, model);
  // The struct is written even without fields, because the exec function still takes a FormData&.
  // Packing to 1 keeps padding out of a struct whose contents the views copy as raw bytes.
  EXPECT_GE(
      Find(lines, {"#pragma pack(push, 1)", "struct FormData", "{", "};", "#pragma pack(pop)"}), 0);
  EXPECT_GE(Find(lines, {"inline ushort execFormDialog(FormData& data)"}), 0);
}

}  // namespace
}  // namespace boxsmith
