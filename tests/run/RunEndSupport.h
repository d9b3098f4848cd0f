#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/CarHealth.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "progression/PlayerProgression.h"
#include "run/DeathScreen.h"
#include "run/PauseScreen.h"
#include "run/RunDuoSupport.h"

namespace run::testing {

inline constexpr const char* DEATH_SCREEN = "AppRoot/ScreensCanvas/DeathScreen/Content";
inline constexpr const char* LOADING_SCREEN = "AppRoot/ScreensCanvas/LoadingScreen/Content";
inline constexpr const char* PAUSE_BUTTON = "PauseButton";
inline constexpr const char* PAUSE_VIEW = "AppRoot/ScreensCanvas/PauseScreen/Content/PauseView";

// A duo past the tutorial playing a run, the owner (device 0) driving, that a test pauses, resumes, kills
// and leaves as its players would, through the screens' buttons.
struct EndDuo : RunDuo {
  using Pause = GameplayRealtimeModel::PauseStateEnum;
  static constexpr int OWNER = 0;
  static constexpr int GUEST = 1;

  explicit EndDuo(bool pastTutorial = true, bool start = true)
      : RunDuo([](int device, LobbyManager& lobby) {
          if (device == OWNER) lobby._forceLocalPlayerToRole = PlayerRole::Driving;
        }) {
    if (pastTutorial) PassTutorial();
    if (start) {
      StartRun();
      // Until each device has seen its mate playing.
      StepFor(0.5);
    }
  }

  Pause Slot(int device) {
    return On(device, [&] { return Run(device)->GetLocalPlayerPauseState(); });
  }
  ScreensManager& ScreensOf(int device) {
    return *On(device, [&] { return Run(device)->_screensManager; });
  }
  void PressPause(int device) {
    ASSERT_TRUE(Player(device).Tap(PAUSE_BUTTON)) << device;
    harness->StepFrames(2);
  }
  void PressResume(int device) {
    ASSERT_TRUE(Player(device).Tap(std::string(PAUSE_VIEW) + "/ResumeButton")) << device;
    harness->StepFrames(2);
  }
  // The pause screen's leave, confirmed.
  void Leave(int device) {
    ASSERT_TRUE(Player(device).Tap(std::string(PAUSE_VIEW) + "/LeaveButton")) << device;
    ASSERT_TRUE(Player(device).Tap(std::string(PAUSE_SCREEN) + "/LeavePopup/LeaveOkButton")) << device;
    harness->StepFrames(2);
  }
  void ReturnToLobby(int device) {
    ASSERT_TRUE(Player(device).Tap(std::string(DEATH_SCREEN) + "/FadingContent/ReturnLobbyButton")) << device;
    harness->StepFrames(2);
  }
  // Both press resume, first then second, and the countdowns run out.
  void ResumeBoth(int first = OWNER) {
    PressResume(first);
    PressResume(1 - first);
    WaitFor([&] { return Slot(0) == Pause::Unpaused && Slot(1) == Pause::Unpaused; }, "both resumed", 5);
  }
  void SetTimeScale(float scale) {
    for (int device = 0; device < 2; ++device) On(device, [&] { platform::CurrentTime().SetTimeScale(scale); });
  }

  int Driver() { return Players(OWNER).IsLocalPlayerDriver() ? OWNER : GUEST; }
  // The driver's device takes the hits that end the car.
  void KillCar() {
    const int driver = Driver();
    On(driver, [&] { Car(driver)->GetComponent<CarHealth>()->TakeDamage(3); });
  }
  bool DeathShown(int device) { return Player(device).IsVisible(DEATH_SCREEN); }
  bool BackInLobby(int device) {
    return !Run(device)->Running() && State(device) == QyrPlayerStateEnum::InLobbyNotReady &&
           Player(device).IsVisible(lobby::testing::LOBBY_TAB);
  }
  // The player's stored progress of a current mission; none when nothing is stored or the mission isn't current.
  std::optional<PlayerMissionProgression> StoredMission(int device, const std::string& missionId) {
    const auto stored = Server().InspectPlayerData(Id(device), "playerLevelProgression");
    if (!stored) return std::nullopt;
    for (const auto& mission : platform::FromJsonText<PlayerProgression>(*stored).MissionProgressions)
      if (mission.UniqueMissionId == missionId) return mission;
    return std::nullopt;
  }
  // The backend calls this device's player made under that name (cloud functions by their function's name).
  int CallsBy(int device, const std::string& call, const std::string& function = {}) {
    int count = 0;
    const std::string id = Id(device);
    for (const auto& entry : Server().CallLog()) {
      if (entry.playerId != id || entry.call != call) continue;
      if (function.empty() || entry.request.find("\"" + function + "\"") != std::string::npos) ++count;
    }
    return count;
  }
  std::int64_t SoftCurrency(int device) { return Server().InspectBalance(Id(device), "Soft Currency"); }
};

}  // namespace run::testing
