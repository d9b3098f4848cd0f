/*
 * Drives whole apps on simulated devices, with the room server and the backend inside one harness.
 * Constructing AppDuo prepares the devices, StartApps loads the scene, and the helpers then act on
 * or query a device by its index. Most queries go through On, which runs code with that device as
 * the current one, while Player gives scripted taps and typing. Waiting steps the shared harness
 * until a condition holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/AppController.h"
#include "app/DebugInfos.h"
#include "cloud/CloudFunctions.h"
#include "online/PlayersManager.h"
#include "online/RoomConnectionController.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "run/GameplayController.h"
#include "scenes/GameContent.h"

namespace app::testing {

// Paths from the scene's root, in the form that Visible and the scripted player take.
inline constexpr const char* NETWORK_POPUP = "AppRoot/ScreensCanvas/NetworkEventsPopup/Content";
inline constexpr const char* FORCED_UPDATE = "AppRoot/ScreensCanvas/ForcedUpdateScreen/Content";
inline constexpr const char* LOADING = "AppRoot/ScreensCanvas/LoadingScreen/Content";
inline constexpr const char* CODE_FIELD = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/CodeField";
inline constexpr const char* JOIN_BUTTON = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/JoinButton";

// The defaulted comparison is exact, the float included, so an expected fill must be the very same
// value.
struct LoadingStep {
  float fill;
  std::string text;
  bool operator==(const LoadingStep&) const = default;
};

// Phones running the whole app scene against the embedded room server (with admission) and backend. The
// app starts when the test calls StartApps, so that a test can set the backend or a launch link first.
class AppDuo {
 public:
  // `configure` may change the harness's settings before the devices are made.
  explicit AppDuo(int devices = 2, std::uint64_t seed = 1,
                  const std::function<void(platform::sim::HarnessConfig&)>& configure = {}) {
    platform::sim::HarnessConfig config;
    config.devices = devices;
    config.seed = seed;
    config.network.latency = 0.02;
    config.roomAdmission = true;
    config.installBackend = cloud::RegisterCloudFunctions;
    config.install = [](platform::Device& device) { RegisterGameContent(device.GetEngine()); };
    // Called after the defaults are filled in, so it can override them, and before the harness
    // takes the config.
    if (configure) configure(config);
    harness = std::make_unique<platform::sim::DuoHarness>(std::move(config));
    steps.assign(devices, {});
  }

  // Loads the app scene on the devices, recording each one's loading steps from its first frame. `built`
  // runs on each device once its scene is built, before its first frame.
  void StartApps(std::vector<int> devices = {}, const std::function<void(int)>& built = {}) {
    // An empty list means all devices: with two it becomes {0, 1}.
    if (devices.empty())
      for (int i = 0; i < harness->DeviceCount(); ++i) devices.push_back(i);
    for (int i : devices) {
      harness->On(i, [&, i](platform::Device& device) {
        // Subscribed before the scene loads, so that steps reported while it loads are kept. The
        // handler holds this for later calls, so the AppDuo must stay at its address while the
        // apps run.
        AppController::OnAppLoadingProgressEvent().Subscribe([this, i](float fill, const std::string& text) {
          steps[i].push_back({fill, text});
        });
        device.GetEngine().LoadSceneNow(APP_SCENE);
        if (built) built(i);
      });
    }
  }

  // A value travels out of the harness's callback through an optional, which spares R a default
  // constructor. The action must return void or a value, as an optional cannot hold a reference.
  // Calls may be nested for the same device, as InRoom does through App.
  template <class F>
  auto On(int device, F&& action) {
    using R = decltype(action());
    if constexpr (std::is_void_v<R>) {
      harness->On(device, [&](platform::Device&) { action(); });
    } else {
      std::optional<R> result;
      harness->On(device, [&](platform::Device&) { result.emplace(action()); });
      return std::move(*result);
    }
  }

  platform::Ref<AppController> App(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<AppController>(); });
  }
  platform::Ref<GameplayController> Run(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<GameplayController>(); });
  }
  platform::sim::ScriptedPlayer Player(int device) { return platform::sim::ScriptedPlayer(harness->GetDevice(device)); }
  bool Visible(int device, const std::string& path) { return Player(device).IsVisible(path); }
  std::string Code(int device) {
    return On(device, [] { return UserDataManager::userData->shortId; });
  }
  std::string Version(int device) {
    return On(device, [] { return platform::Device::Current().GetApplication().Version(); });
  }
  bool InRoom(int device) {
    return On(device, [&] {
      auto app = App(device);
      return app && app->RoomConnection().CurrentState() == RoomConnectionController::StateEnum::Connected;
    });
  }
  // Needs a started app, as it uses App's result directly, while InRoom answers false when there
  // is none.
  std::string RoomOf(int device) {
    return On(device, [&] { return App(device)->RoomConnection().CurrentRoomId(); });
  }
  bool MateConnected(int device) {
    return On(device, [] { return PlayersManager::Instance().IsMateConnected(); });
  }
  bool Quit(int device) {
    return On(device, [] { return platform::Device::Current().GetApplication().QuitRequested(); });
  }
  int GamesStarted(int device) {
    return On(device, [] { return DebugInfos::Instance().GamesAmount(); });
  }
  std::string History(int device) {
    return On(device, [] { return DebugInfos::Instance().GetDebugInfos(); });
  }

  void WaitUntil(const std::function<bool()>& what, const std::string& description, double limit = 30) {
    harness->StepUntil(what, limit, description);
  }
  // Being connected to the room is not enough: PlayersManager must also count the local player as
  // connected. It is asked only once InRoom holds.
  void WaitInRoom(int device) {
    WaitUntil(
        [&] {
          return InRoom(device) && On(device, [] { return PlayersManager::Instance().IsLocalPlayerConnected(); });
        },
        "device " + std::to_string(device) + " in its room");
  }
  // The guest types the owner's code on its pairing screen; both end in the owner's room with their mate.
  void PairByCode(int guest, int owner) {
    // Both apps have to be in a room first, and the owner's code is read only after that. A failed
    // assertion below returns from this method alone, so the calling test goes on.
    WaitInRoom(guest);
    WaitInRoom(owner);
    harness->StepFor(0.5);
    auto player = Player(guest);
    ASSERT_TRUE(player.TypeInto(CODE_FIELD, Code(owner)));
    ASSERT_TRUE(player.Tap(JOIN_BUTTON));
    // Both sides must see a mate and report the same room, as one side may get there before the
    // other.
    WaitUntil([&] { return MateConnected(guest) && MateConnected(owner) && RoomOf(guest) == RoomOf(owner); },
              "both in the owner's room with their mate");
  }

  platform::backend::EmbeddedBackend& Backend() { return harness->Backend(); }

  std::unique_ptr<platform::sim::DuoHarness> harness;
  // Indexed by device; entries add up until a test clears them.
  std::vector<std::vector<LoadingStep>> steps;
};

}  // namespace app::testing
