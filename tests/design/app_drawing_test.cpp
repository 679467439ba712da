// Reading the application drawing: the bar, the menu boxes and their rows,
// the status line, key texts and the legend, each with its place.
#include "design/app_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/app_cases.h"
#include "design/key_texts.h"
#include "emit/diagnostics/warning_table.h"

namespace boxsmith {
namespace {

// "line:column message" for each error, in the order reported.
std::vector<std::string> Errors(const AppDrawing& app) {
  std::vector<std::string> texts;
  for (const DesignError& e : app.diagnostics.errors()) {
    texts.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + " " +
                    ErrorMessage(e));
  }
  return texts;
}

// Reads one full drawing and checks every part at its place. Lines and columns count from 1 in the
// raw text, and the tildes around a hot letter take up columns like other characters, so changing
// a space or a tilde in kAccountsApp shifts the numbers expected here.
TEST(AppDrawing, ReadsTheAccountsDrawingAsDrawn) {
  const AppDrawing app = ReadApp(kAccountsApp);
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(app.diagnostics.errors().empty()) << Errors(app).front();

  ASSERT_EQ(app.bar.size(), 3u);
  EXPECT_EQ(app.bar[0].text, "~F~ile");
  EXPECT_EQ(app.bar[0].column, 2);
  EXPECT_EQ(app.bar[1].text, "~A~ccount");
  // "~F~ile" fills columns 2 to 7 with its tildes and two blanks follow, so the next title starts
  // at 10.
  EXPECT_EQ(app.bar[1].column, 10);
  EXPECT_EQ(app.bar[2].text, "~H~elp");

  // Found by their top left corners, line by line.
  ASSERT_EQ(app.boxes.size(), 3u);
  const MenuBox& file = app.boxes[0];
  EXPECT_EQ(file.title, "File");
  EXPECT_EQ(std::vector({file.line, file.left, file.right, file.bottom, file.titleColumn}),
            std::vector({3, 1, 21, 11, 4}));
  // Separators count as rows: five items and two rules make seven, and the indexes below depend on
  // that.
  ASSERT_EQ(file.rows.size(), 7u);
  const MenuRow& open = file.rows[0];
  EXPECT_EQ(open.text, "~O~pen...");
  // The text starts after the side and one blank, in column 3. Its nine characters end in 11 and
  // six blanks follow, which puts F3 in 18.
  EXPECT_EQ(std::vector({open.line, open.column, open.keyColumn}), std::vector({4, 3, 18}));
  EXPECT_EQ(open.keyText, "F3");
  EXPECT_EQ(open.keyCode, "kbF3");
  EXPECT_EQ(file.rows[2].text, "Save ~a~s...");
  EXPECT_EQ(file.rows[2].keyText, "");
  EXPECT_TRUE(file.rows[3].separator);
  EXPECT_EQ(file.rows[4].text, "~R~ecent files");
  EXPECT_TRUE(file.rows[4].opensSubmenu);
  // The '>' stands where a key text would, but it is taken as the submenu mark and leaves the key
  // text empty.
  EXPECT_EQ(file.rows[4].keyText, "");
  EXPECT_TRUE(file.rows[5].separator);
  EXPECT_EQ(file.rows[6].keyCode, "kbAltX");
  EXPECT_EQ(app.boxes[1].title, "Account");
  EXPECT_EQ(app.boxes[1].rows.size(), 2u);
  EXPECT_EQ(app.boxes[2].title, "Recent files");
  EXPECT_EQ(app.boxes[2].line, 8);
  EXPECT_EQ(app.boxes[2].rows[1].text, "Report 2");

  EXPECT_EQ(app.statusLine, 13);
  ASSERT_EQ(app.status.size(), 4u);
  // The text keeps its tildes, while keyText and words hold the two halves without them.
  EXPECT_EQ(app.status[0].text, "~F1~ Help");
  EXPECT_EQ(app.status[0].keyText, "F1");
  EXPECT_EQ(app.status[0].words, "Help");
  EXPECT_EQ(app.status[2].words, "Sign in");
  EXPECT_EQ(app.status[3].keyText, "Alt-X");
  // The key's column is that of its first letter, after the tilde in column 38.
  EXPECT_EQ(app.status[3].keyColumn, 39);
  EXPECT_EQ(app.status[3].keyCode, "kbAltX");

  EXPECT_EQ(app.legendLine, 14);
  ASSERT_EQ(app.legend.size(), 3u);
  EXPECT_EQ(app.legend[0].name.text, "Open...");
  ASSERT_EQ(app.legend[0].properties.size(), 2u);
  EXPECT_EQ(app.legend[0].properties[0].text, "cmOpenFile");
  EXPECT_EQ(app.legend[0].properties[1].kind, AppPropertyKind::Help);
  EXPECT_EQ(app.legend[0].properties[1].text, "Open a file");
  // A property's place is where its keyword starts, here the 'h' of help, not the quoted text
  // after it.
  EXPECT_EQ(app.legend[0].properties[1].place.column, 35);
  EXPECT_EQ(app.legend[2].properties[0].kind, AppPropertyKind::Dialog);
  EXPECT_EQ(app.legend[2].properties[0].text, "prefs.txt");
  EXPECT_EQ(app.legend[2].properties[0].argumentPlace.line, 17);

  // Nothing stands outside the menus: no warning.
  EXPECT_TRUE(app.diagnostics.empty());
}

// Key names match in either case, but their form is strict: a hyphen joins the parts, a function
// number has no leading zero, and Alt takes a single letter. What names no key gives an empty
// code.
TEST(AppDrawing, KeyTextsNameTheLibrariesKeyCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"F1", "kbF1"},
      {"F10", "kbF10"},
      {"F12", "kbF12"},
      {"Alt-A", "kbAltA"},
      {"Alt-z", "kbAltZ"},
      {"alt-x", "kbAltX"},
      {"Alt-F4", "kbAltF4"},
      {"Alt-F12", "kbAltF12"},
      {"Ctrl-A", "kbCtrlA"},
      {"Ctrl-F9", "kbCtrlF9"},
      {"Shift-F1", "kbShiftF1"},
      {"Shift-F11", "kbShiftF11"},
      {"Ins", "kbIns"},
      {"Del", "kbDel"},
      {"Ctrl-Ins", "kbCtrlIns"},
      {"Shift-Del", "kbShiftDel"},
      {"Shift-Ins", "kbShiftIns"},
      // No key of the libraries:
      {"F0", ""},
      {"F13", ""},
      {"F01", ""},
      {"F", ""},
      {"Alt-", ""},
      {"Alt-1", ""},
      {"Shift-A", ""},
      {"Ctrl-Del", ""},
      {"Alt-Ins", ""},
      {"Meta-X", ""},
      {"Ctrl+X", ""},
      {"Alt-XY", ""},
      {">", ""},
      {"", ""},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(KeyCodeOf(text), code) << text;
  }
}

TEST(AppDrawing, EachFaultIsAnErrorAtItsColumn) {
  struct Case {
    const char* name;
    std::string drawing;
    std::string error;  // the first error, "line:column message"
  };
  const Case cases[] = {
      {"unknown key text in a menu", " File\n+- File ----+\n| Open  F13 |\n+-----------+\n",
       "3:9 'F13' is no key text"},
      {"unknown key text in the status line", " File\n ~F1~ Help  ~Meta-X~ Go\n",
       "2:14 'Meta-X' is no key text"},
      {"a box with no title", " File\n+------+\n| Open |\n+------+\n",
       "2:1 this menu box has no title"},
      {"a side broken off", " File\n+- File -+\n| Open   |\n| Save\n+--------+\n",
       "4:10 this menu box is not closed: its right side"},
      {"no bottom edge", " File\n+- File -+\n| Open   |\n",
       "2:1 this menu box is not closed: it has no"},
      {"a legend line without a colon", " File\n%%\nOpen command cmOpen\n",
       "3:20 expected ':' after the item's or status key's name"},
      {"an unknown property", " File\n%%\nOpen: commands cmOpen\n",
       "3:7 expected a property: command, help or dialog"},
      {"a name that is no identifier", " File\n%%\nOpen: command 1st\n",
       "3:15 expected a command's name of letters"},
      {"a command of nothing but its prefix", " File\n%%\nOpen: command cm\n",
       "3:15 expected a command's name after 'cm'"},
      {"a number the libraries keep", " File\n%%\nOpen: command cmOpen 300\n",
       "3:22 '300' is no command number"},
      {"a hint without its closing quote", " File\n%%\nOpen:  help \"Open it\n",
       "3:13 expected the text's closing '\"'"},
      {"a dialog without its file", " File\n%%\nOpen:  dialog  # none\n",
       "3:16 expected the dialog's file"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = Errors(ReadApp(c.drawing));
    // Guards front() below. A case that gives no error ends the whole test, so the cases after it
    // do not run.
    ASSERT_FALSE(errors.empty()) << c.name;
    // Only as much of the message as the case spells out is compared, so a longer message still
    // passes, and so do further errors after the first.
    EXPECT_EQ(errors.front().substr(0, c.error.size()), c.error) << c.name;
  }
}

TEST(AppDrawing, LegendReadsQuotesCommentsAndNumbers) {
  const AppDrawing app = ReadApp(
      " File\n%%\n"
      "# a comment line\n"
      "\n"
      "Save as...:  command SaveCopy 1200  help \"Say \"\"when\"\"\"  # a comment\n"
      "Ratio 1:2:   dialog \"my dialog.txt\"\n"
      "F1:          command CMHelpIndex\n");
  EXPECT_TRUE(app.diagnostics.errors().empty()) << Errors(app).front();
  ASSERT_EQ(app.legend.size(), 3u);
  const AppLegendEntry& save = app.legend[0];
  EXPECT_EQ(save.name.text, "Save as...");
  EXPECT_EQ(save.name.place.line, 5);
  ASSERT_EQ(save.properties.size(), 2u);
  EXPECT_EQ(save.properties[0].text, "cmSaveCopy");  // "cm" added
  EXPECT_EQ(save.properties[0].number, 1200);
  // A doubled quote inside the text stands for one. Of the three at the end, two give the quote
  // after "when" and the third closes the text.
  EXPECT_EQ(save.properties[1].text, "Say \"when\"");
  // A colon inside a name does not end it; only the one after "1:2" does.
  EXPECT_EQ(app.legend[1].name.text, "Ratio 1:2");
  EXPECT_EQ(app.legend[1].properties[0].text, "my dialog.txt");
  // The prefix in any case is the one "cm" that C++ tells apart.
  EXPECT_EQ(app.legend[2].properties[0].text, "cmHelpIndex");
  EXPECT_FALSE(app.legend[2].properties[0].number);
}

// A statusLine of 0 means there is none, as lines count from 1. Blank lines at the end are passed
// over, and a drawing of one line has only its bar.
TEST(AppDrawing, TheStatusLineIsTheLastLineDrawnUnlessABoxEndsThere) {
  const AppDrawing none = ReadApp(" File\n+- File -+\n| Open   |\n+--------+\n\n\n");
  EXPECT_EQ(none.statusLine, 0);
  EXPECT_TRUE(none.status.empty());
  const AppDrawing below = ReadApp(" File\n\n ~F10~ Menu\n\n");
  EXPECT_EQ(below.statusLine, 3);
  EXPECT_EQ(below.status[0].keyCode, "kbF10");
  const AppDrawing bar = ReadApp(" File  Edit\n");
  EXPECT_EQ(bar.statusLine, 0);
  EXPECT_EQ(bar.bar.size(), 2u);
}

TEST(AppDrawing, TextOutsideTheBoxesIsToldOfOncePerPiece) {
  const AppDrawing app = ReadApp(
      " File\n"
      "+- File -+  a note here\n"
      "| Open   |x\n"
      "+--------+\n"
      " ~F1~ Help\n");
  // Single blanks do not split a piece, so "a note here" is one warning. The status line below the
  // box gives none.
  ASSERT_EQ(app.diagnostics.size(), 2u);
  const Diagnostic& note = app.diagnostics.At(0);
  EXPECT_EQ(note.warning, Warning::OutsideMenu);
  EXPECT_EQ(std::pair(note.line, note.column), std::pair(2, 13));
  EXPECT_EQ(note.subject, "a note here");
  EXPECT_EQ(app.diagnostics.At(1).subject, "x");
  EXPECT_EQ(app.diagnostics.At(1).column, 11);
}

TEST(AppDrawing, ASubmenuMarkEndsTheTextOrStandsForTheKey) {
  const AppDrawing app = ReadApp(
      " File\n"
      "+- File ---------+\n"
      "| Recent files > |\n"
      "| More>          |\n"
      "| Less  >        |\n"
      "| A -> B         |\n"
      "+----------------+\n");
  // With at(), a drawing read without a box fails the test with an exception instead of indexing
  // an empty vector.
  const std::vector<MenuRow>& rows = app.boxes.at(0).rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, "Recent files");
  EXPECT_TRUE(rows[0].opensSubmenu);
  EXPECT_EQ(rows[1].text, "More");
  EXPECT_TRUE(rows[1].opensSubmenu);
  EXPECT_EQ(rows[2].text, "Less");
  EXPECT_TRUE(rows[2].opensSubmenu);
  // A '>' with text after it belongs to the item's words.
  EXPECT_EQ(rows[3].text, "A -> B");
  EXPECT_FALSE(rows[3].opensSubmenu);
}

}  // namespace
}  // namespace boxsmith
