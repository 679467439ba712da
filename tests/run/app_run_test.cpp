// A run with --app: what it reports, where, and with which status, with
// the operating system replaced by files and a console in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/app_fixture.h"

namespace boxsmith {
namespace {

using Fixture = testing::AppFixture;

// One case per refused command line, with the shared opening of the message pinned in the loop and
// the full wording pinned once after it.
TEST(AppRun, OnlyCheckExplainPreviewUnitAndProgramGoWithApp) {
  // Each inner list is one whole command line. The first asks for no mode at all; the others join
  // two modes that exclude one another, or give --app an option it does not take.
  const std::vector<std::vector<std::string>> refused = {
      {"d/shop.txt", "--app"},
      {"d/shop.txt", "--app", "--unit", "--output=x.pas"},
      {"d/shop.txt", "--app", "-P", "--title=T"},
      {"d/shop.txt", "--app", "-P", "--extended"},
      {"d/shop.txt", "--app", "-P", "--check"},
      {"d/shop.txt", "--app", "--check", "-R"},
      {"d/shop.txt", "--app", "--explain", "--unit"},
      {"d/shop.txt", "--app", "--unit", "--extended"},
      {"d/shop.txt", "--app", "--warnings"},
      {"d/shop.txt", "--app", "--check", "--watch"},
      {"d/shop.txt", "--app", "--preview", "-P"},
      {"d/shop.txt", "--app", "--preview", "--unit"},
      {"d/shop.txt", "--app", "--preview", "--title=T"},
      {"d/shop.txt", "--app", "--preview", "--crop"},
  };
  for (const std::vector<std::string>& parameters : refused) {
    // The message is compared from its first byte, so a case needs an error stream that no earlier
    // case has written to. The same holds for the empty console.
    Fixture f;
    EXPECT_EQ(f.Run(parameters), kExitUsage) << parameters.back();
    EXPECT_TRUE(f.platform.errors.starts_with("boxsmith: --app ")) << f.platform.errors;
    EXPECT_TRUE(f.platform.console.empty());
  }
  // The status is not looked at again here: this command line is the first of the table above, and
  // its status was checked there.
  Fixture f;
  f.Run({"d/shop.txt", "--app"});
  EXPECT_TRUE(
      f.platform.errors.starts_with("boxsmith: --app writes only -P, --unit, --check, "
                                    "--explain and --preview so far"));
}

// The option has two ways to go wrong: given without the pair --app --preview, and given with a
// name that matches no menu. Both are usage errors, but the messages differ.
TEST(AppRun, MenuGoesWithAppPreviewAndNamesAMenuOfTheDrawing) {
  // One command line lacks --app and the other lacks --preview, so a check for just one of the two
  // options would let one of them through. The elements spell out their vector type because a loop
  // over a braced list cannot deduce it from nested braces.
  for (const std::vector<std::string>& parameters :
       {std::vector<std::string>{"d/shop.txt", "--preview", "--menu=File"},
        std::vector<std::string>{"d/shop.txt", "--app", "--check", "--menu=File"}}) {
    Fixture f;
    EXPECT_EQ(f.Run(parameters), kExitUsage);
    EXPECT_TRUE(f.platform.errors.starts_with("boxsmith: --menu goes with --app --preview\n"))
        << f.platform.errors;
  }
  Fixture f;
  // The list in the message holds the three titles of the bar and also Recent files, which has no
  // place in the bar, so a submenu can be named too. The text stops inside the usage line that
  // follows, which leaves the rest of the usage free to change.
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--preview", "--menu=Edit"}), kExitUsage);
  EXPECT_TRUE(f.platform.errors.starts_with(
      "boxsmith: --menu=Edit names no menu of d/shop.txt: its menus are File, Account, Help and "
      "Recent files\nusage: boxsmith DESIGN"))
      << f.platform.errors;
  EXPECT_TRUE(f.platform.console.empty());
}

// The preview is the screen alone: the warnings only when asked for, and
// --output writes it to its file. (Its cells are held to the running
// program in tests/compile/app_preview_test.cpp.)
TEST(AppRun, PreviewWritesTheScreenAndWarnsOnlyWhenAsked) {
  Fixture f;
  // The name is given with hotkey marks on another letter and with other capitals, and still finds
  // Recent files: neither marks nor case count when a menu is looked up.
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--preview", "--menu=~r~ecent FILES"}), kExitOk);
  EXPECT_TRUE(f.platform.errors.empty()) << f.platform.errors;
  // Asking for the submenu opens the File menu it hangs from as well: its top edge is the second
  // row, and the next check finds the submenu's box starting inside that one.
  EXPECT_TRUE(f.platform.console.starts_with(" File  Account  Help\n ┌───────────────┐ ░░"))
      << f.platform.console;
  EXPECT_NE(f.platform.console.find("\n ├ ┌───────────┐ ┤ ░░"), std::string::npos)
      << f.platform.console;
  EXPECT_TRUE(f.platform.console.ends_with("\n F1 Help  F3 Open  F5 Sign in  Alt-X Exit\n"));

  // The other half of the rule: --warn=error asks for warnings, so the empty Help menu is reported
  // and the status is kExitFindings, yet the preview is still written to its file.
  Fixture cropped;
  EXPECT_EQ(cropped.Run({"d/shop.txt", "--app", "--preview", "--menu=Account", "--crop",
                         "--warn=error", "--output=d/account.txt"}),
            kExitFindings);
  EXPECT_NE(cropped.platform.errors.find("[-Wempty-menu]"), std::string::npos);
  EXPECT_TRUE(cropped.platform.console.empty());
  // The whole file is compared, so --crop must leave out the bar, the status line and the
  // background, and keep the open box with one blank to its left.
  EXPECT_EQ(cropped.files.contents["d/account.txt"],
            " ┌──────────────────┐\n"
            " │ Sign in...    F5 │\n"
            " │ Preferences      │\n"
            " └──────────────────┘\n");
}

// Free Vision keeps 31 bytes of a menu text, the hotkey's marks counted:
// the bar's title is 30 drawn and 32 with the marks handed out, an item
// 32 with its own; an item of 31 is kept whole.
TEST(AppRun, CheckWarnsOfMenuTextsFreeVisionCuts) {
  Fixture f;
  // The box repeats the bar's title word for word. If the two drifted apart the menu would count
  // as empty, and the exact comparison below would fail on a further warning.
  f.files.contents["/work/d/long.txt"] =
      " Menu with a title of 30 bytes.\n"
      "+- Menu with a title of 30 bytes. -----+\n"
      "| ~A~n item of thirty-two bytes!!!     |\n"
      "| ~T~he item of thirty-one bytes!      |\n"
      "+--------------------------------------+\n";
  EXPECT_EQ(f.Run({"d/long.txt", "--app", "--check"}), kExitFindings);
  EXPECT_EQ(f.platform.errors,
            "d/long.txt:1:2: warning: \"~M~enu with a title of 30 bytes.\" is 32 bytes: Free "
            "Vision shows its first 31 [-Wmenu-text-cut]\n"
            " Menu with a title of 30 bytes.\n"
            " ^\n"
            "d/long.txt:3:3: warning: \"~A~n item of thirty-two bytes!!!\" is 32 bytes: Free "
            "Vision shows its first 31 [-Wmenu-text-cut]\n"
            "| ~A~n item of thirty-two bytes!!!     |\n"
            "  ^\n");
  Fixture quiet;
  // The same drawing as above, with one warning switched off. An exit status of kExitOk then shows
  // that the long texts were its sole findings.
  quiet.files.contents["/work/d/long.txt"] = f.files.contents["/work/d/long.txt"];
  EXPECT_EQ(quiet.Run({"d/long.txt", "--app", "--check", "--warn=no-menu-text-cut"}), kExitOk);
  EXPECT_TRUE(quiet.platform.errors.empty()) << quiet.platform.errors;
}

TEST(AppRun, CheckReportsTheWarningsAndFailsOnThem) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--check"}), kExitFindings);
  // Column 21 counts the hotkey marks as they stand in the file: a blank, ~F~ile in 2 to 7, two
  // blanks, ~A~ccount in 10 to 18, two more blanks, and the first mark of ~H~elp at 21.
  EXPECT_EQ(f.platform.errors,
            "d/shop.txt:1:21: warning: no box below the bar is titled \"Help\": the menu is "
            "shown, and empty [-Wempty-menu]\n"
            " ~F~ile  ~A~ccount  ~H~elp\n"
            "                    ^\n"
            // The linked dialogs are read, and tell of theirs.
            "d/prefs.txt:1:2: warning: the check-box cluster reaches the dialog's right frame "
            "[-Won-frame]\n"
            " [ ] Sound\n"
            " ^\n");
  EXPECT_TRUE(f.platform.console.empty());
  // The linked dialogs were looked for beside the drawing.
  EXPECT_NE(std::find(f.platform.opened.begin(), f.platform.opened.end(), "d/login.txt"),
            f.platform.opened.end());

  // A build that asks for absolute names gets them for the dialogs too.
  Fixture build;
  EXPECT_EQ(build.Run({"d/shop.txt", "--app", "--check", "--diagnostics-absolute-paths"}),
            kExitFindings);
  EXPECT_TRUE(build.platform.errors.starts_with("/work/d/shop.txt:1:21: warning:"))
      << build.platform.errors;
  // The line end in front of the name makes sure that the absolute name begins a report, and is
  // not merely found somewhere within one.
  EXPECT_NE(build.platform.errors.find("\n/work/d/prefs.txt:1:2: warning:"), std::string::npos)
      << build.platform.errors;

  Fixture quiet;
  // With the drawing's own warning off, the one from the linked dialog is enough to fail the run.
  // It takes both switches to reach kExitOk.
  EXPECT_EQ(quiet.Run({"d/shop.txt", "--app", "--check", "--warn=no-empty-menu"}), kExitFindings);
  EXPECT_TRUE(quiet.platform.errors.starts_with("d/prefs.txt:1:2: warning:"));
  // The fixture is used for a second run, so the first run's report is emptied out before the last
  // check expects silence.
  quiet.platform.errors.clear();
  EXPECT_EQ(
      quiet.Run({"d/shop.txt", "--app", "--check", "--warn=no-empty-menu", "--warn=no-on-frame"}),
      kExitOk);
  EXPECT_TRUE(quiet.platform.errors.empty());
}

TEST(AppRun, ADialogFileThatCannotBeReadIsAnErrorAtItsName) {
  for (const char* mode : {"--check", "--explain"}) {
    Fixture f;
    f.files.contents.erase("/work/d/prefs.txt");
    EXPECT_EQ(f.Run({"d/shop.txt", "--app", mode}), kExitCannotOpen) << mode;
    // The place is the file name in the legend, not the start of the line: "Preferences:" fills
    // columns 1 to 12, "dialog" 15 to 20, and prefs.txt begins at 22.
    const std::string error =
        "d/shop.txt:17:22: error: cannot read the dialog prefs.txt: Fake failure\n"
        "Preferences:  dialog prefs.txt\n"
        "                     ^\n";
    // Compared at the end, because with --check the drawing's warnings stand before this error.
    EXPECT_TRUE(f.platform.errors.ends_with(error)) << f.platform.errors;
    // The warnings come first with --check; --explain shows nothing of a
    // drawing that has an error.
    EXPECT_EQ(f.platform.errors.starts_with("d/shop.txt:1:21: warning:"),
              std::string(mode) == "--check");
    EXPECT_TRUE(f.platform.console.empty());
  }
}

TEST(AppRun, ExplainShowsTheReadingOnStandardOutput) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--explain"}), kExitOk);
  EXPECT_TRUE(f.platform.console.starts_with(
      "d/shop.txt: an application drawing of 13 lines, and a legend after the \"%%\" on line 14\n"))
      << f.platform.console;
  EXPECT_NE(f.platform.console.find("command cmOpenFile = 101, named by the legend"),
            std::string::npos);
  // The reading closes with a caret line on the console, while standard error stays empty and the
  // status is kExitOk: findings do not fail an --explain.
  EXPECT_TRUE(f.platform.console.ends_with("                    ^\n"));
  EXPECT_TRUE(f.platform.errors.empty());
}

TEST(AppRun, ProgramGoesToTestAppInTheCurrentDirectory) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "-P"}), kExitOk);
  // The name has no directory although the drawing lies in d: the program goes to the current
  // directory, not beside its drawing as the units do.
  const std::string& program = f.files.contents["TESTAPP.PAS"];
  EXPECT_TRUE(program.starts_with(
      "{ The application drawn in d/shop.txt, as a whole program: its menu bar,\r\n"))
      << program.substr(0, 200);
  EXPECT_NE(program.find("     boxsmith d/shop.txt --app -P }\r\n"), std::string::npos);
  // Warnings only when asked, as for a dialog's program.
  EXPECT_TRUE(f.platform.errors.empty()) << f.platform.errors;
  EXPECT_TRUE(f.platform.console.empty());

  Fixture warned;
  EXPECT_EQ(warned.Run({"d/shop.txt", "--app", "-P", "--warnings"}), kExitOk);
  EXPECT_TRUE(warned.platform.errors.starts_with("d/shop.txt:1:21: warning:"));
  // Asking for warnings does not hold the program back: it is written, and the status stays
  // kExitOk.
  EXPECT_FALSE(warned.files.contents["TESTAPP.PAS"].empty());
  Fixture failing;
  // The same warnings under --warn=error change the status. Whether the program was written is not
  // checked here.
  EXPECT_EQ(failing.Run({"d/shop.txt", "--app", "-P", "--warn=error"}), kExitFindings);
}

TEST(AppRun, ProgramWritesOverOnlyATestAppThatBoxsmithWrote) {
  Fixture f;
  f.files.contents["TESTAPP.PAS"] = "program mine;\r\nbegin end.\r\n";
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "-P"}), kExitCannotOpen);
  EXPECT_EQ(f.files.contents["TESTAPP.PAS"], "program mine;\r\nbegin end.\r\n");
  // The units are looked for too, because a refusal that came after the first unit was written
  // would leave half an application behind.
  EXPECT_FALSE(f.files.contents.contains("/work/d/login.pas")) << "a unit was written";
  EXPECT_TRUE(f.platform.errors.starts_with(
      "boxsmith: error: TESTAPP.PAS is not a file that boxsmith wrote"))
      << f.platform.errors;

  // Its own is written again; --output names any file, which is replaced.
  Fixture again;
  ASSERT_EQ(again.Run({"d/shop.txt", "--app", "-P"}), kExitOk);
  // The second run finds the program and the units of the first in its way and must know them as
  // its own. Without this, an application could be generated just once.
  ASSERT_EQ(again.Run({"d/shop.txt", "--app", "-P"}), kExitOk);
  again.files.contents["mine.pas"] = "program mine;";
  ASSERT_EQ(again.Run({"d/shop.txt", "--app", "-P", "--output=mine.pas"}), kExitOk);
  // The two programs may differ in one place, the command in the opening comment. The 4 characters
  // "-P }" are replaced by the longer command; if that text ever changes, find returns npos and
  // replace throws.
  std::string expected = again.files.contents["TESTAPP.PAS"];
  expected.replace(expected.find("-P }"), 4, "-P --output=mine.pas }");
  EXPECT_EQ(again.files.contents["mine.pas"], expected);
}

TEST(AppRun, AProgramIsNotWrittenOverTheDrawingNorWithErrors) {
  Fixture f;
  // The drawing is given as d/shop.txt and the output as /work/d/shop.txt, so the two must be
  // compared as files and not as spellings. This is the limit to --output replacing whatever it
  // names.
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "-P", "--output=/work/d/shop.txt"}), kExitCannotOpen);
  EXPECT_EQ(f.files.contents["/work/d/shop.txt"], std::string(kAccountsApp));
  EXPECT_FALSE(f.files.contents.contains("/work/d/login.pas")) << "a unit was written";
  // The same fixture goes on, now with a linked dialog gone. This relies on the run above having
  // left the drawing as it was.
  f.files.contents.erase("/work/d/prefs.txt");
  EXPECT_EQ(f.Run({"d/shop.txt", "--app", "-P"}), kExitCannotOpen);
  EXPECT_FALSE(f.files.contents.contains("TESTAPP.PAS"));
}

// Two dialogs that both send cmHelp and cmApply, the second with a number
// of its own for cmApply.
void LinkHelpAndApply(Fixture& f) {
  // This dialog sends cmApply without giving a number, and is linked before the one that does. The
  // number therefore has to come back from the later dialog, which an assignment made while
  // reading in order would miss.
  f.files.contents["/work/d/login.txt"] = " Name: <    >\n { Ok }  { Apply }  { Help }\n";
  f.files.contents["/work/d/prefs.txt"] =
      " [ ] Sound\n\n { Apply }  { Help }\n%%\nApply: command cmApply 300\n";
}

TEST(AppRun, UnitWritesTheApplicationsUnitAndItsDialogsWithOneSetOfCommands) {
  Fixture f;
  LinkHelpAndApply(f);
  // A failed run would leave no units to look into, so the test stops here and shows the errors.
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--unit"}), kExitOk) << f.platform.errors;
  EXPECT_FALSE(f.files.contents.contains("TESTAPP.PAS"));
  const std::string& shop = f.files.contents["/work/d/shop.pas"];
  EXPECT_TRUE(shop.starts_with("{ Shop: the application drawn in d/shop.txt, as a unit:"))
      << shop.substr(0, 100);
  EXPECT_NE(shop.find("     boxsmith d/shop.txt --app --unit }\r\n"), std::string::npos);
  // The application's unit uses the dialogs' units, and further down each of those uses Shop.
  // Pascal accepts such a circle as long as the two uses clauses do not both stand in the
  // interface sections.
  EXPECT_NE(shop.find("uses Objects, Drivers, Views, Menus, Login, Prefs;\r\n"), std::string::npos);
  // One cmApply, with the number the second dialog gave; cmHelp is the
  // library's and declared by none.
  EXPECT_NE(shop.find("   cmApply = 300;\r\n"), std::string::npos);
  // The search starts one past the first match, so a hit would be a second declaration. It would
  // also pass with none at all, which the check before it rules out.
  EXPECT_EQ(shop.find("cmApply = ", shop.find("cmApply = ") + 1), std::string::npos);
  EXPECT_EQ(shop.find("cmHelp ="), std::string::npos);
  // The menu command is tied to the function that the Login unit offers, so the names made for the
  // two units have to agree.
  EXPECT_NE(shop.find("cmSignin: Closed:= ExecLoginDialog(LoginData);"), std::string::npos);
  for (const char* dialog : {"login", "prefs"}) {
    const std::string design = std::string("d/") + dialog + ".txt";
    const std::string unit = std::string("/work/d/") + dialog + ".pas";
    const std::string& linked = f.files.contents[unit];
    // Its commands are the application's: it declares none, uses the
    // application's unit, and ends on cmApply and cmHelp as before.
    EXPECT_EQ(linked.find("cmApply ="), std::string::npos) << unit;
    EXPECT_NE(linked.find("uses FVConsts, Drivers, Views, App, Shop;\r\n"), std::string::npos)
        << unit;
    EXPECT_NE(linked.find("         cmApply,\r\n         cmHelp:\r\n"), std::string::npos) << unit;
    // The comment names the application's command and not the dialog's own, since running the
    // dialog alone would bring back the declarations that were moved to Shop.
    EXPECT_NE(linked.find("     boxsmith d/shop.txt --app --unit }\r\n"), std::string::npos);
    // Alone, the unit declares its own.
    Fixture alone;
    LinkHelpAndApply(alone);
    ASSERT_EQ(alone.Run({design, "--unit", "--extended"}), kExitOk);
    // The contrast that gives the checks above their meaning: from the same drawing, without
    // --app, the unit does declare its commands.
    EXPECT_NE(alone.files.contents[unit].find("   cmHelp = "), std::string::npos) << unit;
  }
}

TEST(AppRun, CheckAndExplainJoinTheDialogsCommands) {
  Fixture f;
  LinkHelpAndApply(f);
  ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--explain"}), kExitOk) << f.platform.errors;
  // The two facts come from different files: the number 300 from the legend of prefs.txt, the
  // button from login.txt, which gave none.
  EXPECT_NE(f.platform.console.find("       cmApply = 300, the legend's number, sent by a "
                                    "button of login.txt\n"),
            std::string::npos)
      << f.platform.console;
  // A command the first dialog numbered otherwise is an error at its place
  // in the second, for every mode.
  for (const char* mode : {"--check", "--explain", "--unit", "-P"}) {
    Fixture taken;
    LinkHelpAndApply(taken);
    taken.files.contents["/work/d/login.txt"] =
        " Name: <    >\n { Ok }  { Apply }\n%%\nApply: command cmApply 301\n";
    EXPECT_EQ(taken.Run({"d/shop.txt", "--app", mode}), kExitCannotOpen) << mode;
    EXPECT_NE(taken.platform.errors.find("d/prefs.txt:5:24: error: the command 'cmApply' has the "
                                         "number 301 already"),
              std::string::npos)
        << mode << taken.platform.errors;
    // Even --explain, which writes to the console, shows nothing once the commands cannot be
    // joined.
    EXPECT_TRUE(taken.platform.console.empty()) << mode;
    EXPECT_FALSE(taken.files.contents.contains("/work/d/shop.pas")) << mode;
  }
}

TEST(AppRun, TheApplicationsUnitIsWrittenOverOnlyWhenBoxsmithWroteIt) {
  // Both modes are tried because -P writes the units along with the program, so it must respect a
  // foreign unit as --unit does.
  for (const char* mode : {"--unit", "-P"}) {
    Fixture f;
    f.files.contents["/work/d/shop.pas"] = "unit Shop; { mine }";
    EXPECT_EQ(f.Run({"d/shop.txt", "--app", mode}), kExitCannotOpen) << mode;
    EXPECT_TRUE(f.platform.errors.starts_with(
        "boxsmith: error: /work/d/shop.pas is not a file that boxsmith wrote"))
        << f.platform.errors;
    EXPECT_EQ(f.files.contents["/work/d/shop.pas"], "unit Shop; { mine }");
    EXPECT_FALSE(f.files.contents.contains("/work/d/login.pas")) << mode;
    EXPECT_FALSE(f.files.contents.contains("TESTAPP.PAS")) << mode;
  }
  Fixture again;
  ASSERT_EQ(again.Run({"d/shop.txt", "--app", "--unit"}), kExitOk);
  // The units were left by --unit and are met again by -P. Recognising its own files must not
  // depend on the command recorded in them being the same.
  ASSERT_EQ(again.Run({"d/shop.txt", "--app", "-P"}), kExitOk) << again.platform.errors;
  // A dialog whose unit would be the application's.
  Fixture same;
  std::string drawing(kAccountsApp);
  // 16 is the length of "dialog prefs.txt"; the replacement is one character shorter, which
  // replace allows.
  drawing.replace(drawing.find("dialog prefs.txt"), 16, "dialog Shop.txt");
  same.files.contents["/work/d/shop.txt"] = drawing;
  // Shop.txt and shop.txt are two files here, but Pascal takes no notice of case in names, so both
  // would have to become the unit Shop.
  same.files.contents["/work/d/Shop.txt"] = " [ ] Sound\n";
  EXPECT_EQ(same.Run({"d/shop.txt", "--app", "--unit"}), kExitCannotOpen);
  EXPECT_NE(same.platform.errors.find("would both be the unit Shop"), std::string::npos)
      << same.platform.errors;
}

TEST(AppRun, ProgramStopsBeforeWritingOnADialogItCannotUse) {
  // A case puts bytes into one file of the fixture and names the error to expect. The words in
  // what appear when a check fails.
  struct Case {
    const char* what;
    std::string file;
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {"a unit that is the user's", "/work/d/login.pas", "unit Login; { mine }",
       "boxsmith: error: /work/d/login.pas is not a file that boxsmith wrote"},
      {"a dialog with an error", "/work/d/prefs.txt", " [ ] Sound\n%%\nNoise: default 1\n",
       "d/prefs.txt:3:1: error:"},
      {"a unit of the program's own name", "/work/d/shop.txt", "",
       "boxsmith: error: d/fvconsts.txt would be the unit Fvconsts"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // The third case changes the drawing itself, so its text is made here and the bytes of the
    // table are not used.
    if (c.file == "/work/d/shop.txt") {
      // A dialog named as a unit the program uses.
      std::string drawing(kAccountsApp);
      // The linked file is in small letters, while the dialog units use FVConsts: the clash has to
      // be found without regard to case.
      drawing.replace(drawing.find("dialog prefs.txt"), 16, "dialog fvconsts.txt");
      f.files.contents[c.file] = drawing;
      f.files.contents["/work/d/fvconsts.txt"] = " [ ] Sound\n";
    } else {
      f.files.contents[c.file] = c.bytes;
    }
    EXPECT_EQ(f.Run({"d/shop.txt", "--app", "-P"}), kExitCannotOpen) << c.what;
    // Looked for anywhere in the output, since the cases differ in what may be reported ahead of
    // the error.
    EXPECT_NE(f.platform.errors.find(c.error), std::string::npos) << c.what << f.platform.errors;
    EXPECT_FALSE(f.files.contents.contains("TESTAPP.PAS")) << c.what;
  }
}

// A build's run: every file into --output-dir under its own name, and the
// depfile's rule naming them all, depending on the drawing and each dialog
// it links, in both languages.
TEST(AppRun, OutputDirTakesEveryFileAndTheDepfileNamesThemAndEveryDrawing) {
  // The targets are written in the order the rule must have: the dialogs, the application's unit
  // or header, then the program if there is one.
  struct Case {
    std::vector<std::string> mode;
    std::string targets;
  };
  const Case cases[] = {
      {{"--unit"}, "out/login.pas out/prefs.pas out/shop.pas"},
      {{"-P"}, "out/login.pas out/prefs.pas out/shop.pas out/TESTAPP.PAS"},
      {{"--unit", "--lang=cpp"}, "out/login.hpp out/prefs.hpp out/shop.hpp"},
      {{"-P", "--lang=cpp"}, "out/login.hpp out/prefs.hpp out/shop.hpp out/testapp.cpp"},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::vector<std::string> parameters = {"d/shop.txt", "--app", "--output-dir=out",
                                           "--depfile=out/shop.d"};
    parameters.insert(parameters.end(), c.mode.begin(), c.mode.end());
    ASSERT_EQ(f.Run(parameters), kExitOk) << c.targets << f.platform.errors;
    EXPECT_EQ(f.files.contents["out/shop.d"], c.targets + ": d/shop.txt d/login.txt d/prefs.txt\n");
    std::size_t written = 0;
    for (const auto& [file, contents] : f.files.contents) {
      // Beside the drawings nothing but the .txt files may turn up, which would show a file that
      // missed --output-dir.
      EXPECT_FALSE(file.starts_with("/work/d/") && !file.ends_with(".txt")) << file;
      written += file.starts_with("out/") ? 1 : 0;
    }
    // The targets are parted by single blanks, so there is one more of them than blanks, and the
    // depfile lies in out as well. For --unit that is 2 blanks, 3 targets and the depfile: 4
    // files, or 2 + 2.
    EXPECT_EQ(written,
              static_cast<std::size_t>(std::count(c.targets.begin(), c.targets.end(), ' ')) + 2)
        << c.targets;
    // The files name the command that writes them beside the drawing.
    const std::string& unit =
        f.files.contents[c.mode.size() == 2 ? "out/shop.hpp" : "out/shop.pas"];
    EXPECT_NE(unit.find("boxsmith d/shop.txt --app " + c.mode[0]), std::string::npos) << unit;
    // The recorded command leaves out --output-dir and --depfile, so the bytes do not depend on
    // where a build puts them. The search is for the bare letters, so a generated text that gained
    // a word such as "without" would fail here too.
    EXPECT_EQ(unit.find("out"), std::string::npos) << c.targets;
  }
}

TEST(AppRun, TheDepfileIsKeptByARunThatFailsAndNamesItselfWhenNothingIsWritten) {
  {
    Fixture f;
    ASSERT_EQ(f.Run({"d/shop.txt", "--app", "--explain", "--depfile=shop.d"}), kExitOk);
    // --explain writes no file that could be the target, so the depfile stands in for it. The
    // dialogs are still listed after the drawing.
    EXPECT_EQ(f.files.contents["shop.d"], "shop.d: d/shop.txt d/login.txt d/prefs.txt\n");
  }
  {
    // --check finds the empty Help menu: status 1, and the old depfile stays.
    Fixture f;
    f.files.contents["shop.d"] = "old";
    EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--check", "--depfile=shop.d"}), kExitFindings);
    // A rule renewed after a failed run would let the build take the step as done, so the old
    // bytes must survive.
    EXPECT_EQ(f.files.contents["shop.d"], "old");
  }
  {
    Fixture f;
    // The relative name and the unit's full path /work/d/shop.pas mean the same file. The clash is
    // found as a usage error, before the unit is written.
    EXPECT_EQ(f.Run({"d/shop.txt", "--app", "--unit", "--depfile=d/shop.pas"}), kExitUsage);
    EXPECT_TRUE(f.platform.errors.starts_with("boxsmith: --depfile=d/shop.pas names the output"))
        << f.platform.errors;
    EXPECT_FALSE(f.files.contents.contains("/work/d/shop.pas"));
  }
}

TEST(AppRun, AMissingDrawingIsToldAsFilesAre) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/none.txt", "--app", "--check"}), kExitCannotOpen);
  // With no drawing to point into, the message has neither line nor column, and the name appears
  // as it was given.
  EXPECT_EQ(f.platform.errors, "boxsmith: error: d/none.txt: Fake failure\n");
}

}  // namespace
}  // namespace boxsmith
