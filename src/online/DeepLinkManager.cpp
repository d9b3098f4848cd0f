/*
 * Gathers links from the operating system and the dynamic link service into OnDeepLinkActivated,
 * which stores an invite and then raises the shared event. Awake must build the link builder
 * first, because links are ignored without one. The operating system subscription lasts from Awake
 * to OnDestroy, while the dynamic link one follows enabling and disabling.
 */
#include "online/DeepLinkManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/links/DynamicLinks.h"
#include "platform/os/OsServices.h"

platform::Ref<DeepLinkManager> DeepLinkManager::Instance() {
  return statics_->instance;
}

platform::Event<>& DeepLinkManager::OnDeepLinkActivatedEvent() {
  return statics_->activated;
}

void DeepLinkManager::Awake() {
  // A duplicate leaves here with _isInstance still false, which keeps OnEnable from subscribing
  // it.
  if (statics_->instance && statics_->instance.Get() != this) {
    platform::Destroy(GetSceneObjectRef());
    return;
  }
  _isInstance = true;
  _currentDeepLinkData.reset();
  statics_->instance = platform::Ref<DeepLinkManager>::FromThis(this);
  _openedToken = platform::os::OsServices::Current().OnDeepLinkActivated.Subscribe(
      [self = platform::Ref<DeepLinkManager>::FromThis(this)](const std::string& url) {
        if (self) self->OnDeepLinkActivated(url);
      });
  // An empty domain is taken to mean that no configuration was set beforehand.
  if (_deepLinkConfig.DynamicLinkDomain().empty()) _deepLinkConfig = DeepLinkConfig::LoadDefault();
  _deepLinkBuilder = std::make_unique<DeepLinkBuilder>(_deepLinkConfig);
  // The launch link is handled last, once the builder exists to parse it.
  const std::string launchUrl = platform::os::OsServices::Current().AbsoluteUrl();
  if (!launchUrl.empty()) OnDeepLinkActivated(launchUrl);
}

void DeepLinkManager::OnEnable() {
  if (!_isInstance) return;
  _dynamicLinkToken = platform::links::DynamicLinks::Current().OnDynamicLinkReceived.Subscribe(
      [this](const std::string& link) { OnDynamicLink(link); });
}

void DeepLinkManager::OnDisable() {
  if (_dynamicLinkToken) platform::links::DynamicLinks::Current().OnDynamicLinkReceived.Unsubscribe(_dynamicLinkToken);
  _dynamicLinkToken = {};
}

void DeepLinkManager::OnDestroy() {
  if (_openedToken) platform::os::OsServices::Current().OnDeepLinkActivated.Unsubscribe(_openedToken);
  // A duplicate being destroyed must not clear the reference to the live instance.
  if (statics_->instance.Get() == this) statics_->instance.Reset();
}

void DeepLinkManager::SetConfig(DeepLinkConfig config) {
  // Validating before assigning means a bad configuration throws and leaves the current one and
  // its builder in place.
  config.Validate();
  _deepLinkConfig = std::move(config);
  _deepLinkBuilder = std::make_unique<DeepLinkBuilder>(_deepLinkConfig);
}

std::string DeepLinkManager::GetInviteDeepLink(const std::string& code) const {
  if (!_deepLinkBuilder) return {};
  return _deepLinkBuilder->BuildLink("invite", {{"code", code}});
}

void DeepLinkManager::OnDynamicLink(const std::string& link) {
  platform::LogInfo("OnDynamicLink: " + link);
  // Both extras must be removed before the link is handled; if a removal throws, the link is
  // dropped.
  try {
    auto& os = platform::os::OsServices::Current();
    os.RemoveLaunchIntentExtra(platform::links::DYNAMIC_LINK_DATA_EXTRA);
    os.RemoveLaunchIntentExtra(platform::links::REFERRAL_BUNDLE_EXTRA);
  } catch (const std::exception& error) {
    platform::LogError(std::string("DeepLinkManager::OnDynamicLink : launch intent not cleared, link ignored: ") +
                       error.what());
    return;
  }
  OnDeepLinkActivated(link);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  if (!_deepLinkBuilder) return;
  const auto data = _deepLinkBuilder->ParseLink(url);
  std::string code;
  if (!data || !data->TryGetInviteCode(code)) return;
  // Stored before the event is raised, so handlers can already read it; a newer invite replaces an
  // older one.
  _currentDeepLinkData = *data;
  OnDeepLinkActivatedEvent().Invoke();
}
