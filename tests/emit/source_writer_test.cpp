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

TEST(SourceWriter, PiecesOfEveryKindMakeOneLine) {
  SourceWriter out;
  WriteSample(out, 1);
  out.Line(std::string(70, 'x'), 2147483647, ' ', -2147483647 - 1);
  EXPECT_EQ(out.Text(),
            "     R.Assign(0,0,100);\r\n"
            "Insert('it''s', now!)\r\n"
            "\r\n" +
                std::string(70, 'x') + "2147483647 -2147483648\r\n");
}

TEST(SourceWriter, ASinkGetsTheSameBytesInBlocksOfWholeLines) {
  SourceWriter whole;
  WriteSample(whole, 5000);
  std::vector<std::string> blocks;
  SourceWriter streamed([&](std::string_view block) {
    blocks.emplace_back(block);
    return true;
  });
  WriteSample(streamed, 5000);
  EXPECT_TRUE(streamed.Finish());
  std::string joined;
  for (const std::string& block : blocks) {
    EXPECT_EQ(block.substr(block.size() - 2), "\r\n");
    EXPECT_LT(block.size(), SourceWriter::kBlock + 100);
    joined += block;
  }
  EXPECT_GT(blocks.size(), 2u);
  EXPECT_EQ(joined, whole.Text());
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
  EXPECT_EQ(out.Text(), "a1\nb!\n");
}

}  // namespace
}  // namespace boxsmith
