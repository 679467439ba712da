#include "emit/preview/palette.h"

namespace boxsmith::preview {

// clang-format off
const Palette kColorPalette = {
    // Entry 1 the desktop, 2..7 the menus and the status line, 8..31 the
    // windows, 32..63 gray dialogs; each row starts with its entry's number.
    .application = {
        /*  1 */ 0x71, 0x70, 0x78, 0x74, 0x20, 0x28, 0x24, 0x17,
        /*  9 */ 0x1f, 0x1a, 0x31, 0x31, 0x1e, 0x71, 0x1f, 0x37,
        /* 17 */ 0x3f, 0x3a, 0x13, 0x13, 0x3e, 0x21, 0x3f, 0x70,
        /* 25 */ 0x7f, 0x7a, 0x13, 0x13, 0x70, 0x7f, 0x7e, 0x70,
        /* 33 */ 0x7f, 0x7a, 0x13, 0x13, 0x70, 0x70, 0x7f, 0x7e,
        /* 41 */ 0x20, 0x2b, 0x2f, 0x78, 0x2e, 0x70, 0x30, 0x3f,
        /* 49 */ 0x3e, 0x1f, 0x2f, 0x1a, 0x20, 0x72, 0x31, 0x31,
        /* 57 */ 0x30, 0x2f, 0x3e, 0x31, 0x13, 0x38, 0x00,
    },
    .dialog = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
               48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63},
};

namespace view_palette {
const std::array<std::uint8_t, 1> kBackground = {1};
const std::array<std::uint8_t, 6> kMenuBar = {2, 3, 4, 5, 6, 7};
const std::array<std::uint8_t, 6> kStatusLine = {2, 3, 4, 5, 6, 7};
// passive frame, active frame, title, icons
const std::array<std::uint8_t, 5> kFrame = {1, 1, 2, 2, 3};
const std::array<std::uint8_t, 4> kStaticText = {6, 7, 8, 9};
// normal text, highlighted text, shortcut, shortcut
const std::array<std::uint8_t, 4> kLabel = {7, 8, 9, 9};
// normal, default, selected, disabled, shortcuts (three), shadow
const std::array<std::uint8_t, 8> kButton = {10, 11, 12, 13, 14, 14, 14, 15};
// normal, selected, shortcuts (two), disabled, unused
const std::array<std::uint8_t, 6> kCluster = {16, 17, 18, 18, 31, 6};
// passive, active, selected text, arrows, disabled
const std::array<std::uint8_t, 5> kInputLine = {19, 19, 20, 21, 14};
// page, arrows, thumb
const std::array<std::uint8_t, 3> kScrollBar = {4, 5, 5};
// active, inactive, focused, selected, divider
const std::array<std::uint8_t, 5> kListViewer = {26, 26, 27, 28, 29};
// normal, selected
const std::array<std::uint8_t, 2> kMemo = {26, 27};
// arrow, sides
const std::array<std::uint8_t, 2> kHistory = {22, 23};
}  // namespace view_palette
// clang-format on

namespace {

// Looks index up in one palette; 0 when the palette has no such entry.
int Lookup(std::span<const std::uint8_t> table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) {
    return 0;
  }
  return table[static_cast<std::size_t>(index - 1)];
}

}  // namespace

std::uint8_t ColorOf(const Palette& palette, std::span<const std::uint8_t> own, Owner owner,
                     int index) {
  int entry = Lookup(own, index);
  if (owner == Owner::Dialog && entry != 0) {
    entry = Lookup(palette.dialog, entry);
  }
  if (entry == 0) {
    return kErrorAttribute;
  }
  if (entry < 1 || entry > static_cast<int>(palette.application.size())) {
    return kErrorAttribute;
  }
  return palette.application[static_cast<std::size_t>(entry - 1)];
}

ColorPair ColorPairOf(const Palette& palette, std::span<const std::uint8_t> own, Owner owner,
                      int lowIndex, int highIndex) {
  return {ColorOf(palette, own, owner, lowIndex), ColorOf(palette, own, owner, highIndex)};
}

}  // namespace boxsmith::preview
