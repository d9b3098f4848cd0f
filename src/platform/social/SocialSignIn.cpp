/*
 * Plays a device's platform sign-in from what the host has set. A Use method picks the account
 * system, Authenticate applies the scripted outcome, and after a success the id, name and
 * credentials become available. Auth codes and identity tokens come from a service object in this
 * process or, when a remote URL is set, from an HTTP request. Choosing another system or account
 * drops the sign-in, so Authenticate must run again.
 */
#include "platform/social/SocialSignIn.h"

#include <stdexcept>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Time.h"
#include "platform/json/JsonTypes.h"
#include "platform/net/Hmac.h"
#include "platform/net/HttpBackendConnection.h"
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
  // Clearing first keeps at most one account system set and ends any earlier sign-in; the service
  // is held by pointer and must outlive its use here.
  UseNone();
  android_ = &service;
  accountId_ = accountId;
}

void SocialSignIn::UseIphoneGames(IphoneGamesService& service, const std::string& playerId) {
  UseNone();
  iphone_ = &service;
  accountId_ = playerId;
}

void SocialSignIn::UseRemoteAndroidGames(const std::string& url, const std::string& accountId,
                                         const std::string& userName) {
  UseNone();
  // HasAccountSystem tests this URL for emptiness, so an empty one counts as no account system.
  remoteUrl_ = url;
  remoteAndroid_ = true;
  remoteUserName_ = userName;
  accountId_ = accountId;
}

void SocialSignIn::UseRemoteIphoneGames(const std::string& url, const std::string& playerId,
                                        const std::string& userName) {
  UseNone();
  remoteUrl_ = url;
  remoteAndroid_ = false;
  remoteUserName_ = userName;
  accountId_ = playerId;
}

std::string SocialSignIn::AskRemote(const std::string& path, const std::string& idMember,
                                    const std::string& answerMember) const {
  try {
    net::HttpBackendConnection connection(remoteUrl_, 5);
    auto reply = connection.Post(path, "", Json{{idMember, accountId_}, {"UserName", remoteUserName_}}.dump());
    // Parsing with exceptions off turns a bad body into a discarded value, which the is_object
    // test below rejects.
    Json envelope = reply ? Json::parse(reply->body, nullptr, false) : Json();
    // Indexing a missing data member yields null and fails is_string; data of another type, such
    // as a number, throws into the catch below.
    if (reply && reply->status == 200 && envelope.is_object() && envelope["data"][answerMember].is_string())
      return envelope["data"][answerMember].get<std::string>();
    LogError("SocialSignIn : the platform stand-in at " + remoteUrl_ + " gave no " + answerMember);
  } catch (const std::exception& error) {
    LogError(std::string("SocialSignIn : the platform stand-in could not be asked: ") + error.what());
  }
  return {};
}

// The scripted outcome, set-up failure and clock survive, so they may be set before or after
// choosing an account.
void SocialSignIn::UseNone() {
  android_ = nullptr;
  iphone_ = nullptr;
  remoteUrl_.clear();
  remoteUserName_.clear();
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
  if (!HasAccountSystem()) {
    message = "no platform account";
  } else if (outcome_ == SignInOutcome::Refused) {
    message = "authentication refused";
  } else if (outcome_ == SignInOutcome::Cancelled) {
    message = "authentication cancelled";
  } else {
    status = true;
  }
  // Set at once, while the callback waits for its post: IsAuthenticated can be true before the
  // callback runs, and a failed attempt ends an earlier sign-in.
  authenticated_ = status;
  Device::Current().Post([callback = std::move(callback), status, message] { callback(status, message); });
}

std::string SocialSignIn::LocalUserId() const {
  return authenticated_ ? accountId_ : std::string();
}

std::string SocialSignIn::LocalUserName() const {
  if (!authenticated_) return {};
  if (!remoteUrl_.empty()) return remoteUserName_;
  // Looked up on each call, so a renamed account shows its new name.
  if (android_)
    if (auto account = android_->FindAccount(accountId_)) return account->userName;
  if (iphone_)
    if (auto player = iphone_->FindPlayer(accountId_)) return player->userName;
  return {};
}

std::string SocialSignIn::GetServerAuthCode() {
  if (authenticated_ && !remoteUrl_.empty() && remoteAndroid_)
    return AskRemote("/Platform/AndroidGames/ServerAuthCode", "AccountId", "ServerAuthCode");
  // A remote iPhone sign-in ends here with an empty string, as android_ is null.
  if (!authenticated_ || !android_) return {};
  return android_->IssueServerAuthCode(accountId_, Now());
}

std::string SocialSignIn::IdentityTokenFor(const std::string& playerId) const {
  if (authenticated_ && !remoteUrl_.empty() && !remoteAndroid_ && playerId == accountId_)
    return AskRemote("/Platform/IphoneGames/IdentityToken", "PlayerId", "IdentityToken");
  if (!authenticated_ || !iphone_ || playerId != accountId_) return {};
  return iphone_->IssueIdentityToken(playerId, Now());
}

std::string MakeGuestCustomId() {
  return net::ToHex(net::OsEntropy(32));
}

}  // namespace platform::social
