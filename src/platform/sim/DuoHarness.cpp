/*
 * Builds a whole multiplayer setup in one process: a network model, a room server, an optional
 * backend and several devices, all driven by one virtual clock. Step advances that clock, delivers
 * network traffic, ticks the servers and then runs a frame on each device, so the devices act on
 * what the servers have just handled. Room link settings are kept per device slot and applied
 * again whenever that device's client gets a new endpoint. Code that uses a device's Current()
 * objects has to run inside that device's Scope.
 */
#include "platform/sim/DuoHarness.h"

#include <cmath>
#include <sstream>

#include "platform/backend/DirectBackendTransport.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/Engine.h"
#include "platform/net/Hmac.h"
#include "platform/prefs/Prefs.h"
#include "platform/room/InProcessClientTransport.h"
#include "platform/room/InProcessServerTransport.h"
#include "platform/room/RoomServer.h"
#include "platform/room/RoomService.h"
#include "platform/sim/RoomPassCheck.h"
#include "platform/sim/RoomTicketProvider.h"

namespace platform::sim {

void HarnessConfig::Validate() const {
  if (devices < 1) throw std::invalid_argument("HarnessConfig: devices must be at least 1");
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(frameTime > 0 && frameTime <= 1)) throw std::invalid_argument("HarnessConfig: frameTime must be in (0, 1] s");
  network.Validate();
  roomServer.Validate();
  if (backend) backendConfig.Validate();
  if (roomAdmission && !backend)
    throw std::invalid_argument("HarnessConfig: roomAdmission needs the embedded backend, which issues the tickets");
}

namespace {

// No server has a room-ticket key built in: a harness not given one makes its own for the run.
HarnessConfig WithRoomTicketKey(HarnessConfig config) {
  // Filled in before anything is built, because the embedded backend and the pass check both take
  // the key from this config and must hold the same one.
  if (config.backendConfig.roomTicketKey.empty()) config.backendConfig.roomTicketKey = net::ToHex(net::OsEntropy(32));
  config.Validate();
  return config;
}

}  // namespace

DuoHarness::DuoHarness(HarnessConfig config) : config_(WithRoomTicketKey(std::move(config))) {
  network_ = std::make_unique<net::NetworkModel>(
      net::NetworkModelConfig{.seed = config_.seed * 0x9E3779B97F4A7C15ULL, .defaults = config_.network});
  roomTransport_ = std::make_unique<room::InProcessServerTransport>(*network_);
  const double start = config_.utcStart.UnixSeconds();
  if (config_.backend) {
    backend::BackendConfig backendConfig = config_.backendConfig;
    // A seed set by the caller is kept; only 0 is replaced. The product wraps modulo 2^64, which
    // is well defined for unsigned numbers.
    if (backendConfig.seed == 0) backendConfig.seed = config_.seed * 0xD1B54A32D192ED03ULL + 7;
    backend_ = std::make_unique<backend::EmbeddedBackend>(
        *network_, std::move(backendConfig), [this, start] { return start + now_; }, config_.installBackend);
  }
  // The room server asks the backend beside it about every pass, answered within the same tick.
  if (config_.roomAdmission) {
    // Has to be set before the room server is built from this config. Validate has already ensured
    // that backend_ exists when roomAdmission is on.
    config_.roomServer.admission = RoomPassCheck::Make(
        config_.backendConfig.roomTicketKey, [this, start] { return start + now_; },
        std::make_shared<backend::DirectBackendTransport>(backend_->Server()));
  }
  roomServer_ = std::make_unique<room::RoomServer>(config_.roomServer, *roomTransport_);
  // Both lists are sized before the first device: DeviceConfigFor reads restarts_, and the
  // transport callback writes to roomLinks_.
  roomLinks_.resize(static_cast<std::size_t>(config_.devices));
  restarts_.resize(static_cast<std::size_t>(config_.devices));
  for (int i = 0; i < config_.devices; ++i) {
    // The device must be in the list before StartDevice, which looks it up through GetDevice.
    devices_.push_back(std::make_unique<Device>(DeviceConfigFor(i)));
    StartDevice(i);
  }
}

DeviceConfig DuoHarness::DeviceConfigFor(int index) const {
  const auto slot = static_cast<std::size_t>(index);
  DeviceConfig device;
  // Names run from A to Z and then take a number: index 25 is Z, 26 is A1 and 52 is A2.
  device.name.assign(1, static_cast<char>('A' + index % 26));
  if (index >= 26) device.name += std::to_string(index / 26);
  // On first start the restart term is zero, so the seed depends only on the harness seed and the
  // index. Each restart shifts it, so the new device does not repeat the old one's random
  // sequence.
  device.seed = config_.seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index + 1) +
                restarts_[slot] * 0xD6E8FEB86659FD93ULL;
  device.utcStart = config_.utcStart.AddSeconds(now_);
  return device;
}

void DuoHarness::StartDevice(int index) {
  Device& device = GetDevice(index);
  // Attached before install and the start scene run, so their code finds the backend side already
  // set up.
  if (backend_) backend_->AttachDevice(device);
  Device::Scope scope(device);
  // The factory captures the slot index, not the device, so each transport it makes uses the link
  // settings the slot holds at that time.
  room::RoomService::Current().SetTransportFactory([this, index, name = device.Name()] {
    return std::make_unique<room::InProcessClientTransport>(
        *network_, roomTransport_->Endpoint(), "room-client-" + name, [this, index](net::EndpointId endpoint) {
          RoomLink& link = roomLinks_[static_cast<std::size_t>(index)];
          // Remembering the endpoint lets SetRoomLink and SetRoomLinkCut change a live connection.
          // The stored settings are applied again here because the network holds them per
          // endpoint.
          link.endpoint = endpoint;
          if (link.conditions) network_->SetConditionsBothWays(endpoint, roomTransport_->Endpoint(), *link.conditions);
          if (link.cut) network_->SetLinkCut(endpoint, roomTransport_->Endpoint(), true);
        });
  });
  if (config_.roomAdmission) room::RoomService::Current().SetTicketProvider(MakeRoomTicketProvider());
  if (config_.install) config_.install(device);
  // Comes after install, which registers the scenes.
  if (!config_.startScene.empty()) device.GetEngine().LoadSceneNow(config_.startScene);
}

void DuoHarness::RestartDevice(int index) {
  Device& old = GetDevice(index);
  const auto slot = static_cast<std::size_t>(index);
  // Counted before DeviceConfigFor, which mixes the count into the new seed.
  ++restarts_[slot];
  // Built while the old device is still alive, so the settings can be copied straight from one to
  // the other.
  auto fresh = std::make_unique<Device>(DeviceConfigFor(index));
  {
    // The settings live on the phone's storage, which outlives the process.
    Prefs* kept = nullptr;
    {
      Device::Scope scope(old);
      kept = &Prefs::Current();
    }
    Device::Scope scope(*fresh);
    Prefs::Current().CopyFrom(*kept);
  }
  // A killed process says no goodbye: whatever it still sends is lost.
  RoomLink& link = roomLinks_[slot];
  // The cut comes before the old device is destroyed, so that what its teardown sends is lost too.
  // The check covers a device that has no endpoint yet.
  if (network_->HasEndpoint(link.endpoint)) network_->SetEndpointCut(link.endpoint, true);
  if (backend_) backend_->DetachDevice(old);
  devices_[slot].reset();
  // Only the endpoint is forgotten. The conditions and the cut stay in the slot for the new
  // device's first connection.
  link.endpoint = net::NO_ENDPOINT;
  devices_[slot] = std::move(fresh);
  StartDevice(index);
}

DuoHarness::~DuoHarness() {
  // The backend goes while the devices attached to it still exist.
  backend_.reset();
  // Newest first, so a later device never outlives what it was given by an earlier one.
  while (!devices_.empty()) devices_.pop_back();
}

net::EndpointId DuoHarness::RoomServerEndpoint() const {
  return roomTransport_->Endpoint();
}

void DuoHarness::SetRoomLink(int device, const net::LinkConditions& conditions) {
  // Called only for its range check, before the index is used on roomLinks_.
  GetDevice(device);
  conditions.Validate();
  RoomLink& link = roomLinks_[static_cast<std::size_t>(device)];
  link.conditions = conditions;
  // Without a live endpoint the conditions are just stored, and the transport callback applies
  // them on connection.
  if (network_->HasEndpoint(link.endpoint))
    network_->SetConditionsBothWays(link.endpoint, roomTransport_->Endpoint(), conditions);
}

void DuoHarness::SetRoomLinkCut(int device, bool cut) {
  GetDevice(device);
  RoomLink& link = roomLinks_[static_cast<std::size_t>(device)];
  link.cut = cut;
  if (network_->HasEndpoint(link.endpoint)) network_->SetLinkCut(link.endpoint, roomTransport_->Endpoint(), cut);
}

Device& DuoHarness::GetDevice(int index) {
  if (index < 0 || index >= DeviceCount())
    throw std::out_of_range("DuoHarness::GetDevice : no device " + std::to_string(index));
  return *devices_[static_cast<std::size_t>(index)];
}

void DuoHarness::Step() {
  now_ += config_.frameTime;
  network_->AdvanceTo(now_);
  roomServer_->Tick(now_);
  if (backend_) backend_->Pump(now_);
  for (auto& device : devices_) device->Frame(config_.frameTime);
}

backend::EmbeddedBackend& DuoHarness::Backend() {
  if (!backend_) throw std::logic_error("DuoHarness::Backend : the harness was configured without a backend");
  return *backend_;
}

void DuoHarness::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void DuoHarness::StepFor(double seconds) {
  // Rounds up to whole frames: 0.11 s at 1/60 s is 6.6 frames and runs 7. The small subtraction
  // keeps a quotient such as 6.0000000001, a rounding error, at 6.
  StepFrames(static_cast<int>(std::ceil(seconds / config_.frameTime - 1e-9)));
}

void DuoHarness::StepUntil(const std::function<bool()>& predicate, double limitSeconds, const std::string& what) {
  const double deadline = now_ + limitSeconds;
  // The predicate is tested before the first step and again after each one, ahead of the deadline,
  // so an event on the last frame still counts. A limit of 0 tests once and steps nothing.
  while (!predicate()) {
    if (now_ >= deadline) {
      std::ostringstream message;
      message << "DuoHarness::StepUntil : '" << what << "' did not happen within " << limitSeconds
              << " s of virtual time (now " << now_ << " s)";
      throw StepLimitError(message.str());
    }
    Step();
  }
}

void DuoHarness::On(int index, const std::function<void(Device&)>& action) {
  Device& device = GetDevice(index);
  Device::Scope scope(device);
  action(device);
}

}  // namespace platform::sim
