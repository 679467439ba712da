// Lines made of pieces, kept whole or handed on a block at a time.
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

void AppendPiece(TextBuffer& out, Shouted shouted) {
  out.append(shouted.text);
  out.push_back('!');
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
  const std::string name("InpLineData12");
  const std::string_view item("Keep me");
  out.Line(name, ':', item, ':', std::string(), std::string_view());
  out.Append("   B:= ");
  out.Append("New;");
  out.EndLine();
  EXPECT_EQ(out.Text(),
            "     R.Assign(0,0,100);\r\n"
            "Insert('it''s', now!)\r\n"
            "\r\n" +
                std::string(70, 'x') + "2147483647 -2147483648\r\n" +
                "InpLineData12:Keep me:\r\n" + "   B:= New;\r\n");
}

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
}

TEST(SourceWriter, ASinkGetsTheSameBytesInBlocksOfWholeLines) {
  SourceWriter whole;
  WriteSample(whole, 5000);
  EXPECT_EQ(Streamed([](SourceWriter& out) { WriteSample(out, 5000); }), whole.Text());
  // A line written in parts counts as one line.
  const auto parts = [](SourceWriter& out) {
    for (int i = 0; i < 20000; ++i) {
      out.Append("part ");
      out.Append(std::to_string(i));
      out.EndLine();
    }
  };
  SourceWriter wholeParts;
  parts(wholeParts);
  EXPECT_EQ(Streamed(parts), wholeParts.Text());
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

TEST(SourceWriter, LinesEndAsAsked) {
  SourceWriter out("\n");
  out.Line("a", 1);
  out.Line(Shouted{"b"});
  out.Line("  c", Shouted{"d"}, 5);
  EXPECT_EQ(out.Text(), "a1\nb!\n  cd!5\n");
}

}  // namespace
}  // namespace boxsmith
