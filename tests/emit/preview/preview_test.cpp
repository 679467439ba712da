// The preview from a design: the views the test program inserts, as the
// compiled program holds their texts, and the screen they make.
#include "emit/preview/preview.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "design/byte_source.h"
#include "emit/preview/dialog_views.h"
#include "run/pipeline.h"

namespace boxsmith::preview {
namespace {

using namespace std::string_view_literals;

// Runs design text through AnalyseDesign and checks what the preview makes of the model: ViewsOf
// gives the list of views for one language, PreviewLines the finished screen as text. ModelOf
// takes a string_view so that a design may hold a NUL. Its check does not stop the test, so a
// failed analysis is reported and an empty model returned rather than an empty optional read. One
// model serves both languages, since the differences between them arise in ViewsOf.
DialogModel ModelOf(std::string_view bytes, ModelOptions options = {}) {
  MemorySource source(bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, options);
  EXPECT_TRUE(model.has_value());
  return model ? std::move(*model) : DialogModel{};
}

TEST(Preview, TheScreenOfASmallDialog) {
  const DialogModel model =
      ModelOf(" Name: <              >\n\n [ ] Keep me signed in\n\n   { Ok }   { Cancel }\n\n");
  // The frame is 26 columns wide, which leaves 26 - 16 = 10 characters for the title, hence "Made
  // by BO". Plain lines drop the blanks at their end, as the two bars show, and the dialog's
  // shadow is invisible here because it changes only colours.
  const std::vector<std::string> expected = {
      " See It",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░╔═[■]══ Made by BO ══════╗░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║  Name:                 ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║                        ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║  [ ] Keep me signed in ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║                        ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║     Ok ▄     Cancel ▄  ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░║    ▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀  ║░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░╚════════════════════════╝░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      " Alt-X Exit"};
  EXPECT_EQ(PreviewLines(model, Language::Pascal, Colors::Plain), expected);
  const std::vector<std::string> colored = PreviewLines(model, Language::Pascal, Colors::Terminal);
  // The size is asserted, not just expected, because the first line is indexed below.
  ASSERT_EQ(colored.size(), 25u);
  // The bar's attribute 0x70 is black on grey, 30;47, and the S has 0x74. The library's colour 4
  // is red, which the terminal numbers 1, hence 31. The background is not sent again while it
  // stays the same.
  const std::string menuBar = "\x1b[0;30;47m \x1b[31mS\x1b[30mee It";
  EXPECT_EQ(colored[0].substr(0, menuBar.size()), menuBar);
}

TEST(Preview, ViewsInTheOrderInsertedWithTheirTextsAsCompiled) {
  ModelOptions options;
  options.title = std::string(90, 'T');
  // The literal is split after \x01 because a hex escape takes every hex digit that follows and
  // would swallow the d. The sv suffix keeps the length, so the text after the NUL is not lost.
  const DialogModel model = ModelOf(
      "Name: <    >\n\n( )\n( ) Re\x01"
      "d\n{ Ok }\n\nA\x00z\n"sv,
      options);
  const DialogViews views = ViewsOf(model, StyleOf(Language::Pascal));
  // The fixed indexes below need exactly five views. The input line comes before its label
  // although it stands to the right of it, so the label's link points back to 0.
  ASSERT_EQ(views.views.size(), 5u);
  EXPECT_EQ(views.views[0].kind, ViewKind::InputLine);
  EXPECT_EQ(views.views[1].kind, ViewKind::Label);
  EXPECT_EQ(views.views[1].link, 0);
  EXPECT_EQ(views.views[1].text, "~N~ame:");
  EXPECT_EQ(views.views[2].kind, ViewKind::RadioButtons);
  // The first radio button has no text in the design. The Pascal program holds one blank for it,
  // the C++ program an empty string.
  EXPECT_EQ(views.views[2].items, (std::vector<std::string>{" ",
                                                            "Re\x01"
                                                            "d"}));
  EXPECT_EQ(views.views[3].kind, ViewKind::Button);
  EXPECT_TRUE(views.views[3].isDefault);
  EXPECT_EQ(views.views[3].text, "~O~k");
  // Free Pascal reads a NUL in a literal as a blank.
  EXPECT_EQ(views.views[4].text, "A z");
  // The model keeps the 80 characters of the title that the dialog keeps.
  EXPECT_EQ(views.title, std::string(80, 'T'));
  EXPECT_EQ(views.bounds.ax, model.frame().ax);
  EXPECT_EQ(views.bounds.by, model.frame().by);

  // The C++ program: a C string ends at the NUL, an empty item stays empty.
  const DialogViews cpp = ViewsOf(model, StyleOf(Language::Cpp));
  ASSERT_EQ(cpp.views.size(), 5u);
  EXPECT_EQ(cpp.views[2].items, (std::vector<std::string>{"",
                                                          "Re\x01"
                                                          "d"}));
  EXPECT_EQ(cpp.views[4].text, "A");
}

TEST(Preview, AClusterWithoutItemsTakesTheFocusInPascalOnly) {
  // The lone parenthesis gives a radio cluster without a single item, which is still inserted as
  // the first view.
  const DialogModel model = ModelOf("Pick: (\n<    >\n{ Ok }\n");
  for (const Language language : {Language::Pascal, Language::Cpp}) {
    const DialogViews views = ViewsOf(model, StyleOf(language));
    ASSERT_GE(views.views.size(), 1u);
    ASSERT_EQ(views.views[0].kind, ViewKind::RadioButtons);
    EXPECT_TRUE(views.views[0].items.empty());
    // The first selectable view gets the focus, so this flag decides whether the empty cluster
    // takes it or leaves it to a later view.
    EXPECT_EQ(views.views[0].selectable, language == Language::Pascal);
  }
}

}  // namespace
}  // namespace boxsmith::preview
