#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "app/common/PlayerRole.h"
#include "online/DivorceManager.h"
#include "online/LobbyPlayerDisplayParams.h"
#include "online/QyrPlayerStateEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Task.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ScreensManager;
class PlayerProfile;
class MateProfile;
class LobbyMainButton;
class LobbyScreenManager;
class GarageViewUIController;
class LobbyViewUIController;
class LobbyCarLoader;
class GarageCarPickerController;
class MissionsViewUIController;
class LeaderboardViewUIController;
class HighScoreBackgroundHandler;
class LobbyCarPortraitsHandler;
class LobbyCarMaterials;
class GarageCar;
struct GarageCarConfigs;
struct RewardData;

// Runs the lobby, where the duo sees each other, chooses looks and car, gets ready and starts a run;
// also the entry of pairing: typed codes, invite links and the friends screen end in its request.
class LobbyManager : public platform::Component {
 public:
  static constexpr const char* LAST_PAIRED_MATE_NAME = "last_paired_mate_name";
  static constexpr const char* HAS_BEEN_PAIRED_AT_LEAST_ONCE = "has_been_paired_at_least_once";
  static constexpr const char* PLAYER_PREFS_SELECTED_CAR = "selected_car";

  // Configs
  std::shared_ptr<const GarageCarConfigs> _carConfigs;
  // References
  platform::Ref<ScreensManager> _screensManager;
  platform::Ref<PlayerProfile> _playerProfile;
  platform::Ref<MateProfile> _mateProfile;
  platform::Ref<LobbyMainButton> _lobbyMainButton;
  platform::Ref<LobbyScreenManager> _lobbyScreenManager;
  platform::Ref<GarageViewUIController> _garageViewUIController;
  platform::Ref<LobbyViewUIController> _lobbyViewUIController;
  platform::Ref<LobbyCarLoader> _lobbyCarLoader;
  platform::Ref<GarageCarPickerController> _garageCarPickerController;
  platform::Ref<MissionsViewUIController> _missionsViewUIController;
  platform::Ref<LeaderboardViewUIController> _leaderboardViewUIController;
  platform::Ref<HighScoreBackgroundHandler> _highScoreBackgroundHandler;
  platform::Ref<platform::render::Camera> _camera;
  platform::Ref<platform::ui::Text> _topScoreText;
  platform::Ref<platform::ui::Button> _settingsButton;
  // Debug/Tests: Driving or Shooting makes the room owner's role draw always give that role.
  PlayerRole _forceLocalPlayerToRole = PlayerRole::Undefined;

  // The base code of the duo's room to move to.
  platform::Event<const std::string&> OnJoinedMateSuccessEvent;
  platform::Event<> OnStartGameClickedEvent;
  platform::Event<> OnConnectToLocalRoomRequest;

  LobbyManager();
  ~LobbyManager() override;

  // First-time set-up; later calls do nothing. Throws when the car list is missing or empty.
  void Init(const std::string& playerLocalShortId, bool isPaired, bool isLocalPlayerRoomOwner);
  void Show(bool mateClientVersionIsMoreRecent);
  void Hide();
  void UpdateIsLocalPlayerRoomOwner(bool isLocalPlayerRoomOwner);
  // Join by invite link.
  void ConnectToMateRoom(const std::string& mateShortId);
  void OnMateConnected();
  void OnMateDisconnected();
  void OnMateStateUpdate(QyrPlayerStateEnum mateState);

  // The pairing screen's join: the request with the loading overlay hidden afterwards.
  platform::FireAndForget OnTryJoinMate(std::string mateShortId);
  // One pairing request at a time: a request made while another is awaited is ignored.
  platform::Task<void> OnTryJoinMate(std::string mateShortId, bool hideLoadingScreen);
  void ClearLastPairedMateName();
  void RefreshDisplay();
  void ShowFriendsScreen();

  DivorceManager& GetDivorceManager() { return *_divorceManager; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsLocalPlayerRoomOwner() const { return _isLocalPlayerRoomOwner; }
  // Whether a join is under way: the un-pairing that an invite from another player begins with, or a pairing request.
  bool IsJoiningMate() const { return _kickingMateToJoinAnother || _pairingRequestInFlight; }
  const std::optional<std::string>& CurrentCarName() const { return _currentCarName; }
  const std::optional<std::string>& LastPairedMateName() const { return _lastPairedMateName; }

 private:
  void WireHandlers();
  void OnPairedSuccess();
  void OnHasBeenKicked();
  void OnPlayerProfileClick();
  void OnInviteMateClick();
  void OnKickMateClick();
  void OnJoinClick();
  void OnReadyClick();
  void OnUnReadyClick();
  void OnValidateCharacter(PlayerCharacter selectedCharacter, PlayerColor selectedColor);
  void UpdateRoomOwnerPlayerRole(const std::string& debugFrom);
  void OnMateChangedSelectedCar(const std::string& carName);
  void LoadAppropriateCarInLobby(bool includeMate);
  void SetLocalPlayerSelectedCar(const std::string& carName);
  void LoadCarInLobby(const std::string& carName);
  void SetCarPortraitsHandler(const platform::Ref<LobbyCarPortraitsHandler>& handler);
  void OnToGarageButtonClicked();
  void OnCarPickerCarViewChange(const std::string& carName);
  void OnSelectCarButtonClicked();
  platform::FireAndForget ProcessCarPurchase(std::string carName);
  void OnRewardCardClicked();
  void OnRewardAvailable(const RewardData& reward);
  void SwitchTab(int tab);
  void OnToMissionButtonClicked();
  void OnToLeaderboardButtonClicked();
  void OnBackToLobbyButtonClicked();
  void OnSettingsButtonClicked();
  std::weak_ptr<LobbyManager> Weak();
  void ShowCharacterSelection(bool hideBackButton);
  platform::Routine KickMateAndJoinNewRoom(std::string mateShortId);

  std::string _playerLocalShortId;
  std::optional<std::string> _lastPairedMateName;
  std::optional<std::string> _currentCarName;
  platform::Ref<LobbyCarPortraitsHandler> _lobbyCarPortraitsHandler;
  platform::Ref<LobbyCarMaterials> _lobbyCarMaterials;
  std::unique_ptr<DivorceManager> _divorceManager;
  bool _isInitialized = false;
  bool _isLocalPlayerRoomOwner = false;
  std::optional<platform::SeededRandom> _roleRandom;
  bool _roleHasBeenUpdated = false;
  bool _pairingRequestInFlight = false;
  bool _kickingMateToJoinAnother = false;
  platform::EventToken _rewardToken;
};
