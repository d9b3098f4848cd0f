/*
 * Tests text lookup by key and locale, together with the casing and number formatting of a
 * culture. The file-based tests write a table to a temporary file, load it, and read the device's
 * log to see which problems were reported. A lookup tries the selected locale and then returns the
 * caller's fallback, which may be absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/EngineTestSupport.h"
#include "platform/localisation/Culture.h"
#include "platform/localisation/Localisation.h"

namespace platform {
namespace {

class LocalisationFileTest : public ::testing::Test {
 protected:
  std::filesystem::path WriteFile(const std::string& text) {
    // The process id keeps parallel test processes apart; within one process each call overwrites
    // the same file.
    auto file = std::filesystem::path(::testing::TempDir()) / ("localisation-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, so the text is on file before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
  }

  testing::DeviceFixture fixture;
};

TEST_F(LocalisationFileTest, ReadsTheTablesAndSelectsTheDefaultLocale) {
  auto table =
      Localisation::FromFile(WriteFile(R"({"defaultLocale":"fr","tables":{"en":{"k":"yes"},"fr":{"k":"oui"}}})"));
  EXPECT_EQ(table.SelectedLocale(), "fr");
  EXPECT_EQ(table.GetTranslation("k", std::nullopt), "oui");
  table.SelectLocale("de");
  EXPECT_EQ(table.SelectedLocale(), "fr");
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "no table for locale 'de'"));
}

TEST_F(LocalisationFileTest, AnUnreadableTableIsLoggedAndEveryTextFallsBack) {
  // The first text is not JSON at all; the second parses but holds a number where a text belongs.
  // Each adds one error to the count below.
  for (const char* text : {"{not json", R"({"tables":{"en":{"k":1}}})"}) {
    auto table = Localisation::FromFile(WriteFile(text));
    EXPECT_EQ(table.GetTranslation("k", "fallback"), "fallback");
    EXPECT_EQ(table.GetTranslation("k", std::nullopt), std::nullopt);
  }
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 2);
}

TEST_F(LocalisationFileTest, TheShippedTableReads) {
  EXPECT_EQ(Localisation::Current().SelectedLocale(), "en");
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 0);
}

TEST(LocalisationTest, TokensAreReplacedOnlyWhenKnown) {
  // Token b is not set and the last brace never closes, so both stay as written.
  Localisation table({{"en", {{"k", "{a} and {b} and {unclosed"}}}}, "en");
  table.SetToken("a", "A");
  EXPECT_EQ(table.GetTranslation("k", std::nullopt), "A and {b} and {unclosed");
  EXPECT_EQ(table.GetTranslation("k", std::nullopt, false), "{a} and {b} and {unclosed");
}

TEST(CultureTest, UpperCasesLatinLettersAndKeepsEverythingElse) {
  Culture culture;
  EXPECT_EQ(culture.ToUpper("abc xyz 123"), "ABC XYZ 123");
  // É lies 32 code points below é, but Ÿ (U+0178) lies above ÿ (U+00FF), so one fixed offset
  // cannot cover the letters.
  EXPECT_EQ(culture.ToUpper("créer œuvre ÿ ß"), "CRÉER ŒUVRE Ÿ ß");
  EXPECT_EQ(culture.ToUpper("ı ł ž"), "ı Ł Ž");
  // The last byte starts a two-byte UTF-8 sequence that never ends; it must pass through
  // unchanged.
  EXPECT_EQ(culture.ToUpper("日本 \xC3"), "日本 \xC3");
}

TEST_F(LocalisationFileTest, AMissingKeyIsLoggedOnceWithItsName) {
  Localisation table({{"en", {{"k", "yes"}}}, {"fr", {}}}, "en");
  EXPECT_EQ(table.GetTranslation("nope", "Fallback"), "Fallback");
  EXPECT_EQ(table.GetTranslation("nope", std::nullopt), std::nullopt);
  EXPECT_EQ(table.GetTranslation("k", std::nullopt), "yes");
  table.SelectLocale("fr");
  EXPECT_EQ(table.GetTranslation("k", "yes, in English"), "yes, in English");
  auto& log = fixture.device.GetLog();
  // Three lookups miss, but "nope" misses twice in the same locale and is reported once, which
  // leaves two warnings.
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(log.Contains(LogType::Warning, "no text for key 'nope' in locale 'en'"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "no text for key 'k' in locale 'fr'"));
}

TEST_F(LocalisationFileTest, TheShippedTableHasTheButtonTexts) {
  EXPECT_EQ(Localisation::Current().GetTranslation("player_code", std::nullopt), "Mate code : ");
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 0);
}

TEST(CultureTest, NumbersForThePlayerFollowTheCulture) {
  Culture comma{"fr-FR", ','};
  EXPECT_EQ(comma.FormatFixed(12.3456, 2), "12,35");
  EXPECT_EQ(Culture{}.FormatFixed(12.3456, 2), "12.35");
  // The tie rounds to zero and the minus sign survives.
  EXPECT_EQ(comma.FormatFixed(-0.5, 0), "-0");
  EXPECT_EQ(comma.FormatFixed(3, 2), "3,00");
  EXPECT_EQ(Culture::FormatInteger(-1234567), "-1234567");
}

TEST(CultureTest, InvariantTextsRoundTripAndReadLeniently) {
  for (float value : {0.1f, 1.5f, -3.25e-7f, 16777216.0f}) {
    EXPECT_EQ(Culture::ParseInvariantFloat(Culture::InvariantText(value)), value);
  }
  // The float overload writes the short form, not the digits 0.1f shows once widened to double
  // (0.100000001...).
  EXPECT_EQ(Culture::InvariantText(0.1f), "0.1");
  EXPECT_EQ(Culture::InvariantText(2.0), "2");
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Outer spaces, a leading plus and commas before the decimal point are accepted. A comma after
  // the point, trailing letters and hexadecimal make the whole text unreadable.
  const Case cases[] = {
      {" +1.5 ", 1.5},    {"1,234.5", 1234.5}, {"-2e3", -2000},         {"1.5x", std::nullopt},
      {"", std::nullopt}, {"+", std::nullopt}, {"1.2,3", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Culture::ParseInvariantDouble(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace platform
