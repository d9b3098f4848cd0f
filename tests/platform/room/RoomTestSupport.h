/*
 * Builds the room setup that the tests share: models and views to replicate, a scene with a room
 * client and a tracker, and a fixture that runs several devices on one simulated network.
 * RoomFixture passes InstallRoomScene to the harness, which registers the templates and scenes by
 * name, and starts the scene Game. A test then connects the devices, changes models inside On,
 * moves time on with Settle, and reads journals or compares Describe strings. Engine objects are
 * looked up through harness.On, so that the search runs in the scope of the right device.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/room/ReplicatedComponent.h"
#include "platform/room/ReplicatedModel.h"
#include "platform/room/ReplicatedTransform.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomServer.h"
#include "platform/sim/DuoHarness.h"

namespace platform::room::testing {

enum class Colour : std::int32_t { Blue, Red, Green };

// The number after each name is the property's id on the wire. Raw records in the server tests
// address properties by it (score is 4), so renumbering breaks them.
class PlayerModel : public ReplicatedModel {
  ROOM_MODEL(PlayerModel)
  ROOM_META();
  ROOM_PROPERTY(std::optional<std::string>, name, 1);
  ROOM_PROPERTY(Colour, colour, 2);
  ROOM_PROPERTY(bool, toggle, 3);
  ROOM_PROPERTY(std::int32_t, score, 4);
  ROOM_PROPERTY(float, speed, 5, {.reliability = Reliability::Unreliable});
  ROOM_PROPERTY(Vector3, position, 6);
  ROOM_PROPERTY(double, stamp, 7);
};

// Follows its object's owner (no meta of its own).
class CarModel : public ReplicatedModel {
  ROOM_MODEL(CarModel)
  ROOM_PROPERTY(float, xPosition, 1);
};

// The applyOrder values give the sequence currentHealth, lastDamageAt, maxHealth, dead, which
// differs from the order of ids and of declaration. A test can therefore tell which of the orders
// was followed.
class HealthModel : public ReplicatedModel {
  ROOM_MODEL(HealthModel)
  ROOM_PROPERTY(std::int32_t, currentHealth, 1, {.applyOrder = 0});
  ROOM_PROPERTY(float, maxHealth, 2, {.applyOrder = 2});
  ROOM_PROPERTY(bool, dead, 3, {.applyOrder = 3});
  ROOM_PROPERTY(double, lastDamageAt, 6, {.applyOrder = 1});
};

class EventModel : public ReplicatedModel {
  ROOM_MODEL(EventModel)
  ROOM_PROPERTY(double, time, 1);
  ROOM_PROPERTY(std::int32_t, kind, 2);
};

// Collections and properties take their ids from one run of numbers: 1 and 2 are the collections,
// 3 to 5 the plain values. Property 3, counter, is also written by hand-built records.
class TrackerModel : public ReplicatedModel {
  ROOM_MODEL(TrackerModel)
  ROOM_SET(EventModel, events, 1);
  ROOM_DICTIONARY(EventModel, players, 2);
  ROOM_PROPERTY(std::int32_t, counter, 3);
  ROOM_PROPERTY(bool, flag, 4);
  ROOM_PROPERTY(float, globalSpeed, 5, {.reliability = Reliability::Unreliable});
};

// Writes what it sees into a journal: binds, first-frame values and change events.
class PlayerView : public ReplicatedComponent<PlayerModel> {
 public:
  std::vector<std::string> journal;
  std::optional<std::int32_t> scoreAtStart;
  int toggles = 0;

  // Leaves scoreAtStart empty if no model is bound yet, which a test can tell apart from a score
  // of 0.
  void Start() override {
    if (Model()) scoreAtStart = Model()->score.Get();
  }

 protected:
  // A first bind writes "replaced null" and a later one "replaced model", each with the fresh
  // flag, so the journal shows the order of binds and changes.
  void OnModelReplaced(PlayerModel* previous, PlayerModel* current) override {
    journal.push_back(std::string("replaced ") + (previous ? "model" : "null") +
                      " fresh=" + (IsFreshModel() ? "1" : "0"));
    // The old model is let go before the new one is followed; otherwise its later changes would
    // still reach this journal and the toggle count.
    if (previous) {
      previous->toggleDidChange.Unsubscribe(this, &PlayerView::OnToggle);
      previous->scoreDidChange.Unsubscribe(this, &PlayerView::OnScore);
    }
    if (current) {
      current->toggleDidChange.Subscribe(this, &PlayerView::OnToggle);
      current->scoreDidChange.Subscribe(this, &PlayerView::OnScore);
    }
  }

 private:
  void OnToggle(PlayerModel&, bool value) {
    ++toggles;
    journal.push_back(std::string("toggle ") + (value ? "1" : "0"));
  }
  void OnScore(PlayerModel&, std::int32_t value) { journal.push_back("score " + std::to_string(value)); }
};

class CarView : public ReplicatedComponent<CarModel> {};
class HealthView : public ReplicatedComponent<HealthModel> {};

class TrackerView : public ReplicatedComponent<TrackerModel> {
 public:
  std::vector<std::string> journal;
  int binds = 0;

 protected:
  void OnModelReplaced(TrackerModel*, TrackerModel* current) override {
    // Counts each call, including one that replaces the model with null.
    ++binds;
    journal.push_back(std::string("bound fresh=") + (IsFreshModel() ? "1" : "0"));
    if (current)
      current->counterDidChange.Subscribe(
          [this](TrackerModel&, std::int32_t v) { journal.push_back("counter " + std::to_string(v)); });
  }
};

// The room client ticked first in every frame, as the game's room component does.
class TickedRoomClient : public RoomClient {
 public:
  int ExecutionOrder() const override { return -1000; }
  // Unscaled time keeps the room client running at its normal pace when the game's time scale
  // changes.
  void Update() override { Tick(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime()); }
};

// View ids have to be the same on each device, since they are how a record names a scene view. Raw
// records use this one too.
constexpr std::uint32_t TRACKER_VIEW = 7;
constexpr std::uint32_t LATE_VIEW = 8;

// A view in a scene loaded later; notes whether its model was bound when it started.
class LateView : public ReplicatedComponent<CarModel> {
 public:
  std::optional<float> valueAtStart;
  void Start() override {
    if (Model()) valueAtStart = Model()->xPosition.Get();
  }
};

// Runs as the install step of a device. Spawns name the templates by these strings, so the devices
// of a room need the same registrations.
inline void InstallRoomScene(Device& device) {
  Engine& engine = device.GetEngine();
  engine.RegisterTemplate("Player", [](SceneObject& root) { root.AddComponent<PlayerView>(); });
  engine.RegisterTemplate("Car", [](SceneObject& root) {
    root.AddComponent<CarView>();
    // HealthView sits on a child object, so the Car covers an object whose replicated components
    // are spread over its hierarchy.
    auto child = SceneObject::Create("Body", Ref<SceneObject>::FromThis(&root));
    child->AddComponent<HealthView>();
  });
  engine.RegisterTemplate("Turret", [](SceneObject& root) { root.AddComponent<ReplicatedTransform>(); });
  engine.RegisterScene("Game", [](Scene&) {
    auto room = SceneObject::Create("Room");
    room->AddComponent<TickedRoomClient>();
    auto tracker = SceneObject::Create("Tracker");
    tracker->AddComponent<TrackerView>()->viewId = TRACKER_VIEW;
  });
  // Registered but not started by the fixture: a test loads it itself when it needs a view that
  // appears after the room was joined.
  engine.RegisterScene("Extra",
                       [](Scene&) { SceneObject::Create("Late")->AddComponent<LateView>()->viewId = LATE_VIEW; });
}

// Devices with a room client each, on the harness's in-process network.
struct RoomFixture {
  explicit RoomFixture(int devices = 2, net::LinkConditions network = {}, RoomServerConfig server = {})
      : harness(Config(devices, network, std::move(server))) {}
  explicit RoomFixture(sim::HarnessConfig config) : harness(std::move(config)) {}

  // Static because it runs in the constructor's initializer list, before the harness exists.
  static sim::HarnessConfig Config(int devices, net::LinkConditions network, RoomServerConfig server) {
    sim::HarnessConfig config;
    config.devices = devices;
    config.network = network;
    config.roomServer = std::move(server);
    config.install = InstallRoomScene;
    config.startScene = "Game";
    return config;
  }

  Ref<TickedRoomClient> Client(int device) {
    Ref<TickedRoomClient> client;
    harness.On(device, [&](Device& d) { client = d.GetEngine().FindObjectOfType<TickedRoomClient>(); });
    return client;
  }
  Ref<TrackerView> Tracker(int device) {
    Ref<TrackerView> view;
    harness.On(device, [&](Device& d) { view = d.GetEngine().FindObjectOfType<TrackerView>(); });
    return view;
  }
  // Only starts the join. The caller has to step the harness before the client can be connected.
  void Connect(int device, const std::string& room = "ABC234#1.4.2", RoomConnectOptions options = {}) {
    harness.On(device, [&](Device&) { Client(device)->Connect(room, options); });
  }
  // Waits for one device to join before starting the next, so clients enter in device order. Tests
  // rely on that when they expect device 0 to be client 1.
  void ConnectAll(const std::string& room = "ABC234#1.4.2") {
    for (int i = 0; i < harness.DeviceCount(); ++i) {
      Connect(i, room);
      harness.StepUntil([&] { return Client(i)->IsConnected(); }, 10, "device " + std::to_string(i) + " joins");
    }
  }
  // Runs on a device inside its scope.
  template <class F>
  auto On(int device, F&& action) {
    using R = decltype(action());
    if constexpr (std::is_void_v<R>) {
      harness.On(device, [&](Device&) { action(); });
    } else {
      // The optional lets an action return a type without a default constructor, since the value
      // is built in place once the action has run.
      std::optional<R> result;
      harness.On(device, [&](Device&) { result.emplace(action()); });
      return std::move(*result);
    }
  }
  // The copy of a networked object on a device, by its id.
  template <class T>
  Ref<T> Find(int device, std::uint64_t objectId) {
    // Searches the device's own list of networked objects, then the matching object and its
    // children for the component. The result is an empty Ref if no object has this id.
    for (auto& object : Client(device)->NetworkedObjects()) {
      if (object->GetComponent<NetworkedObject>()->ObjectId() == objectId)
        return object->GetComponentInChildren<T>(true);
    }
    return {};
  }
  void Settle(double seconds = 1.0) { harness.StepFor(seconds); }

  sim::DuoHarness harness;
};

// Every value of a model and its children, as they travel, for comparing devices.
inline std::string Describe(const ReplicatedModel& model) {
  std::string out;
  for (auto* property : model.Properties()) {
    WireWriter writer;
    WriteValue(writer, property->Current());
    out += std::to_string(property->Id()) + "=";
    // Bytes are written in decimal with a dot after each, so 1, 23 and 12, 3 give "1.23." and
    // "12.3." and can't be confused.
    for (auto byte : writer.Bytes()) out += std::to_string(byte) + ".";
    out += " ";
  }
  for (auto* collection : model.Collections()) {
    out += "[" + std::to_string(collection->Id());
    // Entries appear in the collection's own order and their models are described recursively, so
    // two devices match only if keys, order and nested values agree.
    for (auto& entry : collection->Entries())
      out += " " + std::to_string(entry.key) + ":{" + Describe(*entry.model) + "}";
    out += "]";
  }
  return out;
}

// The object must exist and carry a NetworkedObject, as neither is checked.
inline std::uint64_t IdOf(const Ref<SceneObject>& object) {
  return object->GetComponent<NetworkedObject>()->ObjectId();
}

}  // namespace platform::room::testing
