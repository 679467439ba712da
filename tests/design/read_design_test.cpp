/*
 * Byte strings go through the design reader, and the tests compare what comes out: the lines in
 * the grid, the notes in the diagnostics and the frame worked out from line count and width. Most
 * tests are tables of cases read with ReadBytes. Two small sources are handed to ReadDesign
 * directly, one to make reading fail partway and one to give the bytes singly, so that the result
 * cannot depend on how the bytes arrive. Lines and columns in the expected notes count from 1.
 */
#include "design/read_design.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design_cases.h"

namespace boxsmith {
namespace {

// Kept apart from the literals it is joined to: written inside one, as in "\x1acd", the hex escape
// would take in the c and d as further digits.
const std::string kCtrlZ = "\x1a";

Lines Numbered(int count, int width) {
  Lines lines;
  for (int i = 0; i < count; ++i) {
    lines.push_back(std::string(static_cast<std::size_t>(width), static_cast<char>('a' + i % 26)));
  }
  return lines;
}

struct LinesCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST(ReadDesign, SplitsTheTextIntoLines) {
  // The letter changes exactly at the cut: one b in the result means that more than 80 characters
  // were kept.
  const std::string a100 = std::string(80, 'a') + std::string(20, 'b');
  // Built from a list of characters, since a string made from a literal would end at the zero
  // byte. This one holds all 5 bytes.
  const std::string nulAndHigh{'a', '\0', '\xff', '\x01', 'b'};
  const LinesCase cases[] = {
      {"empty file", "", {}},
      {"CR alone ends a line", "ab\rcd\r", {"ab", "cd"}},
      {"CR LF ends a line", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF alone ends a line", "ab\ncd\n", {"ab", "cd"}},
      {"LF then CR are two line ends", "ab\n\rcd", {"ab", "", "cd"}},
      {"CR then CR LF are two line ends", "ab\r\r\ncd", {"ab", "", "cd"}},
      {"mixed line ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"last line without line end", "ab\r\ncd", {"ab", "cd"}},
      {"two line ends at the end give an empty line", "ab\r\ncd\r\n\r\n", {"ab", "cd", ""}},
      {"a line end alone is one empty line", "\r\n", {""}},
      {"Ctrl-Z right after the last line end is no line", "ab\r\ncd\r\n" + kCtrlZ, {"ab", "cd"}},
      {"nothing after a Ctrl-Z is read", "ab\r\n" + kCtrlZ + "cd\r\nef\r\n", {"ab"}},
      {"Ctrl-Z at the start", kCtrlZ + "ab\r\n", {}},
      {"Ctrl-Z in the middle of line 3",
       "one\r\ntwo\r\nthr" + kCtrlZ + "ee\r\nfour\r\n",
       {"one", "two", "thr"}},
      {"a long line is cut to 80, the next is read normally",
       a100 + "\r\nnext\r\n",
       {std::string(80, 'a'), "next"}},
      {"a long line ended by LF alone", a100 + "\nnext", {std::string(80, 'a'), "next"}},
      {"exactly 80 characters", std::string(80, 'z') + "\r\nx", {std::string(80, 'z'), "x"}},
      {"Ctrl-Z in the cut-off tail of a long line ends the text",
       std::string(85, 'x') + kCtrlZ + "\r\nnext\r\n",
       {std::string(80, 'x')}},
      {"trailing blanks are kept", "ab  \r\n  \r\n", {"ab  ", "  "}},
      {"a tab is one character", "a\tb\r\n", {"a\tb"}},
      {"other bytes are stored unchanged", nulAndHigh + "\r\n", {nulAndHigh}},
      {"only the first 25 lines", JoinLines(Numbered(30, 3)), Numbered(25, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = ReadBytes(c.bytes);
    EXPECT_EQ(GridLines(design.grid), c.lines);
    // Row 0 is no line of the text. It has to stay 80 blanks whatever was read, because the first
    // line goes to row 1.
    EXPECT_EQ(design.grid.Line(0), std::string(80, ' '));
  }
}

// A reader that looks at several bytes at once could miss an end at some offset or take a similar
// byte for one. The lengths 0 to 40 put the end at each offset of a group of eight at least five
// times, and stay below 80 so that no line is cut.
TEST(ReadDesign, FindsALineEndWhereverItFallsAmongTheBytes) {
  // Lines of every length up to a few groups of eight bytes, of bytes
  // that are control characters or of 128 and more and end nothing.
  const std::string filler = "ab\t\x01\x1f\x7f\x9f\xa0\xff cd";
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
      line += filler[i % filler.size()];
    }
    // The list holds C strings, hence c_str(): a std::string among the literals would leave the
    // list without one common type to deduce.
    for (const std::string end : {"\r", "\n", "\r\n", kCtrlZ.c_str()}) {
      SCOPED_TRACE(::testing::Message() << length << " bytes, then byte " << int{end[0]});
      Lines expected = {line, "next"};
      // After a Ctrl-Z the word "next" is not read. With length 0 there is then no line at all,
      // whereas a CR at the same place leaves an empty line followed by "next".
      if (end == kCtrlZ) {
        expected = length == 0 ? Lines{} : Lines{line};
      }
      EXPECT_EQ(GridLines(ReadBytes(line + end + "next").grid), expected);
    }
  }
}

// A note gives the warning, the line, the column and, for a high byte, its value as text. In
// "\xe9x\t\xff" the notes are 0xE9 in column 1 and the tab in column 3; the 0xFF in column 4 is
// the line's second high byte and is not reported.
struct NotesCase {
  const char* name;
  std::string bytes;
  std::vector<Note> notes;  // in the order reported
};

TEST(ReadDesign, TellsOfTheFirstTabAndHighByteOfEachLine) {
  // The next byte appended falls in column 80, the last one kept. With a "y" there instead, the
  // tab lands in column 81 and only the overlong line is reported.
  const std::string x79(79, 'x');
  const NotesCase cases[] = {
      {"none", "Name: <  >\r\n", {}},
      {"the first tab only", "a\tb\t\r\n", {{Warning::Tab, 1, 2, ""}}},
      {"a high byte before a tab",
       "\xe9x\t\xff\r\n",
       {{Warning::NonAscii, 1, 1, "0xE9"}, {Warning::Tab, 1, 3, ""}}},
      {"a tab before a high byte",
       "\tx\x80\r\n",
       {{Warning::Tab, 1, 1, ""}, {Warning::NonAscii, 1, 3, "0x80"}}},
      {"a line of one high byte", "\x80\r\n", {{Warning::NonAscii, 1, 1, "0x80"}}},
      {"a high byte in column 80", x79 + "\xc3\r\n", {{Warning::NonAscii, 1, 80, "0xC3"}}},
      {"past column 80 nothing counts", x79 + "y\t\xff\r\n", {{Warning::PastColumn80, 1, 81, ""}}},
      {"each line on its own",
       "\ta\r\nb\r\n\xf6\t\r\n",
       {{Warning::Tab, 1, 1, ""}, {Warning::NonAscii, 3, 1, "0xF6"}, {Warning::Tab, 3, 2, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = ReadBytes(c.bytes);
    EXPECT_EQ(NotesOf(design.diagnostics), c.notes);
  }
}

// The line count and width are those the grid reports after its limits of 25 lines and 80 columns,
// so for longer input they differ from what the bytes hold.
struct FrameCase {
  const char* name;
  std::string bytes;
  int lineCount, width;
  Rect frame;  // left, top, right, bottom
};

// The expected left edge is (80 - width) / 2 and the top is (21 - lines) / 2, both rounded down
// and the top not below 0. Right is left + width + 3 and bottom is top + lines + 2. Five lines
// with a longest of 30 give left 25, top 8, right 25 + 33 = 58 and bottom 8 + 7 = 15. At width 80
// the right edge is 83, past the 80 columns, and the frame is not pulled back.
TEST(ReadDesign, CentresTheFrameOnTheDesktop) {
  const FrameCase cases[] = {
      {"empty file", "", 0, 0, {40, 10, 43, 12}},
      {"one line of one character", "x", 1, 1, {39, 10, 43, 13}},
      {"5 lines, longest 30",
       JoinLines({"ab", std::string(30, 'x'), "", "c", std::string(29, 'y')}),
       5,
       30,
       {25, 8, 58, 15}},
      {"4 lines, longest 41",
       JoinLines({std::string(41, 'x'), "a", "b", "c"}),
       4,
       41,
       {19, 8, 63, 14}},
      {"21 lines, longest 80", JoinLines(Numbered(21, 80)), 21, 80, {0, 0, 83, 23}},
      {"22 lines: the top never goes above 0",
       JoinLines(Numbered(22, 10)),
       22,
       10,
       {35, 0, 48, 24}},
      {"23 lines: top 0", JoinLines(Numbered(23, 10)), 23, 10, {35, 0, 48, 25}},
      {"24 lines: top 0", JoinLines(Numbered(24, 10)), 24, 10, {35, 0, 48, 26}},
      {"25 lines: top 0", JoinLines(Numbered(25, 10)), 25, 10, {35, 0, 48, 27}},
      {"30 lines count as 25, their width too",
       JoinLines(Numbered(25, 10)) + JoinLines(Numbered(5, 60)),
       25,
       10,
       {35, 0, 48, 27}},
      {"a 100-character line is 80 wide", std::string(100, 'x') + "\r\nab", 2, 80, {0, 9, 83, 13}},
      {"two line ends at the end make the dialog one line taller",
       "abc\r\n\r\n",
       2,
       3,
       {38, 9, 44, 13}},
      {"a line of 3 characters", "abc\r\n", 1, 3, {38, 10, 44, 13}},
      {"the same line with two trailing blanks is 2 wider", "abc  \r\n", 1, 5, {37, 10, 45, 13}},
      {"tabs count one column each", "\t\t\r\n", 1, 2, {39, 10, 44, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = ReadBytes(c.bytes);
    EXPECT_EQ(design.grid.lineCount(), c.lineCount);
    EXPECT_EQ(design.grid.Width(), c.width);
    EXPECT_EQ(design.frame.ax, c.frame.ax);
    EXPECT_EQ(design.frame.ay, c.frame.ay);
    EXPECT_EQ(design.frame.bx, c.frame.bx);
    EXPECT_EQ(design.frame.by, c.frame.by);
  }
}

// Goes through every size the grid can have, including no lines and no width, which still give a
// frame 3 wide and 2 high. The upper limit leaves ample room: by the cases above, the edges reach
// 83 and 27.
TEST(ComputeDialogFrame, NeverLeavesTheFrameFieldsRange) {
  for (int lines = 0; lines <= kMaxDesignLines; ++lines) {
    for (int width = 0; width <= kMaxLineLength; ++width) {
      SCOPED_TRACE(::testing::Message() << lines << " lines, width " << width);
      const Rect frame = ComputeDialogFrame(lines, width);
      EXPECT_GE(frame.ay, 0);
      EXPECT_GE(frame.ax, 0);
      EXPECT_EQ(frame.by - frame.ay, lines + 2);
      EXPECT_EQ(frame.bx - frame.ax, width + 3);
      EXPECT_LE(frame.bx, 255);
      EXPECT_LE(frame.by, 255);
    }
  }
}

// Gives a few bytes, a byte at a time, then fails as a broken disk would.
class FailingSource final : public BlockSource {
 public:
  explicit FailingSource(std::string bytes) : bytes_(std::move(bytes)) {}

 protected:
  // Writes one byte and ignores the size, so the buffer must hold at least one. Once the bytes are
  // used up pos_ stays at the end, and each further call returns -1 again; 0 is not returned at
  // any time.
  long ReadBlock(char* buffer, std::size_t) override {
    if (pos_ == bytes_.size()) {
      return -1;
    }
    buffer[0] = bytes_[pos_++];
    return 1;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

TEST(ReadDesign, ReportsAFailedRead) {
  for (const std::string bytes : {"", "ab", "ab\r\ncd"}) {
    SCOPED_TRACE(bytes);
    Design design;
    FailingSource source(bytes);
    EXPECT_FALSE(ReadDesign(source, design));
  }
}

// Hands its bytes out one at a time, as a pipe may.
class TrickleSource final : public ByteSource {
 public:
  // Keeps only a view, so the string passed in must outlive the source. Here it belongs to the
  // case table.
  explicit TrickleSource(std::string_view bytes) : bytes_(bytes) {}
  // At the end the view is empty and substr(0, 1) gives an empty view instead of throwing, since
  // position 0 is still allowed.
  std::string_view Window() override { return bytes_.substr(0, 1); }
  // n must not exceed what is left, or remove_prefix is undefined; a window shows one byte at
  // most.
  void Consume(std::size_t n) override { bytes_.remove_prefix(n); }
  bool Failed() const override { return false; }

 private:
  std::string_view bytes_;
};

TEST(ReadDesign, SkipsAByteOrderMarkAtTheVeryStartOnly) {
  const std::string mark = "\xEF\xBB\xBF";
  struct MarkCase {
    const char* name;
    std::string bytes;
    Lines lines;
    std::vector<Note> notes;
  };
  // The literals "\xEF\xBB" and "ab" are split because a and b are hex digits and would join the
  // escape. A mark kept as text is three high bytes, yet it gives a single note, for the first of
  // them.
  const MarkCase cases[] = {
      {"a mark before line 1", mark + " Name: <  >\r\nx", {" Name: <  >", "x"}, {}},
      {"a mark alone", mark, {}, {}},
      {"a mark before a Ctrl-Z", mark + kCtrlZ + "ab", {}, {}},
      {"a mark on line 2 is text",
       "a\r\n" + mark + "b",
       {"a", mark + "b"},
       {{Warning::NonAscii, 2, 1, "0xEF"}}},
      {"a second mark is text",
       mark + mark + "a",
       {mark + "a"},
       {{Warning::NonAscii, 1, 1, "0xEF"}}},
      {"the first two bytes of a mark are text",
       std::string("\xEF\xBB"
                   "ab"),
       {"\xEF\xBB"
        "ab"},
       {{Warning::NonAscii, 1, 1, "0xEF"}}},
      {"the first byte of a mark is text",
       std::string("\xEF\r\nb"),
       {"\xEF", "b"},
       {{Warning::NonAscii, 1, 1, "0xEF"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = ReadBytes(c.bytes);
    EXPECT_EQ(GridLines(design.grid), c.lines);
    EXPECT_EQ(NotesOf(design.diagnostics), c.notes);
    // A source that hands out one byte at a time reads the same.
    Design trickled;
    // No window shows more than one byte of the mark, so the reader must recognise it across
    // windows and still keep a first or second byte that turns out to be text.
    TrickleSource source(c.bytes);
    ASSERT_TRUE(ReadDesign(source, trickled));
    EXPECT_EQ(GridLines(trickled.grid), c.lines);
  }
}

}  // namespace
}  // namespace boxsmith
