// Lines built in place, kept whole or handed on a block at a time.
#include "emit/source_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emit/pascal/pascal_text.h"

namespace boxsmith {
namespace {

// A piece that can only append itself, as a language's writer may add.
struct Shouted {
  std::string_view text;
};

void AppendPiece(std::string& out, Shouted shouted) {
  out += shouted.text;
  out += '!';
}

void WriteSample(SourceWriter& out, int lines) {
  for (int i = 0; i < lines; ++i) {
    out.Line("     R.Assign(", i, ',', -i, ',', 100 + i, ");");
    out.Line("Insert(", PascalQuoted{"it's"}, ", ", Shouted{"now"}, ')');
    out.Line("");
  }
}

// What write gives through a sink: the blocks joined, each checked to be
// whole lines within a block's size, and more than two of them.
template <typename Write>
std::string Streamed(Write write) {
  std::vector<std::string> blocks;
  SourceWriter streamed([&](std::string_view block) {
    blocks.emplace_back(block);
    return true;
  });
  write(streamed);
  EXPECT_TRUE(streamed.Finish());
  std::string joined;
  for (const std::string& block : blocks) {
    EXPECT_EQ(block.substr(block.size() - 2), "\r\n");
    EXPECT_LE(block.size(), SourceWriter::kBlock);
    joined += block;
  }
  EXPECT_GT(blocks.size(), 2u);
  return joined;
}

TEST(SourceWriter, PiecesOfEveryKindMakeOneLine) {
  SourceWriter out;
  WriteSample(out, 1);
  out.Line(std::string(70, 'x'), 2147483647, ' ', -2147483647 - 1);
  constexpr auto kIndent = Blanks<3>();
  out.Line(kIndent + "B:= " + "New;", kIndent, 7);
  EXPECT_EQ(out.Text(),
            "     R.Assign(0,0,100);\r\n"
            "Insert('it''s', now!)\r\n"
            "\r\n" +
                std::string(70, 'x') + "2147483647 -2147483648\r\n" + "   B:= New;   7\r\n");
}

// Numbers below 256 are written as eight bytes from a table, of which they
// keep one to three: none may leave the rest behind, wherever it stands.
TEST(SourceWriter, NumbersAtTheEdgesOfTheirCountOfDigits) {
  const int numbers[] = {0,   1,   9,   10,  11,   42, 99, 100, 101, 199,  254,
                         255, 256, 257, 999, 1000, -1, -9, -10, -99, -100, -256};
  for (int n : numbers) {
    SourceWriter out;
    out.Line(n);
    out.Line('[', n, ']', n, n);
    const std::string text = std::to_string(n);
    EXPECT_EQ(out.Text(), text + "\r\n[" + text + "]" + text + text + "\r\n") << n;
  }
  SourceWriter ends("\n");
  ends.Line(5);
  ends.Line("R(", 3, ',', 77, ')');
  EXPECT_EQ(ends.Text(), "5\nR(3,77)\n");
}

// Every entry of the table, alone, with its comma, and followed by another
// number that has to cover the bytes past it.
TEST(SourceWriter, EverySmallNumberKeepsItsDigitsAndNoMore) {
  for (unsigned n = 0; n < 256; ++n) {
    const std::string digits = std::to_string(n);
    char room[2 * kSmallNumberRoom];
    EXPECT_EQ(std::string(room, PutSmallNumber(room, n)), digits);
    EXPECT_EQ(std::string(room, PutSmallNumberAndComma(room, n)), digits + ',');
    char* const next = PutSmallNumberAndComma(room, n);
    EXPECT_EQ(std::string(room, PutSmallNumber(next, 255 - n)),
              digits + ',' + std::to_string(255 - n));
  }
}

TEST(SourceWriter, ASinkGetsTheSameBytesInBlocksOfWholeLines) {
  SourceWriter whole;
  WriteSample(whole, 5000);
  EXPECT_EQ(Streamed([](SourceWriter& out) { WriteSample(out, 5000); }), whole.Text());
}

// A line is never split between blocks: one longer than a block goes to the
// sink whole, and the blocks after it are of the usual size again.
TEST(SourceWriter, ALineLongerThanABlockReachesTheSinkWhole) {
  const std::string longLine(SourceWriter::kBlock * 3 / 2, 'x');
  std::vector<std::string> blocks;
  SourceWriter out([&](std::string_view block) {
    blocks.emplace_back(block);
    return true;
  });
  WriteSample(out, 10);
  out.Line(longLine);
  WriteSample(out, 5000);
  EXPECT_TRUE(out.Finish());
  SourceWriter whole;
  WriteSample(whole, 10);
  whole.Line(longLine);
  WriteSample(whole, 5000);
  std::string joined;
  for (const std::string& block : blocks) {
    joined += block;
  }
  EXPECT_EQ(joined, whole.Text());
  ASSERT_GT(blocks.size(), 3u);
  EXPECT_EQ(blocks[1], longLine + "\r\n");
  for (std::size_t i = 2; i < blocks.size(); ++i) {
    EXPECT_LE(blocks[i].size(), SourceWriter::kBlock) << "block " << i;
  }
}

TEST(SourceWriter, TheFirstFailureOfTheSinkStopsAllFurtherWrites) {
  int calls = 0;
  SourceWriter out([&](std::string_view) { return ++calls > 1; });
  WriteSample(out, 10000);
  EXPECT_FALSE(out.Finish());
  EXPECT_EQ(calls, 1);
}

// Names are copied in blocks that may overlap: each must come out whole,
// at every length.
TEST(SourceWriter, NamesAtEveryLength) {
  const std::string letters = "ABCDEFGHIJKLMNO";
  SourceWriter out;
  std::string expected;
  for (std::size_t n = 0; n <= letters.size(); ++n) {
    const std::string name(std::string_view(letters).substr(0, n));
    out.Line(name, ':', name);
    out.Line(name);
    expected += letters.substr(0, n) + ':' + letters.substr(0, n) + "\r\n";
    expected += letters.substr(0, n) + "\r\n";
  }
  EXPECT_EQ(out.Text(), expected);
}

// Several lines under one check for room, and a cursor that writes line
// after line, give what single lines give: in a writer that keeps all, and
// with a sink, whose blocks still end with whole lines and never pass
// kBlock. The cursor gives the place back to the writer when it goes.
void WriteRecords(SourceWriter& out, int records) {
  for (int i = 0; i < records; ++i) {
    const std::string name("InpLineData" + std::to_string(i + 1));
    out.Lines(LineOf(Blanks<10>() + "R.Assign(", i % 300, ',', name, ");"),
              LineOf(Blanks<10>() + "B:= New(PInputLine,Init(R,", i, "));"),
              LineOf("Insert(", PascalQuoted{"it's"}, ");"));
  }
  {
    SourceWriter::LineCursor cursor(out);
    for (int i = 0; i < records; ++i) {
      cursor.Line(Blanks<7>() + "Field", i, ":= '';");
    }
    cursor.Lines(LineOf("a", 1), LineOf(""), LineOf("b", -2));
  }
  out.Line("end.");
}

void WriteRecordsLineByLine(SourceWriter& out, int records) {
  for (int i = 0; i < records; ++i) {
    const std::string name("InpLineData" + std::to_string(i + 1));
    out.Line(Blanks<10>() + "R.Assign(", i % 300, ',', name, ");");
    out.Line(Blanks<10>() + "B:= New(PInputLine,Init(R,", i, "));");
    out.Line("Insert(", PascalQuoted{"it's"}, ");");
  }
  for (int i = 0; i < records; ++i) {
    out.Line(Blanks<7>() + "Field", i, ":= '';");
  }
  out.Line("a", 1);
  out.Line("");
  out.Line("b", -2);
  out.Line("end.");
}

TEST(SourceWriter, LinesWrittenTogetherOrThroughACursorAreTheSameLines) {
  SourceWriter lineByLine;
  WriteRecordsLineByLine(lineByLine, 3000);
  SourceWriter together;
  WriteRecords(together, 3000);
  EXPECT_EQ(together.Text(), lineByLine.Text());

  EXPECT_EQ(Streamed([](SourceWriter& out) { WriteRecords(out, 3000); }), lineByLine.Text());

  SourceWriter ends("\n");
  WriteRecords(ends, 2);
  EXPECT_EQ(ends.Text(),
            "          R.Assign(0,InpLineData1);\n"
            "          B:= New(PInputLine,Init(R,0));\n"
            "Insert('it''s');\n"
            "          R.Assign(1,InpLineData2);\n"
            "          B:= New(PInputLine,Init(R,1));\n"
            "Insert('it''s');\n"
            "       Field0:= '';\n"
            "       Field1:= '';\n"
            "a1\n\nb-2\nend.\n");
}

TEST(SourceWriter, LinesEndAsAsked) {
  SourceWriter out("\n");
  out.Line("a", 1);
  out.Line(Shouted{"b"});
  out.Line(Blanks<2>() + "c", Shouted{"d"}, 5);
  EXPECT_EQ(out.Text(), "a1\nb!\n  cd!5\n");
}

}  // namespace
}  // namespace boxsmith
