/*
 * Tests the stateless helpers in Utils: version comparison, mapping values to and from an
 * interval, random ranges, translated texts and the jump to the store page. The numeric helpers
 * are checked from their return values alone. The translation and store helpers work through the
 * current device, so those tests put a device in scope first and then read its log or its opened
 * URLs.
 */
#include <gtest/gtest.h>

#include "app/common/Utils.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SeededRandom.h"
#include "platform/localisation/Culture.h"
#include "platform/localisation/Localisation.h"

namespace {

using platform::LogType;

struct VersionCase {
  const char* version1;
  const char* version2;
  int expected;
};

class CompareVersionsTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersionsTest, ComparesPartByPartAsNumbers) {
  const auto& c = GetParam();
  EXPECT_EQ(Utils::CompareVersions(c.version1, c.version2), c.expected) << c.version1 << " vs " << c.version2;
}

// Missing parts count as 0, so 1.2 equals 1.2.0, and 1.10 beats 1.9 although it sorts lower as
// text. One bad character spoils its whole part: 1.2beta reads as 1.0 and so falls below 1.1.
INSTANTIATE_TEST_SUITE_P(Utils, CompareVersionsTest,
                         ::testing::Values(VersionCase{"1.2", "1.2.0", 0}, VersionCase{"1.10", "1.9", 1},
                                           VersionCase{"0.9.4", "0.10", -1}, VersionCase{"2", "10", -1},
                                           VersionCase{"1.4.2", "1.4.2", 0}, VersionCase{"1.4.3", "1.4.2", 1},
                                           VersionCase{"-1", "0", -1},
                                           // Unreadable parts come from other devices' records and read as 0.
                                           VersionCase{"1.a", "1.0", 0}, VersionCase{"1.a", "1.1", -1},
                                           VersionCase{"1..2", "1.0.2", 0}, VersionCase{"", "0", 0},
                                           VersionCase{"1.99999999999", "1.0", 0}, VersionCase{"1.2beta", "1.1", -1},
                                           VersionCase{" 1.2 ", "1.2", 0}));

struct IntervalCase {
  float input;
  float expected;
};

TEST(UtilsTest, NormalizeClampsIntoTheInterval) {
  // 0.5 lies (0.5 - 0.2) / (1.4 - 0.2) = 0.25 of the way along; 0.1 is under the minimum and gives
  // 0, 2 is over the maximum and gives 1.
  for (auto [value, expected] : {IntervalCase{0.5f, 0.25f}, IntervalCase{0.1f, 0}, IntervalCase{2, 1}}) {
    EXPECT_FLOAT_EQ(Utils::Normalize(value, 0.2f, 1.4f), expected) << value;
  }
}

TEST(UtilsTest, DenormalizeClampsThePercentage) {
  // The inverse mapping: 0.2 + 0.25 * 1.2 = 0.5, while -1 and 3 are held to the two ends.
  for (auto [percentage, expected] : {IntervalCase{0.25f, 0.5f}, IntervalCase{-1, 0.2f}, IntervalCase{3, 1.4f}}) {
    EXPECT_FLOAT_EQ(Utils::Denormalize(percentage, 0.2f, 1.4f), expected) << percentage;
  }
}

TEST(UtilsTest, RandomRangeScalesTheNextDouble) {
  platform::SeededRandom random(42);
  // Seeded alike, this generator predicts the draw used by the call under test. A draw d becomes d
  // * 5 - 2, so 0.5 gives 0.5. If RandomRange took more than one draw per call, the two would
  // drift apart.
  platform::SeededRandom same(42);
  for (int i = 0; i < 1000; ++i) {
    float value = Utils::RandomRange(random, -2, 3);
    EXPECT_FLOAT_EQ(value, static_cast<float>(same.NextDouble() * 5.0 - 2.0));
    EXPECT_GE(value, -2.0f);
    EXPECT_LE(value, 3.0f);
  }
}

class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The greeting has one token that receives a value and one that does not, and blank is an
    // entry whose text is empty, which differs from having no entry.
    platform::Localisation table(
        {{"en", {{"ok_button", "ok"}, {"greeting", "été avec {MateDisplayName} {Known}"}, {"blank", ""}}},
         {"fr", {{"ok_button", "d'accord"}}}},
        "en");
    table.SetToken("Known", "Zoé");
    platform::Localisation::SetCurrent(std::move(table));
  }

  platform::testing::DeviceFixture fixture;
  // Bound from fixture, so it has to stay declared after it: members are initialised in
  // declaration order.
  platform::Logger& log = fixture.device.GetLog();
};

TEST_F(TranslationTest, FindsTheSelectedLocalesTextAndReplacesKnownTokens) {
  EXPECT_EQ(Utils::GetTranslationText("ok_button"), "ok");
  EXPECT_EQ(Utils::GetTranslationText("greeting", false, "unused"), "été avec {MateDisplayName} Zoé");
  platform::Localisation::Current().SelectLocale("fr");
  EXPECT_EQ(Utils::GetTranslationText("ok_button", true), "D'ACCORD");
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TranslationTest, UpperCasesInTheCurrentCulture) {
  platform::Culture::SetCurrent({.name = "fr-FR", .decimalSeparator = ','});
  // Casing comes after token replacement: Known has already become Zoé, and the unresolved token
  // is upper-cased inside its braces.
  EXPECT_EQ(Utils::GetTranslationText("greeting", true), "ÉTÉ AVEC {MATEDISPLAYNAME} ZOÉ");
}

TEST_F(TranslationTest, AMissingKeyTakesTheFallback) {
  EXPECT_EQ(Utils::GetTranslationText("friend_row_join", true, "join"), "JOIN");
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TranslationTest, NoEntryAndNoUsableFallbackIsLoggedAndReturnedEmpty) {
  EXPECT_EQ(Utils::GetTranslationText("absent", true), "");
  EXPECT_TRUE(log.Contains(LogType::Error, "Could not find any entry for 'absent' and there is no fallback"));
  EXPECT_EQ(Utils::GetTranslationText("absent", true, ""), "");
  EXPECT_EQ(Utils::GetTranslationText("blank", true, "fallback"), "");
  // One error for each call: no fallback, an empty fallback, and the blank entry, which does not
  // fall through to the fallback it was given.
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST(UtilsTest, OpensTheStorePageOfTheApplication) {
  platform::Device device(platform::DeviceConfig{.identifier = "com.vantrel.game"});
  platform::Device::Scope scope(device);
  Utils::OpenPlatformAppStore();
  EXPECT_EQ(device.GetApplication().OpenedUrls(), std::vector<std::string>{"market://details?id=com.vantrel.game"});
}

TEST(UtilsTest, WithoutAnIdentifierTheStoreIsNotOpened) {
  platform::Device device(platform::DeviceConfig{.identifier = ""});
  platform::Device::Scope scope(device);
  Utils::OpenPlatformAppStore();
  EXPECT_TRUE(device.GetApplication().OpenedUrls().empty());
  EXPECT_TRUE(device.GetLog().Contains(
      LogType::Error, "Utils::OpenPlatformAppStore : Could not retrieve package Name for redirection."));
}

}  // namespace
