// The names the model gives a dialog: its identifier from the design's base
// name or --name, its title, and the names of its programs' parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dialog_model.h"
#include "model/identifiers.h"
#include "model/model_fixtures.h"
#include "model/program_names.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ModelOf;

// A base name becomes an identifier that hides nothing the generated code
// or its programs use, and that no button's command can equal.
TEST(DialogNameFor, BaseNameCleanedToAnIdentifierThatHidesNothing) {
  struct Case {
    const char* baseName;
    const char* name;
  };
  const Case cases[] = {
      {"login", "Login"},
      {"LOGIN", "LOGIN"},
      {"my-login form", "MyLoginForm"},
      {"print_setup", "PrintSetup"},
      {"2fa", "Dialog2fa"},
      {"", "Dialog"},
      {"---", "Dialog"},
      {"\xc4nderung", "Nderung"},
      {"unit", "UnitDialog"},
      {"begin", "BeginDialog"},
      {"new", "NewDialog"},
      {"dialogs", "DialogsDialog"},
      {"app", "AppDialog"},
      {"word", "WordDialog"},
      {"desktop", "DesktopDialog"},
      {"cmsave", "DialogCmsave"},
      {"CMYK", "DialogCMYK"},
      {"dialog", "Dialog"},
      {"test", "Test"},
  };
  for (const Case& c : cases) {
    ModelOptions options;
    options.designBaseName = c.baseName;
    EXPECT_EQ(DialogNameFor(options), c.name) << '"' << c.baseName << '"';
  }
  ModelOptions given;
  given.designBaseName = "login";
  given.dialogName = "SignIn";
  EXPECT_EQ(DialogNameFor(given), "SignIn");
}

TEST(DialogNameRules, LibraryTestProgramAndCommandLikeNames) {
  for (const char* name : {"Dialogs", "DIALOGS", "App", "Objects", "System", "Desktop", "PDialog",
                           "TRect", "NewSItem", "Sw_Word", "sfModal", "MsgBox"}) {
    EXPECT_TRUE(IsLibraryName(name)) << name;
  }
  for (const char* name : {"Login", "Dialog", "Prefs", "Test", "ShowDialogBox", "Cancel"}) {
    EXPECT_FALSE(IsLibraryName(name)) << name;
  }
  for (const char* name : {"Ttest", "test", "ShowDialog", "Run", "HandleEvent", "TEST_DIALOG"}) {
    EXPECT_TRUE(IsTestProgramName(name)) << name;
  }
  EXPECT_FALSE(IsTestProgramName("ShowDialogBox"));
  for (const char* name : {"cm", "cmSave", "CMYK", "Cm_1"}) {
    EXPECT_TRUE(StartsLikeCommand(name)) << name;
  }
  for (const char* name : {"c", "C", "Command", "xcm", ""}) {
    EXPECT_FALSE(StartsLikeCommand(name)) << name;
  }
}

// The dialog keeps 80 characters of its title; a longer one is cut there,
// counting an apostrophe as one, with a warning from the command line.
TEST(DialogTitle, CutToEightyCharactersWithAWarning) {
  struct Case {
    std::string title;
    std::string kept;
    bool warned;
  };
  const std::string eighty = std::string(79, 'x') + "'";
  const Case cases[] = {
      {"Bob's login", "Bob's login", false},
      {"", "", false},
      {eighty, eighty, false},
      {eighty + "s", eighty, true},
      {std::string(300, 'y'), std::string(80, 'y'), true},
  };
  for (const Case& c : cases) {
    ModelOptions options;
    options.title = c.title;
    const DialogModel model = ModelOf({}, {}, "", nullptr, options);
    EXPECT_EQ(model.names.title, c.kept);
    const auto& notes = model.diagnostics().all();
    ASSERT_EQ(notes.size(), c.warned ? 1u : 0u) << c.title.size();
    if (c.warned) {
      EXPECT_EQ(notes[0].warning, Warning::CutText);
      EXPECT_EQ(notes[0].line, 0);
      EXPECT_EQ(notes[0].detail, "80");
    }
  }
}

// The C++ library keeps a title of any length.
TEST(DialogTitle, WholeInCpp) {
  ModelOptions options;
  options.title = std::string(300, 'y');
  options.language = Language::Cpp;
  const DialogModel model = ModelOf({}, {}, "", nullptr, options);
  EXPECT_EQ(model.names.title, options.title);
  EXPECT_TRUE(model.diagnostics().empty());
}

TEST(ProgramNames, AfterTheDialogsName) {
  const UnitNames unit = UnitNamesOf("Login");
  EXPECT_EQ(unit.dataPointer, "PLoginData");
  EXPECT_EQ(unit.dataType, "TLoginData");
  EXPECT_EQ(unit.dialogPointer, "PLoginDialog");
  EXPECT_EQ(unit.dialogType, "TLoginDialog");
  EXPECT_EQ(unit.newFunction, "NewLoginDialog");
  EXPECT_EQ(unit.execFunction, "ExecLoginDialog");
  const CppNames cpp = CppNamesOf("Login");
  EXPECT_EQ(cpp.dataStruct, "LoginData");
  EXPECT_EQ(cpp.newFunction, "newLoginDialog");
  EXPECT_EQ(cpp.execFunction, "execLoginDialog");
}

}  // namespace
}  // namespace boxsmith
