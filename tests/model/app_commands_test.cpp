// The one set of commands and help contexts of an application and the
// dialogs it links: one command for one name, one number for one command,
// the legends' numbers kept, and each fault at its place in its dialog.
#include "model/app_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/app_cases.h"
#include "design/byte_source.h"
#include "emit/diagnostics/warning_table.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

DialogModel Dialog(std::string_view text) {
  MemorySource source(text);
  ModelOptions options;
  options.extended = true;
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  EXPECT_TRUE(model.has_value());
  EXPECT_TRUE(model->diagnostics().errors().empty());
  return std::move(*model);
}

// Two dialogs sending cmHelp and cmApply; the second numbers its own.
constexpr std::string_view kFirst =
    " Name: <            >\n"
    "\n"
    " { Ok }  { Apply }  { Help }  { Cancel }\n"
    "%%\n"
    "Name:  help \"Who you are\"\n";
constexpr std::string_view kSecond =
    " Town: <            >\n"
    "\n"
    " { Ok }  { Apply }  { Help }  { Print }\n"
    "%%\n"
    "Print: command cmPrint 250\n"
    "Town:  help \"Where you live\"\n";

struct Joined {
  ApplicationModel app;
  std::vector<DialogModel> models;
  std::vector<std::string> errors;  // "dialog line:column message"
};

Joined Join(std::string_view app, const std::vector<std::string_view>& dialogs) {
  Joined joined{BuildApplicationModel(ReadApp(app)), {}, {}};
  EXPECT_TRUE(joined.app.diagnostics.errors().empty());
  for (const std::string_view text : dialogs) {
    joined.models.push_back(Dialog(text));
  }
  std::vector<JoinedDialog> linked;
  for (std::size_t d = 0; d < joined.models.size(); ++d) {
    static const char* const kFiles[] = {"d1.txt", "d2.txt", "d3.txt"};
    linked.push_back({kFiles[d], &joined.models[d]});
  }
  for (const JoinError& e : JoinCommands(joined.app, linked)) {
    joined.errors.push_back(std::to_string(e.dialog) + " " + std::to_string(e.error.line) + ":" +
                            std::to_string(e.error.column) + " " + ErrorMessage(e.error));
  }
  return joined;
}

// Every command as "cmApply=101", "cmHelp" for the library's.
std::vector<std::string> Commands(const ApplicationModel& app) {
  std::vector<std::string> texts;
  for (const AppCommand& c : app.commands) {
    texts.push_back(c.library ? c.name : c.name + "=" + std::to_string(c.number));
  }
  return texts;
}

std::vector<std::string> UnitCommands(const DialogModel& model) {
  std::vector<std::string> texts;
  for (const UserCommand& c : model.unitCommands) {
    texts.push_back(c.name + "=" + std::to_string(c.value));
  }
  return texts;
}

TEST(AppCommands, ANameIsOneCommandAcrossTheApplicationAndItsDialogs) {
  const Joined j = Join(kAccountsApp, {kFirst, kSecond});
  EXPECT_TRUE(j.errors.empty()) << j.errors.front();
  // The drawing's own first, as they were numbered; then the dialogs'
  // new ones, around the number the second dialog gave cmPrint.
  EXPECT_EQ(Commands(j.app),
            (std::vector<std::string>{"cmOpenFile=101", "cmSave", "cmSaveAs", "cmQuit",
                                      "cmSignin=102", "cmPreferences=103", "cmReport1=104",
                                      "cmReport2=105", "cmHelp", "cmApply=106", "cmPrint=250"}));
  EXPECT_EQ(j.app.commands[9].dialog, 0);  // first sent by the first dialog
  EXPECT_EQ(j.app.commands[0].dialog, -1);
  // The dialogs' own lists carry the joined numbers: both have cmApply as
  // 106, and cmHelp is the application's F1 command, however the dialog
  // alone would number it.
  EXPECT_EQ(UnitCommands(j.models[0]), (std::vector<std::string>{"cmApply=106", "cmHelp=0"}));
  EXPECT_EQ(UnitCommands(j.models[1]),
            (std::vector<std::string>{"cmApply=106", "cmHelp=0", "cmPrint=250"}));
  EXPECT_EQ(j.app.dialogs, (std::vector<std::string>{"d1.txt", "d2.txt"}));
}

TEST(AppCommands, ADialogsNumberMovesTheFreeOnesItWouldTake) {
  // The second dialog gives 102, which the drawing alone gave cmSignin.
  const Joined j = Join(kAccountsApp, {" { Ok }  { Go }\n%%\nGo: command cmGo 102\n"});
  EXPECT_TRUE(j.errors.empty()) << j.errors.front();
  const std::vector<std::string> commands = Commands(j.app);
  EXPECT_EQ(commands[4], "cmSignin=103");
  EXPECT_EQ(commands[7], "cmReport2=106");
  EXPECT_EQ(commands.back(), "cmGo=102");
}

TEST(AppCommands, NumbersThatCannotBeOneAreErrorsInTheDialogThatGaveThem) {
  // The application's legend gives cmKeep 105, the first dialog cmPrint 250.
  const std::string numbered = std::string(kAccountsApp) + "Save as...: command cmKeep 105\n";
  const Joined j = Join(numbered, {
                                      " { Ok }  { Print }\n%%\nPrint: command cmPrint 250\n",
                                      " { Keep }  { Pin }  { Print }\n%%\n"
                                      "Keep: command cmKeep 120\n"
                                      "Pin: command cmPin 105\n"
                                      "Print: command cmPRINT 251\n",
                                  });
  EXPECT_EQ(j.errors,
            (std::vector<std::string>{
                "1 3:22 " + ErrorMessage({ErrorKind::CommandTwoNumbers, 0, 0, "cmKeep", "105"}),
                "1 4:20 " + ErrorMessage({ErrorKind::NumberTaken, 0, 0, "105", "cmKeep"}),
                "1 5:24 " + ErrorMessage({ErrorKind::CommandTwoNumbers, 0, 0, "cmPrint", "250"}),
            }));
}

TEST(AppCommands, HelpContextsAreOneSetTheItemsFirst) {
  // The second dialog's control would be hcName as the first's is; the
  // third's hcFind, which a dialog alone keeps, is Free Vision's.
  const Joined j = Join(kAccountsApp, {kFirst, " Name: <     >\n%%\nName: help \"Again\"\n",
                                       " Find: <     >\n%%\nFind: help \"What\"\n"});
  ASSERT_EQ(j.app.helpContexts.size(), 4u);
  std::vector<std::string> texts;
  for (const AppHelpContext& h : j.app.helpContexts) {
    texts.push_back(h.name + "=" + std::to_string(h.number) + " " + std::to_string(h.dialog) +
                    " " + h.hint);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"hcOpenFile=1000 -1 Open a file",
                                             "hcName=1001 0 Who you are",
                                             "hcName2=1002 1 Again",
                                             "hcFind2=1003 2 What"}));
  const auto constantOf = [](const DialogModel& m) {
    for (const ViewNode& node : m.plan.nodes) {
      if (node.HasHelp()) {
        return node.Properties().help.constant + "=" + std::to_string(node.Properties().help.value);
      }
    }
    return std::string();
  };
  EXPECT_EQ(constantOf(j.models[0]), "hcName=1001");
  EXPECT_EQ(constantOf(j.models[1]), "hcName2=1002");
  EXPECT_EQ(constantOf(j.models[2]), "hcFind2=1003");
}

}  // namespace
}  // namespace boxsmith
