/*
 * Signs the player in through a chain of steps that ends in OnFinish. Init sets up and
 * authenticates the platform account, and OnAuthenticate picks the login for the current platform.
 * A failed set-up, authentication or platform login falls back to LoginAnonymously, and only a
 * failed custom id login is reported as a failure. Each login goes through TryLogin, which stores
 * the identity in static fields, so a later Init can report success without a new request.
 */
#include "online/PlayFabLogin.h"

#include <cstring>

#include "app/analytics/QyrAnalytics.h"
#include "app/common/StringExtensionMethods.h"
#include "online/LocalSettingsHelper.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/social/SocialSignIn.h"

using platform::Json;
using platform::Ref;
using platform::backend::BackendClient;
using platform::social::SocialSignIn;

namespace {

platform::RuntimePlatform CurrentPlatform() {
  return platform::Device::Current().GetApplication().Platform();
}

}  // namespace

std::string PlayFabLogin::RandomString(int length) {
  // The generator is seeded on first use and then kept, so later calls continue the same sequence.
  auto& random = *_random;
  if (!random) random.emplace(platform::Device::Current().NextSeed());
  const int size = static_cast<int>(std::strlen(GUEST_NAME_ALPHABET));
  std::string text;
  // Characters can repeat. With 31 in the alphabet, four of them give 31^4 = 923,521 texts, so a
  // guest's shown name is not a unique key.
  for (int i = 0; i < length; ++i) text += GUEST_NAME_ALPHABET[random->Range(0, size)];
  return text;
}

void PlayFabLogin::Init() {
  // The key is static and outlives the component. The event is then raised before Init returns, so
  // listeners have to be attached before Init is called.
  if (playerEntityKey->has_value()) {
    OnFinish(true);
    return;
  }
  QyrAnalytics::LoadingEvent("Initializing");
  // A failed set-up is not fatal: it is logged and the guest login takes over.
  try {
    SocialSignIn::Current().InitializeAndroidGames();
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("PlayFabLogin::Init : platform games set-up failed: ") + error.what());
    QyrAnalytics::LoadingEvent("ERROR_while_initializing_GPG_logging_in_anonymously");
    LoginAnonymously();
    return;
  }
  QyrAnalytics::LoadingEvent("Authenticating");
  if (CurrentPlatform() == platform::RuntimePlatform::Other) {
    // Neither phone account system exists here: the platform step fails at once.
    OnAuthenticate(false, "no platform account on this platform");
    return;
  }
  SocialSignIn::Current().Authenticate(
      [self = Ref<PlayFabLogin>::FromThis(this)](bool status, const std::string& message) {
        if (self) self->OnAuthenticate(status, message);
      });
}

void PlayFabLogin::OnAuthenticate(bool status, const std::string& message) {
  if (!status) {
    platform::LogInfo("PlayFabLogin::OnAuthenticate : platform authentication failed: " + message);
    QyrAnalytics::LoadingEvent("ERROR_while_trying_to_authenticate_logging_in_anonymously");
    LoginAnonymously();
    return;
  }
  QyrAnalytics::LoadingEvent("Authenticated");
  switch (CurrentPlatform()) {
    case platform::RuntimePlatform::Android: LoginWithGooglePlayGames(Ref<PlayFabLogin>::FromThis(this)); break;
    case platform::RuntimePlatform::IPhonePlayer: LoginWithGameCenter(Ref<PlayFabLogin>::FromThis(this)); break;
    // Init already sends this platform here with a false status, so the case mainly completes the
    // switch.
    case platform::RuntimePlatform::Other: LoginAnonymously(); break;
  }
}

// The reference is taken by value so that the coroutine keeps its own copy across the await.
platform::FireAndForget PlayFabLogin::LoginWithGooglePlayGames(Ref<PlayFabLogin> self) {
  SocialSignIn& social = SocialSignIn::Current();
  const std::string serverAuthCode = social.GetServerAuthCode();
  // Set before the login is known to succeed; after a refusal, a successful guest login overwrites
  // it.
  UserDataManager::displayName = social.LocalUserName();
  QyrAnalytics::LoadingEvent("Logging_in_via_GPG");
  const bool signedIn =
      co_await TryLogin(BackendClient::Current().LoginWithGooglePlayGamesServices(serverAuthCode, true),
                        "PlayFabLogin::LoginWithGooglePlayGames : platform login refused: ");
  // The component may have gone during the await. TryLogin has stored the identity by then if the
  // login succeeded, so only the event is skipped, and a later Init finds the key.
  if (!self) co_return;
  if (!signedIn) {
    QyrAnalytics::LoadingEvent("ERROR_while_logging_in_via_GPG_logging_in_anonymously");
    self->LoginAnonymously();
    co_return;
  }
  QyrAnalytics::LoadingEvent("LoggedInViaGPG");
  self->OnFinish(true);
}

platform::FireAndForget PlayFabLogin::LoginWithGameCenter(Ref<PlayFabLogin> self) {
  SocialSignIn& social = SocialSignIn::Current();
  const std::string playerId = social.LocalUserId();
  // Read before the await but published only after success, so a refused login leaves displayName
  // untouched.
  const std::string userName = social.LocalUserName();
  QyrAnalytics::LoadingEvent("Logging_in_via_Game_Center");
  const std::string identityToken = social.IdentityTokenFor(playerId);
  const bool signedIn = co_await TryLogin(BackendClient::Current().LoginWithGameCenter(playerId, identityToken, true),
                                          "PlayFabLogin::LoginWithGameCenter : platform login refused: ");
  if (!self) co_return;
  if (!signedIn) {
    QyrAnalytics::LoadingEvent("ERROR_while_logging_via_GameCenter_logging_in_anonymously");
    self->LoginAnonymously();
    co_return;
  }
  QyrAnalytics::LoadingEvent("Logged_in_via_Game_Center");
  UserDataManager::displayName = userName;
  self->OnFinish(true);
}

void PlayFabLogin::LoginAnonymously() {
  QyrAnalytics::LoadingEvent("Logging_in_anonymously");
  // An override serves as both login id and shown name, and the stored guest account is neither
  // read nor changed.
  if (!StringExtensionMethods::IsNullOrWhiteSpace(_overridenPlayerId)) {
    LoginWithCustomId(Ref<PlayFabLogin>::FromThis(this), _overridenPlayerId, _overridenPlayerId);
    return;
  }
  // The login id is the guest account's whole credential: a long secret kept on the device and
  // never shown. Others see the short "Guest#XXXX" name instead.
  std::string customId = LocalSettingsHelper::GetLastGuestPlayerId();
  std::string shownName = LocalSettingsHelper::GetGuestDisplayName();
  if (StringExtensionMethods::IsNullOrWhiteSpace(customId)) {
    customId = platform::social::MakeGuestCustomId();
    // Saved before the login is tried, so an attempt that fails is repeated with the same id and
    // not with a new account. The old shown name is dropped because it belonged to another id.
    LocalSettingsHelper::SaveGuestPlayerId(customId);
    shownName.clear();
  }
  // Searching backwards from position 0 matches only at the start. A stored id "Guest#AB2C"
  // without a name is shown as it is, while an id without the prefix gets "Guest#" and four random
  // characters. The result is saved, so the name stays the same at the next start.
  if (StringExtensionMethods::IsNullOrWhiteSpace(shownName)) {
    // An install from before the private id kept its shown name as its login id.
    shownName = customId.rfind(GUEST_NAME_PREFIX, 0) == 0 ? customId : GUEST_NAME_PREFIX + RandomString(4);
    LocalSettingsHelper::SaveGuestDisplayName(shownName);
  }
  LoginWithCustomId(Ref<PlayFabLogin>::FromThis(this), customId, shownName);
}

// Both strings are taken by value because LoginAnonymously returns, and its locals end, while the
// login is still pending.
platform::FireAndForget PlayFabLogin::LoginWithCustomId(Ref<PlayFabLogin> self, std::string customId,
                                                        std::string shownName) {
  const bool signedIn = co_await TryLogin(BackendClient::Current().LoginWithCustomID(customId, true),
                                          "PlayFabLogin::LoginWithCustomId : login refused: ");
  if (!self) co_return;
  if (!signedIn) {
    QyrAnalytics::LoadingEvent("ERROR_while_logging_in_to_PlayFab_anonymously_FINISH");
    // No fallback is left after the guest login, so this is where a failure reaches the listeners.
    self->OnFinish(false);
    co_return;
  }
  UserDataManager::displayName = shownName;
  QyrAnalytics::LoadingEvent("LoggedInAnonymously");
  self->OnFinish(true);
}

platform::Task<bool> PlayFabLogin::TryLogin(platform::Task<Json> login, std::string refusedLog) {
  try {
    // Storing the identity is inside the try, so a reply that StoreIdentity cannot read counts as
    // a refused login too.
    StoreIdentity(co_await std::move(login));
    co_return true;
  } catch (const std::exception& error) {
    platform::LogWarning(refusedLog + error.what());
    co_return false;
  }
}

void PlayFabLogin::StoreIdentity(const Json& login) {
  PlayfabId = login.value("PlayFabId", std::string());
  // The key is assigned last, so its presence, which Init tests, means that the reply was read to
  // the end.
  const Json& entity = login.at("EntityToken").at("Entity");
  *playerEntityKey =
      platform::backend::EntityKey{entity.value("Id", std::string()), entity.value("Type", std::string())};
}

// Success requires a stored key, since its id is read here: Init checks for one, and the logins
// pass true only after TryLogin has stored it.
void PlayFabLogin::OnFinish(bool success) {
  if (success) {
    platform::LogInfo("PlayFabLogin::OnFinish : Succesfully connected to Playfab");
    OnPlayFabConnectionEvent.Invoke(true, (*playerEntityKey)->Id);
  } else {
    platform::LogError("PlayFabLogin::OnFinish : Could not connect to Playfab");
    OnPlayFabConnectionEvent.Invoke(false, std::string());
  }
}
