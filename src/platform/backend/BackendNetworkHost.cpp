/*
 * Answers request frames that arrive over the network model by running them through the
 * BackendServer. Receive checks a frame, handles the call at once and either sends the reply or
 * holds it in held_ with a due time. Held replies leave only when Pump is called, so its caller
 * drives the delays.
 */
#include "platform/backend/BackendNetworkHost.h"

#include "platform/backend/BackendServer.h"

namespace platform::backend {

BackendNetworkHost::BackendNetworkHost(net::NetworkModel& network, BackendServer& server)
    : network_(network), server_(server) {
  endpoint_ = network_.AddEndpoint("backend", [this](net::Packet&& packet) { Receive(std::move(packet)); });
}

// The endpoint's callback captures this, so it must be removed before the object dies.
BackendNetworkHost::~BackendNetworkHost() {
  network_.RemoveEndpoint(endpoint_);
}

void BackendNetworkHost::SetReplyDelay(const std::string& call, double seconds) {
  if (seconds < 0) throw std::invalid_argument("BackendNetworkHost::SetReplyDelay : negative delay");
  if (seconds == 0)
    delays_.erase(call);
  else
    delays_[call] = seconds;
}

void BackendNetworkHost::Receive(net::Packet&& packet) {
  Json frame = Json::parse(packet.bytes.begin(), packet.bytes.end(), nullptr, false);
  // On an object, a missing key reads as null, so it fails its type test like a value of the wrong
  // type.
  if (frame.is_discarded() || !frame.is_object() || !frame["id"].is_number_unsigned() || !frame["call"].is_string() ||
      !frame["ticket"].is_string() || !frame["body"].is_string()) {
    ++malformed_;
    server_.Log().Warning("BackendNetworkHost : a message from " + network_.EndpointName(packet.from) +
                          " is not a request frame; dropped");
    return;
  }
  const std::string call = frame["call"].get<std::string>();
  BackendReply reply =
      server_.Handle(call, frame["body"].get_ref<const std::string&>(), frame["ticket"].get_ref<const std::string&>());
  // The id is echoed unchanged so the sender can match the reply to its request.
  Json answer{{"id", frame["id"]}, {"status", reply.status}, {"body", reply.Text()}};
  std::string text = answer.dump();
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  double delay = 0;
  if (auto found = delays_.find(call); found != delays_.end()) delay = found->second;
  // The longer delay wins, they do not add up: 2 s for the call and 0.5 s for every call hold the
  // reply 2 s.
  if (auto every = delays_.find(""); every != delays_.end()) delay = std::max(delay, every->second);
  if (delay > 0) {
    held_.push_back({network_.Now() + delay, packet.from, std::move(bytes)});
    return;
  }
  if (network_.HasEndpoint(packet.from))
    network_.Send(endpoint_, packet.from, net::Delivery::Reliable, std::move(bytes));
}

// now must be on the same clock as network_.Now(), which stamped the due times.
void BackendNetworkHost::Pump(double now) {
  std::vector<Held> due;
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  // Replies go out by due time, and the stable sort keeps those due together in the order they
  // were held. A reply whose receiver has left is dropped.
  std::stable_sort(due.begin(), due.end(), [](const Held& a, const Held& b) { return a.due < b.due; });
  for (auto& reply : due)
    if (network_.HasEndpoint(reply.to))
      network_.Send(endpoint_, reply.to, net::Delivery::Reliable, std::move(reply.bytes));
}

}  // namespace platform::backend
