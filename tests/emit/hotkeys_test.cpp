/*
 * Checks how a caption gets its hotkey, the letter set between tildes, and which characters count
 * as taken afterwards. The search stops at the first character not yet in the set: a letter is
 * marked and added, anything else leaves caption and set as they are. One set serves a series of
 * calls, so the outcome depends on the captions before.
 */
#include "emit/hotkeys.h"

#include <gtest/gtest.h>

#include <string>

#include "emit_lines.h"

namespace boxsmith {
namespace {

using emit_test::HotkeyMembers;
using emit_test::HotkeysOf;

struct MarkCase {
  const char* name;
  std::string used;  // members before the call
  std::string caption;
  std::string marked;
  std::string usedAfter;
};

// The longest caption that stays whole once marked: 78 characters and two tildes make 80.
const std::string k78 = "L" + std::string(77, 'x');

// Captions are cut to 80 characters before the search and again after marking. With x taken, 79
// times x and a y is marked at the y, which makes 82 characters; the cut leaves only the opening
// tilde, yet y stays in the set.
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

// GoogleTest finds this function through the namespace of MarkCase and prints the case's name
// instead of its bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkHotkeyCase : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkHotkeyCase, MarksTheFirstFreeCharacterIfALetter) {
  const MarkCase& c = GetParam();
  HotkeySet hotkeys = HotkeysOf(c.used);
  EXPECT_EQ(MarkHotkey(c.caption, hotkeys), c.marked);
  // Both sides are listed in code order, so the order of the letters in usedAfter doesn't matter.
  EXPECT_EQ(HotkeyMembers(hotkeys), HotkeyMembers(HotkeysOf(c.usedAfter)));
}

INSTANTIATE_TEST_SUITE_P(Hotkeys, MarkHotkeyCase, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<MarkCase>& info) {
                           // The name becomes part of the test's name, so it may hold only
                           // letters, digits and underscores and must not occur twice.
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
  // N, o and w are all taken by now, so the caption comes back unmarked.
  EXPECT_EQ(MarkHotkey("Now", hotkeys), "Now");
  EXPECT_EQ(HotkeyMembers(hotkeys), "NOeow");
}

}  // namespace
}  // namespace boxsmith
