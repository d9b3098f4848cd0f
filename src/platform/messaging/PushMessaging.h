#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/messaging/PushMessage.h"

namespace platform::messaging {

class PushTokenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The current device's push messaging client. Everything it reports arrives at the start of a
// frame: token requests complete, and the token-received and message-received events are raised.
class PushMessaging {
 public:
  static PushMessaging& Current();

  // The device's token (empty until the host gives one), or PushTokenError when the host made
  // token requests fail.
  Task<std::string> GetTokenAsync();
  // Raised when the service issues a new token.
  Event<const std::string&> OnTokenReceived;
  Event<const PushMessage&> OnMessageReceived;

  const std::string& Token() const { return token_; }
  const std::vector<PushMessage>& Received() const { return received_; }

  // Host side. A new, non-empty token raises OnTokenReceived at the next frame.
  void SetToken(std::string token);
  void SetTokenFailure(std::optional<std::string> message) { tokenFailure_ = std::move(message); }
  // Delivers a message at the next frame.
  void Deliver(PushMessage message);

 private:
  std::string token_;
  std::optional<std::string> tokenFailure_;
  std::vector<PushMessage> received_;
};

}  // namespace platform::messaging
