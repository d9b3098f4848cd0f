#pragma once

#include <cstdint>
#include <string>

#include "app/common/Singleton.h"
#include "online/PlayerHandler.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

// The one holder of the room's two players: creates the local player object, adopts the mate's,
// keeps the colours opposite and the roles complementary, moves the local player through its
// states and answers every question about roles, colours, characters, cars and connection.
class PlayersManager : public Singleton<PlayersManager> {
 public:
  static constexpr const char* TYPE_NAME = "PlayersManager";
  static constexpr PlayerCharacter DEFAULT_CHARACTER = PlayerCharacter::Alice;
  static constexpr PlayerColor DEFAULT_COLOR = PlayerColor::Blue;
  static constexpr PlayerRole DEFAULT_ROLE = PlayerRole::Driving;
  // The shared variable the role-dependent components listen to; kept equal to the local role.
  static constexpr const char* LOCAL_ROLE_VARIABLE = "PlayerStatus";

  PlayersManager();
  ~PlayersManager() override;

  platform::Event<> OnCharacterOrColorUpdateEvent;
  platform::Event<QyrPlayerStateEnum> OnMateStateUpdateEvent;
  platform::Event<> OnMateDisconnectedEvent;
  platform::Event<> OnDivorceRequestReceivedEvent;
  platform::Event<> OnDivorceAckReceivedEvent;
  platform::Event<const std::string&> OnMateConnectedEvent;
  platform::Event<const std::string&> OnMateChangedSelectedCarEvent;

  static PlayerColor GetOppositeColor(PlayerColor color);
  static PlayerRole GetOppositeRole(PlayerRole role);

  // Called at each room connection: creates the local player object once per room.
  void InstantiateLocalPlayer(const std::string& playerPrefabName, bool isLocalPlayerRoomOwner,
                              const std::string& playFabId, bool hasPlayedTutorial,
                              const platform::Ref<QyrRealtime>& realtime);
  // Called on the first frame of every player object, the local one included.
  void OnNewQyrPlayerInstantiated(const platform::Ref<QyrPlayer>& newPlayer);

  void SetLocalPlayerColor(PlayerColor color);
  void SetLocalPlayerCharacter(PlayerCharacter character);
  void SetLocalPlayerRole(PlayerRole role, const std::string& origin);
  void SwitchLocalPlayerRole();
  // A new pick of the local player, stamped with the room's time now.
  void SetLocalPlayerSelectedCar(const std::string& car);
  void SetHasPlayedTutorial();
  void RequestDivorce();
  void ClearMate();

  void OnLocalPlayerIsInLobbyNotReady(const std::string& origin);
  void OnLocalPlayerIsInLobbyReady();
  void OnLocalPlayerStartsGameplay();
  void OnForceStartsGameplay();
  void OnLocalPlayerStartsPlayIntro();
  void OnLocalPlayerInGameplayReady();
  void OnLocalPlayerStartsPlaying();
  void OnQuitGameplay();

  bool IsLocalPlayerConnected() const { return _localPlayerHandler.IsConnected(); }
  bool IsMateConnected() const { return _mateHandler.IsConnected(); }
  bool IsLocalPlayerInLobby() const { return _localPlayerHandler.IsInLobby(); }
  bool IsMatePlayerInGameplay() const { return _mateHandler.IsInGameplay(); }
  bool IsLocalPlayerInLobbyReady() const { return _localPlayerHandler.IsInLobbyReady(); }
  bool IsMateInLobbyReady() const { return _mateHandler.IsInLobbyReady(); }
  bool IsLocalPlayerInGameplayReady() const { return _localPlayerHandler.IsInGameplayReady(); }
  bool IsLocalPlayerPlaying() const { return _localPlayerHandler.IsPlaying(); }
  bool IsLocalPlayerShooter() const { return _localPlayerHandler.IsShooter(); }
  bool IsLocalPlayerDriver() const { return _localPlayerHandler.IsDriver(); }
  PlayerRole LocalPlayerRole() const { return _localPlayerHandler.Role(); }
  bool HasMate() const;
  bool IsTutorialMode() const;
  bool IsLocalPlayerRoomOwner() const { return _isLocalPlayerRoomOwner; }
  std::int32_t GetLocalPlayerRealTimeClientId() const { return _localPlayerHandler.GetLocalPlayerRealTimeClientId(); }
  PlayerColor GetShooterColor() const;
  PlayerColor GetDriverColor() const;
  bool IsDriverConnected() const;
  PlayerColor GetLocalPlayerColor() const { return _localPlayerHandler.Color(); }
  PlayerColor GetMateColor() const { return _mateHandler.Color(); }
  PlayerCharacter GetLocalPlayerSafeCharacter() const { return _localPlayerHandler.Character(); }
  PlayerCharacter GetMateSafeCharacter() const { return _mateHandler.Character(); }
  std::string GetLocalPlayerSelectedCar() const { return _localPlayerHandler.SelectedCar(); }
  std::string GetMateSelectedCar() const { return _mateHandler.SelectedCar(); }
  std::string GetLocalPlayerDisplayName() const;
  std::string GetMateDisplayName() const;
  std::string GetDebugPlayersInfos(int indent) const;

  const PlayerHandler& LocalPlayerHandler() const { return _localPlayerHandler; }
  const PlayerHandler& MateHandler() const { return _mateHandler; }

 private:
  // Whether the recorded pairing names a mate other than this player.
  static bool NamesAnotherMate(const std::string& playFabId);
  platform::FireAndForget AdoptAfterPairingRefresh(platform::Ref<QyrPlayer> newPlayer);
  void AdoptMate(const platform::Ref<QyrPlayer>& newPlayer);
  void ApplyColorRule(PlayerColor mateColor);
  void UpdateLocalRoleVariable();
  void OnMateColorUpdate(PlayerColor color);
  void OnMateCharacterUpdate(PlayerCharacter character);
  void OnMateStateUpdate(QyrPlayerStateEnum state);
  void OnMateRoleUpdate(PlayerRole role);
  void OnMateDisconnect();
  void OnMateDivorceRequest();
  void OnMateDivorceRequestAck();
  void OnMateSelectedCarUpdate(const std::string& car);
  void WriteLocalSelectedCar(const std::string& car, double pickTime);

  PlayerHandler _localPlayerHandler;
  PlayerHandler _mateHandler;
  bool _isLocalPlayerRoomOwner = false;
};
