#include <gtest/gtest.h>

#include <string>

#include "RunEndSupport.h"
#include "app/audio/AudioManager.h"
#include "app/settings/SettingsUIController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "run/RunDuoSupport.h"

namespace run::testing {
namespace {

using platform::Vector2;

constexpr int A = 0;  // the room owner, drives
constexpr const char* LOBBY_SETTINGS = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/SettingsButton";
constexpr const char* SETTINGS = "AppRoot/ScreensCanvas/SettingsUIController/Content";

Vector2 GaugePoint(RunDuo& duo, const std::string& gauge, float fraction) {
  const auto rect = duo.On(A, [&] {
    return platform::Device::Current()
        .GetEngine()
        .Find(std::string(SETTINGS) + "/" + gauge)
        ->GetComponent<platform::ui::RectTransform>()
        ->ScreenRectangle();
  });
  return {rect.x + rect.width * fraction, rect.y + rect.height * 0.5f};
}

// How far the driver's car goes sideways from the road's middle in that many frames of a half tilt.
float SteeredByAHalfTilt(RunDuo& duo, int frames) {
  duo.On(A, [&] { duo.Car(A)->GetTransform().SetPosition({0, 0, 0}); });
  duo.Player(A).Tilt({0.5f, -1, 0});
  for (int frame = 0; frame < frames; ++frame) duo.harness->Step();
  duo.Player(A).Tilt({0, -1, 0});
  return duo.On(A, [&] { return duo.Car(A)->GetTransform().Position().x; });
}

// The driver sets its gauges in the lobby's settings, its phone is restarted, and the next run's car steers with
// what was stored.
TEST(SettingsRunTest, StoredSettingsSurviveARestartAndTheNextRunsCarSteersWithThem) {
  RunDuo duo([](int device, LobbyManager& lobby) {
    if (device == A) lobby._forceLocalPlayerToRole = PlayerRole::Driving;
  });
  auto player = duo.Player(A);
  ASSERT_TRUE(player.Tap(LOBBY_SETTINGS));
  duo.StepFor(0.2);
  ASSERT_TRUE(player.IsVisible(SETTINGS));
  player.DragBetween(GaugePoint(duo, "DrivingSensitivityGauge", 0.5f), GaugePoint(duo, "DrivingSensitivityGauge", 1));
  player.DragBetween(GaugePoint(duo, "MusicVolumeGauge", 0.5f), GaugePoint(duo, "MusicVolumeGauge", 0.8f));
  duo.StepFor(0.5);
  duo.On(A, [] {
    EXPECT_FLOAT_EQ(platform::Prefs::Current().GetFloat(SettingsUIController::DRIVING_SENSITIVITY, -1), 1);
    EXPECT_NEAR(platform::audio::AudioSystem::Current().BusVolume(AudioManager::MUSIC_BUS_PATH), 0.8f, 1e-3f);
  });
  ASSERT_TRUE(player.Tap(std::string(SETTINGS) + "/CloseButton"));
  duo.StepFor(0.2);
  EXPECT_FALSE(player.IsVisible(SETTINGS));

  duo.harness->RestartDevice(A);
  duo.Start({A});
  duo.WaitUntil([&] { return duo.InLobby(A) && duo.BothSeeTheirMate(); }, "the driver back with its mate", 40);
  duo.On(A, [] {
    EXPECT_FLOAT_EQ(SettingsUIController::DrivingSensitivity(), 1.5f);
    EXPECT_NEAR(platform::Prefs::Current().GetFloat(SettingsUIController::MUSIC_VOLUME, -1), 0.8f, 1e-3f);
  });

  duo.StartRun();
  // Half a tilt times 1.5 at 60 units a second.
  EXPECT_NEAR(SteeredByAHalfTilt(duo, 12), 0.75f * 60 * 12 / 60, 1e-3);
}

// A first run on a phone that never stored a setting steers with the middle of the range, and the driver who
// lowers its gauge from the pause screen steers with the new value once the run goes on.
TEST(SettingsRunTest, ADrivingGaugeChangedFromThePauseScreenSteersTheRestOfTheRun) {
  EndDuo duo;
  EXPECT_NEAR(SteeredByAHalfTilt(duo, 12), 0.5f * 60 * 12 / 60, 1e-3) << "sensitivity 1, the middle";

  auto player = duo.Player(A);
  duo.PressPause(A);
  duo.StepFor(0.3);
  ASSERT_TRUE(player.Tap(std::string(PAUSE_VIEW) + "/SettingsButton"));
  duo.StepFor(0.2);
  ASSERT_TRUE(player.IsVisible(SETTINGS));
  player.DragBetween(GaugePoint(duo, "DrivingSensitivityGauge", 0.5f), GaugePoint(duo, "DrivingSensitivityGauge", 0));
  duo.StepFor(0.5);
  ASSERT_TRUE(player.Tap(std::string(SETTINGS) + "/CloseButton"));
  duo.StepFor(0.2);
  duo.PressResume(EndDuo::OWNER);
  duo.PressResume(EndDuo::GUEST);
  duo.WaitFor([&] { return duo.Slot(0) == EndDuo::Pause::Unpaused && duo.Slot(1) == EndDuo::Pause::Unpaused; },
              "both playing again", 5);
  duo.StepFor(0.2);
  EXPECT_NEAR(SteeredByAHalfTilt(duo, 12), 0.25f * 60 * 12 / 60, 1e-3) << "sensitivity 0.5, the least";
}

}  // namespace
}  // namespace run::testing
