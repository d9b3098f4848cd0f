#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/BackendConfig.h"
#include "platform/engine/Device.h"
#include "platform/net/NetworkModel.h"
#include "platform/room/RoomServerConfig.h"

namespace platform::room {
class RoomServer;
class InProcessServerTransport;
}  // namespace platform::room

namespace platform::backend {
class BackendServer;
class EmbeddedBackend;
}  // namespace platform::backend

namespace platform::sim {

struct HarnessConfig {
  int devices = 2;
  // Root of every device's seed, so a seeded run replays exactly.
  std::uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;
  DateTime utcStart = DateTime::FromUnixSeconds(1798761600.0);
  // Registers scenes and templates on each new device, inside its scope.
  std::function<void(Device&)> install;
  // Scene built on every device at start, when not empty.
  std::string startScene;
  // Conditions of every link of the network model until a test sets its own.
  net::LinkConditions network;
  // The embedded room server, ticked each step after the network and before the devices.
  room::RoomServerConfig roomServer;
  // The room server admits only with join tickets from the embedded backend, which every device's
  // room client fetches through its backend client (so a device signs in before it joins a room).
  bool roomAdmission = false;
  // An embedded backend (store in memory) with a client per device over the network model.
  bool backend = true;
  // Its seed 0 is replaced by one derived from the harness seed, so ids and codes replay; an empty
  // room-ticket key by one made for the run.
  backend::BackendConfig backendConfig;
  // Registers cloud functions on the embedded server (the platform never includes game code).
  std::function<void(backend::BackendServer&)> installBackend;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

// Thrown when StepUntil runs past its limit.
class StepLimitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// N devices on one virtual clock, stepped frame by frame in device order. Each step first
// delivers what the network model holds for that moment, then runs every device's frame.
class DuoHarness {
 public:
  explicit DuoHarness(HarnessConfig config);
  ~DuoHarness();
  DuoHarness(const DuoHarness&) = delete;
  DuoHarness& operator=(const DuoHarness&) = delete;

  Device& GetDevice(int index);
  int DeviceCount() const { return static_cast<int>(devices_.size()); }
  // Seconds of virtual time since the harness started.
  double Now() const { return now_; }
  double FrameTime() const { return config_.frameTime; }
  // The network between the devices and the embedded servers, seeded from the harness seed.
  net::NetworkModel& Network() { return *network_; }
  room::RoomServer& RoomServer() { return *roomServer_; }
  net::EndpointId RoomServerEndpoint() const;
  // Conditions of both directions between a device and the room server, kept across its reconnections.
  void SetRoomLink(int device, const net::LinkConditions& conditions);
  // Cuts or restores a device's link to the room server (its phone losing the network).
  void SetRoomLinkCut(int device, bool cut);
  // The embedded backend: server, per-device clients and transports (failures, delays). Throws
  // std::logic_error when the config turned it off.
  backend::EmbeddedBackend& Backend();

  // One frame on every device.
  void Step();
  void StepFrames(int frames);
  void StepFor(double seconds);
  // Steps until the predicate holds; throws StepLimitError naming what was awaited once the limit passes.
  void StepUntil(const std::function<bool()>& predicate, double limitSeconds, const std::string& what);
  // Runs code on a device, inside its scope.
  void On(int index, const std::function<void(Device&)>& action);

  // Kills a device as the phone's system would kill its process and starts it again: the old device goes
  // with everything it held (engine, scenes, per-device state, its backend session), saying no goodbye to
  // the room server, which times its connection out or lets the new one replace it; what it still had on
  // the way is lost. The new device has the same name, the old settings store, a seed of its own derived
  // from the harness seed and the restart count, the harness's UTC now, a new backend client and the
  // device's room link (conditions and cut); install and the start scene run as at harness start.
  // References to the old device, and scripted players made on it, are dead afterwards.
  void RestartDevice(int index);

 private:
  DeviceConfig DeviceConfigFor(int index) const;
  // Wires a new device to the servers and runs install and the start scene on it.
  void StartDevice(int index);

  HarnessConfig config_;
  std::unique_ptr<net::NetworkModel> network_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::unique_ptr<room::InProcessServerTransport> roomTransport_;
  std::unique_ptr<room::RoomServer> roomServer_;
  struct RoomLink {
    net::EndpointId endpoint = net::NO_ENDPOINT;
    std::optional<net::LinkConditions> conditions;
    bool cut = false;
  };
  std::vector<RoomLink> roomLinks_;
  std::vector<std::uint64_t> restarts_;
  std::unique_ptr<backend::EmbeddedBackend> backend_;
  double now_ = 0;
};

}  // namespace platform::sim
