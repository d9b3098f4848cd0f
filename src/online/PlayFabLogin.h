#pragma once

#include <optional>
#include <string>

#include "platform/backend/BackendClient.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "platform/engine/Task.h"

// Signs the player in to the backend once per process: the phone's platform account first, a
// guest login as the fallback. The outcome of every attempt is one OnPlayFabConnectionEvent.
class PlayFabLogin : public platform::Component {
 public:
  static constexpr const char* GUEST_NAME_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
  static constexpr const char* GUEST_NAME_PREFIX = "Guest#";

  // The signed-in player's backend id and entity; unset before sign-in.
  static inline platform::DeviceStatic<std::string> PlayfabId;
  static inline platform::DeviceLocal<std::optional<platform::backend::EntityKey>> playerEntityKey;

  // Editor value: when not blank, the login id used instead of the guest account.
  std::string _overridenPlayerId;

  // Success flag and, on success, the entity id.
  platform::Event<bool, const std::string&> OnPlayFabConnectionEvent;

  // Starts one sign-in attempt; the outcome arrives through OnPlayFabConnectionEvent.
  void Init();
  // length characters drawn uniformly from the guest name alphabet.
  static std::string RandomString(int length);

 private:
  void OnAuthenticate(bool status, const std::string& message);
  void LoginAnonymously();
  void OnFinish(bool success);
  platform::FireAndForget LoginWithGooglePlayGames(platform::Ref<PlayFabLogin> self);
  platform::FireAndForget LoginWithGameCenter(platform::Ref<PlayFabLogin> self);
  platform::FireAndForget LoginWithCustomId(platform::Ref<PlayFabLogin> self, std::string customId,
                                            std::string shownName);
  // Awaits a login: true with the identity stored, false with the refusal logged after the text.
  static platform::Task<bool> TryLogin(platform::Task<platform::Json> login, std::string refusedLog);
  static void StoreIdentity(const platform::Json& login);

  static inline platform::DeviceLocal<std::optional<platform::Random>> _random;
};
