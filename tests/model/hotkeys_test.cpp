/*
 * Checks how captions get their ~x~ hotkey marks, first through single MarkHotkey calls and then
 * through a whole decided model. Each table case pairs a caption and the set before the call with
 * the text and set expected after it. That set links successive calls: a letter taken by one
 * caption is passed over for the next, so results depend on call order.
 */
#include "model/hotkeys.h"

#include <gtest/gtest.h>

#include <string>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::HotkeyMembers;
using model_test::HotkeysOf;
using model_test::InputLineRecord;
using model_test::ModelOf;
using model_test::StaticTextRecord;

// usedAfter holds the whole set after the call, not just the new letter; where it equals used, the
// caption is expected to take none.
struct MarkCase {
  const char* name;
  std::string used;  // members before the call
  std::string caption;
  std::string marked;
  std::string usedAfter;
};

// 78 characters: the two marks bring them to 80, the limit on the marked text, and the cases below
// add one and two characters to step over it.
const std::string k78 = "L" + std::string(77, 'x');

// The search stops at the first character not in the set, and only a letter there is marked: with
// S, a, v and e used, "Save as" stops at the blank and its last s is not tried. Text is cut to 80
// before the search and again after marking: 79 x's and a y grow to 82 with marks, and the cut
// leaves only the opening mark, yet y counts as used.
const MarkCase kMarkCases[] = {
    {"FirstLetterOfAFreshCaption", "", "Name:", "~N~ame:", "N"},
    {"PassesOverUsedLeadingLetters", "N", "Next", "N~e~xt", "Ne"},
    {"PassesOverSeveralUsedLetters", "Ne", "New", "Ne~w~", "New"},
    {"LastCharacterCanBeTheHotkey", "ab", "abc", "ab~c~", "abc"},
    {"SingleFreeLetter", "", "X", "~X~", "X"},
    {"CancelStaysPlain", "", "Cancel", "Cancel", ""},
    {"CancelStaysPlainWhenItsLettersAreFree", "Ok", "Cancel", "Cancel", "Ok"},
    {"LowerCaseCancelIsAnOrdinaryCaption", "", "cancel", "~c~ancel", "c"},
    {"UpperCaseCancelIsAnOrdinaryCaption", "", "CANCEL", "~C~ANCEL", "C"},
    {"CancelWithTrailingBlankIsAnOrdinaryCaption", "", "Cancel ", "~C~ancel ", "C"},
    {"CancelWithDigitIsAnOrdinaryCaption", "C", "Cancel2", "C~a~ncel2", "Ca"},
    {"EmptyCaption", "O", "", "", "O"},
    {"UpperAndLowerCaseAreDifferentMembers", "O", "on", "~o~n", "Oo"},
    {"LowerCaseUsedLeavesUpperCaseFree", "o", "Ok", "~O~k", "Oo"},
    {"SecondOkTakesItsSecondLetter", "O", "Ok", "O~k~", "Ok"},
    {"FirstFreeCharacterIsABlank", "Saev", "Save as", "Save as", "Saev"},
    {"UsedLetterThenBlankStopsTheSearch", "N", "N one", "N one", "N"},
    {"AllCharactersUsed", "Ok", "OkOk", "OkOk", "Ok"},
    {"OneUsedCharacter", "O", "O", "O", "O"},
    {"LeadingDigitIsNotAdded", "", "1st", "1st", ""},
    {"LeadingSignIsNotAdded", "", "&Go", "&Go", ""},
    {"LeadingBlankIsNotAdded", "", " Ok", " Ok", ""},
    {"LeadingApostropheIsNotAdded", "", "'Quote'", "'Quote'", ""},
    {"UsedLetterThenDigit", "A", "A1", "A1", "A"},
    {"ByteAbove127IsNoLetter", "", "\xc4rger", "\xc4rger", ""},
    {"Caption78KeepsAll", "", k78, "~L~" + k78.substr(1), "L"},
    {"Caption79LosesItsLastCharacter", "", k78 + "y", "~L~" + k78.substr(1), "L"},
    {"Caption80LosesItsLastTwoCharacters", "", k78 + "yz", "~L~" + k78.substr(1), "L"},
    {"HotkeyAtPosition80IsCutAwayButTaken", "x", std::string(79, 'x') + "y",
     std::string(79, 'x') + "~", "xy"},
    {"CaptionIsCutTo80BeforeTheSearch", "x", std::string(80, 'x') + "yes", std::string(80, 'x'),
     "x"},
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name and not the
// struct's bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkHotkeyCase : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkHotkeyCase, MarksTheFirstFreeCharacterIfALetter) {
  const MarkCase& c = GetParam();
  HotkeySet hotkeys = HotkeysOf(c.used);
  // Starts as neither zero nor a letter, so a call that takes no letter and leaves it unwritten
  // fails the check against zero below.
  char chosen = '?';
  EXPECT_EQ(MarkHotkey(c.caption, hotkeys, &chosen), c.marked);
  // The letter reported is the one added to the set, or none.
  const std::string added = HotkeyMembers(hotkeys).size() > HotkeyMembers(HotkeysOf(c.used)).size()
                                ? std::string(1, chosen)
                                : std::string();
  EXPECT_EQ(added.empty(), chosen == 0) << "chosen " << static_cast<int>(chosen);
  EXPECT_EQ(HotkeyMembers(hotkeys), HotkeyMembers(HotkeysOf(c.usedAfter)));
}

INSTANTIATE_TEST_SUITE_P(Hotkeys, MarkHotkeyCase, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<MarkCase>& info) {
                           // GoogleTest needs these names unique and made of letters, digits and
                           // underscores, so a new case's name must keep to that.
                           return std::string(info.param.name);
                         });

TEST(MarkHotkey, HandsOutLettersInCallOrderFromOneSet) {
  HotkeySet hotkeys;
  EXPECT_EQ(MarkHotkey("Name:", hotkeys), "~N~ame:");
  EXPECT_EQ(MarkHotkey("Next", hotkeys), "N~e~xt");
  EXPECT_EQ(MarkHotkey("New", hotkeys), "Ne~w~");
  EXPECT_EQ(MarkHotkey("Ok", hotkeys), "~O~k");
  EXPECT_EQ(MarkHotkey("Cancel", hotkeys), "Cancel");
  EXPECT_EQ(MarkHotkey("on", hotkeys), "~o~n");
  // N, o and w went to earlier captions, so no letter is left and the set stays as it was.
  EXPECT_EQ(MarkHotkey("Now", hotkeys), "Now");
  EXPECT_EQ(HotkeyMembers(hotkeys), "NOeow");
}

// The model hands the letters out once, in table order: labels and titles
// only, static text never, whatever the order the writers later need.
TEST(DecideCaptions, HandsOutInTableOrderAndRecordsTheLetter) {
  const DialogModel model = ModelOf({
      InputLineRecord(8, 3, 28, 4, "Name:", {2, 3, 8, 4}),
      ButtonRecord(3, 5, 11, 7, "Next"),
      ButtonRecord(13, 5, 20, 7, "New"),
      ButtonRecord(22, 5, 28, 7, "Ok"),
      ButtonRecord(30, 5, 40, 7, "Cancel"),
      StaticTextRecord(2, 1, 15, 2, "Personal data"),
      InputLineRecord(8, 9, 28, 10),
  });
  struct Expected {
    const char* caption;
    char hotkey;
  };
  // Zero means no hotkey. Cancel keeps its caption without one, while the static text and the
  // input line without a label have no caption to show.
  const Expected expected[] = {{"~N~ame:", 'N'}, {"N~e~xt", 'e'}, {"Ne~w~", 'w'}, {"~O~k", 'O'},
                               {"Cancel", 0},    {"", 0},         {"", 0}};
  ASSERT_EQ(model.table().controlCount(), static_cast<int>(std::size(expected)));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const CaptionPart& shown = model_test::CaptionOf(model, static_cast<int>(i) + 1);
    EXPECT_EQ(shown.text, expected[i].caption) << "record " << i + 1;
    EXPECT_EQ(shown.hotkey, expected[i].hotkey) << "record " << i + 1;
  }
}

}  // namespace
}  // namespace boxsmith
