/*
 * Simulates links between endpoints on a virtual clock. Sending decides a message's whole fate at
 * once, by drawing jitter, loss and duplication from one seeded generator, and puts survivors in a
 * queue ordered by due time. Advancing the clock takes them out in that order and runs the
 * receivers, which may send again. Statistics and conditions are kept per direction, so the two
 * ways of a link can differ. Since all draws share one generator, adding or reordering a draw
 * changes every later outcome for the same seed.
 */
#include "platform/net/NetworkModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::net {

namespace {

// Bounds the resend loop of a reliable message on a link that loses nearly everything.
constexpr int MAX_RESENDS = 64;

void Require(bool condition, const char* message) {
  if (!condition) throw std::invalid_argument(message);
}

}  // namespace

void LinkConditions::Validate() const {
  Require(std::isfinite(latency) && latency >= 0, "LinkConditions: latency must be a finite number >= 0 s");
  Require(std::isfinite(jitter) && jitter >= 0, "LinkConditions: jitter must be a finite number >= 0 s");
  // No finiteness check is needed for loss or duplicate, since NaN fails these comparisons.
  Require(loss >= 0 && loss < 1, "LinkConditions: loss must be in [0, 1)");
  Require(duplicate >= 0 && duplicate <= 1, "LinkConditions: duplicate must be in [0, 1]");
  Require(std::isfinite(retransmitDelay) && retransmitDelay > 0,
          "LinkConditions: retransmitDelay must be a finite number > 0 s");
}

void NetworkModelConfig::Validate() const {
  defaults.Validate();
}

struct NetworkModel::InFlightMessage {
  Packet packet;
};

struct NetworkModel::Direction {
  // While false, each send looks up the current defaults, so a later change of defaults still
  // reaches this direction.
  bool hasConditions = false;
  LinkConditions conditions;
  bool cut = false;
  // Reliable messages never overtake each other: each is due no earlier than the one before.
  double lastReliableDue = 0;
  LinkStats stats;
};

// The comma expression validates the config before any member is built from it.
NetworkModel::NetworkModel(NetworkModelConfig config)
    : config_((config.Validate(), config)),
      random_(config.seed),
      inFlight_(std::make_unique<std::multimap<std::pair<double, std::uint64_t>, InFlightMessage>>()) {}

NetworkModel::~NetworkModel() = default;

EndpointId NetworkModel::AddEndpoint(std::string name, Receiver receiver) {
  Require(static_cast<bool>(receiver), "NetworkModel::AddEndpoint : an endpoint needs a receiver");
  const EndpointId id = nextEndpoint_++;
  names_[id] = std::move(name);
  receivers_[id] = std::move(receiver);
  return id;
}

// The name stays in names_, so EndpointName still answers for a removed id. Messages it sent
// earlier are still delivered; only those addressed to it are dropped.
void NetworkModel::RemoveEndpoint(EndpointId id) {
  if (receivers_.erase(id) == 0) return;
  endpointCut_.erase(id);
  Discard([id](const Packet& packet) { return packet.to == id; });
}

bool NetworkModel::HasEndpoint(EndpointId id) const {
  return receivers_.contains(id);
}

const std::string& NetworkModel::EndpointName(EndpointId id) const {
  static const std::string UNKNOWN = "?";
  const auto found = names_.find(id);
  return found == names_.end() ? UNKNOWN : found->second;
}

double NetworkModel::Draw() {
  // Keeps the top 53 bits, which a double holds exactly, and scales them by 2^-53. The largest
  // result is 1 - 2^-53, so 1 never comes out, and a chance of 1 always passes a "Draw() < chance"
  // test while a chance of 0 never does.
  return static_cast<double>(random_.NextULong() >> 11) * 0x1.0p-53;
}

void NetworkModel::Send(EndpointId from, EndpointId to, Delivery delivery, std::vector<std::uint8_t> bytes) {
  if (!HasEndpoint(from) || !HasEndpoint(to))
    throw std::invalid_argument("NetworkModel::Send : unknown endpoint " +
                                std::to_string(HasEndpoint(from) ? to : from));
  Direction& direction = DirectionOf(from, to);
  direction.stats.sent++;
  direction.stats.bytesSent += bytes.size();
  // A cut message still counts as sent, but returns before any draw and so leaves the random
  // sequence as it was.
  if (IsCut(from, to)) {
    direction.stats.cut++;
    return;
  }
  const LinkConditions& conditions = direction.hasConditions ? direction.conditions : config_.defaults;
  Packet packet{from, to, delivery, std::move(bytes)};
  double due = now_ + conditions.latency + conditions.jitter * Draw();
  if (delivery == Delivery::Unreliable) {
    if (Draw() < conditions.loss) {
      direction.stats.lost++;
      return;
    }
    if (Draw() < conditions.duplicate) {
      direction.stats.duplicated++;
      // The copy is queued first and gets the lower sequence number, so it arrives first if both
      // are due at the same time. It adds to delivered but not to sent.
      Queue(packet, now_ + conditions.latency + conditions.jitter * Draw());
    }
    Queue(std::move(packet), due);
    return;
  }
  // Each lost attempt only postpones the message: with latency 0.1, no jitter and retransmitDelay
  // 0.1, two losses make it due 0.3 s after sending. Once the resend limit is reached it is queued
  // anyway.
  for (int resend = 0; resend < MAX_RESENDS && Draw() < conditions.loss; ++resend) {
    direction.stats.resent++;
    due += conditions.retransmitDelay;
  }
  // If the previous reliable message is due at 0.5 and this one at 0.3, this one moves to 0.5, and
  // its higher sequence number keeps it second.
  due = std::max(due, direction.lastReliableDue);
  direction.lastReliableDue = due;
  Queue(std::move(packet), due);
}

void NetworkModel::Queue(Packet packet, double due) {
  // The key pairs due time with a rising sequence number, so equal due times keep the order of
  // queueing.
  inFlight_->emplace(std::make_pair(due, nextSequence_++), InFlightMessage{std::move(packet)});
}

void NetworkModel::Discard(const std::function<bool(const Packet&)>& which) {
  for (auto it = inFlight_->begin(); it != inFlight_->end();) {
    if (which(it->second.packet)) {
      DirectionOf(it->second.packet.from, it->second.packet.to).stats.cut++;
      it = inFlight_->erase(it);
    } else {
      ++it;
    }
  }
}

// Affects later sends only; messages already queued keep the due time they were given.
void NetworkModel::SetConditions(EndpointId from, EndpointId to, const LinkConditions& conditions) {
  conditions.Validate();
  Direction& direction = DirectionOf(from, to);
  direction.hasConditions = true;
  direction.conditions = conditions;
}

void NetworkModel::SetConditionsBothWays(EndpointId a, EndpointId b, const LinkConditions& conditions) {
  SetConditions(a, b, conditions);
  SetConditions(b, a, conditions);
}

void NetworkModel::SetDefaultConditions(const LinkConditions& conditions) {
  conditions.Validate();
  config_.defaults = conditions;
}

const LinkConditions& NetworkModel::Conditions(EndpointId from, EndpointId to) const {
  const Direction* direction = FindDirection(from, to);
  return direction && direction->hasConditions ? direction->conditions : config_.defaults;
}

// Independent of the endpoint cuts: restoring the link here leaves it cut while either end is cut
// by SetEndpointCut. Restoring does not bring back discarded messages.
void NetworkModel::SetLinkCut(EndpointId a, EndpointId b, bool cut) {
  DirectionOf(a, b).cut = cut;
  DirectionOf(b, a).cut = cut;
  if (cut) {
    Discard([a, b](const Packet& packet) {
      return (packet.from == a && packet.to == b) || (packet.from == b && packet.to == a);
    });
  }
}

void NetworkModel::SetEndpointCut(EndpointId id, bool cut) {
  endpointCut_[id] = cut;
  if (cut) Discard([id](const Packet& packet) { return packet.from == id || packet.to == id; });
}

bool NetworkModel::IsCut(EndpointId from, EndpointId to) const {
  const auto endpointCut = [this](EndpointId id) {
    const auto found = endpointCut_.find(id);
    return found != endpointCut_.end() && found->second;
  };
  const Direction* direction = FindDirection(from, to);
  return (direction && direction->cut) || endpointCut(from) || endpointCut(to);
}

void NetworkModel::AdvanceTo(double now) {
  // The negated test also refuses NaN.
  if (!(now >= now_)) throw std::invalid_argument("NetworkModel::AdvanceTo : time must not go back");
  while (!inFlight_->empty() && inFlight_->begin()->first.first <= now) {
    // The message leaves the queue before its receiver runs, so the receiver may send, cut or
    // remove endpoints without upsetting the loop. The front is looked up afresh each time: when
    // advancing to 1.0, a reply sent at 0.5 over a link with 0.1 latency and no jitter is due at
    // 0.6 and goes out in this same call.
    auto node = inFlight_->extract(inFlight_->begin());
    // Replies sent from inside a receiver leave at the moment their cause arrived.
    now_ = std::max(now_, node.key().first);
    Packet packet = std::move(node.mapped().packet);
    const auto receiver = receivers_.find(packet.to);
    Direction& direction = DirectionOf(packet.from, packet.to);
    if (receiver == receivers_.end()) {
      direction.stats.cut++;
      continue;
    }
    direction.stats.delivered++;
    direction.stats.bytesDelivered += packet.bytes.size();
    // A copy: the receiver may remove its own endpoint.
    const Receiver deliver = receiver->second;
    deliver(std::move(packet));
  }
  // Moves the clock on even when nothing was due, so later sends count their latency from here.
  now_ = now;
}

std::size_t NetworkModel::InFlight() const {
  return inFlight_->size();
}

LinkStats NetworkModel::Stats(EndpointId from, EndpointId to) const {
  const Direction* direction = FindDirection(from, to);
  return direction ? direction->stats : LinkStats{};
}

LinkStats NetworkModel::TotalStats() const {
  LinkStats total;
  // Directions are never erased, so the totals still include the traffic of removed endpoints.
  for (const auto& [key, direction] : directions_) {
    const LinkStats& s = direction->stats;
    total.sent += s.sent;
    total.delivered += s.delivered;
    total.lost += s.lost;
    total.resent += s.resent;
    total.duplicated += s.duplicated;
    total.cut += s.cut;
    total.bytesSent += s.bytesSent;
    total.bytesDelivered += s.bytesDelivered;
  }
  return total;
}

// Creates the direction on first use. FindDirection gives null instead, so the const queries add
// no entries to the map.
NetworkModel::Direction& NetworkModel::DirectionOf(EndpointId from, EndpointId to) {
  auto& direction = directions_[{from, to}];
  if (!direction) direction = std::make_unique<Direction>();
  return *direction;
}

const NetworkModel::Direction* NetworkModel::FindDirection(EndpointId from, EndpointId to) const {
  const auto found = directions_.find({from, to});
  return found == directions_.end() ? nullptr : found->second.get();
}

}  // namespace platform::net
