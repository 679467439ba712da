#include "emit/preview/cell_shapes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "emit/source_writer.h"

namespace boxsmith::preview {

namespace {

// The arms of each line character from 0xb3 to 0xda, up, down, left and
// right: 0 none, 1 a single line, 2 a double one.
// clang-format off
constexpr std::array<const char*, 0xdb - 0xb3> kArms = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200",  // │┤╡╢╖╕╣║
    "0220", "2020", "2010", "1020", "0110", "1001", "1011", "0111",  // ╗╝╜╛┐└┴┬
    "1101", "0011", "1111", "1102", "2201", "2002", "0202", "2022",  // ├─┼╞╟╚╔╩
    "0222", "2202", "0022", "2222", "1022", "2011", "0122", "0211",  // ╦╠═╬╧╨╤╥
    "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",  // ╙╘╒╓╫╪┘┌
};
// clang-format on

// Where the lines of an arm lie across it: a single line on the middle
// pixel column (4 of 9) or row (8 of 18), a double one two pixels to each
// side of it.
std::vector<int> Lines(int kind, int middle) {
  if (kind == 1) {
    return {middle};
  }
  if (kind == 2) {
    return {middle - 2, middle + 2};
  }
  return {};
}

struct Span {
  int from;
  int to;  // past the last pixel
};

// The spans along one line of a pair of opposite arms (before: up or left,
// after: down or right) of kind `kind`, at `line` across them, where the
// other pair's lines lie at `across` and its arms are acrossBefore and
// acrossAfter. A line runs on through the other pair's lines unless it is
// blocked: a double line by the arm on its own side, a single one by a
// double pair that passes through. Blocked, an arm stops at the first line
// it meets; otherwise one without its opposite arm reaches the far one.
std::vector<Span> LineSpans(int kind, int line, int middle, int length, bool before, bool after,
                            const std::vector<int>& across, int acrossBefore, int acrossAfter) {
  if (across.empty()) {
    return {{0, length}};
  }
  const int nearBefore = across.front();
  const int nearAfter = across.back();
  const bool blocked = kind == 1 ? (across.size() == 2 && acrossBefore > 0 && acrossAfter > 0)
                                 : (line < middle ? acrossBefore > 0 : acrossAfter > 0);
  if (!blocked && before && after) {
    return {{0, length}};
  }
  std::vector<Span> spans;
  if (before) {
    spans.push_back({0, (blocked ? nearBefore : nearAfter) + 1});
  }
  if (after) {
    spans.push_back({blocked ? nearAfter : nearBefore, length});
  }
  return spans;
}

void AppendRect(std::string& path, int x, int y, int width, int height) {
  const auto number = [&](char command, int n) {
    path += command;
    path.append(Decimal(n));
  };
  number('M', x);
  number(' ', y);
  number('h', width);
  number('v', height);
  number('h', -width);
  path += 'z';
}

std::string LinePath(const char* arms) {
  const int up = arms[0] - '0';
  const int down = arms[1] - '0';
  const int left = arms[2] - '0';
  const int right = arms[3] - '0';
  constexpr int kMiddleColumn = kShapeCellWidth / 2;
  constexpr int kMiddleRow = kShapeCellHeight / 2 - 1;
  const std::vector<int> columns = Lines(std::max(up, down), kMiddleColumn);
  const std::vector<int> rows = Lines(std::max(left, right), kMiddleRow);
  std::string path;
  for (int column : columns) {
    for (const Span& span : LineSpans(std::max(up, down), column, kMiddleColumn, kShapeCellHeight,
                                      up > 0, down > 0, rows, left, right)) {
      AppendRect(path, column, span.from, 1, span.to - span.from);
    }
  }
  for (int row : rows) {
    for (const Span& span : LineSpans(std::max(left, right), row, kMiddleRow, kShapeCellWidth,
                                      left > 0, right > 0, columns, up, down)) {
      AppendRect(path, span.from, row, span.to - span.from, 1);
    }
  }
  return path;
}

struct Shapes {
  std::array<std::string, 256> paths;
  std::array<CellShape, 256> shapes;

  Shapes() {
    for (int code = 0xb3; code <= 0xda; ++code) {
      paths[static_cast<std::size_t>(code)] =
          LinePath(kArms[static_cast<std::size_t>(code - 0xb3)]);
    }
    // The shades, in tiles of 2 by 2: a quarter, a half and three quarters.
    paths[0xb0] = "M0 0h1v1H0z";
    paths[0xb1] = "M0 0h1v1H0zM1 1h1v1H1z";
    paths[0xb2] = "M1 0h1v1H1zM0 1h2v1H0z";
    // The blocks: full, lower half, left half, right half, upper half; the
    // halves across the odd width each take the middle column.
    AppendRect(paths[0xdb], 0, 0, kShapeCellWidth, kShapeCellHeight);
    AppendRect(paths[0xdc], 0, kShapeCellHeight / 2, kShapeCellWidth, kShapeCellHeight / 2);
    AppendRect(paths[0xdd], 0, 0, kShapeCellWidth / 2 + 1, kShapeCellHeight);
    AppendRect(paths[0xde], kShapeCellWidth / 2, 0, kShapeCellWidth / 2 + 1, kShapeCellHeight);
    AppendRect(paths[0xdf], 0, 0, kShapeCellWidth, kShapeCellHeight / 2);
    // The small square (a window's close box), on the middle of the text.
    AppendRect(paths[0xfe], 1, 6, 7, 7);
    for (std::size_t code = 0; code < paths.size(); ++code) {
      shapes[code].path = paths[code];
    }
    for (std::size_t code = 0xb0; code <= 0xb2; ++code) {
      shapes[code].width = 2;
      shapes[code].height = 2;
    }
  }
};

}  // namespace

const CellShape& ShapeOf(unsigned char code) {
  static const Shapes kShapes;
  return kShapes.shapes[code];
}

}  // namespace boxsmith::preview
