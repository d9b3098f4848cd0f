/*
 * Checks that a bad services file gives the defaults with one logged error, and that the shipped
 * values load cleanly and reach the connectivity checker. The first test runs once per case on a
 * file it writes itself; the second uses the loader's own default path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ConnectivityChecker.h"
#include "platform/engine/EngineTestSupport.h"
#include "scenes/AppServices.h"

namespace {

struct ConfigCase {
  const char* name;
  const char* text;
  bool valid;
};

class AppServicesConfigTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(AppServicesConfigTest, BadValuesAreRefusedLoudlyForTheDefaults) {
  platform::testing::DeviceFixture fixture;
  auto file = std::filesystem::path(::testing::TempDir()) / (std::string(GetParam().name) + ".json");
  // The stream is a temporary, so the text is flushed and the file closed at the end of this
  // statement, before the loader opens it.
  std::ofstream(file) << GetParam().text;
  AppServicesConfig config = LoadAppServicesConfig(file);
  int errors = fixture.device.GetLog().Count(platform::LogType::Error);
  if (GetParam().valid) {
    EXPECT_EQ(errors, 0);
    EXPECT_FLOAT_EQ(config.connectivityCheckInterval, 2.5f);
  } else {
    EXPECT_EQ(errors, 1);
    // The log bound and tap cases leave the interval out of their text, so for them the error
    // count is what shows the refusal.
    EXPECT_FLOAT_EQ(config.connectivityCheckInterval, AppServicesConfig{}.connectivityCheckInterval);
  }
}

// Case names end up in the test names, where GoogleTest wants them unique and made of letters,
// digits or underscores; they also name the temporary files.
INSTANTIATE_TEST_SUITE_P(Cases, AppServicesConfigTest,
                         ::testing::Values(ConfigCase{"Valid", R"({"connectivityCheckInterval": 2.5})", true},
                                           ConfigCase{"ZeroInterval", R"({"connectivityCheckInterval": 0})", false},
                                           ConfigCase{"NegativeLogBound", R"({"maxLogRecordsAmount": -1})", false},
                                           ConfigCase{"NoTaps", R"({"secretTouchAmountForSecondZone": 0})", false},
                                           ConfigCase{"NotJson", "{", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppServicesTest, ShippedValuesLoadAndReachTheWatch) {
  platform::testing::DeviceFixture fixture;
  AppServicesConfig config = LoadAppServicesConfig();
  auto root = platform::SceneObject::Create("AppRoot");
  auto checker = AddConnectivityChecker(root, config);
  EXPECT_TRUE(root->GetComponent<ConnectivityChecker>() == checker);
  EXPECT_FLOAT_EQ(checker->_checkInterval, config.connectivityCheckInterval);
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Error), 0);
}

}  // namespace
