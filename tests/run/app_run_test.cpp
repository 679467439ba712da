// A run with --app: what it reports, where, and with which status, with
// the operating system replaced by files and a console in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/app_cases.h"
#include "run/run.h"
#include "support/fake_platform.h"

namespace boxsmith {
namespace {

struct Fixture {
  testing::FakePlatform platform;
  testing::FakeFiles& files = platform.files;
  Fixture() {
    files.contents["/work/d/app.txt"] = std::string(kAccountsApp);
    files.contents["/work/d/login.txt"] = " Name: <    >\n";
    files.contents["/work/d/prefs.txt"] = " [ ] Sound\n";
  }
  int Run(std::vector<std::string> parameters) { return boxsmith::Run(parameters, platform); }
};

TEST(AppRun, OnlyCheckAndExplainGoWithApp) {
  const std::vector<std::vector<std::string>> refused = {
      {"d/app.txt", "--app"},
      {"d/app.txt", "--app", "-P"},
      {"d/app.txt", "--app", "--check", "-R"},
      {"d/app.txt", "--app", "--explain", "--unit"},
      {"d/app.txt", "--app", "--warnings"},
      {"d/app.txt", "--app", "--preview"},
      {"d/app.txt", "--app", "--check", "--watch"},
  };
  for (const std::vector<std::string>& parameters : refused) {
    Fixture f;
    EXPECT_EQ(f.Run(parameters), kExitUsage) << parameters.back();
    EXPECT_TRUE(f.platform.errors.starts_with("boxsmith: --app ")) << f.platform.errors;
    EXPECT_TRUE(f.platform.console.empty());
  }
  Fixture f;
  f.Run({"d/app.txt", "--app"});
  EXPECT_TRUE(
      f.platform.errors.starts_with("boxsmith: --app writes only --check and --explain so far"));
}

TEST(AppRun, CheckReportsTheWarningsAndFailsOnThem) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/app.txt", "--app", "--check"}), kExitFindings);
  EXPECT_EQ(f.platform.errors,
            "d/app.txt:1:21: warning: no box below the bar is titled \"Help\": the menu is "
            "shown, and empty [-Wempty-menu]\n"
            " ~F~ile  ~A~ccount  ~H~elp\n"
            "                    ^\n");
  EXPECT_TRUE(f.platform.console.empty());
  // The linked dialogs were looked for beside the drawing.
  EXPECT_NE(std::find(f.platform.opened.begin(), f.platform.opened.end(), "d/login.txt"),
            f.platform.opened.end());

  Fixture quiet;
  EXPECT_EQ(quiet.Run({"d/app.txt", "--app", "--check", "--warn=no-empty-menu"}), kExitOk);
  EXPECT_TRUE(quiet.platform.errors.empty());
}

TEST(AppRun, ADialogFileThatCannotBeReadIsAnErrorAtItsName) {
  for (const char* mode : {"--check", "--explain"}) {
    Fixture f;
    f.files.contents.erase("/work/d/prefs.txt");
    EXPECT_EQ(f.Run({"d/app.txt", "--app", mode}), kExitCannotOpen) << mode;
    const std::string error =
        "d/app.txt:17:22: error: cannot read the dialog prefs.txt: Fake failure\n"
        "Preferences:  dialog prefs.txt\n"
        "                     ^\n";
    EXPECT_TRUE(f.platform.errors.ends_with(error)) << f.platform.errors;
    // The warnings come first with --check; --explain shows nothing of a
    // drawing that has an error.
    EXPECT_EQ(f.platform.errors.starts_with("d/app.txt:1:21: warning:"),
              std::string(mode) == "--check");
    EXPECT_TRUE(f.platform.console.empty());
  }
}

TEST(AppRun, ExplainShowsTheReadingOnStandardOutput) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/app.txt", "--app", "--explain"}), kExitOk);
  EXPECT_TRUE(f.platform.console.starts_with(
      "d/app.txt: an application drawing of 13 lines, and a legend after the \"%%\" on line 14\n"))
      << f.platform.console;
  EXPECT_NE(f.platform.console.find("command cmOpenFile = 101, named by the legend"),
            std::string::npos);
  EXPECT_TRUE(f.platform.console.ends_with("                    ^\n"));
  EXPECT_TRUE(f.platform.errors.empty());
}

TEST(AppRun, AMissingDrawingIsToldAsFilesAre) {
  Fixture f;
  EXPECT_EQ(f.Run({"d/none.txt", "--app", "--check"}), kExitCannotOpen);
  EXPECT_EQ(f.platform.errors, "boxsmith: error: d/none.txt: Fake failure\n");
}

}  // namespace
}  // namespace boxsmith
