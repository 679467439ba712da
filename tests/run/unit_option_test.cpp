// Whole runs with --unit, --name and --title: where the unit lands, what
// its name is, and what the console says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_tool.h"

namespace boxsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunTool;
using testing::TempDir;
using testing::WriteFile;

// Clean: it gives no warning of its own.
const std::string kDesign = " Name: <      >\n\n   { Ok }   { Print }\n\n";

int FilesUnder(const fs::path& root) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  return files;
}

// The unit's file is its name in lower case, beside the design, so that the
// compiler finds it on a case-sensitive system.
TEST(UnitOption, TheUnitLandsBesideTheDesignUnderItsNameInLowerCase) {
  struct Case {
    std::string design;  // under forms/
    std::vector<std::string> options;
    std::string file;  // under forms/
    std::string unitLine;
  };
  const Case cases[] = {
      {"login.txt", {"--unit"}, "login.pas", "unit Login;"},
      {"My Login.form.txt", {"--unit"}, "mylogin.pas", "unit MyLogin;"},
      {"dialogs.txt", {"--unit"}, "dialogsdialog.pas", "unit DialogsDialog;"},
      {"login.txt", {"--unit", "--name=SignIn"}, "signin.pas", "unit SignIn;"},
      {"login.txt", {"--name=SignIn", "--unit", "--name=AskUser"}, "askuser.pas", "unit AskUser;"},
  };
  for (const Case& c : cases) {
    TempDir root;
    fs::create_directories(root.path() / "forms");
    WriteFile(root.path() / "forms" / c.design, kDesign);
    std::vector<std::string> args = {"forms/" + c.design};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto result = RunTool(root.path(), args);
    EXPECT_EQ(result.status, 0) << c.design;
    EXPECT_EQ(result.console, "");
    ASSERT_TRUE(fs::exists(root.path() / "forms" / c.file)) << c.file;
    const std::string text = ReadFile(root.path() / "forms" / c.file);
    EXPECT_NE(text.find("\r\n" + c.unitLine + "\r\n"), std::string::npos) << c.file;
    EXPECT_EQ(FilesUnder(root.path()), 2) << c.file;
  }
}

TEST(UnitOption, UsageErrorsOpenNothing) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"login.txt", "--unit", "-P"},
        {"login.txt", "-r", "--unit"},
        {"login.txt", "--unit", "--name=2fa"},
        {"login.txt", "--unit", "--name=Views"}}) {
    TempDir dir;
    WriteFile(dir.path() / "login.txt", kDesign);
    const auto result = RunTool(dir.path(), args);
    EXPECT_EQ(result.status, 2) << args.back();
    EXPECT_EQ(result.console.substr(0, 10), "boxsmith: ") << result.console;
    EXPECT_EQ(FilesUnder(dir.path()), 1) << args.back();
  }
}

// A title longer than the dialog keeps is cut; --warnings says so, with the
// command line as its place.
TEST(TitleOption, ALongTitleIsCutWithAWarning) {
  TempDir dir;
  WriteFile(dir.path() / "login.txt", kDesign);
  const std::string title(81, 'x');
  auto result = RunTool(dir.path(), {"login.txt", "--unit", "--title=" + title});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console, "");
  const std::string unit = ReadFile(dir.path() / "login.pas");
  EXPECT_NE(unit.find("Init(R,'" + std::string(80, 'x') + "'));"), std::string::npos);

  result = RunTool(dir.path(), {"login.txt", "--unit", "--warnings", "--title=" + title});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.console,
            "boxsmith: warning: the title is cut to its first 80 characters [-Wcut-text]\n");
  result = RunTool(dir.path(), {"login.txt", "--check", "--title=" + std::string(80, 'x')});
  EXPECT_EQ(result.status, 0) << result.console;
}

// The unit's header says how to write it again: the command as typed,
// each parameter quoted where a shell would need it.
TEST(UnitOption, TheHeaderGivesTheCommandThatWritesItAgain) {
  TempDir dir;
  WriteFile(dir.path() / "login.txt", kDesign);
  const auto result =
      RunTool(dir.path(), {"login.txt", "--unit", "--title=Bob's \"login\" $HOME", "--name", "L"});
  ASSERT_EQ(result.status, 0);
  const std::string unit = ReadFile(dir.path() / "l.pas");
  EXPECT_NE(unit.find("\r\n     boxsmith login.txt --unit '--title=Bob'\\''s \"login\" $HOME' "
                      "--name L }\r\n"),
            std::string::npos)
      << unit.substr(0, 400);
}

}  // namespace
}  // namespace boxsmith
