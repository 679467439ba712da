// Designs at the limits: every cell a marker, full grids, markers at line
// ends and arbitrary text. Run under the sanitizers, these also show any read
// or write outside the grid or the table.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

// What holds for every table, whatever the design.
void ExpectSoundTable(const Design& design, const Lines& readLines) {
  const ControlTable& table = design.table;
  EXPECT_LE(table.controlCount(), kMaxDesignLines * kMaxLineLength);
  std::set<std::pair<int, int>> starts;
  for (int i = 1; i <= table.controlCount(); ++i) {
    const ControlRecord& r = table.Record(i);
    SCOPED_TRACE(::testing::Message() << "record " << i << FromRecord(r));
    EXPECT_NE(r.kind, ControlKind::None);
    // insert gives false in second when the cell is already taken, so this catches duplicates
    // among all earlier records.
    EXPECT_TRUE(starts.insert({r.ax, r.ay}).second) << "two records start at one cell";
    EXPECT_GE(r.ax, 1);
    EXPECT_LE(r.ax, kMaxLineLength);
    EXPECT_GE(r.ay, 1);
    EXPECT_LE(r.ay, design.grid.lineCount());
    // The b corner lies just outside the rectangle, so a control is at least one column wide. Its
    // height may be zero: a cluster without items has by equal to ay.
    EXPECT_GT(r.bx, r.ax);
    EXPECT_GE(r.by, r.ay);
    EXPECT_LE(r.itemCount, kMaxItems);
    // The count is kept apart from the vector and must agree with it, as FromRecord goes by
    // itemCount.
    EXPECT_EQ(r.items.size(), static_cast<std::size_t>(r.itemCount));
    for (const auto& item : r.items) {
      EXPECT_LE(item.length(), 40u);
    }
    EXPECT_LE(r.text.length(), 80u);
    // A label is one row high and one column wider than its text, colon included: "Name:" at
    // column 1 has labelBx 1 + 5 + 1 = 7.
    if (r.HasLabel()) {
      EXPECT_EQ(r.labelBy, r.labelAy + 1);
      EXPECT_EQ(r.labelBx, r.labelAx + static_cast<int>(r.text.length()) + 1);
      EXPECT_EQ(r.text.back(), ':');
    } else {
      EXPECT_EQ((Rect{r.labelAx, r.labelAy, r.labelBx, r.labelBy}), (Rect{0, 0, 0, 0}));
    }
    if (r.kind == kStatic) {
      EXPECT_EQ(r.by, r.ay + 1);
      EXPECT_EQ(static_cast<int>(r.text.length()), r.bx - r.ax);
      // The grid has been through the passes by now, so a static text must still stand in it.
      // Columns count from 1, hence the ax - 1.
      const std::string_view line = design.grid.Line(r.ay);
      EXPECT_EQ(r.text, line.substr(static_cast<std::size_t>(r.ax - 1), r.text.length()));
    }
  }
  // The blanking never changes a line's length.
  const Lines blanked = GridLines(design.grid);
  // The loop indexes both lists by the first one's size, so a difference here has to stop the
  // function.
  ASSERT_EQ(blanked.size(), readLines.size());
  for (std::size_t y = 0; y < blanked.size(); ++y) {
    EXPECT_EQ(blanked[y].size(), readLines[y].size()) << "line " << y + 1;
  }
}

Design AnalysedAndSound(const Lines& lines) {
  Design design = Analysed(lines);
  // The lines are read a second time because the passes blank markers in the design's own grid,
  // which no longer shows what was read.
  const Lines read = GridLines(DesignOf(lines).grid);
  ExpectSoundTable(design, read);
  return design;
}

std::vector<std::string> Repeated(std::string_view item, int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), std::string(item));
}

TEST(CrowdedDesigns, LinesFullOfClusterMarkers) {
  for (const auto& [marker, kind] : {std::pair{'(', kRadio}, std::pair{'[', kCheck}}) {
    SCOPED_TRACE(marker);
    const std::string box(1, marker);
    const Design design = AnalysedAndSound(Lines(25, std::string(80, marker)));
    // Only line 1 starts clusters: below it every marker has its twin above.
    ASSERT_EQ(design.table.controlCount(), 80);
    for (int x = 1; x <= 80; ++x) {
      EXPECT_EQ(design.table.Record(x).ax, x);
      EXPECT_EQ(design.table.Record(x).ay, 1);
    }
    // The width is 6 plus the longest item, and each of the 25 lines adds a row: 1 + 6 + 1 = 8 and
    // 1 + 25 = 26. Item text begins four columns after the marker, so record 76 still finds one
    // character, at column 80.
    EXPECT_EQ(FromRecord(design.table.Record(1)),
              (Rec{kind, 1, 1, 8, 26, Repeated(box, 25), "", {}}));
    EXPECT_EQ(FromRecord(design.table.Record(76)),
              (Rec{kind, 76, 1, 83, 26, Repeated(box, 25), "", {}}));
    // From column 77 on the text would begin past the line's end: the items stay, but empty, and
    // bx is 77 + 6 = 83.
    EXPECT_EQ(FromRecord(design.table.Record(77)),
              (Rec{kind, 77, 1, 83, 26, Repeated("", 25), "", {}}));
    EXPECT_EQ(FromRecord(design.table.Record(79)),
              (Rec{kind, 79, 1, 85, 26, Repeated("", 25), "", {}}));
    // With nothing after the marker there is no item at all, so by stays equal to ay.
    EXPECT_EQ(FromRecord(design.table.Record(80)), (Rec{kind, 80, 1, 86, 1, {}, "", {}}));
  }
}

TEST(CrowdedDesigns, LinesFullOfInputOpens) {
  const Design design = AnalysedAndSound(Lines(25, std::string(80, '<')));
  ASSERT_EQ(design.table.controlCount(), 25 * 80);
  for (int i = 1; i <= design.table.controlCount(); ++i) {
    const int x = (i - 1) % 80 + 1;
    const int y = (i - 1) / 80 + 1;
    ASSERT_EQ(FromRecord(design.table.Record(i)), (Rec{kInput, x, y, 81, y + 1, {}, "", {}}));
  }
}

TEST(CrowdedDesigns, LinesFullOfButtons) {
  std::string pairs;
  for (int i = 0; i < 40; ++i) {
    pairs += "{}";
  }
  const Design design = AnalysedAndSound(Lines(25, pairs));
  ASSERT_EQ(design.table.controlCount(), 25 * 40);
  for (int i = 1; i <= design.table.controlCount(); ++i) {
    const int x = 2 * ((i - 1) % 40) + 1;
    const int y = (i - 1) / 40 + 1;
    ASSERT_EQ(FromRecord(design.table.Record(i)), (Rec{kButton, x, y, x + 2, y + 2, {}, "", {}}));
  }
}

TEST(CrowdedDesigns, EightyButtonsAreAllKept) {
  std::string pairs;
  for (int i = 0; i < 40; ++i) {
    pairs += "{}";
  }
  const Design design = AnalysedAndSound({pairs, pairs});
  ASSERT_EQ(design.table.controlCount(), 80);
  EXPECT_EQ(FromRecord(design.table.Record(1)), (Rec{kButton, 1, 1, 3, 3, {}, "", {}}));
  EXPECT_EQ(FromRecord(design.table.Record(40)), (Rec{kButton, 79, 1, 81, 3, {}, "", {}}));
  EXPECT_EQ(FromRecord(design.table.Record(41)), (Rec{kButton, 1, 2, 3, 4, {}, "", {}}));
  EXPECT_EQ(FromRecord(design.table.Record(80)), (Rec{kButton, 79, 2, 81, 4, {}, "", {}}));
}

TEST(CrowdedDesigns, FullGridOfWords) {
  std::string line;
  for (int i = 0; i < 20; ++i) {
    line += "Xy  ";
  }
  const Design design = AnalysedAndSound(Lines(25, line));
  ASSERT_EQ(design.table.controlCount(), 25 * 20);
  EXPECT_EQ(FromRecord(design.table.Record(1)), (Rec{kStatic, 1, 1, 3, 2, {}, "Xy", {}}));
  EXPECT_EQ(FromRecord(design.table.Record(500)), (Rec{kStatic, 77, 25, 79, 26, {}, "Xy", {}}));
}

TEST(CrowdedDesigns, LinesEndingRightAfterAMarker) {
  const Design design =
      AnalysedAndSound({"Ab(", "Cd[", "Ef<", "Gh{", "Ij:", "Kl}", "Mn>", "Op)", "Qr]"});
  // Marker records come first because the marker scan runs before the static text pass. An opening
  // marker makes a control even with nothing after it and is gone from the text beside it, while a
  // closing one without its opener stays in the text. The colon of "Ij:" is dropped.
  const std::vector<Rec> expected = {
      {kRadio, 3, 1, 9, 1, {}, "", {}},      {kCheck, 3, 2, 9, 2, {}, "", {}},
      {kInput, 3, 3, 4, 4, {}, "", {}},      {kButton, 3, 4, 4, 6, {}, "", {}},
      {kStatic, 1, 1, 3, 2, {}, "Ab", {}},   {kStatic, 1, 2, 3, 3, {}, "Cd", {}},
      {kStatic, 1, 3, 3, 4, {}, "Ef", {}},   {kStatic, 1, 4, 3, 5, {}, "Gh", {}},
      {kStatic, 1, 5, 3, 6, {}, "Ij", {}},   {kStatic, 1, 6, 4, 7, {}, "Kl}", {}},
      {kStatic, 1, 7, 4, 8, {}, "Mn>", {}},  {kStatic, 1, 8, 4, 9, {}, "Op)", {}},
      {kStatic, 1, 9, 4, 10, {}, "Qr]", {}},
  };
  EXPECT_EQ(Records(design.table), expected);
}

// Arbitrary designs drawn mostly from markers, separators and capitals, with
// every kind of line end and the odd control byte.
std::string RandomDesignBytes(std::minstd_rand& random) {
  // Doubled characters are twice as likely to be drawn.
  static const std::string alphabet = "(([[<<{{}}>>]])):: AaZz\t";
  std::string bytes;
  const int lines = static_cast<int>(random() % 30);
  for (int y = 0; y < lines; ++y) {
    const int length = static_cast<int>(random() % 90);
    for (int x = 0; x < length; ++x) {
      // The range is one larger than the alphabet: that extra value, one draw in 25, stands for an
      // arbitrary byte, which may itself be a line end.
      const auto pick = random() % (alphabet.size() + 1);
      bytes += pick < alphabet.size() ? alphabet[pick] : static_cast<char>(random() % 256);
    }
    static const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    bytes += ends[random() % 4];
  }
  return bytes;
}

TEST(CrowdedDesigns, ArbitraryDesignsKeepTheTableSound) {
  // The fixed seed and the plain remainders, in place of library distributions, give the same
  // designs on every run, so a round number is enough to find a failure again.
  std::minstd_rand random(20261222);
  for (int round = 0; round < 400; ++round) {
    const std::string bytes = RandomDesignBytes(random);
    SCOPED_TRACE(::testing::Message() << "round " << round);
    Design design = ReadBytes(bytes);
    // This copy must be taken before ScanMarkers, which changes the grid in place. The passes are
    // called one by one because Analysed would join lines with CR LF and lose the mixed line ends.
    const Lines read = GridLines(design.grid);
    ScanMarkers(design.grid, design.table);
    AddStaticTexts(design.grid, design.table);
    ExpectSoundTable(design, read);
    // EXPECT failures do not end the loop, so it stops here after the first bad round instead of
    // flooding the log.
    if (::testing::Test::HasFailure()) {
      break;
    }
  }
}

}  // namespace
}  // namespace boxsmith
