/*
 * Checks the text form of a spawning order, eight fields joined by bars, in both directions. Good
 * orders must survive the round trip without an error; damaged ones give a stop, no order at all,
 * or an order with defaults, each with its own log message.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemySpawningInfo.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

using platform::LogType;

class EnemySpawningInfoTest : public ::testing::Test {
 protected:
  int Errors() { return fixture.device.GetLog().Count(LogType::Error); }
  bool LoggedError(const std::string& text) { return fixture.device.GetLog().Contains(LogType::Error, text); }

  platform::testing::DeviceFixture fixture;
};

TEST_F(EnemySpawningInfoTest, AnOrderWritesItsTextAndReadsBackTheSame) {
  const EnemySpawningInfo order(true, 1.5f, 3, 20, "R", 10, PlayerColor::Pink, true);
  EXPECT_EQ(order.ToSerializedString(), "True|1.5|3|20|R|10|Pink|True");
  const auto read = EnemySpawningInfo::FromSerializedString(order.ToSerializedString());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToSerializedString(), order.ToSerializedString());
  // An order that forbids spawning writes this one word and drops the other seven fields.
  EXPECT_EQ(EnemySpawningInfo(false, 1, 2, 3, "R", 4, PlayerColor::Pink, true).ToSerializedString(), "False");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(EnemySpawningInfoTest, UnreadableTextsLogAndGiveAStopNoOrderOrDefaults) {
  struct Case {
    std::string text;
    bool hasOrder;
    std::string order;  // as written back
    std::string error;
  };
  // A wrong number of fields gives no order, but a single bad field only falls back to its default
  // (0, Blue or False) and the others are kept. Colour names are read without regard to case, so
  // pink comes back as Pink.
  const Case cases[] = {
      {"False", true, "False", ""},
      {"False|1|2|3|R|4|Blue|True", true, "False", "enemiesSpawnAllowed is false"},
      {"True|1|2|3|R|4|Blue", false, "",
       "expectedIdentifiersLength was 8, but serializedString (True|1|2|3|R|4|Blue) contained 7 elements"},
      {"True|x|2|3|R|4|pink|True", true, "True|0|2|3|R|4|Pink|True", "could not parse 'x' to float"},
      {"True|1|2|3|R|4.5|Blue|True", true, "True|1|2|3|R|0|Blue|True", "could not parse '4.5' to int"},
      {"True|1|2|3|R|4|Green|True", true, "True|1|2|3|R|4|Blue|True", "could not parse 'Green' to PlayerColor"},
      {"True|1|2|3|R|4|Blue|yes", true, "True|1|2|3|R|4|Blue|False", "could not parse 'yes' to bool"},
      {"", false, "", "expectedIdentifiersLength was 8, but serializedString () contained 1 elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // All rows share one log, so a row that expects silence compares with the count before its own
    // read.
    const int before = Errors();
    const auto read = EnemySpawningInfo::FromSerializedString(c.text);
    ASSERT_EQ(read.has_value(), c.hasOrder);
    if (read) EXPECT_EQ(read->ToSerializedString(), c.order);
    if (c.error.empty()) {
      EXPECT_EQ(Errors(), before);
    } else {
      EXPECT_TRUE(LoggedError("EnemySpawningInfo::FromSerializedString : " + c.error));
    }
  }
}

}  // namespace
