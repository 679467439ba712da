// What a legend adds to the Pascal outputs, written from a model whose
// properties are set by hand (the legend's own rules have tests of their
// own): the statements after each control's Insert, the help constants and
// the hint function where each output declares them, the test program's
// status line and dialog type, and the resource builder's registrations.
#include "emit/pascal/legend_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/byte_source.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"
#include "emit_lines.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

using emit_test::ExpectWritten;
using emit_test::SplitLines;

// Four input lines, a list box and two buttons.
const std::string kDrawing =
    " Name:  <        >\n"
    " Code:  <      >\n"
    " Phone: <          >\n"
    " Town:  <        >\n"
    "\n"
    " +------+\n"
    " |Red   |\n"
    " +------+\n"
    "   { Ok }   { Print }\n";

ViewNode& ControlOf(DialogModel& model, int record) {
  for (ViewNode& node : model.plan.nodes) {
    if (node.record == record && node.IsControl()) {
      return node;
    }
  }
  ADD_FAILURE() << "no control of record " << record;
  return model.plan.nodes.front();
}

ControlProperties& PropertiesOf(DialogModel& model, int record) {
  ViewNode& node = ControlOf(model, record);
  node.properties = std::make_unique<ControlProperties>();
  return *node.properties;
}

void GiveHelp(ControlProperties& properties, std::string constant, int value, std::string hint) {
  properties.hasHelp = true;
  properties.help = {std::move(constant), value, std::move(hint)};
}

// The model of kDrawing as the legend's rules would leave it for a legend of
// each kind of validator, two help contexts and a command of its own.
DialogModel LegendModel() {
  MemorySource source(kDrawing);
  ModelOptions options;
  options.extended = true;
  options.designBaseName = "ask";
  DialogModel model = *AnalyseDesign(source, options);
  model.design.legend.line = 9;

  ControlProperties& name = PropertiesOf(model, 1);
  name.validator.kind = ValidatorKind::Filter;
  name.validator.ranges = {{'a', 'z'}, {'\'', '\''}, {'\t', '\t'}, {'\xC3', '\xC3'}};
  name.validator.onLeave = true;
  GiveHelp(name, "hcName", 2000, "Bob's \"name\"");
  ControlProperties& code = PropertiesOf(model, 2);
  code.validator.kind = ValidatorKind::Range;
  code.validator.min = -2147483647 - 1;
  code.validator.max = 150;
  ControlProperties& phone = PropertiesOf(model, 3);
  phone.validator.kind = ValidatorKind::Picture;
  phone.validator.picture = "'#'###";
  phone.validator.fill = true;
  ControlProperties& town = PropertiesOf(model, 4);
  town.validator.kind = ValidatorKind::Lookup;
  town.validator.texts = {"O'Neil", "", "Ashby", "O'Neil"};
  GiveHelp(PropertiesOf(model, 7), "hcPrint", 2001, "Prints it");
  model.plan.validators = 4;
  model.plan.helpContexts = 2;
  model.uses = DecideUses(model, Language::Pascal);
  return model;
}

std::string Written(RunMode mode, const DialogModel& model) {
  SourceWriter out;
  WritePascal(mode, model, out);
  return out.Text();
}

std::string UnitOf(const DialogModel& model) {
  SourceWriter out;
  WritePascalUnit(model, out);
  return out.Text();
}

// The lines from the first that equals first, count of them.
std::vector<std::string> LinesFrom(const std::string& text, std::string_view first,
                                   std::size_t count) {
  const std::vector<std::string> lines = SplitLines(text);
  const auto at = std::find(lines.begin(), lines.end(), first);
  if (at == lines.end()) {
    ADD_FAILURE() << "no line \"" << first << "\" in:\n" << text;
    return {};
  }
  return {at, at + static_cast<std::ptrdiff_t>(
                       std::min(count, static_cast<std::size_t>(lines.end() - at)))};
}

bool HasLine(const std::string& text, std::string_view line) {
  const std::vector<std::string> lines = SplitLines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each validator after its input line's Insert: the filter as a set, its
// odd characters by number, the apostrophes doubled; a range from the
// lowest number of a type of its own; the lookup's texts
// once each, the empty one left out; the button with help made as B.
TEST(LegendPieces, EachControlsStatementsFollowItsInsert) {
  SourceWriter out;
  EmitControls(out, LegendModel());
  const std::string text = out.Text();
  EXPECT_EQ(LinesFrom(text, "          B:= New(PInputLine,Init(R,8));", 5),
            (std::vector<std::string>{
                "          B:= New(PInputLine,Init(R,8));",
                "          Insert(B);",
                "          PInputLine(B)^.SetValidator(New(PFilterValidator, "
                "Init(['a'..'z','''',#9,#195])));",
                "          B^.Options:= B^.Options or ofValidate;",
                "          B^.HelpCtx:= hcName;",
            }));
  EXPECT_EQ(LinesFrom(text, "          B:= New(PInputLine,Init(R,6));", 3)[2],
            "          PInputLine(B)^.SetValidator(New(PAskRange, "
            "Init(-2147483648,150)));");
  EXPECT_EQ(LinesFrom(text, "          B:= New(PInputLine,Init(R,10));", 3)[2],
            "          PInputLine(B)^.SetValidator(New(PAskPicture, "
            "Init('''#''###',True)));");
  EXPECT_EQ(LinesFrom(text, "          Texts:= New(PStringCollection, Init(4,1));", 4),
            (std::vector<std::string>{
                "          Texts:= New(PStringCollection, Init(4,1));",
                "          Texts^.Insert(NewStr('O''Neil'));",
                "          Texts^.Insert(NewStr('Ashby'));",
                "          PInputLine(B)^.SetValidator(New(PStringLookupValidator, Init(Texts)));",
            }));
  EXPECT_EQ(LinesFrom(text, "          B:= New(PButton,Init(R,'P~r~int',cmPrint,bfNormal));", 3),
            (std::vector<std::string>{
                "          B:= New(PButton,Init(R,'P~r~int',cmPrint,bfNormal));",
                "          Insert(B);",
                "          B^.HelpCtx:= hcPrint;",
            }));
  // The button without help is inserted as before.
  EXPECT_TRUE(HasLine(text, "          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));"));
}

// The unit declares the constants and the hint function in its interface
// and uses Validate in its implementation; its dialog ends on cmPrint.
TEST(LegendPieces, UnitDeclaresTheConstantsAndTheHintFunction) {
  const std::string unit = UnitOf(LegendModel());
  EXPECT_EQ(LinesFrom(unit, "const", 5),
            (std::vector<std::string>{"const", "   cmPrint = 101;", "   hcName = 2000;",
                                      "   hcPrint = 2001;", ""}));
  EXPECT_EQ(LinesFrom(unit, "function AskHint(Ctx: Word): String;", 3),
            (std::vector<std::string>{"function AskHint(Ctx: Word): String;", "",
                                      "implementation"}));
  EXPECT_TRUE(HasLine(unit, "uses Drivers, Views, App, Validate, MsgBox;"));
  EXPECT_EQ(LinesFrom(unit, "   TAskPicture = object(TPXPictureValidator)", 9),
            (std::vector<std::string>{
                "   TAskPicture = object(TPXPictureValidator)",
                "      procedure Error; virtual;",
                "   end;",
                "",
                "procedure TAskPicture.Error;",
                "   begin",
                "     MessageBox('Input does not conform to picture:'#13' %s', @Pic, mfError or "
                "mfOKButton);",
                "   end;",
                "",
            }));
  const std::string body = unit.substr(unit.rfind("function AskHint"));
  ExpectWritten(body, {
                          "function AskHint(Ctx: Word): String;",
                          "   begin",
                          "     case Ctx of",
                          "       hcName: AskHint:= 'Bob''s \"name\"';",
                          "       hcPrint: AskHint:= 'Prints it';",
                          "     else",
                          "       AskHint:= '';",
                          "     end;",
                          "   end; {AskHint}",
                          "",
                          "end.",
                      });
  EXPECT_TRUE(HasLine(unit, "     Dialog:= New(PAskDialog, Init(R,'Made by BOXSMITH'));"));
  EXPECT_TRUE(HasLine(unit, "       Texts: PStringCollection;"));
}

// The test program declares the constants globally, shows the hints on a
// status line of its own and runs a dialog that ends on cmPrint; the
// fragment keeps its constants to itself and its dialog a TDialog.
TEST(LegendPieces, TestProgramShowsTheHintsAndTheFragmentDeclaresItsOwnConstants) {
  const DialogModel model = LegendModel();
  const std::string program = Written(RunMode::TestApp, model);
  EXPECT_TRUE(HasLine(program, "uses objects,views,app,drivers,menus,dialogs,validate,msgbox;"));
  EXPECT_TRUE(HasLine(program, "   TAskPicture = object(TPXPictureValidator)"));
  EXPECT_EQ(LinesFrom(program, "  PHintStatusLine = ^THintStatusLine;", 4),
            (std::vector<std::string>{
                "  PHintStatusLine = ^THintStatusLine;",
                "  THintStatusLine = object(TStatusLine)",
                "            function Hint(AHelpCtx: Word): String; virtual;",
                "          end;",
            }));
  EXPECT_TRUE(HasLine(program, "            procedure InitStatusLine; virtual;"));
  EXPECT_EQ(LinesFrom(program, "const", 5),
            (std::vector<std::string>{"const", "   cmNow = 100;", "   cmPrint = 101;",
                                      "   hcName = 2000;", "   hcPrint = 2001;"}));
  EXPECT_EQ(LinesFrom(program, "function THintStatusLine.Hint(AHelpCtx: Word): String;", 4)[2],
            "    Hint:= AskHint(AHelpCtx);");
  EXPECT_EQ(LinesFrom(program, "procedure Ttest.InitStatusLine;", 10)[5],
            "    StatusLine:= New(PHintStatusLine, Init(R,");
  EXPECT_TRUE(HasLine(program, "         cmPrint:"));
  EXPECT_TRUE(HasLine(program, "     Dialog:= New(PAskDialog, Init(R,'Made by BOXSMITH'));"));
  EXPECT_FALSE(HasLine(program, "     hcName = 2000;")) << "declared twice";

  const std::string fragment = Written(RunMode::Fragment, model);
  EXPECT_EQ(LinesFrom(fragment, "procedure ShowDialogBox;", 4),
            (std::vector<std::string>{"procedure ShowDialogBox;", "   const",
                                      "     hcName = 2000;", "     hcPrint = 2001;"}));
  EXPECT_TRUE(HasLine(fragment, "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));"));
  EXPECT_EQ(fragment.find("AskHint"), std::string::npos);
  EXPECT_TRUE(HasLine(fragment, "   TAskPicture = object(TPXPictureValidator)"));
}

// The resource builder registers the validators, and the string collection
// once for the list box and the lookup together.
TEST(LegendPieces, ResourceBuilderRegistersTheValidatorsAndTheCollectionOnce) {
  const std::string builder = Written(RunMode::ResourceBuilder, LegendModel());
  EXPECT_TRUE(HasLine(builder, "uses Drivers,Objects,Views,App,Menus,Dialogs,Validate;"));
  EXPECT_EQ(LinesFrom(builder, "  RegisterDialogs;", 4),
            (std::vector<std::string>{"  RegisterDialogs;", "  RegisterType(RScrollBar);",
                                      "  RegisterValidate;", "  RegisterType(RStringCollection);"}));
  EXPECT_TRUE(HasLine(builder, "   hcName = 2000;"));
  EXPECT_TRUE(HasLine(builder, "     Dialog:= New(PDialog, Init(R,ResName));"));
  // A stored picture is the library's, which a loading program knows.
  EXPECT_NE(builder.find("SetValidator(New(PPXPictureValidator, "), std::string::npos);
  EXPECT_EQ(builder.find("TAskPicture"), std::string::npos);
}

// Without a legend the test program keeps the library's dialog and status
// line, even with commands of its own.
TEST(LegendPieces, WithoutALegendTheTestProgramKeepsTheLibrarysDialog) {
  MemorySource source(kDrawing);
  ModelOptions options;
  options.extended = true;
  options.designBaseName = "ask";
  const std::string program = Written(RunMode::TestApp, *AnalyseDesign(source, options));
  EXPECT_TRUE(HasLine(program, "     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));"));
  EXPECT_EQ(program.find("StatusLine"), std::string::npos);
  EXPECT_EQ(program.find("alidat"), std::string::npos);
}

}  // namespace
}  // namespace boxsmith
