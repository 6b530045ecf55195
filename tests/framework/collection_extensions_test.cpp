/*
 * Checks the forgiving helpers for parsing text and reaching into collections, which answer bad
 * input with a fallback instead of an error. Numbers use 7 as the fallback, so a rejected text
 * can't be mistaken for a parsed 0. Further tests cover lists split from text, null or missing
 * entries, and a shuffle with a fixed result.
 */
#include "framework/util/collection_extensions.h"

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

using namespace Quillbark::Util::CollectionExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using CollectionExtensionsTest = GameTest;

TEST_F(CollectionExtensionsTest, OnlyAWholeValueInRangeParses) {
  EXPECT_EQ(IntValue(" -5 ", 7), -5);
  EXPECT_EQ(IntValue("+42", 7), 42);
  // Among these, 2147483648 is one more than an int holds. Decimals and thousands separators are
  // refused even where the value is whole.
  for (const char* text : {"", "4.0", "1,000", "0x10", "2147483648", "+-1", "-"}) {
    EXPECT_EQ(IntValue(text, 7), 7) << text;
  }
  EXPECT_EQ(ByteValue("256", 7), 7);
  EXPECT_EQ(UintValue("-1", 7), 7u);
  EXPECT_EQ(UintValue("-0", 7), 0u);
  // Unlike integers, doubles accept separators and exponents: 1000.5 times 10.
  EXPECT_EQ(DoubleValue("1,000.5e1"), 10005.0);
  EXPECT_TRUE(BoolValue(" TRUE "));
  EXPECT_FALSE(BoolValue("False", true));
  EXPECT_FALSE(BoolValue("1"));
}

TEST_F(CollectionExtensionsTest, TypedListsDropOnlyEmptyPieces) {
  EXPECT_THAT(ToStringList("a,,null"), ElementsAre("a", "", "null"));
  EXPECT_THAT(ToStringList("a,b", '\0'), IsEmpty());
  // Empty and "null" pieces vanish, but an unreadable one stays as 0. Positions can therefore
  // shift against the text.
  EXPECT_THAT(ToIntList("1,,x,null,3"), ElementsAre(1, 0, 3));
  EXPECT_THAT(ToIntList("null"), IsEmpty());
}

TEST_F(CollectionExtensionsTest, IndexesAndKeysAreSafe) {
  const std::vector<int> list{4};
  const std::vector<int>* none = nullptr;
  int value = 9;
  EXPECT_FALSE(TryGetValue(&list, -1, value));
  // A failed lookup overwrites the caller's value with the default.
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(IsOutOfRange(&list, 1));
  // A null list is neither in nor out of range, so one answer is not the opposite of the other.
  EXPECT_FALSE(IsOutOfRange(none, 0) || IsWithinRange(none, 0));

  std::map<int, std::vector<int>> map;
  (*GetOrNewArray(&map, 1, 2))[1] = 5;
  // The second call finds the array of two made above instead of replacing it.
  EXPECT_THAT(*GetOrNew(&map, 1), ElementsAre(0, 5));
}

TEST_F(CollectionExtensionsTest, ShuffleSwapsTheHalvesAndLeavesAnOddLastItem) {
  std::vector<char> list{'a', 'b', 'c'};
  Shuffle(list);
  // With three items each half has one, so the first two trade places.
  EXPECT_THAT(list, ElementsAre('b', 'a', 'c'));
}

}  // namespace
