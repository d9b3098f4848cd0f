/*
 * Carries backend calls as JSON frames over the simulated network and matches each reply to its
 * call by id. Send records the call as pending before anything leaves; Receive, Poll or the
 * destructor then takes the entry out and runs its callback. Time-outs fire only from Poll, so the
 * owner must keep calling it with the network's clock.
 */
#include "platform/backend/InProcessBackendTransport.h"

#include <stdexcept>
#include <vector>

#include "platform/json/JsonTypes.h"

namespace platform::backend {

InProcessBackendTransport::InProcessBackendTransport(net::NetworkModel& network, net::EndpointId server,
                                                     const std::string& name, double requestTimeout)
    : network_(network), server_(server), timeout_(requestTimeout) {
  if (!(requestTimeout > 0)) throw std::invalid_argument("InProcessBackendTransport : the time-out must be above 0 s");
  endpoint_ = network_.AddEndpoint(name, [this](net::Packet&& packet) { Receive(std::move(packet)); });
}

InProcessBackendTransport::~InProcessBackendTransport() {
  // The endpoint's handler captures this, so it is removed before the members go away.
  network_.RemoveEndpoint(endpoint_);
  // Every call ends exactly once, also when the link goes away with it.
  auto pending = std::move(pending_);
  // Looping over a local map keeps a callback that calls Send from changing the map being walked.
  for (auto& [id, call] : pending) call.done(std::nullopt);
}

// Replaces any earlier count for the call rather than adding to it.
void InProcessBackendTransport::DropRequests(const std::string& call, int times) {
  if (times == 0)
    drops_.erase(call);
  else
    drops_[call] = times;
}

void InProcessBackendTransport::Send(BackendRequest request, Done done) {
  const std::uint64_t id = nextId_++;
  // Recorded before the drop check, so a dropped request still ends through Poll. Sent at 10 with
  // a time-out of 5, it ends at the first Poll with now at 15 or later.
  pending_[id] = {std::move(done), network_.Now() + timeout_};
  // The call's own rule is tried before the one for every call, and a hit returns at once, so one
  // request uses up only one count.
  for (const std::string& key : {request.call, std::string()}) {
    auto drop = drops_.find(key);
    if (drop == drops_.end()) continue;
    // A count of 2 drops two requests: the first leaves 1, the second reaches 0 and erases the
    // rule. A negative count is never lowered, so it lasts until cleared.
    if (drop->second > 0 && --drop->second == 0) drops_.erase(drop);
    return;
  }
  Json frame{{"id", id}, {"call", request.call}, {"ticket", request.ticket}, {"body", request.body}};
  std::string text = frame.dump();
  network_.Send(endpoint_, server_, net::Delivery::Reliable, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void InProcessBackendTransport::Receive(net::Packet&& packet) {
  // With exceptions off, bad JSON yields a discarded value. On an object, [] adds a missing member
  // as null, which then fails its type check.
  Json frame = Json::parse(packet.bytes.begin(), packet.bytes.end(), nullptr, false);
  if (frame.is_discarded() || !frame.is_object() || !frame["id"].is_number_unsigned() ||
      !frame["status"].is_number_integer() || !frame["body"].is_string()) {
    ++stray_;
    return;
  }
  auto found = pending_.find(frame["id"].get<std::uint64_t>());
  if (found == pending_.end()) {
    ++stray_;
    return;
  }
  // The entry is gone before the callback runs, so the callback can call Send and a second reply
  // with this id counts as stray.
  Done done = std::move(found->second.done);
  pending_.erase(found);
  done(BackendResponse{frame["status"].get<int>(), frame["body"].get<std::string>()});
}

void InProcessBackendTransport::Poll(double now) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.deadline <= now) {
      Done done = std::move(it->second.done);
      it = pending_.erase(it);
      // The iterator already points past the erased entry, and a std::map insertion by a
      // callback's Send leaves it valid.
      done(std::nullopt);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::backend
