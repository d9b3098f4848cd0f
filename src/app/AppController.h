#pragma once

#include <memory>
#include <optional>
#include <string>

#include "online/PairedWithData.h"
#include "online/QyrPlayerStateEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

class AudioManager;
class ConnectivityChecker;
class DebugCanvasHandler;
class GameplayController;
class LobbyManager;
class PlayFabLogin;
class QyrLogHandler;
class QyrPlayer;
class QyrRealtime;
class RoomConnectionController;
class ScreensManager;

// The app scene's root: wires the app-wide services when it wakes, runs the start-up from the loading
// screen through sign-in and data loading to the duo's room on its first frame, then routes the room,
// players, lobby, run, audio, connectivity and debug events to what answers them.
class AppController : public platform::Component {
 public:
  // Editor values.
  std::string _playerPrefab;
  platform::Ref<ScreensManager> _screensManager;
  platform::Ref<LobbyManager> _lobbyManager;
  platform::Ref<GameplayController> _gameplayController;
  platform::Ref<AudioManager> _audioManager;
  int _maxRoomConnexionRetry = 5;
  float _roomRetryTimeIncreasePas = 2.0f;
  platform::Ref<DebugCanvasHandler> _debugCanvasHandler;
  int _maxLogRecordsAmount = 500;
  int _bundleVersionCode = 1;

  AppController();
  ~AppController() override;

  // base + "#" + the application version: two versions never meet in one room.
  static std::string BuildRoomId(const std::string& baseRoomId);
  std::string GetStartingBaseRoomId() const;
  // The base code of the first room: the own code, or the mate's when the pairing makes this player the guest.
  static std::string GetStartingBaseRoomId(const std::string& ownShortId, const std::optional<PairedWithData>& pairing);
  bool IsLocalPlayerRoomOwner() const;
  bool IsMateClientVersionMoreRecent() const;
  void StartGame(bool joining, const std::string& origin);
  void ShowLobby();
  platform::Task<bool> CheckUpdate();
  void OnShareLogsButtonClicked();

  RoomConnectionController& RoomConnection() { return *_roomConnectionController; }
  const std::string& LocalUserShortId() const { return _localUserShortId; }
  const std::string& LocalUserPlayFabId() const { return _localUserPlayFabId; }
  // Whether the start-up has ended (update screen, network popup, or a room connection started).
  bool StartupEnded() const { return _startupEnded; }

  // Class-level: (fill amount 0 to 1, step text) at each start-up step; the loading screen's event.
  static platform::Event<float, const std::string&>& OnAppLoadingProgressEvent();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  platform::FireAndForget RunStartup();
  platform::Task<void> StartupFirstHalf();
  platform::FireAndForget OnPlayFabConnection(bool success, std::string entityId);
  platform::Task<void> StartupSecondHalf(std::string entityId);
  void OnConnectedToRoom();
  void OnPotentialRoomOwnerChange();
  void OnRoomUnexpectedDisconnection();
  void OnNewQyrPlayerInstanciated(platform::Ref<QyrPlayer> player);
  platform::FireAndForget OnMateConnected(std::string mateId);
  void OnMateStateUpdate(QyrPlayerStateEnum state);
  void OnMateDisconnected();
  void OnJoinedMateSuccess(const std::string& baseCode);
  void OnConnectToLocalRoomRequest();
  void OnQuitGameplay();
  void OnAudioManagerInitialized();
  void OnJoinDeeplinkRoom();
  void JoinDeeplinkRoom();
  platform::Routine FallBackToStartingRoom();
  void OnUserLostInternetConnectivity();
  void OnSimulateRoomDisconnectionClicked();
  void OnLostFocusOrAppPaused();
  void ConnectToRoom(const std::string& baseCode);
  // A start-up that cannot go on: the player is told, and closing the popup quits.
  void ShowQuitPopup();
  void Progress(float fill, const std::string& text);

  platform::Ref<QyrRealtime> _realtime;
  platform::Ref<ConnectivityChecker> _connectivityChecker;
  platform::Ref<PlayFabLogin> _playFabLogin;
  std::unique_ptr<RoomConnectionController> _roomConnectionController;
  bool _isFirstLaunch = true;
  std::string _localUserShortId;
  std::string _localUserPlayFabId;
  std::unique_ptr<QyrLogHandler> _QyrLogHandler;
  bool _startupEnded = false;
};
