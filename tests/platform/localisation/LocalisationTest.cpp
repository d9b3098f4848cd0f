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
    auto file = std::filesystem::path(::testing::TempDir()) / ("localisation-" + std::to_string(::getpid()) + ".json");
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
  Localisation table({{"en", {{"k", "{a} and {b} and {unclosed"}}}}, "en");
  table.SetToken("a", "A");
  EXPECT_EQ(table.GetTranslation("k", std::nullopt), "A and {b} and {unclosed");
  EXPECT_EQ(table.GetTranslation("k", std::nullopt, false), "{a} and {b} and {unclosed");
}

TEST(CultureTest, UpperCasesLatinLettersAndKeepsEverythingElse) {
  Culture culture;
  EXPECT_EQ(culture.ToUpper("abc xyz 123"), "ABC XYZ 123");
  EXPECT_EQ(culture.ToUpper("créer œuvre ÿ ß"), "CRÉER ŒUVRE Ÿ ß");
  EXPECT_EQ(culture.ToUpper("ı ł ž"), "ı Ł Ž");
  EXPECT_EQ(culture.ToUpper("日本 \xC3"), "日本 \xC3");
}

}  // namespace
}  // namespace platform
