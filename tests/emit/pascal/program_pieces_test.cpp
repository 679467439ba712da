/*
 * Checks the fixed Pascal text that surrounds a dialog in two outputs: the test program's head and
 * body, and the resource builder's head, dialog procedure and main block. The emit functions
 * append to a SourceWriter, and its text is compared either whole with a numbered table or by
 * picked lines. The tables state row numbers and leading blanks, which ListedLines verifies
 * against the rows themselves; trailing blanks are looked for separately. The models are default
 * ones, at most with a procedure name set, so nothing that a legend or controls would add appears
 * in the expected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/pascal/resource_builder.h"
#include "emit/pascal/test_program.h"
#include "emit_lines.h"

namespace boxsmith {
namespace {

using emit_test::ExpectWritten;
using emit_test::kEmptyLine;
using emit_test::ListedLines;
using emit_test::SplitLines;

// Lines that end in a blank, by their 1-based number.
std::vector<int> LinesWithTrailingBlank(const std::string& text) {
  std::vector<int> numbers;
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The emptiness test must come first, because back() on an empty string is undefined, and
    // empty lines are common in these outputs.
    if (!lines[i].empty() && lines[i].back() == ' ') {
      // Counted from 1 to agree with the row numbers of the listed tables: index 5 is reported as
      // 6.
      numbers.push_back(static_cast<int>(i + 1));
    }
  }
  return numbers;
}

// The default model has no legend, so the uses clause stops at dialogs and the object declares no
// InitStatusLine, unlike the program written from a legend model. The text opens with an empty row
// and closes with one.
TEST(TestProgram, Head) {
  SourceWriter out;
  EmitTestProgramHeader(out, DialogModel{});
  ExpectWritten(out.Text(),
                ListedLines({
                    {1, kEmptyLine, ""},
                    {2, 0, "program test_dialog;"},
                    {3, kEmptyLine, ""},
                    {4, 0, "uses objects,views,app,drivers,menus,dialogs;"},
                    {5, kEmptyLine, ""},
                    {6, 0, "type"},
                    {7, 2, "  Ttest = object(TApplication)"},
                    {8, 12, "            {}"},
                    {9, 12, "            constructor init;"},
                    {10, 12, "            destructor done; virtual;"},
                    {11, 12, "            procedure InitMenuBar; virtual;"},
                    {12, 12, "            procedure ShowDialog;"},
                    {13, 12, "            procedure HandleEvent(var Event:TEvent); virtual;"},
                    {14, 10, "          end;"},
                    {15, kEmptyLine, ""},
                    {16, 0, "var"},
                    {17, 2, "  test: Ttest;"},
                    {18, kEmptyLine, ""},
                }));
  // ListedLines counts only leading blanks, so a trailing blank present in both the table and the
  // output would pass the comparison above. This catches it.
  EXPECT_TRUE(LinesWithTrailingBlank(out.Text()).empty());
}

TEST(TestProgram, Body) {
  SourceWriter out;
  DialogModel model;
  // The body takes the name it calls from the model, so it has to be set before the emit call for
  // rows 28 and 38 to match.
  model.names.procedure = "ShowDialogBox";
  EmitTestProgramBody(out, model);
  // The rows form one path: F2 in the menu sends cmNow, and HandleEvent answers it by calling the
  // dialog procedure. The inherited HandleEvent runs first. For another command the else branch
  // exits before ClearEvent, so that event stays uncleared for others to handle; only cmNow
  // reaches ClearEvent. The last row is empty, which means one more CR LF after "end.".
  ExpectWritten(out.Text(),
                ListedLines({
                    {1, kEmptyLine, ""},
                    {2, 0, "constructor Ttest.Init;"},
                    {3, 2, "  begin"},
                    {4, 4, "    TApplication.init;"},
                    {5, 2, "  end;"},
                    {6, kEmptyLine, ""},
                    {7, 0, "destructor Ttest.done;"},
                    {8, 2, "  begin"},
                    {9, 4, "    TApplication.done;"},
                    {10, 2, "  end;"},
                    {11, kEmptyLine, ""},
                    {12, kEmptyLine, ""},
                    {13, 0, "procedure Ttest.InitMenuBar;"},
                    {14, 2, "  var R:TRect;"},
                    {15, 2, "  begin"},
                    {16, 4, "    GetExtent(R);"},
                    {17, 4, "    R.B.Y := R.A.Y +1;"},
                    {18, 4, "    MenuBar:= New(PMenuBar, Init(R, NewMenu("},
                    {19, 6, "      NewSubMenu('~S~ee It',hcNoContext, NewMenu("},
                    {20, 8, "        NewItem('~S~how Dialog', 'F2', kbF2, cmNow, hcNoContext,"},
                    {21, 8, "        nil)),"},
                    {22, 8, "        nil)"},
                    {23, 6, "      )));"},
                    {24, 2, "  end;"},
                    {25, kEmptyLine, ""},
                    {26, 0, "procedure Ttest.ShowDialog;"},
                    {27, 3, "   begin"},
                    {28, 5, "     ShowDialogBox;"},
                    {29, 3, "   end; {ShowDialog}"},
                    {30, kEmptyLine, ""},
                    {31, 0, "procedure Ttest.HandleEvent(var Event: TEvent);"},
                    {32, 1, " begin {HandleEvent}"},
                    {33, 2, "  TApplication.HandleEvent(Event);"},
                    {34, 2, "  case Event.What of"},
                    {35, 4, "    evCommand:"},
                    {36, 6, "      begin"},
                    {37, 8, "        case Event.Command of"},
                    {38, 10, "          cmNow: ShowDialogBox;"},
                    {39, 8, "        else"},
                    {40, 10, "          Exit;"},
                    {41, 8, "        end;"},
                    {42, 8, "        ClearEvent(Event);"},
                    {43, 6, "      end;"},
                    {44, 2, "  end;"},
                    {45, 1, " end; {HandleEvent}"},
                    {46, kEmptyLine, ""},
                    {47, kEmptyLine, ""},
                    {48, 0, "begin"},
                    {49, 2, "  test.init;"},
                    {50, 2, "  test.run;"},
                    {51, 2, "  test.done;"},
                    {52, 0, "end."},
                    {53, kEmptyLine, ""},
                }));
  EXPECT_TRUE(LinesWithTrailingBlank(out.Text()).empty());
}

TEST(ResourceBuilder, Head) {
  SourceWriter out;
  EmitBuilderHeader(out, DialogModel{});
  // In exist the I/O check is switched off around reset only, so that a missing file sets IOResult
  // instead of halting the program. The uneven indents of 26, 25 and 21 blanks are part of the
  // expected bytes, and tidying them in the writer would fail here.
  ExpectWritten(out.Text(), ListedLines({
                                {1, 0, "{$R+}"},
                                {2, 0, "program BuildResource;"},
                                {3, kEmptyLine, ""},
                                {4, 0, "uses Drivers,Objects,Views,App,Menus,Dialogs;"},
                                {5, kEmptyLine, ""},
                                {6, 0, "var "},
                                {7, 3, "   MyRez: TResourceFile;"},
                                {8, 3, "   MyStrm: PBufStream;"},
                                {9, 3, "   ResName,ResFileName: String;"},
                                {10, kEmptyLine, ""},
                                {11, 0, "function exist(fn: string):boolean;"},
                                {12, 2, "  var afile: file of byte;"},
                                {13, 2, "  begin"},
                                {14, 4, "    assign(afile,fn);"},
                                {15, 4, "    {$I-}"},
                                {16, 4, "    reset(afile);"},
                                {17, 4, "    {$I+}"},
                                {18, 4, "    if IOResult = 0 then begin"},
                                {19, 26, "                          exist:= true;"},
                                {20, 26, "                          close(afile);"},
                                {21, 25, "                         end {then}"},
                                {22, 21, "                     else exist:= false;"},
                                {23, 2, "  end; {exist}"},
                                {24, kEmptyLine, ""},
                            }));
  // "var " is the one line of the builder with a trailing blank.
  EXPECT_EQ(LinesWithTrailingBlank(out.Text()), std::vector<int>{6});
}

// The three calls append to one writer, so their order is the order of the procedure's text:
// header, frame, tail. Controls are left out between frame and tail.
TEST(ResourceBuilder, CreateDialogBoxAroundTheControls) {
  SourceWriter out;
  EmitCreateDialogHeader(out, DialogModel{});
  // The corners are written in the order given, left, top, right, bottom. Four different numbers
  // make any swap visible; they describe a box of 53-30=23 columns by 14-9=5 rows.
  EmitCreateDialogFrame(out, {30, 9, 53, 14});
  EmitCreateDialogTail(out, DialogModel{});
  // Without controls the with-block holds only the focus statement.
  ExpectWritten(out.Text(), ListedLines({
                                {1, kEmptyLine, ""},
                                {2, 0, "procedure CreateDialogBox;"},
                                {3, 3, "   var Dialog: PDialog;"},
                                {4, 7, "       R: TRect;"},
                                {5, 7, "       B: PView;"},
                                {6, 3, "   begin"},
                                {7, 5, "     R.Assign(30,9,53,14);"},
                                {8, 5, "     Dialog:= New(PDialog, Init(R,ResName));"},
                                {9, 5, "     with Dialog^ do"},
                                {10, 7, "       begin"},
                                {11, 10, "          SelectNext(False);"},
                                {12, 7, "       end; {with}"},
                                {13, 5, "     MyRez.Put(Dialog,Resname);"},
                                {14, 5, "     Dispose(Dialog,Done);"},
                                {15, 3, "   end; {CreateDialogBox}"},
                            }));
  EXPECT_TRUE(LinesWithTrailingBlank(out.Text()).empty());
}

TEST(ResourceBuilder, FrameLineFollowsTheDialogFrame) {
  SourceWriter out;
  EmitCreateDialogFrame(out, {0, 0, 82, 25});
  // Only the first line is compared, since the test above covers the rest. It also shows that the
  // frame piece begins at the Assign line, so the header piece ends with the procedure's begin.
  EXPECT_EQ(SplitLines(out.Text()).front(), "     R.Assign(0,0,82,25);");
}

// The order of the rows matters when the builder runs. Types are registered before CreateDialogBox
// stores the dialog, MyRez is initialised on the stream before Put uses it, and the stream's
// status is read before MyRez.Done, which disposes of the stream. An existing resource file is
// opened, so the dialog is added to it; otherwise one is created.
TEST(ResourceBuilder, MainBlock) {
  SourceWriter out;
  EmitBuilderBody(out, DialogModel{});
  ExpectWritten(out.Text(),
                ListedLines({
                    {1, kEmptyLine, ""},
                    {2, 0, "begin"},
                    {3, 2, "  RegisterType(RFrame);"},
                    {4, 2, "  RegisterDialogs;"},
                    {5, 2, "  write('Please enter name of resource file: ');"},
                    {6, 2, "  readln(ResFileName);"},
                    {7, 2, "  write('...and the name of this resource: ');"},
                    {8, 2, "  readln(ResName);"},
                    {9, 2, "  if exist(ResFileName) then begin"},
                    {10, 5, "     MyStrm:= New(PBufStream,Init(ResFileName,stOpen,1024));"},
                    {11, 2, "  end"},
                    {12, 2, "  else begin"},
                    {13, 5, "     MyStrm:= New(PBufStream,Init(ResFileName,stCreate,1024));"},
                    {14, 2, "  end;"},
                    {15, 2, "  MyRez.Init(MyStrm);"},
                    {16, 2, "  CreateDialogBox;"},
                    {17, 2, "  if MyStrm^.status = 0 then"},
                    {18, 4, "    writeln(ResName+' added to '+ResFileName)"},
                    {19, 2, "  else"},
                    {20, 4, "    writeln('Fail! Error No:= ',MyStrm^.status);"},
                    {21, 2, "  MyRez.Done;"},
                    {22, 0, "end."},
                    {23, kEmptyLine, ""},
                }));
  EXPECT_TRUE(LinesWithTrailingBlank(out.Text()).empty());
}

// The body calls the dialog procedure by its name, in both places.
TEST(TestProgram, BodyCallsTheNamedProcedure) {
  SourceWriter out;
  DialogModel model;
  // A name other than the one in the Body test, so a name fixed in the writer would fail here.
  model.names.procedure = "AskLogin";
  EmitTestProgramBody(out, model);
  const std::vector<std::string> lines = SplitLines(out.Text());
  // An assertion rather than an expectation: it ends the test before the indexing below could run
  // past the end. The count equals the Body table's 53 rows, as the name changes no line count.
  ASSERT_EQ(lines.size(), 53u);
  // Index 27 is row 28 of the Body table, the call inside Ttest.ShowDialog; index 37 is row 38,
  // the cmNow branch of HandleEvent.
  EXPECT_EQ(lines[27], "     AskLogin;");
  EXPECT_EQ(lines[37], "          cmNow: AskLogin;");
}

}  // namespace
}  // namespace boxsmith
