/*
 * Checks how ParseOptions picks the run mode from a command line's parameters, comparing one
 * expected mode per table row.
 */
#include "run/run_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace boxsmith {
namespace {

TEST(ParseOptions, LastSelectingOptionWinsAndParameterOneCounts) {
  struct Case {
    std::vector<std::string> parameters;
    RunMode mode;
  };
  // A dash followed by p or r, in either case, selects a mode, and text after that letter is
  // ignored: -Pxyz gives TestApp. An unknown letter, a bare dash or /P leaves the choice as it
  // stood, so -r then -x keeps ResourceBuilder.
  const Case cases[] = {
      {{"design.txt"}, RunMode::Fragment},
      {{"design.txt", "-p"}, RunMode::TestApp},
      {{"design.txt", "-P"}, RunMode::TestApp},
      {{"design.txt", "-r"}, RunMode::ResourceBuilder},
      {{"design.txt", "-p", "-r"}, RunMode::ResourceBuilder},
      {{"design.txt", "-r", "-p"}, RunMode::TestApp},
      {{"design.txt", "-x"}, RunMode::Fragment},
      {{"design.txt", "-"}, RunMode::Fragment},
      {{"design.txt", "extra"}, RunMode::Fragment},
      {{"design.txt", "/P"}, RunMode::Fragment},
      {{"design.txt", "-Pxyz"}, RunMode::TestApp},
      {{"design.txt", "-r", "-x"}, RunMode::ResourceBuilder},
      {{"-p", "design.txt"}, RunMode::TestApp},
      {{"-R"}, RunMode::ResourceBuilder},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& p : c.parameters) {
      line += p + " ";
    }
    EXPECT_EQ(ParseOptions(c.parameters), c.mode) << line;
  }
}

}  // namespace
}  // namespace boxsmith
