/*
 * Supplies the scene, fixtures and waiting helpers for tests that run one or more devices against
 * a simulated room server and backend. The install function registers a scene whose root carries
 * the online components and a RoomDriver, which owns the room connection and counts its events.
 * OnlineFixture runs actions on a chosen device and finds its components, and RoomDuo builds on it
 * to bring two devices into one room. Time passes only while the harness is stepped, so the
 * helpers wait by stepping until a condition holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cloud/CloudFunctions.h"
#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "online/RoomConnectionController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"
#include "scenes/OnlineTemplates.h"

namespace online::testing {

inline constexpr const char* TEST_SCENE = "OnlineTest";

// The part of the app root these tests need: the room connection driven every frame, the local
// player created at each connection and every player object handed to the registry.
class RoomDriver : public platform::Component {
 public:
  int maxRetry = 3;
  float retryRaise = 1.5f;
  // While this is empty, a connection is counted but no local player is created, so set it before
  // connecting.
  std::string playFabId;
  // Read at the moment of connection, like the id, and passed on to the local player.
  bool ownsRoom = true;
  std::unique_ptr<RoomConnectionController> controller;
  int connectedEvents = 0;
  int unexpectedEvents = 0;
  int ownerChangeEvents = 0;

  // Needs QyrRealtime on the same object, and creates the controller that Update uses without a
  // check.
  void Awake() override {
    controller = std::make_unique<RoomConnectionController>(GetComponent<QyrRealtime>(), maxRetry, retryRaise);
    controller->OnRealTimeConnectedEvent.Subscribe([this] {
      ++connectedEvents;
      if (!playFabId.empty())
        PlayersManager::Instance().InstantiateLocalPlayer(PLAYER_PREFAB, ownsRoom, playFabId, false,
                                                          GetComponent<QyrRealtime>());
    });
    controller->OnUnexpectedDisconnectEvent.Subscribe([this] { ++unexpectedEvents; });
    controller->OnPotentialRoomOwnerChangeEvent.Subscribe([this] { ++ownerChangeEvents; });
    // This handler captures nothing, so unlike those above it does not depend on this component.
    QyrPlayer::OnNewPlayerInstanciatedEvent().Subscribe(
        [](platform::Ref<QyrPlayer> player) { PlayersManager::Instance().OnNewQyrPlayerInstantiated(player); });
  }
  // Unscaled time keeps the connection's timing independent of the game's time scale.
  void Update() override { controller->Update(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime()); }
};

inline void InstallOnlineTestScene(platform::Device& device) {
  auto& engine = device.GetEngine();
  RegisterOnlineTemplates(engine);
  engine.RegisterScene(TEST_SCENE, [](platform::Scene&) {
    auto root = platform::SceneObject::Create("AppRoot");
    // The online components go on first because RoomDriver looks for QyrRealtime when it awakes.
    AddOnlineComponents(*root);
    root->AddComponent<RoomDriver>();
  });
}

// Devices with the online test scene on the harness's room server and backend.
struct OnlineFixture {
  OnlineFixture() : OnlineFixture(Config(2)) {}
  explicit OnlineFixture(platform::sim::HarnessConfig config) : harness(std::move(config)) {}

  // Returned by value so that a test can change it, for example wrap the install function, before
  // building the fixture.
  static platform::sim::HarnessConfig Config(int devices = 2) {
    platform::sim::HarnessConfig config;
    config.devices = devices;
    config.install = InstallOnlineTestScene;
    config.startScene = TEST_SCENE;
    config.network.latency = 0.02;
    config.installBackend = cloud::RegisterCloudFunctions;
    return config;
  }

  // Runs an action with the given device as the current one and returns its result. The harness
  // callback returns nothing, so the value travels through an optional; a void action has nothing
  // to store and takes its own branch. Results come back by value, so return a pointer for an
  // object that must not be copied, as Players does.
  template <class F>
  auto On(int device, F&& action) {
    using R = decltype(action());
    if constexpr (std::is_void_v<R>) {
      harness.On(device, [&](platform::Device&) { action(); });
    } else {
      std::optional<R> result;
      harness.On(device, [&](platform::Device&) { result.emplace(action()); });
      return std::move(*result);
    }
  }
  platform::Ref<RoomDriver> Driver(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<RoomDriver>(); });
  }
  RoomConnectionController& Controller(int device) { return *Driver(device)->controller; }
  platform::Ref<QyrRealtime> Realtime(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<QyrRealtime>(); });
  }
  platform::Ref<PlayFabLogin> Login(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<PlayFabLogin>(); });
  }
  // Signs a device in and waits for the outcome; returns the entity id, empty on failure.
  std::string SignIn(int device) {
    // An empty optional means no answer yet, and an empty string inside it means failure. Shared
    // ownership keeps it valid for the handler even if the wait below ends early.
    auto outcome = std::make_shared<std::optional<std::string>>();
    platform::EventToken token;
    On(device, [&] {
      // Subscribing comes before Init, so an outcome reported at once is not missed.
      token = Login(device)->OnPlayFabConnectionEvent.Subscribe(
          [outcome](bool ok, const std::string& id) { *outcome = ok ? id : std::string(); });
      Login(device)->Init();
    });
    harness.StepUntil([&] { return outcome->has_value(); }, 15, "sign-in outcome");
    // Removed so that a later sign-in on this device does not also call this handler.
    On(device, [&] { Login(device)->OnPlayFabConnectionEvent.Unsubscribe(token); });
    return **outcome;
  }
  platform::Logger& Log(int device) { return harness.GetDevice(device).GetLog(); }

  platform::sim::DuoHarness harness;
};

}  // namespace online::testing

namespace online::testing {

// Two devices in one room with their player objects, device 0 as the room owner.
struct RoomDuo : OnlineFixture {
  static constexpr const char* ROOM = "AAAAAA#1.0";

  // With join set to false both devices get their ids and roles but stay out of the room, for
  // tests that connect them by hand.
  explicit RoomDuo(bool join = true) {
    for (int i = 0; i < 2; ++i) {
      On(i, [&] {
        Driver(i)->playFabId = i == 0 ? "OWNER00000000000" : "GUEST00000000000";
        Driver(i)->ownsRoom = i == 0;
      });
    }
    if (join) {
      // Device 0 has its player in the room before device 1 connects. The final wait covers both
      // sides, since each one learns of its mate separately.
      Join(0);
      Join(1);
      harness.StepUntil([&] { return Players(0).IsMateConnected() && Players(1).IsMateConnected(); }, 10,
                        "both see their mate");
    }
  }
  void Join(int device) {
    On(device, [&] { Controller(device).Connect(ROOM); });
    // Connecting alone is not enough: the player object appears only after the connected event, so
    // this waits for the player.
    harness.StepUntil([&] { return On(device, [] { return PlayersManager::Instance().IsLocalPlayerConnected(); }); },
                      10, "device " + std::to_string(device) + " has its player");
  }
  PlayersManager& Players(int device) {
    return *On(device, [] { return &PlayersManager::Instance(); });
  }
  platform::Ref<QyrPlayer> LocalPlayer(int device) { return Players(device).LocalPlayerHandler().Player(); }
  platform::Ref<QyrPlayer> Mate(int device) { return Players(device).MateHandler().Player(); }
};

}  // namespace online::testing

namespace online::testing {

// Steps the harness until the task ends; its result, or its exception rethrown.
template <class T>
decltype(auto) Await(platform::sim::DuoHarness& harness, const platform::Task<T>& task, double limit = 15) {
  // Once the task has ended, Result either returns the value or rethrows. Its return type is
  // passed on unchanged, so a reference would point into the caller's task.
  harness.StepUntil([&] { return task.IsCompleted(); }, limit, "task");
  return task.Result();
}

}  // namespace online::testing
