#pragma once

#include <memory>
#include <optional>
#include <string>

#include "online/DeepLinkBuilder.h"
#include "online/DeepLinkConfig.h"
#include "online/DeepLinkData.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"

// Receives links (the one the app was opened with, links opened while it runs, dynamic links),
// holds the last one that carries an invite code and announces it. One per device: a second one
// destroys its own object.
class DeepLinkManager : public platform::Component {
 public:
  // Editor value; data/deep-link-config.json unless one is set before the component wakes.
  DeepLinkConfig _deepLinkConfig;
  // Replaces the configuration of a woken component.
  void SetConfig(DeepLinkConfig config);

  static platform::Ref<DeepLinkManager> Instance();
  // Raised when an invite link is held.
  static platform::Event<>& OnDeepLinkActivatedEvent();

  const std::optional<DeepLinkData>& CurrentDeepLinkData() const { return _currentDeepLinkData; }
  bool HasDeeplinkData() const { return _currentDeepLinkData.has_value(); }
  void ClearDeepLink() { _currentDeepLinkData.reset(); }
  // The invite link for a code.
  std::string GetInviteDeepLink(const std::string& code) const;
  // Holds the link when it is an invite with a usable code; anything else changes nothing.
  void OnDeepLinkActivated(const std::string& url);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnDynamicLink(const std::string& link);

  std::optional<DeepLinkData> _currentDeepLinkData;
  std::unique_ptr<DeepLinkBuilder> _deepLinkBuilder;
  platform::EventToken _dynamicLinkToken;
  platform::EventToken _openedToken;
  bool _isInstance = false;

  struct Statics {
    platform::Ref<DeepLinkManager> instance;
    platform::Event<> activated;
  };
  static inline platform::DeviceLocal<Statics> statics_;
};
