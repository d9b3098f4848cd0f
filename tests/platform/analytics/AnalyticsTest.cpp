/*
 * Checks that two analytics front ends, PhoneAnalytics and VendorAnalytics, write into one
 * recorder per device, and that VendorServices starts up asynchronously. Events go through either
 * front end, land in the recorder in call order with typed values, and can be written out as one
 * JSON object per line. Service start-up finishes on a later frame, so those tests advance the
 * device's frames by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "app/common/PlayerRole.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/PhoneAnalytics.h"
#include "platform/analytics/VendorAnalytics.h"
#include "platform/analytics/VendorServices.h"
#include "platform/engine/EngineTestSupport.h"

namespace platform::analytics {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  platform::testing::DeviceFixture fixture;
  // Declared after the fixture on purpose: members are initialised in order, and Current() needs
  // the fixture's device to exist.
  AnalyticsRecorder& recorder = AnalyticsRecorder::Current();
};

TEST_F(AnalyticsTest, BothSdksRecordInOrderWithTypedParameters) {
  PhoneAnalytics::LogEvent("SCREEN_Pause");
  // "sc" is added twice. The later value 4 replaces 3 but keeps the earlier place, before "role".
  // The enum is stored by its name.
  VendorAnalytics::CustomEvent("GP", VendorParameters()
                                         .Add("name", "Defeat")
                                         .Add("score", 12.5)
                                         .Add("sc", 3)
                                         .Add("role", PlayerRole::Driving)
                                         .Add("sc", 4));
  PhoneAnalytics::LogEvent("MISSION_LevelCompleted", {{"level", 3}, {"missionName", "Kill"}, {"ratio", 0.5}});
  // An event without a name is not recorded but logged as an error. Five calls therefore give
  // three events and two errors.
  PhoneAnalytics::LogEvent("");
  VendorAnalytics::CustomEvent("");

  ASSERT_EQ(recorder.Events().size(), 3u);
  const auto& vendor = recorder.Events()[1];
  EXPECT_EQ(vendor.sdk, VENDOR_SDK);
  const AnalyticsParameters expected = {
      {"name", std::string("Defeat")}, {"score", 12.5f}, {"sc", 4}, {"role", std::string("Driving")}};
  EXPECT_EQ(vendor.parameters, expected);
  const auto& phone = recorder.EventsOf(PHONE_SDK);
  ASSERT_EQ(phone.size(), 2u);
  // Phone integers are widened to 64 bits and fractions stay double, while the vendor score above
  // is held as a float.
  EXPECT_EQ(phone[1].parameters[0].second, AnalyticsValue(std::int64_t{3}));
  EXPECT_EQ(phone[1].parameters[2].second, AnalyticsValue(0.5));
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 2);
}

TEST_F(AnalyticsTest, EventsAreWrittenAsJsonLines) {
  // One frame of half a second gives the "frame":1 and "time":0.5 expected below.
  fixture.Frame(0.5);
  VendorAnalytics::CustomEvent("SETTINGS", VendorParameters().Add("name", "Sound").Add("volume", 0.1));
  // JSON has no way to write NaN, so the line must carry null to stay readable.
  PhoneAnalytics::LogEvent("GP_Odd", {{"bad", std::numeric_limits<double>::quiet_NaN()}});
  EXPECT_EQ(AnalyticsRecorder::ToJsonLine(recorder.Events()[0]),
            R"({"sdk":"vendor","name":"SETTINGS","frame":1,"time":0.5,"parameters":{"name":"Sound","volume":0.1}})");

  // The process id keeps test runs in parallel from writing to the same file.
  auto file = std::filesystem::path(::testing::TempDir()) / ("analytics-" + std::to_string(::getpid()) + ".jsonl");
  ASSERT_TRUE(recorder.WriteJsonLines(file));
  std::ifstream in(file);
  std::string first, second, third;
  std::getline(in, first);
  std::getline(in, second);
  // Two events were recorded, so there must be no third line.
  EXPECT_FALSE(std::getline(in, third));
  EXPECT_NE(second.find(R"("bad":null)"), std::string::npos);
  EXPECT_FALSE(recorder.WriteJsonLines("/nonexistent/dir/a.jsonl"));
}

TEST_F(AnalyticsTest, ServicesInitialiseNextFrameOrFailAsTheHostSays) {
  VendorServices& services = VendorServices::Current();
  auto first = services.InitializeAsync();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_EQ(services.State(), ServicesState::Initializing);
  fixture.Frame();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_EQ(services.State(), ServicesState::Initialized);
  // Set after start-up has succeeded, so the next InitializeAsync still completes at once.
  services.SetInitializationFailure("no project id");
  EXPECT_TRUE(services.InitializeAsync().IsCompleted());

  // The failure needs services that have not started yet, hence a second device made current for
  // the rest of the test.
  Device fresh(DeviceConfig{.name = "fresh"});
  Device::Scope scope(fresh);
  VendorServices& other = VendorServices::Current();
  other.SetInitializationFailure("no project id");
  auto failed = other.InitializeAsync();
  EXPECT_EQ(other.InitializeAsync().GetState(), failed.GetState()) << "one attempt at a time";
  fresh.Frame(0.1);
  // The failure stays in the task and is thrown only when the result is read.
  EXPECT_THROW(failed.Result(), ServicesInitializationError);
  EXPECT_EQ(other.State(), ServicesState::Failed);
  services.SetExternalUserId("ENTITY42");
  EXPECT_EQ(services.ExternalUserId(), "ENTITY42");
}

}  // namespace
}  // namespace platform::analytics
