// A screen row as text: plain, or with the library's colour codes.
#include "emit/preview/screen_text.h"

#include <gtest/gtest.h>

#include "emit/preview/code_page.h"

namespace boxsmith::preview {
namespace {

// Every cell gets the attribute, also those beyond the codes, so the rest of the row is blanks in
// the same colour. The index is not checked: codes may be at most 80 bytes long.
ScreenRow RowOf(std::string_view codes, std::uint8_t attr) {
  ScreenRow row;
  row.fill(Cell{' ', attr});
  for (std::size_t x = 0; x < codes.size(); ++x) {
    // Where char is signed, a byte such as 0xc9 is negative, and the cast keeps its code.
    row[x].code = static_cast<unsigned char>(codes[x]);
  }
  return row;
}

TEST(CodePage, ControlBytesAndTheUpperHalfShowAsThePcCharacters) {
  struct Case {
    unsigned char code;
    std::string_view utf8;
  };
  const Case cases[] = {{0x00, "\u2007"}, {0x01, "☺"}, {0x09, "○"}, {0x1b, "←"},
                        {'A', "A"},       {0x7f, "⌂"}, {0x80, "Ç"}, {0xb0, "░"},
                        {0xc9, "╔"},      {0xe9, "Θ"}, {0xfe, "■"}, {0xff, "\u00a0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Of(c.code), c.utf8) << int(c.code);
    EXPECT_EQ(Utf8Characters()[c.code].length, c.utf8.size());
  }
}

TEST(ScreenText, PlainDropsTrailingBlanksOnly) {
  EXPECT_EQ(PlainLine(RowOf("\xc9\xcd Ok ", 0x70)), "╔═ Ok");
  EXPECT_EQ(PlainLine(RowOf("", 0x70)), "");
  // The last byte looks blank but is not a space, so nothing before it counts as trailing.
  EXPECT_EQ(PlainLine(RowOf(std::string(79, ' ') + "\xff", 0x70)), std::string(79, ' ') + "\u00a0");
}

TEST(ScreenText, ColoursAsTheLibrarySendsThemFromResetToReset) {
  // The low half of an attribute is the foreground, the high half the background. 0x1a gives
  // bright green (1 and 32) on blue (44), with 25 ending the blink of the cell before.
  ScreenRow row = RowOf("ab", 0x70);
  row[1].attr = 0x7f;  // bright foreground: bold
  row[2].attr = 0xf0;  // bright background: blink
  row[3].attr = 0x1a;  // both back to normal, new colours
  const std::string line = ColorLine(row);
  const std::string start =
      "\x1b[0;30;47ma\x1b[1;37mb\x1b[22;5;30m \x1b[1;25;32;44m \x1b[22;30;47m ";
  EXPECT_EQ(line.substr(0, start.size()), start);
  EXPECT_EQ(line.substr(line.size() - 4), "\x1b[0m");
  // The start covers five cells; the other 75 share one attribute and take one byte each before
  // the final reset.
  EXPECT_EQ(line.size(), start.size() + 75 + 4);
}

}  // namespace
}  // namespace boxsmith::preview
