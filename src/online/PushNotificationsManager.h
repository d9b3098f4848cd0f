#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/messaging/PushMessage.h"

// Registers the device's push token with the backend once per process and logs incoming
// messages. One per device: a second one destroys its own object. Tokens are never logged whole.
class PushNotificationsManager : public platform::Component {
 public:
  std::string pushToken;

  static platform::Ref<PushNotificationsManager> Instance() { return *_instance; }
  // Starts push handling on the instance; the message handler is subscribed once however often it runs.
  static void InitFcm();
  static void RegisterIosNotifications() {}
  // Fetches the token and registers it unless a registration is sent or done; a failed one may be retried.
  platform::FireAndForget RegisterForPush();
  bool HasRegistered() const { return _hasRegistered; }

  // The token as logs may show it: its first characters and its length.
  static std::string Shortened(const std::string& token);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::messaging::PushMessage& message);

  bool _hasRegistered = false;
  bool _instanceOwner = false;
  platform::EventToken _tokenToken;
  platform::EventToken _messageToken;
  static inline platform::DeviceLocal<platform::Ref<PushNotificationsManager>> _instance;
};
