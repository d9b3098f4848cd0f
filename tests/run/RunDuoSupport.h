#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/CarController.h"
#include "combat/EnemiesController.h"
#include "combat/ExplosionsManager.h"
#include "combat/FPSController.h"
#include "combat/GyroData.h"
#include "online/PlayersManager.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/render/TimelineAsset.h"
#include "platform/ui/CanvasGroup.h"
#include "run/CutsceneIntroManager.h"
#include "run/GameplayController.h"
#include "run/GameplayRealtimeData.h"
#include "run/InGameUIController.h"
#include "run/LandscapeController.h"
#include "run/TutorialManager.h"
#include "scenarios/LobbyDuoSupport.h"

namespace run::testing {

inline constexpr const char* TRANSITION = "AppRoot/ScreensCanvas/TransitionScreen/Content";
inline constexpr const char* TRANSITION_CAPTION = "AppRoot/ScreensCanvas/TransitionScreen/Content/Caption";
inline constexpr const char* PAUSE_SCREEN = "AppRoot/ScreensCanvas/PauseScreen/Content";

// How many times `what` occurs in the text (a device's debug history).
inline int CountIn(const std::string& text, const std::string& what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// A paired duo in the owner's room (device 0), popups closed, ready to press Play and Join. Each device's
// local player states are recorded frame by frame while the test steps through Step or WaitFor.
struct RunDuo : lobby::testing::LobbyDuo {
  explicit RunDuo(Before before = {}, std::uint64_t seed = 1,
                  const std::function<void(platform::sim::HarnessConfig&)>& configure = {})
      : LobbyDuo(2, std::move(before), seed, configure) {
    PairByCode(1, 0);
    for (int device = 0; device < 2; ++device) On(device, [&] { Lobby(device)._screensManager->HideAllScreens(); });
    harness->StepFor(0.5);
    states.assign(2, {});
  }

  QyrPlayerStateEnum State(int device) {
    return On(device, [] { return PlayersManager::Instance().LocalPlayerHandler().CurrentState(); });
  }
  void Record() {
    for (int device = 0; device < 2; ++device) {
      const QyrPlayerStateEnum state = State(device);
      if (states[device].empty() || states[device].back() != state) states[device].push_back(state);
    }
  }
  void StepFor(double seconds) {
    const double until = harness->Now() + seconds;
    while (harness->Now() < until - 1e-9) {
      harness->Step();
      Record();
    }
  }
  void WaitFor(const std::function<bool()>& what, const std::string& description, double limit = 30) {
    harness->StepUntil(
        [&] {
          Record();
          return what();
        },
        limit, description);
  }

  // The owner presses Play, the guest Join.
  void PressPlayAndJoin() {
    ASSERT_TRUE(Player(0).Tap(lobby::testing::MAIN_BUTTON));
    StepFor(0.3);
    ASSERT_TRUE(Player(1).Tap(lobby::testing::MAIN_BUTTON));
  }
  // The same, the cut-scene of one device lasting at least slowSeconds and the other's at most half a second,
  // whichever role each plays.
  void PressPlayAndJoinWithSlowIntro(int slow, double slowSeconds) {
    SetCutsceneLength(slow, slowSeconds * CutsceneIntroManager::SHOOTER_CUTSCENE_SPEED);
    SetCutsceneLength(1 - slow, 0.5);
    PressPlayAndJoin();
  }
  // The authored length of a device's cut-scene, its tracks and end signal moved along; from its next intro.
  void SetCutsceneLength(int device, double seconds) {
    auto& timeline =
        dynamic_cast<platform::render::TimelineAsset&>(*Cutscene(device).playableDirector->GetPlayableAsset());
    timeline.duration = seconds;
    for (auto& track : timeline.tracks) track.clips = {{0, seconds}};
    for (auto& signal : timeline.signals) signal.time = seconds;
  }
  // Both players recorded as past the tutorial, as the end of a duo's first run leaves them; a new duo's
  // run is otherwise its tutorial.
  void PassTutorial() {
    for (int device = 0; device < 2; ++device)
      On(device, [] {
        PlayersManager::Instance().SetHasPlayedTutorial();
        UserDataManager::UserPlayedTutorial();
      });
    StepFor(0.5);
  }
  bool BothPlaying() { return Run(0)->Playing() && Run(1)->Playing(); }
  void StartRun() {
    PressPlayAndJoin();
    WaitFor([&] { return BothPlaying(); }, "both devices playing");
  }

  GameplayRealtimeData& Shared(int device) {
    return *On(device, [&] { return Run(device)->GetComponent<GameplayRealtimeData>(); });
  }
  platform::Ref<CarController> Car(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<CarController>(); });
  }
  CutsceneIntroManager& Cutscene(int device) {
    return *On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<CutsceneIntroManager>(); });
  }
  template <class T>
  platform::Ref<T> Find(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<T>(true); });
  }
  // The run's systems that stand paused, in the order the controller pauses them.
  std::string PausedSystems(int device) {
    std::string paused;
    const auto add = [&](bool is, const char* name) {
      if (is) paused += paused.empty() ? name : std::string(" ") + name;
    };
    add(Find<EnemiesController>(device)->Paused(), "enemies");
    add(Find<ExplosionsManager>(device)->_paused, "explosions");
    add(Find<LandscapeController>(device)->_paused, "decor");
    add(Find<GyroData>(device)->_paused, "tilt");
    add(Find<FPSController>(device)->Paused(), "turret");
    add(!Find<InGameUIController>(device)->_interactiveCanvasGroup->interactable, "hud");
    add(Find<TutorialManager>(device)->_paused, "tutorial");
    add(Car(device)->Paused(), "car");
    return paused;
  }

  // Analytics events sent under that full name ("TUTO_Reset").
  int Events(int device, const std::string& fullName) {
    return On(device, [&] {
      const auto events = platform::analytics::AnalyticsRecorder::Current().EventsOf(platform::analytics::PHONE_SDK);
      return static_cast<int>(
          std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.name == fullName; }));
    });
  }
  int GameEvents(int device, const std::string& name) { return Events(device, "GP_" + name); }
  int Errors(int device, const std::string& text) {
    int count = 0;
    for (const auto& entry : Log(device).Entries())
      if (entry.type == platform::LogType::Error && entry.message.find(text) != std::string::npos) ++count;
    return count;
  }

  std::vector<std::vector<QyrPlayerStateEnum>> states;
};

}  // namespace run::testing
