// How much memory a run makes present before its analysis: the whole model
// and output block of a crowded design, nothing for a small one or one of
// text.
#include "run/run_memory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "design/byte_source.h"
#include "emit/preview/dialog_views.h"
#include "emit/source_writer.h"
#include "run/pipeline.h"

namespace boxsmith {
namespace {

// lines lines of width copies of c, each ending in CR LF.
std::string Filled(int lines, int width, char c) {
  std::string design;
  for (int i = 0; i < lines; ++i) {
    design += std::string(static_cast<std::size_t>(width), c) + "\r\n";
  }
  return design;
}

// 25 lines of words, a labelled input line and two buttons: 2000 bytes.
std::string TextHeavy() {
  std::string design;
  for (int i = 0; i < 25; ++i) {
    std::string line = i == 5 ? " Name: <            >" : i == 23 ? "   { Ok }   { Cancel }" : "";
    while (line.size() < 78) {
      line += " Alpha Bravo Charlie Delta Echo"[line.size() % 31];
    }
    design += line + "\r\n";
  }
  return design;
}

std::string Example(const std::string& name) {
  std::ifstream in(std::string(BOXSMITH_EXAMPLES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Design Read(const std::string& bytes) {
  MemorySource source(bytes);
  std::optional<Design> design = ReadDesignFor(source, ModelOptions{});
  EXPECT_TRUE(design);
  return design ? std::move(*design) : Design{};
}

TEST(MemoryToPrepare, NothingForASmallDesignOrOneOfText) {
  const std::string text = TextHeavy();
  ASSERT_EQ(text.size(), 2000u);
  for (const std::string& design :
       {Example("login.txt"), Example("prefs.txt"), text, Filled(4, 80, '<'), std::string()}) {
    EXPECT_EQ(MemoryToPrepare(Read(design)), 0u) << design;
  }
}

// What is made present covers what the model of a crowded design holds per
// record and the block its output goes through, without much to spare.
TEST(MemoryToPrepare, CoversTheModelAndOutputBlockOfACrowdedDesign) {
  for (const std::string& bytes :
       {Filled(25, 80, '<'), Filled(7, 80, '<'), Filled(25, 80, '{') /* buttons */}) {
    const std::size_t prepared = MemoryToPrepare(Read(bytes));
    const DialogModel model = BuildModel(Read(bytes), ModelOptions{});
    const std::size_t held =
        static_cast<std::size_t>(model.table().controlCount()) * sizeof(ControlRecord) +
        model.decisions.size() * sizeof(ControlDecisions) + model.fields.size() * sizeof(DataField);
    EXPECT_GE(prepared, held + std::min(SourceWriter::kBlock, held)) << bytes.size();
    EXPECT_LE(prepared, held + SourceWriter::kBlock + held / 2) << bytes.size();
    // A preview writes no source: the views it draws take the block's place.
    const std::size_t views = preview::ViewsOf(model).views.size() * sizeof(preview::DialogView);
    const std::size_t forPreview = MemoryToPrepare(Read(bytes), true);
    EXPECT_GE(forPreview, held + views) << bytes.size();
    EXPECT_LE(forPreview, held + views + held / 2) << bytes.size();
  }
}

}  // namespace
}  // namespace boxsmith
