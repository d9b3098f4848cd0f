/*
 * Checks that a map keeps its entries in insertion order: rewriting a key leaves it in place,
 * erasing closes the gap, and equality compares order as well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace platform {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(JsonOrderedMap, KeepsInsertionOrderThroughUpdatesAndErases) {
  // The second "c" overwrites the value 1 with 3 but keeps the first slot, so the order is c, a.
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"c", 3}};
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(*map.Find("c"), 3);
  map["b"] = 4;
  map["c"] = 5;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(map.Erase("a"));
  EXPECT_FALSE(map.Erase("a"));
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(map.Find("a"), nullptr);
  EXPECT_EQ(map.Size(), 2u);
}

TEST(JsonOrderedMap, EqualityDependsOnOrder) {
  OrderedMap<int, int> ab{{1, 1}, {2, 2}};
  EXPECT_EQ(ab, (OrderedMap<int, int>{{1, 1}, {2, 2}}));
  EXPECT_NE(ab, (OrderedMap<int, int>{{2, 2}, {1, 1}}));
}

}  // namespace
}  // namespace platform
