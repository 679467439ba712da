// The picture read back: every cell's character, foreground and background
// in the SVG must be those of the colour preview, which the identity test
// proves to be the program's screen. Whole and cropped, for every example
// and for designs whose texts need escaping or whose dialog the desktop cuts.
#include "emit/preview/preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "compile/terminal.h"
#include "design/byte_source.h"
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

// The terminal's number of each colour the picture uses (1 red, 4 blue),
// bright ones 8 higher, as the terminal text is read back.
int TerminalColor(const std::string& hex) {
  static const std::pair<const char*, int> kColors[] = {
      {"#000000", 0},  {"#aa0000", 1},  {"#00aa00", 2},  {"#aa5500", 3},
      {"#0000aa", 4},  {"#aa00aa", 5},  {"#00aaaa", 6},  {"#aaaaaa", 7},
      {"#555555", 8},  {"#ff5555", 9},  {"#55ff55", 10}, {"#ffff55", 11},
      {"#5555ff", 12}, {"#ff55ff", 13}, {"#55ffff", 14}, {"#ffffff", 15}};
  for (const auto& [name, number] : kColors) {
    if (hex == name) {
      return number;
    }
  }
  ADD_FAILURE() << "a colour the screen does not have: " << hex;
  return -2;
}

std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
      if (text.compare(i, entity.size(), entity) == 0) {
        out += character;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      EXPECT_NE(text[i], '&') << "an entity the picture should not need: " << text.substr(i);
      EXPECT_NE(text[i], '<');
      out += text[i++];
    }
  }
  return out;
}

std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    characters.push_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

// The cells of a picture: its head, its elements, its tail, nothing else
// between them but line ends, and every cell covered by exactly one box and
// one text.
TerminalRows ReadPicture(const std::vector<std::string>& lines) {
  static const std::regex head(
      R"re(<svg xmlns="http://www.w3.org/2000/svg" width="(\d+)" height="(\d+)" viewBox="0 0 \1 \2" .* shape-rendering="crispEdges">)re");
  static const std::regex element(
      R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="18" fill="(#[0-9a-f]{6})"/>|<text x="([\d ]+)" y="(\d+)" fill="(#[0-9a-f]{6})" xml:space="preserve">([^<]*)</text>)re");
  std::smatch m;
  if (lines.size() < 2 || !std::regex_match(lines.front(), m, head) || lines.back() != "</svg>") {
    ADD_FAILURE() << "not a picture: " << (lines.empty() ? "" : lines.front());
    return {};
  }
  const int columns = std::stoi(m[1]) / kCellWidth;
  const int rows = std::stoi(m[2]) / kCellHeight;
  TerminalRows cells(static_cast<std::size_t>(rows),
                     std::vector<TerminalCell>(static_cast<std::size_t>(columns), {"", -1, -1}));
  auto at = [&](int x, int y) -> TerminalCell* {
    if (x < 0 || x >= columns || y < 0 || y >= rows) {
      ADD_FAILURE() << "a cell outside the picture: " << x << ", " << y;
      return nullptr;
    }
    return &cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::size_t end = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), element);
         it != std::sregex_iterator(); ++it) {
      const std::smatch& e = *it;
      EXPECT_EQ(static_cast<std::size_t>(e.position()), end) << "not an element: " << line;
      end = static_cast<std::size_t>(e.position() + e.length());
      if (e[1].matched) {
        const int x = std::stoi(e[1]) / kCellWidth;
        const int y = std::stoi(e[2]) / kCellHeight;
        for (int k = 0; k < std::stoi(e[3]) / kCellWidth; ++k) {
          if (TerminalCell* cell = at(x + k, y)) {
            EXPECT_EQ(cell->background, -1) << "two boxes on one cell: " << e.str();
            cell->background = TerminalColor(e[4]);
          }
        }
        continue;
      }
      // Each character has its own place.
      std::vector<int> places;
      std::istringstream list(e[5]);
      for (int place = 0; list >> place;) {
        places.push_back(place);
      }
      const int y = (std::stoi(e[6]) - 14) / kCellHeight;
      const std::vector<std::string> characters = Characters(Unescaped(e[8]));
      if (characters.size() != places.size()) {
        ADD_FAILURE() << "characters and places differ in number: " << e.str();
        continue;
      }
      for (std::size_t k = 0; k < characters.size(); ++k) {
        EXPECT_EQ(places[k] % kCellWidth, 0) << e.str();
        if (TerminalCell* cell = at(places[k] / kCellWidth, y)) {
          EXPECT_EQ(cell->foreground, -1) << "two texts on one cell: " << e.str();
          cell->character = characters[k];
          cell->foreground = TerminalColor(e[7]);
        }
      }
    }
    EXPECT_EQ(end, line.size()) << "not an element: " << line.substr(end);
  }
  return cells;
}

// Empty when the picture shows the colour preview's cells, else the first
// difference.
std::string PictureDifference(const DialogModel& model, Language language, bool crop) {
  const TerminalRows picture = ReadPicture(PictureLines(model, language, crop));
  const TerminalRows preview =
      testing::ParseTerminalText(Joined(PreviewLines(model, language, Colors::Terminal, crop)));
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
  designs.emplace_back("escaped", " Fish & <chips> \xe9\xb0\x01\x7f \"q\" 'a'\n\n { Ok }  { A&B }\n");
  designs.emplace_back("crowded", Crowded());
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
