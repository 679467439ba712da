/*
 * Checks that DesignGrid::BlankRectangle leaves the same lines as a plain loop over cells. A
 * random test puts a grid and a vector of expected lines through the same steps and compares them
 * after each one, so a mismatch shows up at the step that caused it. A second test uses one grid
 * for two drawings with a Reset between them.
 */
#include "design/design_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

struct Rectangle {
  int ax, ay, bx, by;
};

// Blanking cell by cell, as the rule says: what BlankRectangle must match.
void BlankCellByCell(Lines& lines, const Rectangle& r) {
  for (int y = r.ay; y < r.by; ++y) {
    for (int x = r.ax; x < r.bx; ++x) {
      // Coordinates count from 1 and the vector from 0, and a cell outside the text is skipped, so
      // no line grows.
      if (y >= 1 && y <= static_cast<int>(lines.size()) && x >= 1 &&
          x <= static_cast<int>(lines[static_cast<std::size_t>(y - 1)].size())) {
        lines[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = ' ';
      }
    }
  }
}

TEST(BlankRectangle, MatchesBlankingCellByCell) {
  // Rectangles over one another, side by side, inside, across line ends
  // and outside the grid, on lines without blanks.
  std::minstd_rand random(20260301);
  const auto coordinate = [&random](int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    DesignGrid grid;
    Lines expected;
    const int lineCount = coordinate(0, kMaxDesignLines);
    for (int y = 1; y <= lineCount; ++y) {
      expected.emplace_back(static_cast<std::size_t>(coordinate(0, kMaxLineLength)), 'x');
      grid.AddLine(expected.back());
    }
    for (int step = 0; step < 40; ++step) {
      const int ax = coordinate(-2, 84);
      const int ay = coordinate(-1, 27);
      // About one width in four may reach 200, far past the longest line; the small ones leave
      // text standing for later steps.
      const int width = random() % 4 == 0 ? coordinate(0, 200) : coordinate(0, 12);
      const Rectangle r{ax, ay, ax + width, ay + coordinate(0, 3)};
      grid.BlankRectangle(r.ax, r.ay, r.bx, r.by);
      BlankCellByCell(expected, r);
      ASSERT_EQ(GridLines(grid), expected)
          << "after " << r.ax << "," << r.ay << "," << r.bx << "," << r.by;
    }
    EXPECT_EQ(grid.Line(0), std::string(80, ' '));
  }
}

TEST(BlankRectangle, ANewDrawingIsBlankedAfresh) {
  DesignGrid grid;
  grid.AddLine("abcdef");
  grid.BlankRectangle(1, 1, 7, 2);
  grid.Reset();
  grid.AddLine("abcdef");
  // The end column is exclusive: 2 to 4 blanks b and c.
  grid.BlankRectangle(2, 1, 4, 2);
  EXPECT_EQ(grid.Line(1), "a  def");
}

}  // namespace
}  // namespace boxsmith
