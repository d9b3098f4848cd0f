#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendNetworkHost.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/InProcessBackendTransport.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform {
class Device;
}

namespace platform::backend {

// A backend server with an in-memory store on the network model, the two platform account systems,
// and one client per attached device: what the duo harness and the demo embed.
class EmbeddedBackend {
 public:
  // clock gives Unix seconds; install registers cloud functions on the new server.
  EmbeddedBackend(net::NetworkModel& network, BackendConfig config, std::function<double()> clock,
                  const std::function<void(BackendServer&)>& install);
  ~EmbeddedBackend();

  // Gives the device its backend client over the network model, installed as its current client.
  void AttachDevice(Device& device);
  // Takes the device's client and transport away, session and pending calls with them (their replies are
  // dropped); the device must still exist. Nothing happens for a device not attached.
  void DetachDevice(Device& device);
  // Ends timed-out calls and sends held replies; the host calls it after advancing the network.
  void Pump(double now);

  BackendServer& Server() { return *server_; }
  BackendNetworkHost& Host() { return *host_; }
  social::AndroidGamesService& AndroidGames() { return android_; }
  social::IphoneGamesService& IphoneGames() { return iphone_; }
  BackendClient& ClientOf(Device& device);
  InProcessBackendTransport& TransportOf(Device& device);

 private:
  struct Attached {
    std::shared_ptr<InProcessBackendTransport> transport;
    std::shared_ptr<BackendClient> client;
  };
  net::NetworkModel& network_;
  social::AndroidGamesService android_;
  social::IphoneGamesService iphone_;
  std::unique_ptr<BackendServer> server_;
  std::unique_ptr<BackendNetworkHost> host_;
  std::map<Device*, Attached> attached_;
  std::vector<Device*> order_;
};

}  // namespace platform::backend
