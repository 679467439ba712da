/*
 * Holds one constant table of drawing choices for each of the two libraries and hands out the one
 * that fits a language. The drawing code reads these fields instead of testing the language
 * itself.
 */
#include "emit/preview/library_style.h"

namespace boxsmith::preview {

namespace {

// The bar's text has one blank before its title and menuBarLeft is 0; kTvision has two blanks and
// 1. The two fields must be changed together.
constexpr LibraryStyle kFreeVision = {
    .coding = TextCoding::Bytes,
    .nulEndsText = false,
    .emptyItemIsBlank = true,
    .menuBar = " ~S~ee It ",
    .menuBarLeft = 0,
    .menuWidth = MenuWidth::Dash,
    .menuTextLimit = 31,
    .emptyMenuHasBlankItem = false,
    .barEntriesFit = false,
    .radioMark = '*',
    .historyIcon = "\xde~v~\xdd",
    .leftArrow = '<',
    .rightArrow = '>',
    .inputShowsEnd = false,
    .memoExpandsTabs = false,
    .emptyList = "",
    .button = ButtonLayout::Top,
    .title = FrameTitle::Room,
    .staticText = TextBreaking::Pascal,
    .labelBlanksBelow = true,
    .clusterItemLimit = 255,
    .emptyClusterSelectable = true,
    .blanksTakeRunColour = true,
    .wideCharactersDropped = false,
};

constexpr LibraryStyle kTvision = {
    .coding = TextCoding::Utf8,
    .nulEndsText = true,
    .emptyItemIsBlank = false,
    .menuBar = "  ~S~ee It ",
    .menuBarLeft = 1,
    .menuWidth = MenuWidth::Padded,
    .menuTextLimit = 0,
    .emptyMenuHasBlankItem = true,
    .barEntriesFit = true,
    .radioMark = 0x07,                // •
    .historyIcon = "\xde~\x19~\xdd",  // ▐↓▌
    .leftArrow = 0x11,                // ◄
    .rightArrow = 0x10,               // ►
    .inputShowsEnd = true,
    .memoExpandsTabs = true,
    .emptyList = "<empty>",
    .button = ButtonLayout::Middle,
    .title = FrameTitle::Start,
    .staticText = TextBreaking::C,
    .labelBlanksBelow = false,
    .clusterItemLimit = 0,
    .emptyClusterSelectable = false,
    .blanksTakeRunColour = false,
    .wideCharactersDropped = true,
};

}  // namespace

// Any language other than Cpp gets the Free Vision table. The reference is to a constant with
// static lifetime, so callers may keep it.
const LibraryStyle& StyleOf(Language language) {
  return language == Language::Cpp ? kTvision : kFreeVision;
}

}  // namespace boxsmith::preview
