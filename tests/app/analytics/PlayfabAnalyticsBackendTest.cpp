/*
 * Drives the analytics calls of one simulated device against an embedded backend and reads back
 * the telemetry that the server stored. The order matters: register the provider and sign in, copy
 * the client's entity into the login key, send three events, wait until the server holds them,
 * then parse each stored payload. Work on the device runs inside harness.On, while the checks
 * query the server directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/analytics/PlayfabAnalyticsProvider.h"
#include "app/analytics/QyrAnalytics.h"
#include "online/PlayFabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/sim/DuoHarness.h"

namespace {

using platform::Json;

// Against the real backend: payload texts that need escaping are still accepted as JSON objects.
TEST(PlayfabAnalyticsBackendTest, TextsNeedingEscapesReachTheBackendIntact) {
  platform::sim::HarnessConfig config;
  config.devices = 1;
  platform::sim::DuoHarness harness(config);
  bool signedIn = false;
  harness.On(0, [&](platform::Device&) {
    QyrAnalytics::AddProvider(std::make_shared<PlayfabAnalyticsProvider>());
    platform::backend::BackendClient::Current().Call(
        "LoginWithCustomID", {{"CustomId", "escapes"}, {"CreateAccount", true}},
        [&](const platform::backend::BackendResult& result) { signedIn = result.Ok(); });
  });
  // The login result comes through a callback, so the harness steps until signedIn is set; the
  // entity is read only after that.
  harness.StepUntil([&] { return signedIn; }, 5, "sign-in");
  harness.On(0, [&](platform::Device&) {
    *PlayFabLogin::playerEntityKey = platform::backend::BackendClient::Current().Entity();
  });

  // Quotes and a backslash both need escaping in JSON. The checks parse the stored payload first,
  // so they compare decoded text and not its escaped form.
  const std::string car = "Car \"Z\" \\ 2";
  harness.On(0, [&](platform::Device&) {
    QyrAnalytics::GarageEvent("CarSelect", car);
    QyrAnalytics::SettingEvent("Name", "display", std::string("{\"x\":1}"));
    QyrAnalytics::GameEvent("Pinata", AnalyticsParameters{{"note", std::string("a\nb\"c")}, {"KillDistance", -1.0f}});
  });
  auto& server = harness.Backend().Server();
  std::string player = harness.Backend().ClientOf(harness.GetDevice(0)).PlayFabId();
  // The wait for the third event comes before the reads of events[0] to events[2].
  harness.StepUntil([&] { return server.InspectTelemetry(player).size() == 3; }, 5, "the three events");

  auto events = server.InspectTelemetry(player);
  EXPECT_EQ(events[0]["Name"], "GARAGE_CarSelect");
  EXPECT_EQ(Json::parse(events[0]["PayloadJSON"].get<std::string>())["carName"], car);
  EXPECT_EQ(Json::parse(events[1]["PayloadJSON"].get<std::string>())["display"], "{\"x\":1}");
  Json pinata = Json::parse(events[2]["PayloadJSON"].get<std::string>());
  EXPECT_EQ(pinata["note"], "a\nb\"c");
  // Exact comparison works because -1 has an exact form in both float and double.
  EXPECT_EQ(pinata["KillDistance"], -1.0);
  EXPECT_EQ(harness.GetDevice(0).GetLog().Count(platform::LogType::Warning), 0);
  EXPECT_FALSE(harness.GetDevice(0).GetLog().Contains(platform::LogType::Log, "Playfab send events error"));
}

}  // namespace
