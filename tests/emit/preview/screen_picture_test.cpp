// The picture read back: every cell's character, foreground and background
// in the SVG must be those of the colour preview, which the identity test
// proves to be the program's screen. Whole and cropped, for every example
// and for designs whose texts need escaping or whose dialog the desktop cuts.
#include "emit/preview/preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "compile/terminal.h"
#include "design/byte_source.h"
#include "emit/preview/cell_shapes.h"
#include "emit/preview/code_page.h"
#include "run/pipeline.h"
#include "support/run_tool.h"

namespace boxsmith::preview {
namespace {

using testing::TerminalCell;
using testing::TerminalRows;

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 18;

DialogModel ModelOf(const std::string& bytes) {
  MemorySource source(bytes);
  std::optional<DialogModel> model = AnalyseDesign(source, ModelOptions{});
  EXPECT_TRUE(model.has_value());
  return model ? std::move(*model) : DialogModel{};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

// The library's colours (1 blue, 4 red) as the picture writes them.
constexpr const char* kFills[] = {"#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
                                  "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff"};

// The terminal's number of each colour the picture uses (1 red, 4 blue),
// bright ones 8 higher, as the terminal text is read back; -2 for none.
int TerminalColor(const std::string& hex) {
  static const std::pair<const char*, int> kColors[] = {
      {"#000", 0},  {"#a00", 1},  {"#0a0", 2},  {"#a50", 3}, {"#00a", 4},  {"#a0a", 5},
      {"#0aa", 6},  {"#aaa", 7},  {"#555", 8},  {"#f55", 9}, {"#5f5", 10}, {"#ff5", 11},
      {"#55f", 12}, {"#f5f", 13}, {"#5ff", 14}, {"#fff", 15}};
  for (const auto& [name, number] : kColors) {
    if (hex == name) {
      return number;
    }
  }
  return -2;
}

// The character an escaped text stands for, or empty when it is not one
// character, escaped where it must be.
std::string Unescaped(const std::string& text) {
  const std::pair<std::string, std::string> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    if (text == entity) {
      return character;
    }
  }
  const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  if (text.size() != length || text.find_first_of("&<> ") != std::string::npos) {
    return {};
  }
  return text;
}

// Marks the cell at x, y as drawn: false when it was already.
bool Draw(std::vector<std::vector<char>>& drawn, int x, int y) {
  char& cell = drawn[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  const bool first = cell == 0;
  cell = 1;
  return first;
}

// The cells a picture shows, or the first thing wrong with it.
struct Reading {
  TerminalRows cells;
  std::string problem;
};

// A picture read back: its head (with the shapes it defines), a line for
// each row of cells, its tail, nothing else. Each row's line gives every
// cell of the row exactly one background and at most one shape or
// character, each on the row and in its cell, the characters on the row's
// baseline; a cell with neither shows a blank.
Reading ReadPicture(const std::vector<std::string>& lines) {
  static const std::regex head(
      R"re(<svg xmlns="http://www.w3.org/2000/svg" width="(\d+)" height="(\d+)" viewBox="0 0 \1 \2" [^<>]* shape-rendering="crispEdges">(?:<defs>(.*)</defs>)?)re");
  static const std::regex pattern(
      R"re(<pattern id="s([0-9a-f]{2})([0-9a-f])" width="(\d+)" height="(\d+)" patternUnits="userSpaceOnUse"><path fill="(#[0-9a-f]{3})" d="([^"]+)"/></pattern>)re");
  static const std::regex element(
      R"re(<path fill="(#[0-9a-f]{3}|url\(#(s[0-9a-f]{3})\))" d="((?:M\d+ \d+h\d+v\d+h-\d+z)+)"/>|<text y="(\d+)" fill="(#[0-9a-f]{3})">((?:<tspan x="\d+">[^<]+</tspan>)+)</text>)re");
  static const std::regex box(R"re(M(\d+) (\d+)h(\d+)v(\d+)h-(\d+)z)re");
  static const std::regex character(R"re(<tspan x="(\d+)">([^<]+)</tspan>)re");
  Reading reading;
  std::string& problem = reading.problem;
  const auto fail = [&](const std::string& what) {
    if (problem.empty()) {
      problem = what;
    }
  };
  std::smatch m;
  if (lines.size() < 2 || !std::regex_match(lines.front(), m, head) || lines.back() != "</svg>") {
    fail("not a picture: " + (lines.empty() ? "" : lines.front()));
    return reading;
  }
  const int columns = std::stoi(m[1]) / kCellWidth;
  const int rows = std::stoi(m[2]) / kCellHeight;
  if (rows != static_cast<int>(lines.size()) - 2) {
    fail("a picture of " + std::to_string(rows) + " rows in " + std::to_string(lines.size()) +
         " lines");
  }
  // Each shape the head defines: the character it draws, in its colour,
  // drawn as the shapes have it.
  std::map<std::string, TerminalCell> shapes;
  const std::string definitions = m[3];
  std::size_t end = 0;
  for (auto it = std::sregex_iterator(definitions.begin(), definitions.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& p = *it;
    if (static_cast<std::size_t>(p.position()) != end) {
      fail("not a shape: " + definitions.substr(end));
    }
    end = static_cast<std::size_t>(p.position() + p.length());
    const auto code = static_cast<unsigned char>(std::stoi(p[1], nullptr, 16));
    const int color = TerminalColor(p[5]);
    const CellShape& shape = ShapeOf(code);
    if (shape.path.empty() || p[6].str() != shape.path || std::stoi(p[3]) != shape.width ||
        std::stoi(p[4]) != shape.height) {
      fail("a shape not drawn as its character's: " + p.str());
    }
    // The colour's number as the library has it, in the name.
    if (color != TerminalColor(std::string(kFills[std::stoi(p[2], nullptr, 16)]))) {
      fail("a shape of another colour than its name's: " + p.str());
    }
    shapes["s" + p[1].str() + p[2].str()] = {std::string(Utf8Of(code)), color, -1};
  }
  if (end != definitions.size()) {
    fail("not a shape: " + definitions.substr(end));
  }
  TerminalRows cells(static_cast<std::size_t>(rows),
                     std::vector<TerminalCell>(static_cast<std::size_t>(columns), {" ", -1, -1}));
  std::vector<std::vector<char>> drawn(static_cast<std::size_t>(rows),
                                       std::vector<char>(static_cast<std::size_t>(columns)));
  for (int y = 0; y < rows && y + 1 < static_cast<int>(lines.size()); ++y) {
    const std::string& line = lines[static_cast<std::size_t>(y) + 1];
    // The cell at x of this row, or null with the problem told.
    const auto at = [&](int x, const std::string& what) -> TerminalCell* {
      if (x < 0 || x >= columns) {
        fail("a cell outside the picture: " + what);
        return nullptr;
      }
      return &cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    end = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), element);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& e = *it;
      if (static_cast<std::size_t>(e.position()) != end) {
        fail("not an element: " + line.substr(end));
      }
      end = static_cast<std::size_t>(e.position() + e.length());
      if (e[3].matched) {
        const std::string fill = e[2].matched ? e[2].str() : e[1].str();
        const bool background = !e[2].matched;
        if (background ? TerminalColor(fill) < 0 : shapes.count(fill) == 0) {
          fail("a fill the picture does not have: " + e.str());
          continue;
        }
        const std::string runs = e[3];
        for (auto r = std::sregex_iterator(runs.begin(), runs.end(), box);
             r != std::sregex_iterator(); ++r) {
          const std::smatch& b = *r;
          const int left = std::stoi(b[1]);
          const int width = std::stoi(b[3]);
          if (std::stoi(b[2]) != y * kCellHeight || std::stoi(b[4]) != kCellHeight ||
              b[5] != b[3] || left % kCellWidth != 0 || width % kCellWidth != 0 || width == 0) {
            fail("a box not of whole cells of its row: " + e.str());
            continue;
          }
          for (int x = left / kCellWidth; x < (left + width) / kCellWidth; ++x) {
            TerminalCell* cell = at(x, e.str());
            if (cell == nullptr) {
              continue;
            }
            if (background) {
              if (cell->background != -1) {
                fail("two backgrounds on one cell: " + e.str());
              }
              cell->background = TerminalColor(fill);
              continue;
            }
            if (!Draw(drawn, x, y)) {
              fail("two characters on one cell: " + e.str());
            }
            cell->character = shapes[fill].character;
            cell->foreground = shapes[fill].foreground;
          }
        }
        continue;
      }
      // Characters stand on the baseline, 14 points below the row's top.
      if (std::stoi(e[4]) != y * kCellHeight + 14) {
        fail("a text off its row's baseline: " + e.str());
      }
      const std::string parts = e[6];
      for (auto c = std::sregex_iterator(parts.begin(), parts.end(), character);
           c != std::sregex_iterator(); ++c) {
        const std::smatch& t = *c;
        const int place = std::stoi(t[1]);
        const std::string shown = Unescaped(t[2]);
        if (place % kCellWidth != 0 || shown.empty()) {
          fail("a character not one, escaped, at a cell's place: " + t.str());
          continue;
        }
        TerminalCell* cell = at(place / kCellWidth, t.str());
        if (cell == nullptr) {
          continue;
        }
        if (!Draw(drawn, place / kCellWidth, y)) {
          fail("two characters on one cell: " + t.str());
        }
        cell->character = shown;
        cell->foreground = TerminalColor(e[5]);
      }
    }
    if (end != line.size()) {
      fail("not an element: " + line.substr(end));
    }
  }
  for (const auto& row : cells) {
    for (const TerminalCell& cell : row) {
      if (cell.background == -1) {
        fail("a cell without a background");
      }
    }
  }
  reading.cells = std::move(cells);
  return reading;
}

// The cells as the picture can show them: a blank's foreground shows
// nowhere.
TerminalRows Visible(TerminalRows rows) {
  for (auto& row : rows) {
    for (TerminalCell& cell : row) {
      if (cell.character == " ") {
        cell.foreground = -1;
      }
    }
  }
  return rows;
}

// Empty when the picture shows the colour preview's cells, else the first
// difference.
std::string PictureDifference(const std::vector<std::string>& lines, const DialogModel& model,
                              Language language, bool crop) {
  const Reading reading = ReadPicture(lines);
  if (!reading.problem.empty()) {
    return reading.problem;
  }
  const TerminalRows& picture = reading.cells;
  const TerminalRows preview = Visible(
      testing::ParseTerminalText(Joined(PreviewLines(model, language, Colors::Terminal, crop))));
  if (picture.size() != preview.size()) {
    return std::to_string(picture.size()) + " rows in the picture, " +
           std::to_string(preview.size()) + " in the preview";
  }
  for (std::size_t y = 0; y < picture.size(); ++y) {
    if (picture[y].size() != preview[y].size()) {
      return "row " + std::to_string(y) + ": " + std::to_string(picture[y].size()) +
             " cells in the picture, " + std::to_string(preview[y].size()) + " in the preview";
    }
    for (std::size_t x = 0; x < picture[y].size(); ++x) {
      if (!(picture[y][x] == preview[y][x])) {
        return "row " + std::to_string(y) + ", column " + std::to_string(x) + ": the picture " +
               testing::DescribeCell(picture[y][x]) + ", the preview " +
               testing::DescribeCell(preview[y][x]);
      }
    }
  }
  return {};
}

std::string PictureDifference(const DialogModel& model, Language language, bool crop) {
  return PictureDifference(PictureLines(model, language, crop), model, language, crop);
}

// A dialog larger than the desktop: 25 lines of 80 characters.
std::string Crowded() {
  std::string crowded;
  for (int y = 0; y < 25; ++y) {
    crowded += std::string(80, '<') + "\n";
  }
  return crowded;
}

TEST(Picture, EveryCellIsTheColourPreviewsWholeAndCropped) {
  std::vector<std::pair<std::string, std::string>> designs;
  for (const auto& entry : std::filesystem::directory_iterator(BOXSMITH_EXAMPLES)) {
    if (entry.path().extension() == ".txt") {
      designs.emplace_back(entry.path().filename().string(), testing::ReadFile(entry.path()));
    }
  }
  ASSERT_GE(designs.size(), 3u);
  // Texts the picture must escape, bytes of the code page's upper half and
  // control pictures, a focused button, and a dialog the desktop cuts on
  // the right and at the bottom.
  designs.emplace_back("escaped",
                       " Fish & <chips> \xe9\xb0\x01\x7f \"q\" 'a'\n\n { Ok }  { A&B }\n");
  designs.emplace_back("crowded", Crowded());
  // Every character of the code page's upper half, the shapes among them.
  // (Static text starts with a capital letter.)
  std::string upper = " A";
  for (int code = 0x80; code <= 0xff; ++code) {
    upper += static_cast<char>(code);
    if (code % 32 == 31) {
      upper += "\n A";
    }
  }
  designs.emplace_back("upper half", upper + "\n { Ok }\n");
  // tvision's: UTF-8 read as characters, a character that cannot be
  // printed.
  designs.emplace_back(
      "utf8", " Gr\xc3\xbc\xc3\x9f \xc2\x85 & \xe9\xb0!\n\n ( ) \xc3\x9c\n");
  for (const auto& [name, bytes] : designs) {
    const DialogModel model = ModelOf(bytes);
    for (const Language language : {Language::Pascal, Language::Cpp}) {
      EXPECT_EQ(PictureDifference(model, language, false), "") << name;
      EXPECT_EQ(PictureDifference(model, language, true), "") << name << ", cropped";
    }
  }
}

// Pictures a little wrong, each of which the reading must tell from the
// right one.
TEST(Picture, AnyCellOffItsPlaceIsSeen) {
  const DialogModel model = ModelOf(" Name: <      >\n\n   { Ok }\n");
  const std::vector<std::string> right = PictureLines(model, Language::Pascal, true);
  ASSERT_EQ(PictureDifference(right, model, Language::Pascal, true), "");
  // Adds by to the number that ends the first match of what in each row's
  // line (from the first line: the head's too).
  const auto moved = [&](const std::string& what, int by, std::size_t first = 1) {
    std::vector<std::string> lines = right;
    const std::regex number(what);
    for (std::size_t i = first; i + 1 < lines.size(); ++i) {
      std::smatch m;
      if (std::regex_search(lines[i], m, number)) {
        lines[i] =
            m.prefix().str() + m[1].str() + std::to_string(std::stoi(m[2]) + by) + m.suffix().str();
      }
    }
    return lines;
  };
  const std::pair<const char*, std::vector<std::string>> kWrong[] = {
      {"texts 4 points low", moved(R"re((<text y=")(\d+))re", 4)},
      {"texts a row low", moved(R"re((<text y=")(\d+))re", 18)},
      {"a character a point right", moved(R"re((<tspan x=")(\d+))re", 1)},
      {"a character a cell right", moved(R"re((<tspan x=")(\d+))re", 9)},
      {"a background a point low", moved(R"re((<path fill="#[0-9a-f]{3}" d="M\d+ )(\d+))re", 1)},
      {"a shape a cell right", moved(R"re((<path fill="url\(#s[0-9a-f]{3}\)" d="M)(\d+))re", 9)},
      {"a shape's line a point off",
       moved(R"re((<pattern id="scdf"[^>]*><path fill="#[0-9a-f]{3}" d="M0 )(\d+))re", 1, 0)},
  };
  for (const auto& [name, lines] : kWrong) {
    EXPECT_TRUE(lines != right) << name;
    EXPECT_NE(PictureDifference(lines, model, Language::Pascal, true), "") << name;
  }
}

TEST(Picture, CroppedToTheDialogsFrameAsFarAsTheDesktopShowsIt) {
  // The small dialog's frame: columns 28..53 of rows 8..14.
  const DialogModel small =
      ModelOf(" Name: <              >\n\n [ ] Keep me signed in\n\n   { Ok }   { Cancel }\n\n");
  const std::vector<std::string> cropped =
      PreviewLines(small, Language::Pascal, Colors::Plain, true);
  ASSERT_EQ(cropped.size(), 8u);
  EXPECT_EQ(cropped.front(), "╔═[■]══ Made by BO ══════╗");
  EXPECT_EQ(cropped.back(), "╚════════════════════════╝");
  EXPECT_EQ(cropped[3], "║  [ ] Keep me signed in ║");
  // 9 by 18 points a cell.
  EXPECT_NE(PictureLines(small, Language::Pascal, true).front().find(
                R"( width="234" height="144" )"),
            std::string::npos);
  EXPECT_NE(PictureLines(small, Language::Pascal).front().find(R"( width="720" height="450" )"),
            std::string::npos);
  // A dialog larger than the desktop: its rows on the desktop, 80 columns.
  const std::vector<std::string> cut =
      PreviewLines(ModelOf(Crowded()), Language::Pascal, Colors::Terminal, true);
  ASSERT_EQ(cut.size(), 23u);
  EXPECT_EQ(testing::ParseTerminalText(Joined(cut)).front().size(), 80u);
}

}  // namespace
}  // namespace boxsmith::preview
