/*
 * Builds the app's screens on a test device and gives tests short ways to advance frames, tap,
 * look at a screen and read the log. Construction hooks a recording analytics provider in first,
 * then builds and initialises the manager, so a test starts with the screens ready and can compare
 * the recorded events exactly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/analytics/QyrAnalytics.h"
#include "app/screens/ScreensManager.h"
#include "online/CharacterSelectionScreen.h"
#include "online/FriendsScreen.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayerJoinedPopup.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Screen.h"
#include "platform/sim/ScriptedPlayer.h"
#include "progression/RewardScreen.h"
#include "run/DeathScreen.h"
#include "run/FinalScoreScreen.h"
#include "run/PauseScreen.h"
#include "scenes/AppScreens.h"

// Keeps the screen events it is given; every other family is ignored.
class ScreenEventsProvider : public IAnalyticsProvider {
 public:
  // Kept in the order sent, repeats included, so a test can check both sequence and count.
  std::vector<std::string> screens;

  void SendScreenEvent(const std::string& screen) override { screens.push_back(screen); }
  void SendButtonEvent(const std::string&) override {}
  void SendTutoEvent(const std::string&) override {}
  void SendGarageEvent(const std::string&, const std::string&) override {}
  void SendMissionEvent(const std::string&, int, const std::string&) override {}
  void SendSettingsEvent(const std::string&, const std::string&, const AnalyticsValue&) override {}
  void SendErrorEvent(const std::string&) override {}
  void SendGameEvent(const std::string&, const std::optional<AnalyticsParameters>&) override {}
  void SendLoadingEvent(const std::string&) override {}
  void SendDurationEvent(const std::string&, float) override {}
  void SendNumberEvent(const std::string&, const std::string&, float) override {}
  void SendStringEvent(const std::string&, const std::string&, const std::string&) override {}
  void SendDefeat(const std::string&, const std::string&, int, int, float) override {}
  void SendHighScore(const std::string&, const std::string&, int, int) override {}
  void DamageTaken(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                   float) override {}
  void SendRewardResultEvent(const std::string&, RewardContentType, RewardQuality, RewardQuality, RewardQuality,
                             RewardQuality, int) override {}
};

// The app's screens built on one device and registered, with a recorder of their screen events.
struct ScreensFixture : platform::testing::DeviceFixture {
  // Must agree with the root name given to BuildAppScreens in the constructor; the path helpers
  // find nothing if the two differ.
  static constexpr const char* CANVAS = "AppRoot/ScreensCanvas/";

  ScreensFixture() {
    platform::render::Screen::SetSize(1080, 1920);
    // The provider already exists here although it is declared further down, because member
    // initialisers run before the constructor body.
    QyrAnalytics::AddProvider(analytics);
    manager = BuildAppScreens(platform::SceneObject::Create("AppRoot"));
    manager->Init();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Whether a person sees the screen's content ("NetworkEventsPopup", "PauseScreen"...).
  bool Visible(const std::string& screen) { return player.IsVisible(std::string(CANVAS) + screen + "/Content"); }
  // Takes a path below the canvas: "PauseScreen/Content" becomes
  // "AppRoot/ScreensCanvas/PauseScreen/Content".
  platform::sim::TapResult Tap(const std::string& path) { return player.Tap(std::string(CANVAS) + path); }
  platform::Logger& Log() { return device.GetLog(); }

  // Shared with QyrAnalytics, so the test can go on reading what the provider has collected.
  std::shared_ptr<ScreenEventsProvider> analytics = std::make_shared<ScreenEventsProvider>();
  platform::Ref<ScreensManager> manager;
  // The device belongs to the base class and is therefore built before the player that is bound to
  // it.
  platform::sim::ScriptedPlayer player{device};
};
