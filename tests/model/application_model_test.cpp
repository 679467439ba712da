// The application's model: menus linked to their boxes, hotkeys, commands
// defaulted and numbered once, the status keys' commands, help contexts,
// and every error of the linking at its place.
#include "model/application_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/app_cases.h"
#include "emit/diagnostics/warning_table.h"

namespace boxsmith {
namespace {

// Takes a drawing through both steps, the reader and then the linking, without checking for
// errors, so one helper serves valid drawings and faulty ones. A test that goes on to look into
// menus or items should first assert that there are no errors.
ApplicationModel Model(std::string_view text) { return BuildApplicationModel(ReadApp(text)); }

// Turns each error into "line:column message" in the order the diagnostics hold them, so that one
// string comparison covers both the place and the wording, and front() is the first error
// reported.
std::vector<std::string> Errors(const ApplicationModel& model) {
  std::vector<std::string> texts;
  for (const DesignError& e : model.diagnostics.errors()) {
    texts.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + " " +
                    ErrorMessage(e));
  }
  return texts;
}

// "cmOpenFile=101" or "cmQuit" for a library command.
std::string Sent(const ApplicationModel& model, int command) {
  // An item that opens a submenu holds -1 here, which is not an index into the commands; it must
  // be caught before the lookup below.
  if (command < 0) {
    return "none";
  }
  const AppCommand& c = model.Command(command);
  // The number is left out for a library command, so the expected strings test the library flag
  // too: "cmSave" would fail as "cmSave=101" if the model took it for a command of the
  // application.
  return c.library ? c.name : c.name + "=" + std::to_string(c.number);
}

// Uses at() for both steps, so a menu or item that the model failed to make ends the test with an
// exception instead of reading past a vector. The casts only turn the int indices of the model
// into the vectors' index type.
const AppItem& ItemAt(const ApplicationModel& model, int menu, int item) {
  return model.menus.at(static_cast<std::size_t>(menu)).items.at(static_cast<std::size_t>(item));
}

TEST(ApplicationModel, TheAccountsDrawingIsLinkedNamedAndNumbered) {
  const ApplicationModel model = Model(kAccountsApp);
  // The streamed text is evaluated only when the assertion fails, that is when there is at least
  // one error, so front() is never called on an empty vector. The same form is used in the tests
  // below.
  ASSERT_TRUE(model.diagnostics.errors().empty()) << Errors(model).front();
  // The first barMenus entries of menus are the titles of the bar, and submenus follow them: here
  // 0 to 2 are the bar's and 3 is the submenu.
  ASSERT_EQ(model.barMenus, 3);
  ASSERT_EQ(model.menus.size(), 4u);
  EXPECT_EQ(model.menus[0].title, "~F~ile");
  EXPECT_EQ(model.menus[2].title, "~H~elp");
  EXPECT_TRUE(model.menus[2].items.empty());
  // The submenu comes after the bar's menus, titled as its item.
  const AppMenu& recent = model.menus[3];
  // The link is kept in both directions by index: the submenu's parent is menu 0, and the fifth
  // item of menu 0 has submenu 3.
  EXPECT_EQ(recent.parent, 0);
  EXPECT_EQ(recent.title, "~R~ecent files");
  EXPECT_EQ(ItemAt(model, 0, 4).submenu, 3);
  EXPECT_EQ(ItemAt(model, 0, 4).command, -1);
  EXPECT_TRUE(ItemAt(model, 0, 3).separator);

  // Separators and items that open submenus send nothing and are passed over. The walk follows the
  // order of menus, so the two reports of the submenu come last although their parent item stands
  // in the first menu. The numbers run without gaps from 101 to 105 because the three library
  // commands in between use none.
  std::vector<std::string> sent;
  for (const AppMenu& menu : model.menus) {
    for (const AppItem& item : menu.items) {
      if (!item.separator && item.submenu < 0) {
        sent.push_back(item.text + " " + Sent(model, item.command));
      }
    }
  }
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "~O~pen... cmOpenFile=101",  // the legend's name
                      "~S~ave cmSave",             // the library's own
                      "Save ~a~s... cmSaveAs",
                      "E~x~it cmQuit",  // the library's under another name
                      "~S~ign in... cmSignin=102",
                      "~P~references cmPreferences=103",
                      "~R~eport 1 cmReport1=104",  // hotkeys handed out in the menu
                      "R~e~port 2 cmReport2=105",
                  }));
  EXPECT_EQ(ItemAt(model, 0, 0).keyCode, "kbF3");
  EXPECT_EQ(ItemAt(model, 0, 0).helpContext, "hcOpenFile");
  EXPECT_EQ(ItemAt(model, 0, 0).helpNumber, kFirstAppHelpContext);
  EXPECT_EQ(ItemAt(model, 0, 0).hint, "Open a file");
  EXPECT_EQ(ItemAt(model, 1, 0).dialogFile, "login.txt");
  EXPECT_EQ(ItemAt(model, 1, 1).dialogFile, "prefs.txt");

  // A status key whose words name an item sends the item's command.
  std::vector<std::string> keys;
  for (const AppStatusEntry& entry : model.status) {
    keys.push_back(entry.keyCode + " " + Sent(model, entry.command));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"kbF1 cmHelp", "kbF3 cmOpenFile=101",
                                            "kbF5 cmSignin=102", "kbAltX cmQuit"}));
  // The F3 key found an item by its words and took over that item's command; the F1 key found
  // none, so its command was made from its own words. The origin is recorded along with the
  // command.
  EXPECT_EQ(model.status[1].from, AppStatusEntry::From::Item);
  EXPECT_EQ(model.status[0].from, AppStatusEntry::From::Words);
  // Each command once.
  EXPECT_EQ(model.commands.size(), 9u);
  // The one warning: Help has no box.
  ASSERT_EQ(model.diagnostics.size(), 1u);
  EXPECT_EQ(model.diagnostics.At(0).warning, Warning::EmptyMenu);
  EXPECT_EQ(model.diagnostics.At(0).column, 21);
}

TEST(ApplicationModel, DrawnHotkeysComeFirstThenTheFirstFreeLetter) {
  const ApplicationModel model = Model(
      " File  Format  ~F~ind  123  ..\n"
      "+- File -----+\n"
      "| Open       |\n"
      "| ~O~ptions  |\n"
      "| Other      |\n"
      "| ooo        |\n"
      "+------------+\n");
  std::vector<std::string> titles;
  for (int m = 0; m < model.barMenus; ++m) {
    titles.push_back(model.menus[static_cast<std::size_t>(m)].title);
  }
  // Drawn hotkeys are reserved before others are chosen, even when they stand further right:
  // ~F~ind holds F, so File moves on to i and Format to o. A digit will do, as in 123, and a title
  // with neither letter nor digit stays unmarked.
  EXPECT_EQ(titles, (std::vector<std::string>{"F~i~le", "F~o~rmat", "~F~ind", "~1~23", ".."}));
  EXPECT_EQ(model.menus[4].hotkey, 0);
  // The box has its own set of hotkeys: O may be drawn here although Format uses it in the bar.
  // Options keeps its drawn O, so Open, which stands above it, gets p, and Other gets t.
  EXPECT_EQ(ItemAt(model, 0, 0).text, "O~p~en");
  EXPECT_EQ(ItemAt(model, 0, 1).text, "~O~ptions");
  EXPECT_TRUE(ItemAt(model, 0, 1).hotkeyDrawn);
  EXPECT_EQ(ItemAt(model, 0, 2).text, "O~t~her");
  // Letter case does not make a hotkey free: the small o counts as the O of Options, so the item
  // is left without one, and its text without marks.
  EXPECT_EQ(ItemAt(model, 0, 3).text, "ooo");  // no letter free
}

TEST(ApplicationModel, NumbersAreTheLegendsThenTheNextFreeOnesPastTheLibrariesRange) {
  // 157 items: the legend takes 102, the others 101, 103 ... 255, then 1000.
  std::string drawing = " Many\n+- Many ----+\n";
  for (int i = 1; i <= 157; ++i) {
    std::string row = "| Item" + std::to_string(i);
    // Pads each row to 12 characters before the closing bar, giving the 13 columns of the box's
    // borders. The longest row, "| Item157", has 9 characters, so resize only ever adds blanks and
    // cuts no name.
    row.resize(12, ' ');
    drawing += row + "|\n";
  }
  drawing += "+-----------+\n%%\nItem2: command cmSecond 102\n";
  const ApplicationModel model = Model(drawing);
  ASSERT_TRUE(model.diagnostics.errors().empty()) << Errors(model).front();
  // Up to item 155 the number is 100 plus the item's place, because the legend's 102 falls on the
  // second item, where it would have been due anyway. Item 155 gets 255, and item 156 would get
  // 256 but goes on at 1000.
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 0).command), "cmItem1=101");
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 1).command), "cmSecond=102");
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 2).command), "cmItem3=103");
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 154).command), "cmItem155=255");
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 155).command), "cmItem156=1000");
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 156).command), "cmItem157=1001");
}

TEST(ApplicationModel, CommandsAreSharedByNameAndTheLegendNamesStatusKeys) {
  const ApplicationModel model = Model(
      " File  Edit\n"
      "+- File -----+  +- Edit ---------+\n"
      "| Print      |  | Print  Ctrl-P  |\n"
      "| Close      |  | Tile           |\n"
      "+------------+  +----------------+\n"
      " ~F2~ Print  ~F9~ Make  ~Alt-F3~ Close  ~F10~ Unknown thing\n"
      "%%\n"
      "F9:  command Build 1200\n"
      "Tile: command cmprint\n");
  ASSERT_TRUE(model.diagnostics.errors().empty()) << Errors(model).front();
  // Two items drawn alike in two menus: one command; letter case does not
  // tell commands apart, and the first spelling stays.
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 0).command), "cmPrint=101");
  // Comparing the indices, not the names, shows that the items share one entry. Tile would be the
  // library's own command by its text; the legend's cmprint takes precedence and leads to the
  // cmPrint that is there already.
  EXPECT_EQ(ItemAt(model, 1, 0).command, ItemAt(model, 0, 0).command);
  EXPECT_EQ(ItemAt(model, 1, 1).command, ItemAt(model, 0, 0).command);
  EXPECT_EQ(Sent(model, ItemAt(model, 0, 1).command), "cmClose");
  std::vector<std::string> keys;
  for (const AppStatusEntry& entry : model.status) {
    keys.push_back(Sent(model, entry.command));
  }
  // F9 is looked up in the legend by its key, and "Build" there gains the cm prefix. The last key
  // matches no item, so its words without the blank give the name. It gets 102, since the 1200 of
  // the legend does not move the count of free numbers.
  EXPECT_EQ(keys, (std::vector<std::string>{"cmPrint=101", "cmBuild=1200", "cmClose",
                                            "cmUnknownthing=102"}));
  EXPECT_EQ(model.status[1].from, AppStatusEntry::From::Legend);
}

// hcCut is tvision's and Free Vision's, hcFind Free Vision's only: an
// item's help context takes the next number from 2 instead, past one that
// another item's command would make; one command's items share theirs.
TEST(ApplicationModel, HelpContextsKeepApartFromTheLibrariesNames) {
  const ApplicationModel model = Model(
      " Edit\n"
      "+- Edit -----+\n"
      "| Cut2       |\n"
      "| Cut        |\n"
      "| Find       |\n"
      "| Shout      |\n"
      "| Again      |\n"
      "+------------+\n"
      "%%\n"
      "Cut2:  help \"The second cut\"\n"
      "Cut:   help \"Cut it\"\n"
      "Find:  help \"Find it\"\n"
      "Shout: help \"Out loud\"\n"
      "Again: command cmcut  help \"Cut it\"\n");
  ASSERT_TRUE(model.diagnostics.errors().empty()) << Errors(model).front();
  std::vector<std::string> contexts;
  for (const AppHelpContext& help : model.helpContexts) {
    contexts.push_back(help.name + "=" + std::to_string(help.number));
  }
  // Five items have hints but only four contexts result. Cut cannot be hcCut, the library's, nor
  // hcCut2, which the first item has, so it becomes hcCut3. Again sends the same command as Cut
  // with the same hint and adds no context of its own.
  EXPECT_EQ(contexts, (std::vector<std::string>{"hcCut2=1000", "hcCut3=1001", "hcFind2=1002",
                                                "hcShout=1003"}));
  EXPECT_EQ(ItemAt(model, 0, 4).helpContext, "hcCut3");
  EXPECT_EQ(ItemAt(model, 0, 4).helpNumber, 1001);
}

TEST(ApplicationModel, MenusWithoutBoxesAreEmptyAndWarnedOf) {
  const ApplicationModel model = Model(
      " File  Help\n"
      "+- File -----+\n"
      "| More  >    |\n"
      "+------------+\n");
  ASSERT_TRUE(model.diagnostics.errors().empty()) << Errors(model).front();
  // The item More still gets a menu, the third, though no box is drawn for it, so a submenu index
  // is valid even then. The bar's title without a box is warned of first, the item second; neither
  // counts as an error.
  ASSERT_EQ(model.menus.size(), 3u);
  EXPECT_EQ(model.menus[2].parent, 0);
  EXPECT_TRUE(model.menus[2].items.empty());
  ASSERT_EQ(model.diagnostics.size(), 2u);
  EXPECT_EQ(model.diagnostics.At(0).subject, "Help");
  EXPECT_EQ(model.diagnostics.At(1).subject, "More");
  EXPECT_EQ(model.diagnostics.At(1).line, 3);
}

TEST(ApplicationModel, ItemsOfOneTextShareTheirSubmenuAndNoMenuOpensItself) {
  const ApplicationModel shared = Model(
      " File  Edit\n"
      "+- File ---+  +- Edit ---+  +- Recent -+\n"
      "| Recent > |  | Recent > |  | One      |\n"
      "+----------+  +----------+  +----------+\n");
  ASSERT_TRUE(shared.diagnostics.errors().empty()) << Errors(shared).front();
  ASSERT_EQ(shared.menus.size(), 3u);
  // Both items refer to the same menu by index instead of having a copy each, which is why a menu
  // can have more openers than its single parent tells.
  EXPECT_EQ(ItemAt(shared, 0, 0).submenu, 2);
  EXPECT_EQ(ItemAt(shared, 1, 0).submenu, 2);
  EXPECT_EQ(shared.menus[2].parent, 0);  // the first item that opens it
  EXPECT_EQ(shared.menus[2].items.size(), 1u);

  // S opens T and T opens S, each from a menu of its own: a loop through
  // two menus.
  const ApplicationModel loop = Model(
      " X  Y\n"
      "+- X -+  +- Y -+  +- S -+  +- T -+\n"
      "| S > |  | T > |  | T > |  | S > |\n"
      "+-----+  +-----+  +-----+  +-----+\n");
  // The loop is reported once, though both X and Y lead into it. From X the path is S, then T,
  // whose item S leads back to a menu already open: the fourth box begins in column 28 and its
  // text in column 30.
  ASSERT_EQ(Errors(loop).size(), 1u);
  EXPECT_EQ(Errors(loop)[0], "3:30 the item 'S' opens a menu it stands in");

  // Menus opened twice at each of many levels are made once each.
  std::string deep = " A\n";
  for (int level = 0; level < 20; ++level) {
    const std::string title(1, static_cast<char>('A' + level));
    const std::string next(1, static_cast<char>('A' + level + 1));
    // Each box has two items of the same text, set at different columns, that open the next level.
    // If a menu were made for each path, their number would double at every level, with 2 to the
    // 19th copies of T alone, so the check on the count also guards the cost.
    deep += "+- " + title + " -+\n| " + next + " > |\n|" + next + " >  |\n+-----+\n";
  }
  const ApplicationModel levels = Model(deep);
  // A to T once each; U, drawn nowhere, an empty menu for each of its two items.
  EXPECT_EQ(levels.menus.size(), 22u);
}

TEST(ApplicationModel, EachLinkingFaultIsAnErrorAtItsPlace) {
  struct Case {
    const char* name;
    std::string drawing;
    std::string error;  // the first error, "line:column message"
  };
  const std::string fileBox = " File\n+- File ---+\n| Open     |\n| More  >  |\n+----------+\n";
  // The column is that of the part at fault, not of the line: in "Save: command cmGo 201" the
  // number stands in column 20, and the error is expected there. Two different hints for one
  // command are instead reported at the drawn item.
  const Case cases[] = {
      {"a box no title or item names",
       " File\n+- File -+  +- Other -+\n| Open   |  | Item    |\n+--------+  +---------+\n",
       "2:16 no title of the bar and no item ending in '>' is called 'Other'"},
      {"two boxes of one title",
       " File\n+- File -+  +- file -+\n| Open   |  | Item   |\n+--------+  +--------+\n",
       "2:16 a second menu box is titled 'file'"},
      {"an item opening its own menu", " File\n+- File -+\n| File > |\n+--------+\n",
       "3:3 the item 'File' opens a menu it stands in"},
      {"a submenu opening the menu it stands in",
       " File\n+- File -+  +- More -+\n| More > |  | More > |\n+--------+  +--------+\n",
       "3:15 the item 'More' opens a menu it stands in"},
      {"a legend name of nothing", fileBox + "%%\nClose: command cmClose\n",
       "7:1 no menu item and no status key is called 'Close'"},
      {"a legend name of two items",
       " File  Edit\n+- File -+  +- Edit -+\n| Open   |  | Open   |\n+--------+  +--------+\n"
       "%%\nOpen: help \"x\"\n",
       "6:1 'Open' names items of the menus 'File', 'Edit'"},
      {"a command for a submenu item", fileBox + "%%\nMore: command cmMore\n",
       "7:7 'command' does not fit an item that opens a submenu"},
      {"a hint for a status key", fileBox + " ~F1~ Help\n%%\nF1: help \"x\"\n",
       "8:5 'help' does not fit a status key"},
      {"a property given twice", fileBox + "%%\nOpen: help \"a\"\nOpen: help \"b\"\n",
       "8:7 'help' is given twice"},
      {"one command given two numbers",
       " File\n+- File -+\n| Open   |\n| Save   |\n+--------+\n%%\n"
       "Open: command cmGo 200\nSave: command cmGo 201\n",
       "8:20 the command 'cmGo' has the number 200 already"},
      {"one number given two commands",
       " File\n+- File -+\n| Open   |\n| Save   |\n+--------+\n%%\n"
       "Open: command cmGo 200\nSave: command cmStop 200\n",
       "8:22 the number 200 is given to the command 'cmGo' already"},
      {"a number for a library command",
       " File\n+- File -+\n| Open   |\n+--------+\n%%\nOpen: command cmQuit 200\n",
       "6:22 'cmQuit' is the library's own command"},
      {"an item without a letter", " File\n+- File -+\n| ...    |\n+--------+\n",
       "3:3 the item '...' has no letter or digit"},
      {"a status key without words", " File\n ~F1~  ~F2~ Two\n",
       "2:2 the status key '~F1~' has no words"},
      {"two hints for one command",
       " File  Edit\n+- File -+  +- Edit -+\n| Print  |  | Again  |\n+--------+  +--------+\n%%\n"
       "Print: help \"a\"\nAgain: command cmPrint  help \"b\"\n",
       "3:15 cmPrint has a hint already, from the item 'Print'"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = Errors(Model(c.drawing));
    // Needed before front() below. As an assertion it ends the whole test, so the cases after one
    // without errors are not run.
    ASSERT_FALSE(errors.empty()) << c.name;
    // Only the beginning of the first error is compared; further text in the message, or further
    // errors that follow from the same fault, do not fail the case.
    EXPECT_EQ(errors.front().substr(0, c.error.size()), c.error)
        << c.name << ": " << errors.front();
  }
}

}  // namespace
}  // namespace boxsmith
