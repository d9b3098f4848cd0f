#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/room/DisconnectReason.h"
#include "platform/room/Protocol.h"
#include "platform/room/RoomClientConfig.h"
#include "platform/room/RoomClientStats.h"
#include "platform/room/RoomClock.h"
#include "platform/room/RoomService.h"
#include "platform/room/RoomTransport.h"

namespace platform::room {

// A room client's link to the server: the join ticket, the transport, time-outs, pings and the
// room clock. It decodes what arrives and hands it to its listener; it ends nothing by itself
// but asks the listener to, so one place closes every part of the client.
class RoomConnection {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void HandleMessage(const Message& message) = 0;
    virtual void End(DisconnectReason reason, const std::string& message) = 0;
  };

  RoomConnection(const RoomClientConfig& config, RoomClientStats& stats, Listener& listener);

  // Takes the decode limits and the clock's slew from the configuration.
  void Configure();
  // Starts an attempt from idle; a bad name, no transport or a throwing provider fails at the next tick.
  void Open(const std::string& roomName, RoomConnectOptions options);
  // Closes the transport (saying goodbye when wanted) and returns to idle.
  void Close(DisconnectReason reason);
  // Keeps time, waits for the ticket, polls the transport, detects silence and sends pings.
  void Tick(double unscaledDt);

  // Whether a welcome fits this attempt; it starts the join.
  bool Welcome(const Message& message);
  void Pong(const Message& message);
  // The snapshot is in: the room is joined.
  void Joined();

  void Send(Delivery delivery, std::vector<std::uint8_t> bytes);
  void FlushTransport();

  bool IsIdle() const { return state_ == State::Idle; }
  bool IsJoining() const { return state_ == State::Joining; }
  bool IsConnected() const { return state_ == State::Connected; }
  const std::string& RoomName() const { return room_; }
  // The id the server gave this attempt, already while joining; NO_CLIENT before.
  std::int32_t AssignedClientId() const { return clientId_; }
  // Seconds, sampled at this frame's tick; -1 outside a room.
  double RoomTime() const { return state_ == State::Connected ? roomTime_ : -1; }
  float Ping() const { return state_ == State::Connected ? static_cast<float>(clock_.SmoothedRoundTrip()) : -1.0f; }

 private:
  enum class State : std::uint8_t { Idle, AwaitingTicket, Connecting, Joining, Connected };
  struct TicketState {
    std::mutex mutex;
    bool done = false;
    JoinTicketResult result;
  };

  void StartAttempt();
  void Poll();

  const RoomClientConfig& config_;
  RoomClientStats& stats_;
  Listener& listener_;
  DecodeLimits limits_;
  State state_ = State::Idle;
  std::string room_;
  RoomConnectOptions options_;
  std::unique_ptr<ClientTransport> transport_;
  std::shared_ptr<TicketState> ticket_;
  std::string pendingFailure_;
  std::int32_t clientId_ = NO_CLIENT;
  std::uint64_t attempt_ = 0;
  double localTime_ = 0;
  double attemptStarted_ = 0;
  double helloSent_ = 0;
  double lastHeard_ = 0;
  double nextPing_ = 0;
  double roomTime_ = -1;
  RoomClock clock_;
  std::vector<TransportEvent> events_;
};

}  // namespace platform::room
