#include "text/short_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "design/control_table.h"

namespace boxsmith {
namespace {

// The compact texts of the model behave as the values they replace: copies
// are deep, a longer value keeps its first characters, and a text can be
// given a part of itself.
TEST(ShortText, HoldsCopiesAndCutsAtItsMaximum) {
  Text40 a("Make backup");
  Text40 b = a;
  a = "Other";
  EXPECT_EQ(b, "Make backup");
  EXPECT_EQ(a, "Other");
  a = std::string_view(a).substr(1, 3);  // its own characters
  EXPECT_EQ(a, "the");
  const Text40* self = &a;
  a = *self;
  EXPECT_EQ(a, "the");
  a = std::string(45, 'x');
  EXPECT_EQ(a.length(), 40u);
  a = "";
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(std::string_view(a), "");
  Text40 moved = std::move(b);
  EXPECT_EQ(moved, "Make backup");

  FixedText<15> name("InpLineData1234");
  EXPECT_EQ(name, "InpLineData1234");
  name = "RButtonData12345";
  EXPECT_EQ(name, "RButtonData1234");
}

TEST(ShortTextPair, KeepsBothTextsWhicheverIsEmpty) {
  struct Case {
    std::string first;
    std::string second;
  };
  const Case cases[] = {{"", ""}, {"~O~k", ""}, {"", "cm"}, {"~H~elp", "cmHelp"},
                        {std::string(82, 'a'), std::string(82, 'b')}};
  for (const Case& c : cases) {
    ShortTextPair<82> pair;
    pair.Assign(c.first, c.second);
    const ShortTextPair<82> copy = pair;
    pair.Assign(pair.second(), pair.first());  // its own texts, swapped
    EXPECT_EQ(copy.first(), c.first);
    EXPECT_EQ(copy.second(), c.second);
    EXPECT_EQ(pair.first(), c.second);
    EXPECT_EQ(pair.second(), c.first);
  }
  ShortTextPair<4> cut;
  cut.Assign("abcdef", "xyz");
  EXPECT_EQ(cut.first(), "abcd");
  EXPECT_EQ(cut.second(), "xyz");
}

TEST(ItemList, CopiesAreDeep) {
  ItemList items;
  EXPECT_EQ(items.size(), 0u);
  EXPECT_EQ(items.begin(), items.end());
  items.push_back(Text40("One"));
  items.emplace_back("Two");
  ItemList copy = items;
  items.clear();
  items.emplace_back("Three");
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], "One");
  EXPECT_EQ(copy[1], "Two");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0], "Three");
  const ItemList* same = &copy;
  copy = *same;
  EXPECT_EQ(copy.size(), 2u);
}

}  // namespace
}  // namespace boxsmith
