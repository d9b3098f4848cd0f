/*
 * Host calls become work posted to the current device, and listeners run when that work does.
 */
#include "platform/messaging/PushMessaging.h"

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"

namespace platform::messaging {

namespace {
DeviceLocal<PushMessaging> current;
}  // namespace

PushMessaging& PushMessaging::Current() {
  return *current;
}

Task<std::string> PushMessaging::GetTokenAsync() {
  TaskCompletionSource<std::string> source;
  Device::Current().Post([this, source, failure = tokenFailure_]() mutable {
    // The failure is fixed when the request is made, but token_ is read here, so a token set in
    // between is the one returned.
    if (failure) {
      source.SetException(std::make_exception_ptr(PushTokenError(*failure)));
    } else {
      source.SetResult(token_);
    }
  });
  return source.GetTask();
}

void PushMessaging::SetToken(std::string token) {
  if (token == token_) return;
  token_ = std::move(token);
  if (token_.empty()) return;
  // The lambda carries its own copy, so listeners get the token that raised this event even if
  // token_ changes first.
  Device::Current().Post([this, token = token_] { OnTokenReceived.Invoke(token); });
}

void PushMessaging::Deliver(PushMessage message) {
  Device::Current().Post([this, message = std::move(message)] {
    received_.push_back(message);
    OnMessageReceived.Invoke(received_.back());
  });
}

}  // namespace platform::messaging
