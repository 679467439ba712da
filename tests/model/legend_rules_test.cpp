// The legend decided into the model: each name bound to one control, every
// error it can make, the Tab order moving whole groups with their links,
// and the commands' and help contexts' numbers.
#include "model/legend_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compile/random_design.h"
#include "design/byte_source.h"
#include "design/design_cases.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

// A name or two for each kind of control: a labelled input line with a
// history, one whose label is far, a labelled list box, a cluster without a
// label, three buttons and a static text.
const Lines kDrawing = {
    " User name: <          >v",
    " Age: <    >",
    " Fonts:",
    " +---------+",
    " |Courier  |",
    " +---------+",
    " ( ) Up",
    " ( ) Down",
    "   { Ok }  { Cancel }  { Help }",
    "",
    " Hello there",
};

DialogModel Decided(const Lines& legend, const Lines& drawing = kDrawing) {
  Lines lines = drawing;
  lines.emplace_back("%%");
  lines.insert(lines.end(), legend.begin(), legend.end());
  const std::string bytes = JoinLines(lines);
  MemorySource source(bytes);
  ModelOptions options;
  options.extended = true;
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  // EXPECT and not ASSERT, as ASSERT needs a function that returns void.
  EXPECT_TRUE(model.has_value());
  return std::move(*model);
}

// Each error as "line:column: message".
std::string ErrorsOf(const DialogModel& model) {
  std::string text;
  for (const DesignError& e : model.diagnostics().errors()) {
    text += std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + ErrorMessage(e) + "\n";
  }
  return text;
}

// A control's name in the tests: its field's, a button's title, a static text's text.
std::string NameOf(const DialogModel& model, const ViewNode& node) {
  return node.HasField() ? node.Field().name : model.Record(node).text;
}

// Compares exactly, letter case included, and gives the first match in plan order. The pointer
// leads into the model's plan, so keep the model in a variable while it is used.
const ViewNode* Named(const DialogModel& model, std::string_view name) {
  for (const ViewNode& node : model.plan.Controls()) {
    if (NameOf(model, node) == name) {
      return &node;
    }
  }
  return nullptr;
}

// The plan's views in order: each control by its name, "bar", "history" and
// "label" by their control's.
std::vector<std::string> PlanOrder(const DialogModel& model) {
  std::vector<std::string> order;
  for (const ViewNode& node : model.plan.nodes) {
    // A control has no control of its own, so its index is negative and it stands for itself; the
    // other views are named through the control they serve.
    const ViewNode& control = node.control >= 0 ? model.plan[node.control] : node;
    const std::string name = NameOf(model, control);
    switch (node.kind) {
      case ViewKind::ScrollBar:
        order.push_back(name + " bar");
        break;
      case ViewKind::History:
        order.push_back(name + " history");
        break;
      case ViewKind::Label:
        order.push_back(name + " label");
        break;
      default:
        order.push_back(name);
    }
  }
  return order;
}

// Every link points at a view that points back.
void ExpectLinksHold(const DialogModel& model) {
  // Walks the plan by index, as the links are positions in nodes: moving a view without rewriting
  // the links of its group would make a check here fail.
  const ViewPlan& plan = model.plan;
  for (int i = 0; i < static_cast<int>(plan.nodes.size()); ++i) {
    const ViewNode& node = plan[i];
    if (node.IsControl()) {
      // A negative index means that the control has no such view.
      for (const int at : {node.label, node.history, node.bar}) {
        if (at >= 0) {
          EXPECT_EQ(plan[at].control, i) << NameOf(model, node);
        }
      }
    } else {
      // Ends the check before a negative index could reach the plan.
      ASSERT_GE(node.control, 0);
      const ViewNode& control = plan[node.control];
      // Whatever is neither a label nor a history button is taken for a scroll bar, so a new kind
      // of attached view needs a branch here.
      const int back = node.kind == ViewKind::Label     ? control.label
                       : node.kind == ViewKind::History ? control.history
                                                        : control.bar;
      EXPECT_EQ(back, i) << NameOf(model, control);
    }
  }
}

TEST(ApplyLegend, BindsALabelTitleOrFieldNameBlanksAndCaseIgnored) {
  struct Case {
    const char* name;
    const char* control;
  };
  // "User name" labels the first input line, hence InpLineData1, and "Age" the second. The cluster
  // has no label, so the test reaches it by its field's name, and the buttons by their titles.
  const Case cases[] = {
      {"User name", "InpLineData1"},
      {"username", "InpLineData1"},
      {"USER NAME:", "InpLineData1"},
      {"U s e r N a m e", "InpLineData1"},
      {"InpLineData1", "InpLineData1"},
      {"inplinedata2", "InpLineData2"},
      {"Age", "InpLineData2"},
      {"Fonts", "ListBoxData1"},
      {"RButtonData1", "RButtonData1"},
      {"Help", "Help"},
      {"cancel", "Cancel"},
  };
  for (const Case& c : cases) {
    const DialogModel model = Decided({std::string(c.name) + ": help \"hint\""});
    EXPECT_EQ(ErrorsOf(model), "") << c.name;
    const ViewNode* node = Named(model, c.control);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->HasHelp()) << c.name;
    EXPECT_EQ(node->Properties().help.hint, "hint");
    // One context in the plan means that the hint went to a single control.
    EXPECT_EQ(model.plan.helpContexts, 1);
  }
}

TEST(ApplyLegend, EveryErrorAtItsPlace) {
  struct Case {
    Lines legend;
    std::string errors;  // the legend's first line is the design's 13th
  };
  // An empty string expects the legend to be accepted. Columns count from 1: in "Ok: range 1 2"
  // the word range starts at column 5. Whether on-leave has its validator is judged once the whole
  // legend is known, so it may come before the lookup. Command names match with or without the cm
  // prefix and whatever their letter case, so Go and cmgo are one command. With 2 contexts the
  // highest base is 65278, which numbers them 65278 and 65279.
  const Case cases[] = {
      {{"User nmae: help \"x\""},
       "13:1: no control is called 'User nmae'; did you mean 'User name'?\n"},
      {{"Hepl: default"}, "13:1: no control is called 'Hepl'; did you mean 'Help'?\n"},
      {{"InpLineData3: range 1 2"},
       "13:1: no control is called 'InpLineData3'; did you mean 'InpLineData1'?\n"},
      {{"Zebra: help \"x\""}, "13:1: no control is called 'Zebra'\n"},
      {{"Ok: range 1 2"}, "13:5: 'range' does not fit a button\n"},
      {{"Age: default"}, "13:6: 'default' does not fit an input line\n"},
      {{"Fonts: command Go"}, "13:8: 'command' does not fit a list box\n"},
      {{"RButtonData1: on-leave"}, "13:15: 'on-leave' does not fit a radio-button cluster\n"},
      {{"Hello there: help \"x\""}, "13:14: 'help' does not fit static text\n"},
      {{"Age: range 1 2", "Age: range 3 4"}, "14:6: 'range' is given twice\n"},
      {{"Ok: default default"}, "13:13: 'default' is given twice\n"},
      {{"Help: help \"a\" command Go help \"b\""}, "13:27: 'help' is given twice\n"},
      {{"Age: range 1 2 filter \"0-9\""},
       "13:16: 'filter' does not fit an input line given a range already\n"},
      {{"Age: on-leave"}, "13:6: 'on-leave' does not fit an input line without a validator\n"},
      {{"Age: on-leave", "Age: lookup \"1\""}, ""},
      {{"Cancel: default", "Help: default"},
       "14:7: a dialog has one default button, and 'Cancel' is it already\n"},
      {{"%order Age, User name, age"}, "13:24: 'age' is named twice in the Tab order\n"},
      {{"%order Age, InpLineData2"}, "13:13: 'InpLineData2' is named twice in the Tab order\n"},
      {{"%order Age, Agee"}, "13:13: no control is called 'Agee'; did you mean 'Age'?\n"},
      {{"Help: command Go 300", "Cancel: command cmgo 301"},
       "14:22: the command 'cmgo' has the number 300 already\n"},
      {{"Help: command Go 300", "Cancel: command cmGo 300"}, ""},
      {{"Help: command Go 300", "Cancel: command Stop 300"},
       "14:22: the number 300 is given to the command 'cmGo' already\n"},
      {{"Help: command cmHelp 300"},
       "13:22: 'cmHelp' is the library's own command, with the library's number: only the "
       "program's own commands take one\n"},
      {{"Help: command OK 300"},
       "13:18: 'cmOK' is the library's own command, with the library's number: only the program's "
       "own commands take one\n"},
      {{"Help: command Now 300"},
       "13:19: 'cmNow' is the library's own command, with the library's number: only the program's "
       "own commands take one\n"},
      {{"Help: command Help"}, ""},
      {{"%help-base 65279", "Age: help \"a\"", "Ok: help \"b\""},
       "13:1: '65279' is not a whole number from 2 to 65278 for 2 help contexts\n"},
      // Reading and binding errors come in the order of their places.
      {{"Agee: range 2 1"},
       "13:1: no control is called 'Agee'; did you mean 'Age'?\n13:13: the range's least value 2 "
       "is more than its most value 1\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorsOf(Decided(c.legend)), c.errors) << c.legend.front();
  }
}

TEST(ApplyLegend, ANameOfTwoControlsAsksForTheFieldsName) {
  const Lines drawing = {" Help: <     >", " Go: [ ] Now", "   { Help }  { Go }", "   { Go }"};
  EXPECT_EQ(ErrorsOf(Decided({"Help: help \"x\""}, drawing)),
            "6:1: 'Help' names more than one control: use the field's name (InpLineData1)\n");
  // Three controls match "go", the check box by its label and two buttons by their titles; the
  // message quotes the name as the legend writes it.
  EXPECT_EQ(ErrorsOf(Decided({"go: default"}, drawing)),
            "6:1: 'go' names more than one control: use the field's name (CBoxData1)\n");
  // The field's name binds the input line; the button keeps its title.
  const DialogModel model = Decided({"InpLineData1: range 1 9"}, drawing);
  EXPECT_EQ(ErrorsOf(model), "");
  EXPECT_EQ(Named(model, "InpLineData1")->Properties().validator.kind, ValidatorKind::Range);
  // Two buttons alike cannot be told apart.
  EXPECT_EQ(ErrorsOf(Decided({"Go: help \"x\""}, {"   { Go }", "   { Go }"})),
            "4:1: 'Go' names more than one control: draw them with titles of their own\n");
}

TEST(ApplyLegend, GivesInputLinesTheirValidatorsAndCountsThem) {
  // The text after # raises no error and does not reach the range.
  const DialogModel model = Decided({
      "User name: filter \"a-z_\" on-leave",
      "Age: range -5 150 # years",
      "Fonts: help \"Pick one\"",
  });
  ASSERT_EQ(ErrorsOf(model), "");
  const Validator& filter = Named(model, "InpLineData1")->Properties().validator;
  EXPECT_EQ(filter.kind, ValidatorKind::Filter);
  // A dash between two characters makes a range, and a lone character becomes a range from itself
  // to itself: "a-z_" gives a to z, then _ to _.
  EXPECT_EQ(filter.ranges, (std::vector<std::pair<char, char>>{{'a', 'z'}, {'_', '_'}}));
  EXPECT_TRUE(filter.onLeave);
  const Validator& range = Named(model, "InpLineData2")->Properties().validator;
  EXPECT_EQ(range.kind, ValidatorKind::Range);
  EXPECT_EQ(range.min, -5);
  EXPECT_EQ(range.max, 150);
  EXPECT_FALSE(range.onLeave);
  // The list box has help but no validator, so it counts only among the help contexts.
  EXPECT_EQ(model.plan.validators, 2);
  EXPECT_EQ(model.plan.helpContexts, 1);
  EXPECT_FALSE(Named(model, "Ok")->properties) << "no properties where the legend gives none";

  const DialogModel others =
      Decided({"Age: picture \"#[#][#]\" fill", "User name: lookup \"a\" \"b\""});
  const Validator& picture = Named(others, "InpLineData2")->Properties().validator;
  EXPECT_EQ(picture.kind, ValidatorKind::Picture);
  EXPECT_EQ(picture.picture, "#[#][#]");
  EXPECT_TRUE(picture.fill);
  const Validator& lookup = Named(others, "InpLineData1")->Properties().validator;
  EXPECT_EQ(lookup.kind, ValidatorKind::Lookup);
  EXPECT_EQ(lookup.texts, (std::vector<std::string>{"a", "b"}));
}

TEST(ApplyLegend, TheLegendsDefaultTakesTheOkButtonsPlace) {
  const DialogModel plain = Decided({});
  // With no default in the legend, the button titled Ok is the default; naming another button
  // takes that away, so the dialog keeps just one.
  EXPECT_TRUE(Named(plain, "Ok")->IsDefault());
  const DialogModel model = Decided({"Help: default"});
  EXPECT_FALSE(Named(model, "Ok")->IsDefault());
  EXPECT_FALSE(Named(model, "Cancel")->IsDefault());
  EXPECT_TRUE(Named(model, "Help")->IsDefault());
  // A button titled "OK" made the default is not told that it is not.
  const DialogModel ok = Decided({"OK: default"}, {"  { OK }"});
  EXPECT_TRUE(Named(ok, "OK")->IsDefault());
  // ErrorsOf reads errors only, so a warning has to be looked for in the full list.
  for (const Diagnostic& d : ok.diagnostics().all()) {
    EXPECT_NE(d.warning, Warning::NotDefault);
  }
}

TEST(DecideCommands, ANumberedCommandKeepsItsNumberAndTheOthersTakeTheFreeOnes) {
  const Lines drawing = {"  { Print }  { Setup }  { Help }  { Save }  { Again }"};
  // The legend's 101 and 102 are set aside before any free number is handed out, though Print is
  // drawn before both buttons; one pass in drawing order would give Print 101 and clash with
  // ShowHelp.
  const DialogModel model = Decided(
      {"Setup: command Setup 102", "Help: command ShowHelp 101", "Again: command Print"}, drawing);
  ASSERT_EQ(ErrorsOf(model), "");
  std::vector<std::pair<std::string, int>> commands;
  // Five buttons give four commands, listed in the order of the buttons that first send them:
  // Again repeats cmPrint and adds no entry.
  for (const UserCommand& c : model.commands) {
    commands.emplace_back(c.name, c.value);
  }
  // Print takes the first free number, 103; Again sends Print's command.
  EXPECT_EQ(commands,
            (std::vector<std::pair<std::string, int>>{
                {"cmPrint", 103}, {"cmSetup", 102}, {"cmShowHelp", 101}, {"cmSave", 104}}));
  EXPECT_EQ(Named(model, "Again")->Caption().command, "cmPrint");
  EXPECT_EQ(Named(model, "Help")->Caption().commandNumber, 101);
  // A number the title's command shares with a numbered one.
  const DialogModel shared = Decided({"Help: command Print 500"}, drawing);
  // Print and Help now send the same command, so the legend's 500 holds for both, and cmPrint
  // stays first in the list.
  EXPECT_EQ(shared.commands.front().name, "cmPrint");
  EXPECT_EQ(shared.commands.front().value, 500);
  // Setup's command takes 101, where the free numbers begin, as 500 uses up none of the low ones.
  EXPECT_EQ(shared.commands[1].value, 101);
}

TEST(OrderPlan, MovesTheNamedGroupsFirstKeepingTheirLinksAndTheTableOrdersNames) {
  // The same drawing without an order is the reference, so whatever differs below comes from
  // %order alone.
  const DialogModel plain = Decided({});
  EXPECT_EQ(PlanOrder(plain),
            (std::vector<std::string>{"InpLineData1", "InpLineData1 history", "InpLineData1 label",
                                      "InpLineData2", "InpLineData2 label", "ListBoxData1 bar",
                                      "ListBoxData1", "ListBoxData1 label", "RButtonData1", "Ok",
                                      "Cancel", "Help", "Hello there"}));
  // The order names three controls, and the groups it leaves out follow in their old order. A
  // group moves whole and keeps its inner order: the bar before its list box, the history button
  // after its input line, the label last.
  const DialogModel model = Decided({"%order Help, Fonts, User name"});
  ASSERT_EQ(ErrorsOf(model), "");
  EXPECT_EQ(PlanOrder(model),
            (std::vector<std::string>{"Help", "ListBoxData1 bar", "ListBoxData1",
                                      "ListBoxData1 label", "InpLineData1", "InpLineData1 history",
                                      "InpLineData1 label", "InpLineData2", "InpLineData2 label",
                                      "RButtonData1", "Ok", "Cancel", "Hello there"}));
  ExpectLinksHold(model);
  // Names, hotkeys and history ids were decided in table order.
  const ViewNode& user = *Named(model, "InpLineData1");
  // The member is named from the label: "User name:" gives UserName.
  EXPECT_EQ(user.Field().MemberName(), "UserName");
  EXPECT_EQ(model.plan[user.history].History().id, 1);
  // Caption text holds the hotkey marks, so equal text in both models means equal hotkeys. Handing
  // the letters out after the move would let Help choose before the labels and could change them.
  for (const char* name : {"InpLineData1", "InpLineData2", "ListBoxData1"}) {
    EXPECT_EQ(model.plan[Named(model, name)->label].Caption().text,
              plain.plan[Named(plain, name)->label].Caption().text)
        << name;
  }
  for (const char* name : {"Ok", "Cancel", "Help"}) {
    EXPECT_EQ(Named(model, name)->Caption().text, Named(plain, name)->Caption().text) << name;
  }
  // The move neither loses nor repeats a label: User name, Age and Fonts still have one each.
  EXPECT_EQ(model.plan.Count(ViewKind::Label), 3);
}

TEST(DecideHelpContexts, NamedAfterTheMemberOrCommandAndNumberedInInsertionOrder) {
  // Numbers follow the plan and not the legend's lines: %order puts Age first, so it gets 1000,
  // the start when no %help-base is given, although User name's help is written before it. An
  // input line lends its member name and a button its command's, so Help with the command ShowHelp
  // becomes hcShowHelp.
  const DialogModel model =
      Decided({"%order Age", "User name: help \"Who\"", "Age: help \"How old\"",
               "Help: command ShowHelp help \"More\"", "Ok: help \"Done\""});
  ASSERT_EQ(ErrorsOf(model), "");
  std::vector<std::pair<std::string, int>> contexts;
  for (const ViewNode& node : model.plan.nodes) {
    if (node.HasHelp()) {
      contexts.emplace_back(node.Properties().help.constant, node.Properties().help.value);
    }
  }
  // Age is inserted first; tvision declares hcOk itself.
  EXPECT_EQ(contexts,
            (std::vector<std::pair<std::string, int>>{
                {"hcAge", 1000}, {"hcUserName", 1001}, {"hcOk2", 1002}, {"hcShowHelp", 1003}}));
  const DialogModel based = Decided({"%help-base 2000", "Cancel: help \"x\"", "Help: help \"y\""});
  // hcCancel2 gets its digit as hcOk2 does above, while hcHelp can be used as it stands; the
  // numbers run on from the base, 2000 and then 2001.
  EXPECT_EQ(Named(based, "Cancel")->Properties().help.constant, "hcCancel2");
  EXPECT_EQ(Named(based, "Cancel")->Properties().help.value, 2000);
  EXPECT_EQ(Named(based, "Help")->Properties().help.constant, "hcHelp");
  EXPECT_EQ(Named(based, "Help")->Properties().help.value, 2001);
  // Two constants alike are told apart, letter case ignored.
  const DialogModel twice = Decided({"Print: help \"a\"", "Go: command print help \"b\""},
                                    {" Print: <   >", "   { Go }"});
  ASSERT_EQ(ErrorsOf(twice), "");
  EXPECT_EQ(Named(twice, "InpLineData1")->Properties().help.constant, "hcPrint");
  // The second constant keeps the letter case of its command and gains a 2, since hcprint and
  // hcPrint differ in case alone.
  EXPECT_EQ(Named(twice, "Go")->Properties().help.constant, "hcprint2");
}

// The writers' random runs take these legends: each must be read and bound
// without an error, and between them give every kind of property.
TEST(RandomLegend, IsReadWithoutAnErrorAndGivesEveryKindOfProperty) {
  // Slot 0 is counted but left out of the check below; slots 1 to 4 are the kinds of validator
  // that a legend can give.
  std::array<int, 5> validators{};  // by ValidatorKind
  int helps = 0;
  int numbered = 0;
  int defaults = 0;
  int ordered = 0;
  // The seeds are fixed numbers, so the seed in a failure message is enough to find its design
  // again. Every third seed draws from RandomDesign, 100 in all, and the other 200 from
  // RandomExtendedDesign.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const std::string design =
        seed % 3 == 0 ? testing::RandomDesign(seed) : testing::RandomExtendedDesign(seed);
    const std::string bytes = testing::WithRandomLegend(design, seed);
    MemorySource source(bytes);
    ModelOptions options;
    options.extended = true;
    const std::optional<DialogModel> model = AnalyseDesign(source, options);
    ASSERT_TRUE(model.has_value());
    // Stops at the first seed with an error and prints the whole design, as the reported places
    // mean little without its text.
    ASSERT_EQ(ErrorsOf(*model), "") << "seed " << seed << ":\n" << bytes;
    for (const ViewNode& node : model->plan.nodes) {
      ++validators[static_cast<std::size_t>(node.Properties().validator.kind)];
      helps += node.HasHelp() ? 1 : 0;
      if (node.kind == ViewKind::Button) {
        numbered += node.Caption().commandNumber > 0 ? 1 : 0;
        // A button titled Ok can be the default without the legend's help, so it is left out and
        // the count shows defaults that the legend gave.
        defaults += node.IsDefault() && model->Record(node).text != "Ok" ? 1 : 0;
      }
    }
    ordered += model->design.legend.order.empty() ? 0 : 1;
  }
  // Without these lower bounds the test would still pass if the random legends stopped giving some
  // property, and the writers' runs would no longer cover it.
  for (std::size_t kind = 1; kind < validators.size(); ++kind) {
    EXPECT_GT(validators[kind], 10) << "validator kind " << kind;
  }
  EXPECT_GT(helps, 50);
  EXPECT_GT(numbered, 10);
  EXPECT_GT(defaults, 10);
  EXPECT_GT(ordered, 50);
}

// Swapping two neighbours counts as one edit, so "hepl" is 1 away from "help". A swapped pair is
// not edited again: "abc" to "ca" would take 2 edits if the b could be dropped from between a
// swapped a and c, and it takes 3 here.
TEST(EditDistance, CountsSingleCharacterEdits) {
  EXPECT_EQ(EditDistance("", ""), 0);
  EXPECT_EQ(EditDistance("age", ""), 3);
  EXPECT_EQ(EditDistance("colour", "color"), 1);
  // Three edits: k becomes s, e becomes i, and a g is added.
  EXPECT_EQ(EditDistance("kitten", "sitting"), 3);
  EXPECT_EQ(EditDistance("hepl", "help"), 1);
  EXPECT_EQ(EditDistance("ab", "ba"), 1);
  EXPECT_EQ(EditDistance("abc", "ca"), 3);
}

// Letter case goes too, so a marked caption and a plainly typed name share one key: "~S~ave As"
// and "save as" both become "saveas".
TEST(LegendKey, LeavesOutBlanksTheColonAndTheHotkeyMark) {
  EXPECT_EQ(LegendKey(" User  name: "), "username");
  EXPECT_EQ(LegendKey("~S~ave As"), "saveas");
  EXPECT_EQ(LegendKey("InpLineData1"), "inplinedata1");
}

}  // namespace
}  // namespace boxsmith
