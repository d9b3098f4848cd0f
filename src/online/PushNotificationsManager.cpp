/*
 * Keeps a single push component, obtains the device token from PushMessaging and sends it to the
 * backend. Awake decides which object owns the instance, and Start and OnDestroy act only for that
 * owner. InitFcm works through the instance, so Awake must have run first; it hooks up the message
 * handler and then starts RegisterForPush, which finishes later on its own. Runs of that coroutine
 * and the backend's reply share _hasRegistered.
 */
#include "online/PushNotificationsManager.h"

#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/messaging/PushMessaging.h"

using platform::messaging::PushMessaging;

namespace {

platform::Json RegistrationRequest(const std::string& token) {
  platform::Json request = platform::Json::object();
  request["DeviceToken"] = token;
  request["SendPushNotificationConfirmation"] = true;
  request["ConfirmationMessage"] = "Push notifications registered successfully";
  return request;
}

}  // namespace

// For example, the token "abcdefghij" becomes "abcdef... (10 characters)".
std::string PushNotificationsManager::Shortened(const std::string& token) {
  if (token.empty()) return "(none)";
  return token.substr(0, 6) + "... (" + std::to_string(token.size()) + " characters)";
}

void PushNotificationsManager::Awake() {
  // A duplicate leaves before _instanceOwner is set, so its Start subscribes nothing and its
  // OnDestroy does not touch the owner's instance.
  if (*_instance && _instance->Get() != this) {
    platform::Destroy(GetSceneObjectRef());
    return;
  }
  _instanceOwner = true;
  *_instance = platform::Ref<PushNotificationsManager>::FromThis(this);
}

void PushNotificationsManager::Start() {
  if (!_instanceOwner) return;
  _tokenToken = PushMessaging::Current().OnTokenReceived.Subscribe(this, &PushNotificationsManager::OnTokenReceived);
}

void PushNotificationsManager::OnDestroy() {
  if (!_instanceOwner) return;
  PushMessaging::Current().OnTokenReceived.Unsubscribe(_tokenToken);
  PushMessaging::Current().OnMessageReceived.Unsubscribe(_messageToken);
  if (_instance->Get() == this) _instance->Reset();
}

void PushNotificationsManager::InitFcm() {
  platform::LogInfo("PushNotificationsManager::InitFcm");
  const auto instance = Instance();
  if (!instance) {
    platform::LogError("PushNotificationsManager::InitFcm : no PushNotificationsManager in the scene");
    return;
  }
  if (!instance->_messageToken) {
    instance->_messageToken = PushMessaging::Current().OnMessageReceived.Subscribe(
        instance.Get(), &PushNotificationsManager::OnMessageReceived);
  }
  instance->RegisterForPush();
}

platform::FireAndForget PushNotificationsManager::RegisterForPush() {
  // Taken before the first suspension: the component may be destroyed while the token is awaited,
  // and no member may be used after that until self is checked.
  auto self = platform::Ref<PushNotificationsManager>::FromThis(this);
  std::string token;
  try {
    token = co_await PushMessaging::Current().GetTokenAsync();
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("PushNotificationsManager::RegisterForPush : no token: ") + error.what());
    co_return;
  }
  if (!self) co_return;
  pushToken = token;
  platform::LogInfo("PushToken: " + Shortened(token));
  // pushToken is already refreshed by now, even when a registration was sent earlier. An empty
  // token is not sent and leaves the flag clear.
  if (token.empty() || _hasRegistered) co_return;
  // Set before sending: a second start waiting on its own token must not register again.
  _hasRegistered = true;
  // The callback holds its own reference, since the reply can arrive after this coroutine has
  // ended and the component is gone. Until then HasRegistered() already returns true.
  platform::backend::BackendClient::Current().Call(
      "AndroidDevicePushNotificationRegistration", RegistrationRequest(token),
      [self](const platform::backend::BackendResult& result) {
        if (result.Ok()) {
          platform::LogInfo("PlayFab: Push Registration Successful");
          return;
        }
        platform::LogError("Android Push Registration failed. " + result.error->error + ": " +
                           result.error->errorMessage);
        // A later start may try again.
        if (self) self->_hasRegistered = false;
      });
}

void PushNotificationsManager::OnTokenReceived(const std::string& token) {
  platform::LogInfo("PlayFab: Received Registration Token: " + Shortened(token));
  pushToken = token;
}

void PushNotificationsManager::OnMessageReceived(const platform::messaging::PushMessage& message) {
  platform::LogInfo("PlayFab: Received a new message from: " + message.from);
  // Data and notification are tested separately, so a message carrying both logs both.
  if (!message.data.empty()) {
    platform::LogInfo("PlayFab: Received a message with data:");
    for (const auto& [key, value] : message.data) platform::LogInfo("PlayFab data element: " + key + "," + value);
  }
  if (message.hasNotification) platform::LogInfo("PlayFab: Received a notification:");
}
