#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Random.h"

namespace platform::net {

using EndpointId = std::uint32_t;
// Never a valid endpoint.
constexpr EndpointId NO_ENDPOINT = 0;

enum class Delivery : std::uint8_t { Reliable, Unreliable };

// One direction of a link. Times in seconds of the host's virtual clock.
struct LinkConditions {
  double latency = 0.0;
  // Extra delay drawn uniformly in [0, jitter] per message; unreliable messages may overtake each other.
  double jitter = 0.0;
  // Chance a message is lost: an unreliable one is gone, a reliable one is resent after retransmitDelay.
  double loss = 0.0;
  // Chance an unreliable message arrives twice (the copy with its own delay).
  double duplicate = 0.0;
  double retransmitDelay = 0.1;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

struct NetworkModelConfig {
  std::uint64_t seed = 1;
  LinkConditions defaults;

  void Validate() const;
};

struct Packet {
  EndpointId from = NO_ENDPOINT;
  EndpointId to = NO_ENDPOINT;
  Delivery delivery = Delivery::Reliable;
  std::vector<std::uint8_t> bytes;
};

// Counters of one direction (or of the whole model).
struct LinkStats {
  std::uint64_t sent = 0;
  std::uint64_t delivered = 0;
  std::uint64_t lost = 0;
  std::uint64_t resent = 0;
  std::uint64_t duplicated = 0;
  // Sent while the link was cut, in flight when it was cut, or addressed to a removed endpoint.
  std::uint64_t cut = 0;
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesDelivered = 0;
};

// A seeded, single-threaded model of the network between in-process endpoints. Nothing moves
// until the host calls AdvanceTo; a receiver runs inside AdvanceTo, outside any device scope,
// so device-side receivers queue what they get and handle it on their own frame.
class NetworkModel {
 public:
  using Receiver = std::function<void(Packet&& packet)>;

  explicit NetworkModel(NetworkModelConfig config = {});
  ~NetworkModel();
  NetworkModel(const NetworkModel&) = delete;
  NetworkModel& operator=(const NetworkModel&) = delete;

  // Adds an endpoint; ids start at 1 and are never reused.
  EndpointId AddEndpoint(std::string name, Receiver receiver);
  // Removes an endpoint; messages in flight to it are discarded and counted as cut.
  void RemoveEndpoint(EndpointId id);
  bool HasEndpoint(EndpointId id) const;
  // "?" for an unknown id.
  const std::string& EndpointName(EndpointId id) const;

  // Queues a message under the link's conditions. Sending from or to an unknown endpoint
  // throws std::invalid_argument. Reliable messages of one direction arrive once, in order.
  void Send(EndpointId from, EndpointId to, Delivery delivery, std::vector<std::uint8_t> bytes);

  // Conditions of one direction; unset directions use the defaults.
  void SetConditions(EndpointId from, EndpointId to, const LinkConditions& conditions);
  void SetConditionsBothWays(EndpointId a, EndpointId b, const LinkConditions& conditions);
  void SetDefaultConditions(const LinkConditions& conditions);
  const LinkConditions& Conditions(EndpointId from, EndpointId to) const;

  // Cuts or restores both directions between a and b; cutting discards what is in flight.
  void SetLinkCut(EndpointId a, EndpointId b, bool cut);
  // Cuts or restores every link of one endpoint (a device losing its network).
  void SetEndpointCut(EndpointId id, bool cut);
  bool IsCut(EndpointId from, EndpointId to) const;

  // Delivers every message due at or before now, by due time then send order, including
  // replies sent by receivers meanwhile. now must not go back.
  void AdvanceTo(double now);
  double Now() const { return now_; }
  std::size_t InFlight() const;

  LinkStats Stats(EndpointId from, EndpointId to) const;
  LinkStats TotalStats() const;

 private:
  struct InFlightMessage;
  struct Direction;
  Direction& DirectionOf(EndpointId from, EndpointId to);
  const Direction* FindDirection(EndpointId from, EndpointId to) const;
  void Queue(Packet packet, double due);
  // Drops what is in flight for which the predicate holds, counting it as cut.
  void Discard(const std::function<bool(const Packet&)>& which);
  // Uniform in [0, 1).
  double Draw();

  NetworkModelConfig config_;
  Random random_;
  double now_ = 0;
  EndpointId nextEndpoint_ = 1;
  std::uint64_t nextSequence_ = 0;
  std::map<EndpointId, std::string> names_;
  std::map<EndpointId, Receiver> receivers_;
  std::map<EndpointId, bool> endpointCut_;
  std::map<std::pair<EndpointId, EndpointId>, std::unique_ptr<Direction>> directions_;
  std::unique_ptr<std::multimap<std::pair<double, std::uint64_t>, InFlightMessage>> inFlight_;
};

}  // namespace platform::net
