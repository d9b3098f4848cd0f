#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/OnlineTestSupport.h"
#include "platform/json/EnumNames.h"
#include "run/GameplayRealtimeData.h"
#include "run/GlobalSpeedManager.h"
#include "scenes/SceneViews.h"

namespace run::testing {

inline constexpr const char* RUN_STATE_SCENE = "RunState";

// Every facade event a device saw, as one line each, in order.
struct FacadeJournal {
  std::vector<std::string> lines;

  void Watch(GameplayRealtimeData& data) {
    data.OnLeaveGameEvent.Subscribe([this] { lines.push_back("leave"); });
    data.OnPauseStateChangedEvent.Subscribe([this](bool fromRoomOwner, GameplayRealtimeData::PauseStateEnum state) {
      lines.push_back((fromRoomOwner ? "owner " : "guest ") + platform::EnumToString(state));
    });
    data.OnCurrentGameCoinsChangedEvent.Subscribe([this](int v) { lines.push_back("coins " + std::to_string(v)); });
    data.OnCurrentGameScoreChangedEvent.Subscribe([this](int v) { lines.push_back("score " + std::to_string(v)); });
    data.OnCurrentGameRobotKillCountChangedEvent.Subscribe(
        [this](int v) { lines.push_back("robots " + std::to_string(v)); });
    data.OnCurrentGameBossKillCountChangedEvent.Subscribe(
        [this](int v) { lines.push_back("bosses " + std::to_string(v)); });
    data.OnCurrentGamePinataKillCountChangedEvent.Subscribe(
        [this](int v) { lines.push_back("pinatas " + std::to_string(v)); });
    data.OnImpulseShakeChangedFromNetworkEvent.Subscribe([this](GameplayRealtimeData::ScreenShakesTypesEnum type) {
      lines.push_back("shake " + platform::EnumToString(type));
    });
    data.OnIsShootingChangedEvent.Subscribe([this](bool v) { lines.push_back(v ? "shooting 1" : "shooting 0"); });
    data.OnTutoRestartEvent.Subscribe([this] { lines.push_back("tuto"); });
  }
};

// Two devices in one room (device 0 the room owner), each with the run controller's object loaded as
// a scene of its own: the shared run state and the speed ramp, bound to the room's views.
struct RunStateDuo : online::testing::RoomDuo {
  explicit RunStateDuo(bool join = true) : RoomDuo(join) {
    for (int device = 0; device < 2; ++device) {
      On(device, [] {
        auto& engine = platform::Device::Current().GetEngine();
        engine.RegisterScene(RUN_STATE_SCENE, [](platform::Scene&) {
          auto run = platform::SceneObject::Create("GameplayController");
          run->AddComponent<GameplayRealtimeData>()->viewId = GAMEPLAY_REALTIME_DATA_VIEW;
          run->AddComponent<GlobalSpeedManager>()->viewId = GLOBAL_SPEED_VIEW;
        });
        engine.LoadScene(RUN_STATE_SCENE, platform::LoadSceneMode::Additive);
      });
    }
    harness.StepFrames(2);
    if (join) {
      harness.StepUntil([&] { return Data(0)->HasModel() && Data(1)->HasModel(); }, 5, "both facades bound");
    }
    for (int device = 0; device < 2; ++device) On(device, [&] { journals[device].Watch(*Data(device)); });
  }

  platform::Ref<GameplayRealtimeData> Data(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<GameplayRealtimeData>(); });
  }
  platform::Ref<GlobalSpeedManager> Speed(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<GlobalSpeedManager>(); });
  }
  void Settle() { harness.StepFor(0.5); }
  void ClearJournals() {
    for (auto& journal : journals) journal.lines.clear();
  }

  FacadeJournal journals[2];
};

}  // namespace run::testing
