#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/OnlineTestSupport.h"
#include "run/FacadeJournal.h"
#include "run/GameplayRealtimeData.h"
#include "run/GlobalSpeedManager.h"
#include "scenes/SceneViews.h"

namespace run::testing {

inline constexpr const char* RUN_STATE_SCENE = "RunState";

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
