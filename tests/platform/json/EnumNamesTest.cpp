#include <gtest/gtest.h>

#include "platform/json/EnumNames.h"

namespace {

enum class Character { Alice, Bob };
enum class Code : unsigned char { None = 0, Busy = 4 };

}  // namespace

template <>
struct platform::EnumNames<Character> {
  static constexpr EnumName<Character> NAMES[] = {{Character::Alice, "Alice"}, {Character::Bob, "Bob"}};
};

template <>
struct platform::EnumNames<Code> {
  static constexpr EnumName<Code> NAMES[] = {{Code::None, "None"}, {Code::Busy, "Busy"}};
  static constexpr bool ACCEPTS_NUMBERS = true;
};

namespace platform {
namespace {

TEST(JsonEnumNames, ToStringGivesTheNameOrTheNumber) {
  EXPECT_EQ(EnumToString(Character::Bob), "Bob");
  EXPECT_EQ(EnumToString(static_cast<Character>(5)), "5");
  EXPECT_EQ(EnumToString(static_cast<Code>(200)), "200");
}

TEST(JsonEnumNames, FromStringTakesExactNamesAndNumbersWhereAccepted) {
  EXPECT_EQ(EnumFromString<Character>("Alice"), Character::Alice);
  EXPECT_EQ(EnumFromString<Character>("alice"), std::nullopt);
  EXPECT_EQ(EnumFromString<Character>("1"), std::nullopt);
  EXPECT_EQ(EnumFromString<Character>(""), std::nullopt);
  EXPECT_EQ(EnumFromString<Code>("Busy"), Code::Busy);
  EXPECT_EQ(EnumFromString<Code>("4"), Code::Busy);
  EXPECT_EQ(EnumFromString<Code>("7"), static_cast<Code>(7));
  for (const char* text : {"", "256", "-1", "4 ", "+4", "0x4"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(EnumFromString<Code>(text), std::nullopt);
  }
}

}  // namespace
}  // namespace platform
