// What --extended adds to the C++ outputs: the constants of the history
// lists and the memo, the items' collection, and the functions that fill
// the data struct with the drawn values and free what they made.
#include "emit/cpp/cpp_drawn.h"

#include <gtest/gtest.h>

#include <string>

#include "design/byte_source.h"
#include "emit/cpp/cpp_output.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

// An input line with a text and a history, a check box marked, a list,
// a memo of two lines and an empty memo.
const std::string kDrawing =
    " Name: <a\"b\\c  >v\n"
    "\n"
    " [x] Bold\n"
    " +------+\n"
    " |Red   |\n"
    " |Green |\n"
    " +------+\n"
    " Note:\n"
    " +==========+\n"
    " |One       |\n"
    " |  two     |\n"
    " +==========+\n"
    " +======+\n"
    " |      |\n"
    " +======+\n"
    "   { Ok }\n";

DialogModel ModelOf(const std::string& drawing) {
  MemorySource source(drawing);
  ModelOptions options;
  options.extended = true;
  options.language = Language::Cpp;
  options.designBaseName = "login";
  return *AnalyseDesign(source, options);
}

std::string Drawn(const DialogModel& model, bool storable) {
  SourceWriter out(kCppLineEnd);
  EmitDrawnFunctions(out, model, "static ", storable);
  const std::string& text = out.Text();
  // From the function's head on: the comment before it is the template's.
  return text.substr(text.find("static void"));
}

TEST(CppDrawn, TheFunctionsFillEachMemberAndFreeTheLists) {
  EXPECT_EQ(Drawn(ModelOf(kDrawing), false),
            "static void initLoginData(LoginData& data)\n"
            "{\n"
            "    strnzcpy(data.Name, \"a\\\"b\\\\c\", sizeof data.Name);\n"
            "    data.CBoxData1 = 1;\n"
            "    data.ListBoxData1.items = new TListItems(3, 4);\n"
            "    data.ListBoxData1.items->insert(newStr(\"Red\"));\n"
            "    data.ListBoxData1.items->insert(newStr(\"Green\"));\n"
            "    data.ListBoxData1.selection = 0;\n"
            // CR LF between the memo's lines, none after the last.
            "    data.Note = {};\n"
            "    data.Note.length = ushort(strnzcpy(data.Note.buffer,\n"
            "        \"One\" \"\\r\\n\"\n"
            "        \"  two\",\n"
            "        sizeof data.Note.buffer));\n"
            "    data.MemoData2 = {};\n"
            "}\n"
            "\n"
            "static void doneLoginData(LoginData& data)\n"
            "{\n"
            "    TObject::destroy(data.ListBoxData1.items);\n"
            "    data.ListBoxData1.items = nullptr;\n"
            "}\n");
}

// Stored, the items go into the library's string collection, each at its
// end so that its sorting leaves the order drawn.
TEST(CppDrawn, AStoredListFillsAStringCollectionAtItsEnd) {
  const std::string drawn = Drawn(ModelOf(kDrawing), true);
  EXPECT_NE(drawn.find("    data.ListBoxData1.items = new TStringCollection(3, 4);\n"
                       "    data.ListBoxData1.items->atInsert(data.ListBoxData1.items->getCount(), "
                       "newStr(\"Red\"));\n"
                       "    data.ListBoxData1.items->atInsert(data.ListBoxData1.items->getCount(), "
                       "newStr(\"Green\"));\n"),
            std::string::npos)
      << drawn;
  EXPECT_EQ(drawn.find("TListItems"), std::string::npos);
}

// With nothing to fill or free, the functions say so and use their
// parameter, which the compiler would otherwise warn about.
TEST(CppDrawn, NothingToFillOrFree) {
  EXPECT_EQ(Drawn(ModelOf(" Hello\n   { Ok }\n"), false),
            "static void initLoginData(LoginData& data)\n"
            "{\n"
            "    static_cast<void>(data);  // the dialog has no data\n"
            "}\n"
            "\n"
            "static void doneLoginData(LoginData& data)\n"
            "{\n"
            "    static_cast<void>(data);  // no list box: nothing was made\n"
            "}\n");
  const std::string noList = Drawn(ModelOf(" Name: <    >\n   { Ok }\n"), false);
  EXPECT_EQ(noList.find("the dialog has no data"), std::string::npos);
  EXPECT_NE(noList.find("no list box: nothing was made"), std::string::npos);
}

// The history lists' ids and the memo's size, guarded in a header as the
// commands are, then a blank line; nothing without either.
TEST(CppDrawn, ConstantsOfTheHistoriesAndTheMemo) {
  const auto constants = [](const std::string& drawing, bool guarded) {
    SourceWriter out(kCppLineEnd);
    EmitExtendedConstants(out, ModelOf(drawing), guarded);
    return out.Text();
  };
  EXPECT_EQ(constants(kDrawing, true),
            "#ifndef BOXSMITH_DECLARED_hiName\n"
            "#define BOXSMITH_DECLARED_hiName\n"
            "const ushort hiName = 1;\n"
            "#endif\n"
            "const ushort LoginMemoSize = 2048;\n"
            "\n");
  EXPECT_EQ(constants(kDrawing, false),
            "const ushort hiName = 1;\n"
            "const ushort LoginMemoSize = 2048;\n"
            "\n");
  EXPECT_EQ(constants(" +==+\n |  |\n +==+\n", false), "const ushort LoginMemoSize = 2048;\n\n");
  EXPECT_EQ(constants(" Name: <    >\n +--+\n |A |\n +--+\n", true), "");
}

TEST(CppDrawn, TheItemsClassOnlyWithAListBox) {
  const auto items = [](const std::string& drawing) {
    SourceWriter out(kCppLineEnd);
    EmitItemsClass(out, ModelOf(drawing));
    return out.Text();
  };
  const std::string withList = items(" +--+\n |A |\n +--+\n");
  EXPECT_NE(withList.find("#ifndef BOXSMITH_DECLARED_TListItems\n"), std::string::npos);
  EXPECT_NE(withList.find("class TListItems : public TCollection\n"), std::string::npos);
  EXPECT_EQ(items(" +==+\n |  |\n +==+\n Name: <    >v\n"), "");
}

}  // namespace
}  // namespace boxsmith
