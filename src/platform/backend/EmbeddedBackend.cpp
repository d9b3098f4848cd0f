/*
 * Joins a backend server, its network host and one client per device into a unit that moves on
 * when Pump is called. A device's client sends through its own transport over the network model to
 * the host's endpoint. attached_ and order_ hold the same devices and must change together: one
 * finds a device's client and transport, the other keeps the order of attachment.
 */
#include "platform/backend/EmbeddedBackend.h"

#include "platform/engine/Device.h"
#include "platform/net/Hmac.h"

namespace platform::backend {

EmbeddedBackend::EmbeddedBackend(net::NetworkModel& network, BackendConfig config, std::function<double()> clock,
                                 const std::function<void(BackendServer&)>& install)
    : network_(network), iphone_(net::OsEntropy(32)) {
  BackendServerOptions options;
  options.clock = std::move(clock);
  options.titleDataFile = std::string(VANTREL_DATA_DIR) + "/title-data.json";
  options.catalogFile = std::string(VANTREL_DATA_DIR) + "/catalog.json";
  // The server gets plain pointers to these members, which are declared before it and so are
  // destroyed after it.
  options.androidGames = &android_;
  options.iphoneGames = &iphone_;
  server_ = std::make_unique<BackendServer>(std::move(config), std::move(options));
  // Runs before the host exists, so the functions are registered before a request can arrive over
  // the network.
  if (install) install(*server_);
  host_ = std::make_unique<BackendNetworkHost>(network_, *server_);
}

EmbeddedBackend::~EmbeddedBackend() {
  // Each attached device must still exist here, as its client is uninstalled from it.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) BackendClient::Install(**it, nullptr);
  attached_.clear();
}

void EmbeddedBackend::AttachDevice(Device& device) {
  if (attached_.contains(&device)) return;
  auto transport = std::make_shared<InProcessBackendTransport>(network_, host_->Endpoint(), device.Name() + ".backend",
                                                               server_->Config().requestTimeout);
  auto client = std::make_shared<BackendClient>(device, transport);
  BackendClient::Install(device, client);
  attached_[&device] = {transport, client};
  order_.push_back(&device);
}

void EmbeddedBackend::DetachDevice(Device& device) {
  auto found = attached_.find(&device);
  if (found == attached_.end()) return;
  BackendClient::Install(device, nullptr);
  attached_.erase(found);
  std::erase(order_, &device);
}

void EmbeddedBackend::Pump(double now) {
  host_->Pump(now);
  // Goes through order_ because attached_ is sorted by pointer, an order that can differ between
  // runs.
  for (Device* device : order_) attached_[device].transport->Poll(now);
}

BackendClient& EmbeddedBackend::ClientOf(Device& device) {
  auto found = attached_.find(&device);
  if (found == attached_.end()) throw std::out_of_range("EmbeddedBackend::ClientOf : the device is not attached");
  return *found->second.client;
}

InProcessBackendTransport& EmbeddedBackend::TransportOf(Device& device) {
  auto found = attached_.find(&device);
  if (found == attached_.end()) throw std::out_of_range("EmbeddedBackend::TransportOf : the device is not attached");
  return *found->second.transport;
}

}  // namespace platform::backend
