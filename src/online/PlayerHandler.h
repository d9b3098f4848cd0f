#pragma once

#include <cstdint>
#include <string>

#include "online/QyrPlayer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// One player of the room: its object while it has one, and the last known values, so a player
// whose object went away keeps a role, a colour and a character, and a returning object gets them back.
class PlayerHandler {
 public:
  struct PlayerCache {
    std::string PlayFabId;
    PlayerRole Role = PlayerRole::Undefined;
    PlayerColor Color = PlayerColor::Undefined;
    PlayerCharacter Character = PlayerCharacter::Undefined;
    QyrPlayerStateEnum State = QyrPlayerStateEnum::Undefined;
    bool HasPlayedTutorial = true;
    std::string SelectedCar;
  };

  PlayerHandler() = default;
  ~PlayerHandler();
  PlayerHandler(const PlayerHandler&) = delete;
  PlayerHandler& operator=(const PlayerHandler&) = delete;

  platform::Event<PlayerColor> OnColorUpdateEvent;
  platform::Event<PlayerCharacter> OnCharacterUpdateEvent;
  platform::Event<QyrPlayerStateEnum> OnStateUpdateEvent;
  platform::Event<PlayerRole> OnRoleUpdateEvent;
  platform::Event<> OnDisconnectEvent;
  platform::Event<> OnDivorceRequestEvent;
  platform::Event<> OnDivorceRequestAckEvent;
  platform::Event<const std::string&> OnSelectedCarUpdateEvent;

  static bool IsGameplayState(QyrPlayerStateEnum state);

  bool IsConnected() const { return static_cast<bool>(_player); }
  const platform::Ref<QyrPlayer>& Player() const { return _player; }
  const PlayerCache& Cache() const { return _playerCache; }
  bool HasCache() const { return !_playerCache.PlayFabId.empty(); }

  // Object when bound, else the cache.
  QyrPlayerStateEnum CurrentState() const;
  std::string PlayFabId() const;
  PlayerRole Role() const;
  PlayerColor Color() const;
  PlayerCharacter Character() const;
  bool HasPlayedTutorial() const;
  // The object's car; none (empty) while unbound.
  std::string SelectedCar() const;
  // Room time of the object's car pick; 0 while unbound.
  double SelectedCarTime() const;

  bool IsInGameplay() const { return IsGameplayState(CurrentState()); }
  bool IsInLobby() const { return !IsInGameplay(); }
  bool IsInGameplayReady() const { return IsConnected() && CurrentState() == QyrPlayerStateEnum::InGameplayReady; }
  bool IsInLobbyReady() const { return IsConnected() && CurrentState() == QyrPlayerStateEnum::InLobbyReady; }
  bool IsPlaying() const { return IsConnected() && CurrentState() == QyrPlayerStateEnum::Playing; }
  bool IsQuittingGame() const { return IsConnected() && CurrentState() == QyrPlayerStateEnum::QuittingGame; }
  bool IsShooter() const { return Role() == PlayerRole::Shooting; }
  bool IsDriver() const { return Role() != PlayerRole::Shooting; }

  // The room client id of the object's room; -1 without an object.
  std::int32_t GetLocalPlayerRealTimeClientId() const;
  std::string GetDebugPlayerInfos() const;

  // Binds an object; with useCache the object takes the cached values, else the cache takes the object's.
  void SetQyrPlayer(platform::Ref<QyrPlayer> player, bool useCache);
  // Each writes the object when it has one and the value differs, and always the cache.
  void SetColor(PlayerColor color);
  void SetCharacter(PlayerCharacter character);
  void SetRole(PlayerRole role);
  // The object also takes the room time of the pick.
  void SetSelectedCar(const std::string& car, double pickTime);
  // Also adds a state-change entry with the origin to the debug history.
  void SetState(QyrPlayerStateEnum state, const std::string& origin);
  void SetHasPlayedTutorial();
  void SendDivorceRequest();
  void SendDivorceRequestAcknowledge();
  // Forgets the object and the cache.
  void Clear();

 private:
  void AddRelays();
  void RemoveRelays();
  void OnPlayerDisconnect();

  PlayerCache _playerCache;
  platform::Ref<QyrPlayer> _player;
  struct Tokens {
    platform::EventToken color, character, state, role, disconnect, divorce, divorceAck, car;
  } _tokens;
};
