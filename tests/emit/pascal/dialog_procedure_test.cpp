/*
 * Checks the Pascal text of the procedure that shows the dialog, from its var section to its
 * closing end. DesignOf makes a model from hand-built records, and the writers under test append
 * their text to a SourceWriter. Some tests run all the writers through Procedure; others run only
 * the middle one, which gives the record's fields, their initial values and the frame. Most
 * expected texts are compared in full, blanks and line ends included, so a change of indentation
 * fails here too.
 */
#include "emit/pascal/dialog_procedure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/pascal/control_statements.h"
#include "emit_lines.h"

namespace boxsmith {
namespace {

using emit_test::ButtonRecord;
using emit_test::ClusterRecord;
using emit_test::ExpectWritten;
using emit_test::InputLineRecord;
using emit_test::kEmptyLine;
using emit_test::ListedLines;
using emit_test::ModelOf;
using emit_test::SplitLines;
using emit_test::Statements;
using emit_test::StaticTextRecord;

// The default frame turns up again in the expected texts as R.Assign(30,9,53,14), so changing it
// here means changing those lines as well.
DialogModel DesignOf(const std::vector<ControlRecord>& records, Rect frame = {30, 9, 53, 14},
                     const ModelOptions& options = {}) {
  return ModelOf(records, frame, "", nullptr, options);
}

// The three writers must run in this order, since each goes on where the one before stopped: the
// second starts inside the packed record, the third inside the block of "with Dialog^ do". No
// control statements are written between them, so the result is the bare shell of the procedure.
std::string Procedure(const DialogModel& model) {
  SourceWriter out;
  EmitShowDialogHeader(out, model);
  EmitDataRecordAndFrame(out, model);
  EmitShowDialogTail(out, model);
  return out.Text();
}

TEST(ShowDialogBox, WholeProcedureOfADesignWithoutControls) {
  // Without fields the record's end follows its opening line at once, and both "with DataRecord
  // do" blocks are still written, though empty. Rows 8 to 16 come from EmitDataRecordAndFrame, the
  // rows before them from the header and those after them from the tail.
  ExpectWritten(Procedure(DesignOf({}, {40, 10, 43, 12})),
                ListedLines({
                    {1, kEmptyLine, ""},
                    {2, 0, "procedure ShowDialogBox;"},
                    {3, 3, "   var Dialog: PDialog;"},
                    {4, 7, "       R: TRect;"},
                    {5, 7, "       Control: word;"},
                    {6, 7, "       B: PView;"},
                    {7, 7, "       DataRecord : packed record"},
                    {8, 20, "                    end;"},
                    {9, 1, " "},
                    {10, 3, "   begin"},
                    {11, 5, "     with DataRecord do begin"},
                    {12, 5, "     end; {with}"},
                    {13, 5, "     R.Assign(40,10,43,12);"},
                    {14, 5, "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));"},
                    {15, 5, "     with Dialog^ do"},
                    {16, 7, "       begin"},
                    {17, 10, "          SelectNext(False);"},
                    {18, 10, "          SetData(DataRecord);"},
                    {19, 7, "       end; {with}"},
                    {20, 5, "     Control:= Desktop^.ExecView(Dialog);"},
                    {21, 5, "     if Control<>cmCancel"},
                    {22, 7, "       then begin"},
                    {23, 15, "               Dialog^.GetData(DataRecord);"},
                    {24, 15, "               with DataRecord do begin"},
                    {25, 15, "               end; {with}"},
                    {26, 12, "            end;"},
                    {27, 5, "     Dispose(Dialog,Done);"},
                    {28, 3, "   end; {ShowDialogBox}"},
                }));
}

TEST(ShowDialogBox, ButtonsAndStaticTextsHaveNoFields) {
  const DialogModel empty = DesignOf({});
  const DialogModel withoutData =
      DesignOf({ButtonRecord(2, 3, 8, 5, "Ok"), StaticTextRecord(2, 1, 9, 2, "Hello"),
                ButtonRecord(10, 3, 20, 5, "Cancel")});
  // Both models have the default frame, so their R.Assign lines agree, and a difference would
  // point to a field or an initialisation given to a button or a static text.
  EXPECT_EQ(Procedure(withoutData), Procedure(empty));
}

// Field lines stand after 22 blanks, initialisations after 7; between them
// the line of one blank, and after them the frame.
TEST(EmitDataRecordAndFrame, MixedTableGivesFieldsInTableOrder) {
  // The string lengths come from the widths: 33 - 12 - 2 = 19 and 20 - 12 - 2 = 6. The second
  // input line is InpLineData2 although a radio cluster stands between the two, and the button and
  // the static text use up no number.
  const DialogModel design = DesignOf({
      InputLineRecord(12, 2, 33, 3, "Name:", {5, 2, 11, 3}),
      ClusterRecord(ControlKind::RadioButtons, 3, 5, 15, 7, {"One", "Two"}),
      ButtonRecord(20, 5, 26, 7, "Ok"),
      InputLineRecord(12, 8, 20, 9),
      ClusterRecord(ControlKind::CheckBoxes, 3, 10, 15, 11, {"Three"}, "Flags:", {3, 9, 10, 10}),
      StaticTextRecord(2, 1, 9, 2, "Hello"),
  });
  SourceWriter out;
  EmitDataRecordAndFrame(out, design);
  ExpectWritten(
      out.Text(),
      ListedLines({
          {1, 22, "                      InpLineData1: string[19];"},
          {2, 22, "                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};"},
          {3, 22, "                      InpLineData2: string[6];"},
          {4, 22, "                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};"},
          {5, 20, "                    end;"},
          {6, 1, " "},
          {7, 3, "   begin"},
          {8, 5, "     with DataRecord do begin"},
          {9, 7, "       InpLineData1:= '';"},
          {10, 7, "       RButtonData1:= 0;"},
          {11, 7, "       InpLineData2:= '';"},
          {12, 7, "       CBoxData1:= 0;"},
          {13, 5, "     end; {with}"},
          {14, 5, "     R.Assign(30,9,53,14);"},
          {15, 5, "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));"},
          {16, 5, "     with Dialog^ do"},
          {17, 7, "       begin"},
      }));
}

// Each kind counts on its own, and both walks count alike, past 10 too.
TEST(EmitDataRecordAndFrame, FieldsAreNumberedPerKindPastTen) {
  // Eleven radio clusters stand between two check-box clusters. A counter shared by the kinds, or
  // one started again at each change of kind, would not give the last cluster the name CBoxData2.
  std::vector<ControlRecord> records;
  records.push_back(ClusterRecord(ControlKind::CheckBoxes, 1, 1, 9, 2, {"a"}));
  for (int i = 0; i < 11; ++i) {
    records.push_back(ClusterRecord(ControlKind::RadioButtons, 1, 2 + i, 9, 3 + i, {"r"}));
  }
  records.push_back(ButtonRecord(1, 14, 9, 16, "Next"));
  // Its width is 11 - 1 = 10, hence the string[8] expected below.
  records.push_back(InputLineRecord(1, 16, 11, 17));
  records.push_back(ClusterRecord(ControlKind::CheckBoxes, 1, 17, 9, 18, {"b"}));

  std::vector<std::string> fields = {"CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};"};
  std::vector<std::string> inits = {"CBoxData1:= 0;"};
  for (int i = 1; i <= 11; ++i) {
    fields.push_back("RButtonData" + std::to_string(i) +
                     ": {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};");
    inits.push_back("RButtonData" + std::to_string(i) + ":= 0;");
  }
  fields.insert(fields.end(),
                {"InpLineData1: string[8];", "CBoxData2: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};"});
  inits.insert(inits.end(), {"InpLineData1:= '';", "CBoxData2:= 0;"});

  // Put together in the order of the written text: the fields, the lines that close the record and
  // open the body, the initialisations, then the frame. A field and its initialisation must carry
  // the same name, since the Pascal code would not compile otherwise.
  std::vector<std::string> expected;
  for (const std::string& field : fields) {
    expected.push_back(std::string(22, ' ') + field);
  }
  expected.insert(expected.end(),
                  {"                    end;", " ", "   begin", "     with DataRecord do begin"});
  for (const std::string& init : inits) {
    expected.push_back(std::string(7, ' ') + init);
  }
  expected.insert(expected.end(), {"     end; {with}", "     R.Assign(30,9,53,14);",
                                   "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));",
                                   "     with Dialog^ do", "       begin"});

  SourceWriter out;
  EmitDataRecordAndFrame(out, DesignOf(records));
  ExpectWritten(out.Text(), expected);
  // CBoxData1 has index 0, so RButtonData1 to RButtonData11 stand at 1 to 11; this names the
  // two-digit case on its own when it fails.
  EXPECT_EQ(SplitLines(out.Text())[11],
            std::string(22, ' ') + "RButtonData11: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};");
}

// The declared length of an input line's field and the maximum length in
// its statement are one number: bx - ax - 2, but never below 1.
TEST(EmitDataRecordAndFrame, InputLineLengthAgreesWithItsStatement) {
  struct Case {
    int width;  // bx - ax
    int length;
  };
  // Widths 1 and 2 would give -1 and 0 and are raised to 1. Width 3 gives 1 by the formula itself,
  // and 4 is the first to give more.
  const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {21, 19}, {79, 77}};
  for (const Case& c : cases) {
    const ControlRecord record = InputLineRecord(1, 2, 1 + c.width, 3);
    const std::string n = std::to_string(c.length);

    SourceWriter fields;
    EmitDataRecordAndFrame(fields, DesignOf({record}));
    // The field is the very first line because this writer starts inside the record, whose opening
    // line belongs to the header.
    EXPECT_EQ(SplitLines(fields.Text()).front(),
              std::string(22, ' ') + "InpLineData1: string[" + n + "];")
        << "width " << c.width;

    // The line that creates the control is the second of its statements; at() throws if it is
    // missing, where plain indexing would read past the end.
    EXPECT_EQ(SplitLines(Statements({record})).at(1),
              std::string(10, ' ') + "B:= New(PInputLine,Init(R," + n + "));")
        << "width " << c.width;
  }
}

TEST(FrameLine, FourNumbersWithoutBlanksOrLeadingZeros) {
  SourceWriter out;
  // Each call appends one line to the same writer. The second frame shows that a coordinate of
  // zero is still written, as a single 0.
  EmitFrameLine(out, {25, 8, 58, 15});
  EmitFrameLine(out, {0, 0, 82, 25});
  EmitFrameLine(out, {40, 10, 43, 12});
  ExpectWritten(out.Text(), {"     R.Assign(25,8,58,15);", "     R.Assign(0,0,82,25);",
                             "     R.Assign(40,10,43,12);"});
}

// A name and a title from the command line take the place of the fixed
// ones; the title is quoted like every text.
TEST(ShowDialogBox, NameAndTitleGiven) {
  ModelOptions options;
  options.procedureName = "AskLogin";
  options.title = "Bob's login";
  const std::vector<std::string> lines =
      SplitLines(Procedure(DesignOf({}, {40, 10, 43, 12}, options)));
  // With no controls the lines stand as in the listed table of the whole procedure, each index one
  // below its row: row 2 has the name and row 14 the title. The name returns in the comment on the
  // last line, so both places must follow the option. The apostrophe in the title is doubled, as a
  // Pascal string needs.
  EXPECT_EQ(lines[1], "procedure AskLogin;");
  EXPECT_EQ(lines[13], "     Dialog:= New(PDialog, Init(R,'Bob''s login'));");
  EXPECT_EQ(lines.back(), "   end; {AskLogin}");
}

}  // namespace
}  // namespace boxsmith
