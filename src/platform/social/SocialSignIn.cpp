#include "platform/social/SocialSignIn.h"

#include <stdexcept>

#include "platform/backend/Hmac.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Time.h"
#include "platform/social/AndroidGamesService.h"
#include "platform/social/IphoneGamesService.h"

namespace platform::social {

namespace {
DeviceLocal<SocialSignIn> signIns;
}

SocialSignIn& SocialSignIn::Current() {
  return signIns.Get();
}

void SocialSignIn::UseAndroidGames(AndroidGamesService& service, const std::string& accountId) {
  android_ = &service;
  iphone_ = nullptr;
  accountId_ = accountId;
  authenticated_ = false;
}

void SocialSignIn::UseIphoneGames(IphoneGamesService& service, const std::string& playerId) {
  iphone_ = &service;
  android_ = nullptr;
  accountId_ = playerId;
  authenticated_ = false;
}

void SocialSignIn::UseNone() {
  android_ = nullptr;
  iphone_ = nullptr;
  accountId_.clear();
  authenticated_ = false;
}

double SocialSignIn::Now() const {
  if (clock_) return clock_();
  return Device::Current().GetTime().UtcNow().UnixSeconds();
}

void SocialSignIn::InitializeAndroidGames() {
  if (setupFails_) throw std::runtime_error("SocialSignIn : the Android games client could not be set up");
}

void SocialSignIn::Authenticate(std::function<void(bool, const std::string&)> callback) {
  bool status = false;
  std::string message;
  if (!android_ && !iphone_) {
    message = "no platform account";
  } else if (outcome_ == SignInOutcome::Refused) {
    message = "authentication refused";
  } else if (outcome_ == SignInOutcome::Cancelled) {
    message = "authentication cancelled";
  } else {
    status = true;
  }
  authenticated_ = status;
  Device::Current().Post([callback = std::move(callback), status, message] { callback(status, message); });
}

std::string SocialSignIn::LocalUserId() const {
  return authenticated_ ? accountId_ : std::string();
}

std::string SocialSignIn::LocalUserName() const {
  if (!authenticated_) return {};
  if (android_)
    if (auto account = android_->FindAccount(accountId_)) return account->userName;
  if (iphone_)
    if (auto player = iphone_->FindPlayer(accountId_)) return player->userName;
  return {};
}

std::string SocialSignIn::GetServerAuthCode() {
  if (!authenticated_ || !android_) return {};
  return android_->IssueServerAuthCode(accountId_, Now());
}

std::string SocialSignIn::IdentityTokenFor(const std::string& playerId) const {
  if (!authenticated_ || !iphone_ || playerId != accountId_) return {};
  return iphone_->IssueIdentityToken(playerId, Now());
}

std::string MakeGuestCustomId() {
  return backend::ToHex(backend::OsEntropy(32));
}

}  // namespace platform::social
