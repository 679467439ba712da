// What --extended adds to the Pascal outputs' data: the values the drawing
// shows, set field by field, the list boxes' collections freed, and the
// field types of the kinds the dialog has.
#include "emit/pascal/drawn_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/byte_source.h"
#include "emit_lines.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

using emit_test::ExpectWritten;

// An input line with a text, two clusters with marks, a list of two
// columns, a memo of three lines, the second empty, and an empty memo.
const std::string kDrawing =
    " Name: <O'Neil  >\n"
    "\n"
    " ( ) Small   [x] Bold\n"
    " (*) Large   [ ] Italic\n"
    "             [X] Under\n"
    " +------+------+\n"
    " |Red   |Black |\n"
    " |Green |      |\n"
    " +------+------+\n"
    " +==========+\n"
    " |One       |\n"
    " |          |\n"
    " |  three   |\n"
    " +==========+\n"
    " +======+\n"
    " |      |\n"
    " +======+\n"
    "   { Ok }\n";

DialogModel ModelOf(const std::string& drawing, bool extended = true) {
  MemorySource source(drawing);
  ModelOptions options;
  options.extended = extended;
  options.designBaseName = "login";
  return *AnalyseDesign(source, options);
}

std::string DrawnValues(const DialogModel& model, ItemCollection collection) {
  SourceWriter out;
  EmitDrawnValues(out, model, FieldNames::Record, "R.", "  ", collection);
  return out.Text();
}

TEST(DrawnValues, EachFieldSetToWhatTheDrawingShows) {
  ExpectWritten(DrawnValues(ModelOf(kDrawing), ItemCollection::Unsorted),
                {
                    "  R.InpLineData1:= 'O''Neil';",
                    "  R.RButtonData1:= 1;",
                    "  R.CBoxData1:= 5;",
                    // The items column by column, in the order drawn.
                    "  R.ListBoxData1.List:= New(PUnSortedStrCollection, Init(4,4));",
                    "  R.ListBoxData1.List^.Insert(NewStr('Red'));",
                    "  R.ListBoxData1.List^.Insert(NewStr('Green'));",
                    "  R.ListBoxData1.List^.Insert(NewStr('Black'));",
                    "  R.ListBoxData1.Selection:= 0;",
                    // CR LF between the memo's lines, none after the last.
                    "  FillChar(R.MemoData1,SizeOf(R.MemoData1),0);",
                    "  AddMemoText(R.MemoData1,'One'#13#10);",
                    "  AddMemoText(R.MemoData1,#13#10);",
                    "  AddMemoText(R.MemoData1,'  three');",
                    "  FillChar(R.MemoData2,SizeOf(R.MemoData2),0);",
                });
}

// A stored list is a string collection, which sorts when it inserts: each
// item goes in at its end, and it loads in the order stored.
TEST(DrawnValues, AStoredListKeepsTheOrderDrawnInAStringCollection) {
  const std::vector<std::string> lines =
      emit_test::SplitLines(DrawnValues(ModelOf(kDrawing), ItemCollection::Storable));
  const std::vector<std::string> list(lines.begin() + 3, lines.begin() + 8);
  EXPECT_EQ(list,
            (std::vector<std::string>{
                "  R.ListBoxData1.List:= New(PStringCollection, Init(4,4));",
                "  R.ListBoxData1.List^.AtInsert(R.ListBoxData1.List^.Count,NewStr('Red'));",
                "  R.ListBoxData1.List^.AtInsert(R.ListBoxData1.List^.Count,NewStr('Green'));",
                "  R.ListBoxData1.List^.AtInsert(R.ListBoxData1.List^.Count,NewStr('Black'));",
                "  R.ListBoxData1.Selection:= 0;",
            }));
}

// Without --extended nothing is read from the drawing: empty texts and the
// first radio button.
TEST(DrawnValues, WithoutExtendedTheEmptyValues) {
  ExpectWritten(DrawnValues(ModelOf(kDrawing, false), ItemCollection::Unsorted),
                {"  R.InpLineData1:= '';", "  R.RButtonData1:= 0;", "  R.CBoxData1:= 0;"});
}

TEST(DrawnValues, OnlyTheListsCollectionsAreFreed) {
  SourceWriter out;
  EmitFreeDrawnValues(out, ModelOf(kDrawing), FieldNames::Member, "Data.", "  ");
  ExpectWritten(out.Text(),
                {"  Dispose(Data.ListBoxData1.List,Done);", "  Data.ListBoxData1.List:= nil;"});
}

// The list's and the memo's field types, each only for a dialog that has
// the kind.
TEST(DrawnValues, FieldTypesOfTheKindsTheDialogHas) {
  const auto types = [](const std::string& drawing) {
    SourceWriter out;
    EmitBoxFieldTypes(out, ModelOf(drawing), "  ");
    return out.Text();
  };
  const std::string list = " +----+\n |Red |\n +----+\n";
  const std::string memo = " +====+\n |    |\n +====+\n";
  const std::vector<std::string> listType = {
      "  TLoginListBox = packed record",
      "     List: PCollection;",
      "     Selection: {$IFDEF FPC}Sw_Integer{$ELSE}word{$ENDIF};",
      "  end;",
  };
  const std::vector<std::string> memoType = {
      "  TLoginMemo = packed record",
      "     Length: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};",
      "     Buffer: array[0..LoginMemoSize-1] of Char;",
      "  end;",
  };
  std::vector<std::string> both = listType;
  both.insert(both.end(), memoType.begin(), memoType.end());
  ExpectWritten(types(list), listType);
  ExpectWritten(types(memo), memoType);
  ExpectWritten(types(list + memo), both);
  EXPECT_EQ(types(" Name: <    >\n"), "");
}

}  // namespace
}  // namespace boxsmith
