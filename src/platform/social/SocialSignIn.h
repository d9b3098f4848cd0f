#pragma once

#include <functional>
#include <string>

namespace platform::social {

class AndroidGamesService;
class IphoneGamesService;

// How the host scripts a device's platform authentication.
enum class SignInOutcome { Success, Refused, Cancelled };

// A device's platform sign-in, scripted by the host: which account system the device has (Android
// games, iPhone games or neither), which account is signed in, and how authentication ends.
// One per device.
class SocialSignIn {
 public:
  // The current device's sign-in.
  static SocialSignIn& Current();

  // Host side. A device starts with neither account system.
  void UseAndroidGames(AndroidGamesService& service, const std::string& accountId);
  void UseIphoneGames(IphoneGamesService& service, const std::string& playerId);
  // The same account systems in another process, reached over HTTP at the backend host's stand-ins
  // ("http://host:port"); the user name is what the platform would report.
  void UseRemoteAndroidGames(const std::string& url, const std::string& accountId, const std::string& userName);
  void UseRemoteIphoneGames(const std::string& url, const std::string& playerId, const std::string& userName);
  void UseNone();
  void SetOutcome(SignInOutcome outcome) { outcome_ = outcome; }
  // Makes the Android games client set-up throw, as a broken platform install does.
  void SetAndroidSetupFails(bool fails) { setupFails_ = fails; }
  // Seconds of the device's UTC clock, in Unix seconds, used to stamp codes and tokens.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // The Android games client set-up (configuration, initialisation, debug logging, activation).
  // Does nothing without Android games; throws std::runtime_error when the host made it fail.
  void InitializeAndroidGames();
  // Authenticates the local user; the callback runs at the device's next frame with the status and a
  // message. A device with neither account system fails with "no platform account".
  void Authenticate(std::function<void(bool status, const std::string& message)> callback);
  bool IsAuthenticated() const { return authenticated_; }
  // The local user's id and name; empty before authentication.
  std::string LocalUserId() const;
  std::string LocalUserName() const;
  // A fresh one-time server auth code after an Android authentication; "" otherwise (also when a remote
  // stand-in cannot be reached, which is logged).
  std::string GetServerAuthCode();
  // The identity token for the player after an iPhone authentication as that player; "" otherwise.
  std::string IdentityTokenFor(const std::string& playerId) const;

 private:
  double Now() const;
  bool HasAccountSystem() const { return android_ || iphone_ || !remoteUrl_.empty(); }
  std::string AskRemote(const std::string& path, const std::string& idMember, const std::string& answerMember) const;

  AndroidGamesService* android_ = nullptr;
  IphoneGamesService* iphone_ = nullptr;
  // Set for a remote account system; remoteAndroid_ tells which one.
  std::string remoteUrl_;
  bool remoteAndroid_ = false;
  std::string remoteUserName_;
  std::string accountId_;
  SignInOutcome outcome_ = SignInOutcome::Success;
  bool setupFails_ = false;
  bool authenticated_ = false;
  std::function<double()> clock_;
};

// A new guest credential: 64 hexadecimal characters from OS entropy. It is the account's whole
// secret, so it is kept on the device and never shown; the shown guest name stays "Guest#XXXX".
std::string MakeGuestCustomId();

}  // namespace platform::social
