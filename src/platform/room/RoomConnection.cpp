/*
 * Carries one attempt at a time from Open to Close: an optional wait for a ticket, then the hello,
 * the welcome, the snapshot and the connected state. Tick drives it in a fixed order: a parked
 * failure, the ticket, the incoming events, the time-outs, the ping and the clock. Failures found
 * here go to the listener's End, which is expected to call Close, and the listener reports
 * progress back through Welcome, Pong and Joined. Listener calls may close or replace the attempt,
 * so Poll and Tick recheck the state and the attempt number before going on.
 */
#include "platform/room/RoomConnection.h"

#include "platform/room/WireError.h"

namespace platform::room {

RoomConnection::RoomConnection(const RoomClientConfig& config, RoomClientStats& stats, Listener& listener)
    : config_(config), stats_(stats), listener_(listener), clock_(config.maxClockSlew) {
  limits_.maxText = config_.maxTextBytes;
}

void RoomConnection::Configure() {
  limits_.maxText = config_.maxTextBytes;
  clock_ = RoomClock(config_.maxClockSlew);
}

void RoomConnection::Open(const std::string& roomName, RoomConnectOptions options) {
  ++attempt_;
  room_ = roomName;
  options_ = std::move(options);
  attemptStarted_ = localTime_;
  lastHeard_ = localTime_;
  state_ = State::Connecting;
  if (roomName.empty() || roomName.size() > MAX_ROOM_NAME_BYTES) {
    // Parked for the next Tick, so the caller of Open gets no disconnect from inside the call; the
    // state is already Connecting, so the attempt counts as held.
    pendingFailure_ = "room name must have 1 to " + std::to_string(MAX_ROOM_NAME_BYTES) + " bytes";
    return;
  }
  transport_ = RoomService::Current().MakeTransport();
  if (!transport_) {
    pendingFailure_ = "no room transport on this device";
    return;
  }
  if (!options_.ticketProvider) options_.ticketProvider = RoomService::Current().TicketProvider();
  if (!options_.ticketProvider) {
    StartAttempt();
    return;
  }
  state_ = State::AwaitingTicket;
  ticket_ = std::make_shared<TicketState>();
  // The provider's answer may come late or on another thread. Its callback holds only a weak
  // pointer, so after Close drops the ticket state the answer finds nothing to write to.
  std::weak_ptr<TicketState> weak = ticket_;
  try {
    options_.ticketProvider(roomName, [weak](JoinTicketResult result) {
      if (auto state = weak.lock()) {
        std::lock_guard lock(state->mutex);
        // Only the first answer counts.
        if (state->done) return;
        state->done = true;
        state->result = std::move(result);
      }
    });
  } catch (const std::exception& error) {
    pendingFailure_ = std::string("join ticket provider threw: ") + error.what();
  }
}

void RoomConnection::StartAttempt() {
  std::string ticket;
  if (ticket_) ticket = ticket_->result.ticket;
  ticket_.reset();
  if (ticket.size() > MAX_TICKET_BYTES) {
    pendingFailure_ = "join ticket longer than " + std::to_string(MAX_TICKET_BYTES) + " bytes";
    return;
  }
  state_ = State::Connecting;
  transport_->Open();
  helloSent_ = localTime_;
  Send(Delivery::Reliable, EncodeHello(room_, ticket));
  transport_->Flush();
}

void RoomConnection::Close(DisconnectReason reason) {
  if (transport_) {
    // The transport is not yet open while a ticket is awaited, so there is nobody to say goodbye
    // to.
    if (reason == DisconnectReason::Wanted && state_ != State::AwaitingTicket) {
      Send(Delivery::Reliable, EncodeBye());
      transport_->Flush();
    }
    transport_->Close();
    transport_.reset();
  }
  state_ = State::Idle;
  ticket_.reset();
  pendingFailure_.clear();
  clientId_ = NO_CLIENT;
  clock_.Reset();
  roomTime_ = -1;
}

void RoomConnection::Tick(double unscaledDt) {
  if (unscaledDt > 0) localTime_ += unscaledDt;
  if (state_ == State::Idle) return;
  if (!pendingFailure_.empty()) {
    // Moved to a local because End takes a reference and its Close clears pendingFailure_.
    const std::string reason = std::move(pendingFailure_);
    pendingFailure_.clear();
    listener_.End(DisconnectReason::Failed, reason);
    return;
  }
  if (state_ == State::AwaitingTicket) {
    bool done = false;
    JoinTicketResult result;
    {
      // Copied out under the lock, which is released before End, since End destroys the ticket
      // state along with this mutex.
      std::lock_guard lock(ticket_->mutex);
      done = ticket_->done;
      result = ticket_->result;
    }
    if (!done) {
      if (localTime_ - attemptStarted_ > config_.connectTimeout)
        listener_.End(DisconnectReason::Failed, "no join ticket in time");
      return;
    }
    if (!result.ok) {
      listener_.End(DisconnectReason::Refused,
                    "no join ticket: " + (result.reason.empty() ? std::string("refused") : result.reason));
      return;
    }
    StartAttempt();
    if (!pendingFailure_.empty()) return;
  }

  const std::uint64_t attempt = attempt_;
  Poll();
  if (state_ == State::Idle || attempt != attempt_) return;

  // The limit runs from Open and includes the ticket wait: with 10 s, a ticket after 4 s leaves 6
  // s to join.
  if (state_ != State::Connected && localTime_ - attemptStarted_ > config_.connectTimeout) {
    listener_.End(DisconnectReason::Failed, "no answer from the room server in time");
    return;
  }
  // Poll has already run, so data waiting after an 8 s frame sets lastHeard_ to now and the
  // silence is 0, not 8 s.
  if (state_ == State::Connected && localTime_ - lastHeard_ > config_.peerTimeout) {
    listener_.End(DisconnectReason::TimedOut,
                  "the room server was silent for " + std::to_string(config_.peerTimeout) + " s");
    return;
  }
  if ((state_ == State::Connected || state_ == State::Joining) && localTime_ >= nextPing_) {
    Send(Delivery::Unreliable, EncodePing(localTime_));
    // Counted from now, not from the missed due time, so a long frame gives one ping and no burst.
    nextPing_ = localTime_ + config_.pingInterval;
  }
  if (state_ == State::Connected) roomTime_ = clock_.Advance(localTime_);
}

void RoomConnection::Poll() {
  events_.clear();
  transport_->Poll(events_);
  const std::uint64_t attempt = attempt_;
  // A callback may end this attempt and start another: what is left belongs to the old one.
  std::vector<TransportEvent> events = std::move(events_);
  events_.clear();
  for (auto& event : events) {
    if (state_ == State::Idle || attempt != attempt_) return;
    switch (event.kind) {
      case TransportEvent::Kind::Connected: break;
      case TransportEvent::Kind::Disconnected:
        listener_.End(state_ == State::Connected ? DisconnectReason::Dropped : DisconnectReason::Failed,
                      "transport closed: " + event.reason);
        return;
      case TransportEvent::Kind::Data: {
        ++stats_.messagesReceived;
        stats_.bytesReceived += event.bytes.size();
        lastHeard_ = localTime_;
        Message message;
        try {
          message = DecodeServerMessage(event.bytes, limits_);
        } catch (const WireError& error) {
          listener_.End(DisconnectReason::Malformed, std::string("malformed message from the server: ") + error.what());
          return;
        }
        listener_.HandleMessage(message);
        break;
      }
    }
  }
}

bool RoomConnection::Welcome(const Message& message) {
  if (state_ != State::Connecting) return false;
  clientId_ = message.clientId;
  state_ = State::Joining;
  clock_.Reset();
  // Hello and welcome form the first round trip, so the clock has a sample before Joined. Sent at
  // 2.0, received at 2.2 with room time 50: the offset is 50 + 0.1 - 2.2 = 47.9, which shows 50.1
  // now.
  clock_.AddSample(helloSent_, localTime_, message.roomTime);
  return true;
}

void RoomConnection::Pong(const Message& message) {
  if (state_ != State::Connected && state_ != State::Joining) return;
  // A pong must answer a ping of this attempt.
  if (message.clientTime < attemptStarted_ || message.clientTime > localTime_) return;
  clock_.AddSample(message.clientTime, localTime_, message.roomTime);
}

void RoomConnection::Joined() {
  state_ = State::Connected;
  lastHeard_ = localTime_;
  nextPing_ = localTime_;
  // Advanced here so that room time is valid in OnConnected, before this tick reaches its own
  // Advance.
  roomTime_ = clock_.Advance(localTime_);
}

void RoomConnection::Send(Delivery delivery, std::vector<std::uint8_t> bytes) {
  if (!transport_) return;
  ++stats_.messagesSent;
  stats_.bytesSent += bytes.size();
  transport_->Send(delivery, std::move(bytes));
}

void RoomConnection::FlushTransport() {
  if (transport_) transport_->Flush();
}

}  // namespace platform::room
