/*
 * Drives the app from launch to the lobby and into a run. Awake wires the events and creates the
 * room connection, Start runs the first half of the loading, and the sign-in event starts the
 * second half, which loads the player's data and connects to a room. From then on events decide: a
 * connection leads to the lobby or back into a running game, and mate events go to the game or the
 * lobby. The local short id, set late in the start-up, underlies both the room choice and
 * ownership.
 */
#include "app/AppController.h"

#include "app/ConnectivityChecker.h"
#include "app/DebugInfos.h"
#include "app/QyrLogHandler.h"
#include "app/analytics/EngineAnalyticsProvider.h"
#include "app/analytics/FirebaseAnalyticsProvider.h"
#include "app/analytics/PlayfabAnalyticsProvider.h"
#include "app/analytics/QyrAnalytics.h"
#include "app/audio/AudioManager.h"
#include "app/audio/MusicEvents.h"
#include "app/audio/UIMenusEvents.h"
#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "app/debug/DebugCanvasHandler.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/ScreensManager.h"
#include "online/DeepLinkManager.h"
#include "online/FriendsScreen.h"
#include "online/LobbyManager.h"
#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "online/PushNotificationsManager.h"
#include "online/QyrPlayFabAPI.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "online/RoomConnectionController.h"
#include "online/UserDataManager.h"
#include "platform/analytics/VendorServices.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/os/OsServices.h"
#include "progression/InventoryManager.h"
#include "progression/LeaderboardManager.h"
#include "progression/MissionManager.h"
#include "progression/PlayFabLeaderboardDataProvider.h"
#include "progression/PlayFabMissionDataProvider.h"
#include "progression/PlayFabRewardDataProvider.h"
#include "progression/RewardManager.h"
#include "run/GameplayController.h"

namespace {

using platform::Json;

const std::string& ApplicationVersion() {
  return platform::Device::Current().GetApplication().Version();
}

// Split at every single space, empty pieces kept, as the version list is written by hand.
bool VersionListed(const std::string& list, const std::string& version) {
  std::size_t start = 0;
  while (true) {
    const std::size_t space = list.find(' ', start);
    // The whole piece must match: in "1.4.1 1.4.2" the pieces start at 0 and 6, and "1.4" matches
    // neither. The last piece has no space after it, so npos takes the rest.
    if (list.substr(start, space == std::string::npos ? std::string::npos : space - start) == version) return true;
    if (space == std::string::npos) return false;
    start = space + 1;
  }
}

void QuitApplication() {
  platform::Device::Current().GetApplication().Quit();
}

}  // namespace

AppController::AppController() = default;
AppController::~AppController() = default;

platform::Event<float, const std::string&>& AppController::OnAppLoadingProgressEvent() {
  return LoadingScreen::OnAppLoadingProgressEvent();
}

// The version is part of the room's name: "ABC123" on version 1.4.2 gives "ABC123#1.4.2", so
// devices on different versions end up in different rooms.
std::string AppController::BuildRoomId(const std::string& baseRoomId) {
  return baseRoomId + "#" + ApplicationVersion();
}

std::string AppController::GetStartingBaseRoomId() const {
  return GetStartingBaseRoomId(_localUserShortId, UserDataManager::userData->pairedWith);
}

std::string AppController::GetStartingBaseRoomId(const std::string& ownShortId,
                                                 const std::optional<PairedWithData>& pairing) {
  // The mate's room is chosen just when a pairing exists, the mate owns the room and the mate's
  // code is not blank. With own code "AAA" and mate code "BBB", isLocalPlayerRoomOwner gives "AAA"
  // when true and "BBB" when false.
  if (!pairing || pairing->isLocalPlayerRoomOwner || StringExtensionMethods::IsNullOrWhiteSpace(pairing->mateShortId))
    return ownShortId;
  return pairing->mateShortId;
}

// Ownership is read from the room's name: it holds while the current id is the one built from the
// local short id. Before Awake has made the controller the answer is false.
bool AppController::IsLocalPlayerRoomOwner() const {
  return _roomConnectionController && _roomConnectionController->CurrentRoomId() == BuildRoomId(_localUserShortId);
}

// Also false when there is no pairing or the mate's version is empty, so a missing version does
// not count as a newer one.
bool AppController::IsMateClientVersionMoreRecent() const {
  const auto& pairing = UserDataManager::userData->pairedWith;
  return pairing && !pairing->clientVersion.empty() &&
         Utils::CompareVersions(pairing->clientVersion, ApplicationVersion()) == 1;
}

void AppController::StartGame(bool joining, const std::string& origin) {
  if (_lobbyManager) _lobbyManager->Hide();
  _gameplayController->StartGame(IsLocalPlayerRoomOwner(), joining, origin);
}

// Reached both after connecting and after quitting a run. The reward check comes once the loading
// screen is hidden.
void AppController::ShowLobby() {
  DebugInfos::Instance().AddEnterLobby();
  _lobbyManager->Show(IsMateClientVersionMoreRecent());
  _screensManager->HideLoadingScreen();
  RewardManager::Instance().CheckForPendingReward();
  MissionManager::Instance().ReloadAbsentRecords();
}

void AppController::Progress(float fill, const std::string& text) {
  if (OnAppLoadingProgressEvent().HasListeners()) OnAppLoadingProgressEvent().Invoke(fill, text);
}

void AppController::Awake() {
  _screensManager->Init();

  _realtime = GetComponent<QyrRealtime>();
  _playFabLogin = GetComponent<PlayFabLogin>();
  // Subscribed before StartupFirstHalf starts the sign-in, so the result finds a listener. The
  // handler is a coroutine that takes the id by value, so the text outlives the event call.
  _playFabLogin->OnPlayFabConnectionEvent.Subscribe(
      [this](bool success, const std::string& entityId) { OnPlayFabConnection(success, entityId); });

  QyrPlayer::OnNewPlayerInstanciatedEvent().Subscribe(this, &AppController::OnNewQyrPlayerInstanciated);

  // Needs _realtime, so it comes after the GetComponent above. Update uses the controller without
  // a test, so it has to exist by the end of Awake.
  _roomConnectionController =
      std::make_unique<RoomConnectionController>(_realtime, _maxRoomConnexionRetry, _roomRetryTimeIncreasePas);
  _roomConnectionController->OnRealTimeConnectedEvent.Subscribe(this, &AppController::OnConnectedToRoom);
  _roomConnectionController->OnPotentialRoomOwnerChangeEvent.Subscribe(this,
                                                                       &AppController::OnPotentialRoomOwnerChange);
  _roomConnectionController->OnUnexpectedDisconnectEvent.Subscribe(this, &AppController::OnRoomUnexpectedDisconnection);

  platform::Time& time = GetSceneObject().GetEngine().GetTime();
  time.SetTargetFrameRate(60);
  time.SetSleepTimeout(platform::Time::NEVER_SLEEP);

  PlayersManager& players = PlayersManager::Instance();
  players.OnMateConnectedEvent.Subscribe([this](const std::string& mateId) { OnMateConnected(mateId); });
  players.OnMateDisconnectedEvent.Subscribe(this, &AppController::OnMateDisconnected);
  players.OnMateStateUpdateEvent.Subscribe(this, &AppController::OnMateStateUpdate);

  _QyrLogHandler = std::make_unique<QyrLogHandler>(_maxLogRecordsAmount);

  _debugCanvasHandler->OnShareLogsButtonClickedEvent.Subscribe(this, &AppController::OnShareLogsButtonClicked);
  _debugCanvasHandler->OnSimulateRoomDisconnectionClickedEvent.Subscribe(
      this, &AppController::OnSimulateRoomDisconnectionClicked);
  _debugCanvasHandler->UpdateVersionNumberText(ApplicationVersion(), _bundleVersionCode);

  _connectivityChecker = GetComponent<ConnectivityChecker>();
  _connectivityChecker->OnUserLostInternetConnectivity.Subscribe(this, &AppController::OnUserLostInternetConnectivity);

  _lobbyManager->OnJoinedMateSuccessEvent.Subscribe(this, &AppController::OnJoinedMateSuccess);
  _lobbyManager->OnConnectToLocalRoomRequest.Subscribe(this, &AppController::OnConnectToLocalRoomRequest);
  _lobbyManager->OnStartGameClickedEvent.Subscribe([this] { StartGame(false, "Lobby join click"); });

  // AudioManager::Initialize runs later, in the start-up, so the handler is in place before it.
  AudioManager::OnAudioManagerInitialized->Subscribe(this, &AppController::OnAudioManagerInitialized);
  _gameplayController->OnQuitGameEvent.Subscribe(this, &AppController::OnQuitGameplay);
}

void AppController::Start() {
  RunStartup();
}

// No caller awaits this, so errors are caught here and end in the quit popup. self is taken before
// the first await and tells whether the component still exists when the catch runs.
platform::FireAndForget AppController::RunStartup() {
  auto self = platform::Ref<AppController>::FromThis(this);
  if (!_isFirstLaunch) {
    platform::LogWarning("AppController::Start : Start has been called more than once, check logic");
    co_return;
  }
  _isFirstLaunch = false;
  try {
    co_await StartupFirstHalf();
  } catch (const std::exception& error) {
    platform::LogException(error, "AppController::RunStartup");
    if (self) ShowQuitPopup();
  }
}

// Ends by starting the sign-in and does not wait for its result; the start-up goes on in
// OnPlayFabConnection when the event arrives.
platform::Task<void> AppController::StartupFirstHalf() {
  // A failure here is logged and the start-up goes on, unlike later errors, which reach RunStartup
  // and show the quit popup.
  try {
    co_await platform::analytics::VendorServices::Current().InitializeAsync();
  } catch (const std::exception& error) {
    platform::LogException(error, "AppController::StartupFirstHalf : the online services did not initialise");
  }
  QyrAnalytics::AddProvider(std::make_shared<PlayfabAnalyticsProvider>());
  QyrAnalytics::AddProvider(std::make_shared<FirebaseAnalyticsProvider>());
  QyrAnalytics::AddProvider(std::make_shared<EngineAnalyticsProvider>());
  AudioManager::Initialize();
  _screensManager->ShowLoadingScreen("");
  Progress(0.0f, "Loading Game Controller");
  _gameplayController->Init(*_debugCanvasHandler);
  Progress(0.1f, "Logging in to Account");
  _playFabLogin->Init();
}

platform::FireAndForget AppController::OnPlayFabConnection(bool success, std::string entityId) {
  auto self = platform::Ref<AppController>::FromThis(this);
  if (!success) {
    // Otherwise the loading screen would stay on its step for ever with no word to the player.
    platform::LogError("AppController::OnPlayFabConnection : sign-in failed, the start-up cannot go on");
    ShowQuitPopup();
    co_return;
  }
  try {
    co_await StartupSecondHalf(std::move(entityId));
  } catch (const std::exception& error) {
    platform::LogException(error, "AppController::OnPlayFabConnection");
    if (self) ShowQuitPopup();
  }
}

// The loads are awaited one after another, with a progress step before each. An exception that
// leaves this method is caught in OnPlayFabConnection, which shows the quit popup; CheckUpdate
// catches its own failed request, and UserDataManager::Init reports failure as false.
platform::Task<void> AppController::StartupSecondHalf(std::string entityId) {
  auto self = platform::Ref<AppController>::FromThis(this);
  _localUserPlayFabId = entityId;
  platform::LogInfo("AppController::OnPlayFabConnection : Local playFabId is : " + entityId);

  UserDataManager::UpdatePlayfabDisplayNameAndLanguage([] { PushNotificationsManager::InitFcm(); });

  co_await QyrPlayFabAPI::PlayerData::SetClientVersionNumberAsync(ApplicationVersion());

  Progress(0.25f, "Loading Inventory");
  co_await InventoryManager::Instance().Init();
  Progress(0.4f, "Loading Missions");
  co_await MissionManager::Instance().Initialize(std::make_shared<PlayFabMissionDataProvider>());
  Progress(0.55f, "Loading Leaderboard");
  co_await LeaderboardManager::Instance().Initialize(std::make_shared<PlayFabLeaderboardDataProvider>());
  Progress(0.7f, "Loading Rewards");
  co_await RewardManager::Instance().Initialize(std::make_shared<PlayFabRewardDataProvider>());
  // The component may have been destroyed during the awaits, and the code below uses its members.
  if (!self) co_return;

  if (StringExtensionMethods::IsNullOrWhiteSpace(entityId)) {
    platform::LogError(
        "AppController::OnPlayFabConnection : cannot set the online services' external user id, the entity id is "
        "empty");
  } else {
    platform::analytics::VendorServices::Current().SetExternalUserId(entityId);
  }

  Progress(0.8f, "Checking for Update");
  const bool mustUpdate = co_await CheckUpdate();
  if (!self) co_return;
  // A version that is not listed stops here: the player data is not loaded, no room is joined, and
  // the update screen replaces the loading screen.
  if (mustUpdate) {
    _screensManager->HideLoadingScreen();
    _screensManager->ShowForcedUpdateScreen();
    _startupEnded = true;
    co_return;
  }

  QyrAnalytics::LoadingEvent("FINISH");
  Progress(0.9f, "Loading Player Data");
  const bool loaded = co_await UserDataManager::Init();
  if (!self) co_return;
  Progress(1.0f, "Loading Lobby");

  if (!loaded) {
    _screensManager->HideLoadingScreen();
    ShowQuitPopup();
    co_return;
  }
  // Has to be set before a room is chosen, as both the starting room and IsLocalPlayerRoomOwner
  // depend on it.
  _localUserShortId = UserDataManager::userData->shortId;
  platform::LogInfo("AppController::OnPlayFabConnection : Local shortId is : " + _localUserShortId);
  QyrAnalytics::LoadingEvent("Initializing_player_data");
  _startupEnded = true;
  // A stored link wins over the starting room. The subscription below comes after this check, so a
  // link that arrived during the loads is picked up here and not acted on before the short id is
  // known.
  if (auto links = DeepLinkManager::Instance(); links && links->HasDeeplinkData()) {
    JoinDeeplinkRoom();
  } else {
    ConnectToRoom(GetStartingBaseRoomId());
  }
  DeepLinkManager::OnDeepLinkActivatedEvent().Subscribe(this, &AppController::OnJoinDeeplinkRoom);
}

// Returns true just when the version list was read and does not name this version. A failed
// request, a missing entry or one that is not a string lets the player in, so a backend fault does
// not force an update.
platform::Task<bool> AppController::CheckUpdate() {
  Json data;
  try {
    const Json reply = co_await platform::backend::BackendClient::Current().CallAsync("GetTitleData", Json::object());
    data = reply.value("Data", Json::object());
  } catch (const std::exception&) {
    platform::LogInfo("PlayFab error: Failed to retrieve title data");
    co_return false;
  }
  const auto versions = data.find("currentVersions");
  if (versions == data.end() || !versions->is_string()) co_return false;
  if (VersionListed(versions->get<std::string>(), ApplicationVersion())) co_return false;
  QyrAnalytics::LoadingEvent("FORCED_UPDATE");
  co_return true;
}

// Also marks the start-up as ended, since the paths that call this do not reach the end of
// StartupSecondHalf.
void AppController::ShowQuitPopup() {
  _startupEnded = true;
  _screensManager->ShowNetworkEventsPopup(QuitApplication);
}

void AppController::ConnectToRoom(const std::string& baseCode) {
  _roomConnectionController->Connect(BuildRoomId(baseCode));
}

// Runs on reconnections too, and asks for the local player before it branches. With a run in
// progress the game is told and the lobby is not shown; otherwise the lobby is initialised with
// the ids and ownership, then shown.
void AppController::OnConnectedToRoom() {
  const bool hasPlayedTutorial = UserDataManager::userData->hasPlayedTutorial;
  PlayersManager::Instance().InstantiateLocalPlayer(_playerPrefab, IsLocalPlayerRoomOwner(), _localUserPlayFabId,
                                                    hasPlayedTutorial, _realtime);
  if (_gameplayController->Running()) {
    _gameplayController->OnReconnection();
    return;
  }
  _lobbyManager->Init(_localUserShortId, UserDataManager::userData->pairedWith.has_value(), IsLocalPlayerRoomOwner());
  ShowLobby();
}

void AppController::OnPotentialRoomOwnerChange() {
  _lobbyManager->UpdateIsLocalPlayerRoomOwner(IsLocalPlayerRoomOwner());
}

void AppController::OnRoomUnexpectedDisconnection() {
  platform::LogInfo("AppController::OnRoomUnexpectedDisconnection : the room connection dropped unexpectedly");
  // The second argument is true just in OnMateDisconnected; here and on loss of focus it is false.
  if (_gameplayController->Playing()) _gameplayController->PauseGame(true, false);
}

void AppController::OnNewQyrPlayerInstanciated(platform::Ref<QyrPlayer> player) {
  player->GetSceneObject().SetParent(platform::Ref<platform::SceneObject>::FromThis(&GetSceneObject()));
  PlayersManager::Instance().OnNewQyrPlayerInstantiated(player);
}

platform::FireAndForget AppController::OnMateConnected(std::string mateId) {
  auto self = platform::Ref<AppController>::FromThis(this);
  // Reads the pairing afresh at each call, so the second test sees what UpdatePairingData loaded.
  // A missing pairing counts as a mismatch.
  const auto namesSomeoneElse = [&] {
    const auto& pairing = UserDataManager::userData->pairedWith;
    return !pairing || pairing->matePlayFabId != mateId;
  };
  if (namesSomeoneElse()) {
    co_await UserDataManager::UpdatePairingData();
    if (!self) co_return;
  }
  if (namesSomeoneElse()) {
    platform::LogError(
        "AppController::OnMateConnected : Unhandled game state, maybe we should implement some retry or reload game "
        "mechanism");
  }
  PlayersManager& players = PlayersManager::Instance();
  // The mate may have left or begun a run during the await, so the state is read at this point.
  if (players.IsMateConnected() && players.IsMatePlayerInGameplay()) {
    // A second handler may have started the run while this one awaited the pairing refresh.
    if (_gameplayController->Running()) co_return;
    StartGame(true, "AppController::OnMateConnected");
    co_return;
  }
  if (auto friends = _screensManager->FriendsScreenRef()) friends->MateConnected();
  _lobbyManager->OnMateConnected();
  _screensManager->HideLoadingScreen();
}

// Three cases in order: a running game takes the state itself, a mate who enters a gameplay state
// starts the run here, and other states go to the lobby.
void AppController::OnMateStateUpdate(QyrPlayerStateEnum state) {
  DebugInfos::Instance().AddMateStateChange("AppController::OnMateStateUpdate");
  if (_gameplayController->Running()) {
    _gameplayController->OnMateStateUpdate(state);
  } else if (PlayerHandler::IsGameplayState(state)) {
    StartGame(false, "AppController::OnMateStateUpdate");
  } else {
    _lobbyManager->OnMateStateUpdate(state);
  }
}

void AppController::OnMateDisconnected() {
  if (_gameplayController->Playing()) {
    _gameplayController->PauseGame(true, true);
  } else {
    _lobbyManager->OnMateDisconnected();
  }
}

// baseCode is a bare code, and ConnectToRoom adds the version. The old room is left before the new
// one is asked for.
void AppController::OnJoinedMateSuccess(const std::string& baseCode) {
  _roomConnectionController->Disconnect();
  ConnectToRoom(baseCode);
}

void AppController::OnConnectToLocalRoomRequest() {
  _roomConnectionController->Disconnect();
  ConnectToRoom(_localUserShortId);
}

void AppController::OnQuitGameplay() {
  ShowLobby();
}

// The jingle needs the loading screen to be showing; the main menu music does not depend on it.
void AppController::OnAudioManagerInitialized() {
  if (LoadingScreen::Instance() && LoadingScreen::Instance()->IsShown()) {
    if (auto audio = AudioManager::Instance(); audio && UIMenusEvents::instance()) {
      audio->PlayOneShot(UIMenusEvents::instance()->gameLogoJingle, platform::Vector3{});
    }
  }
  if (auto music = MusicEvents::instance()) music->PlayMainMusic(MusicEvents::MusicState::MainMenu, true);
}

void AppController::OnJoinDeeplinkRoom() {
  JoinDeeplinkRoom();
}

// During a run the link is left stored and nothing happens. Otherwise it is cleared after one use,
// with or without a code in it, so the same invite is not tried again.
void AppController::JoinDeeplinkRoom() {
  if (_gameplayController->Running()) return;
  auto links = DeepLinkManager::Instance();
  if (!links) return;
  std::string code;
  if (links->HasDeeplinkData() && links->CurrentDeepLinkData()->TryGetInviteCode(code)) {
    _lobbyManager->ConnectToMateRoom(code);
  }
  links->ClearDeepLink();
  // A join that succeeds connects through OnJoinedMateSuccess. With no connection at this point,
  // the routine waits for the join to end and then decides; a device already in a room needs no
  // fallback.
  if (_roomConnectionController->IsDisconnected()) StartRoutine(FallBackToStartingRoom());
}

platform::Routine AppController::FallBackToStartingRoom() {
  co_await platform::WaitWhile{[this] { return _lobbyManager->IsJoiningMate(); }};
  // A link that leads to no room (it names the current mate, or its pairing is refused) would leave the
  // device with no room and no lobby: the starting room takes over.
  if (_roomConnectionController->IsDisconnected()) ConnectToRoom(GetStartingBaseRoomId());
}

void AppController::OnUserLostInternetConnectivity() {
  _screensManager->ShowNetworkEventsPopup(QuitApplication);
}

void AppController::OnSimulateRoomDisconnectionClicked() {
  _roomConnectionController->SimulateUnWantedDisconnection();
}

void AppController::OnShareLogsButtonClicked() {
  const std::string text = "Version:" + ApplicationVersion() + "-" + std::to_string(_bundleVersionCode) +
                           "\nRoom id: " + _roomConnectionController->CurrentRoomId() +
                           "; local player is room owner: " + (IsLocalPlayerRoomOwner() ? "True" : "False") +
                           "\n\nPlayFabData:\n" + UserDataManager::userData->ToString() + "\n\nGame infos:\n" +
                           DebugInfos::Instance().GetDebugInfos() + "\n\nLogs:\n" + _QyrLogHandler->GetAllLogs();
  platform::os::OsServices::Current().Share({"Share logs", "Logs from Vantrel", text});
}

void AppController::Update() {
  // Unscaled time keeps the retry delays running when the game's time scale is slowed or stopped.
  _roomConnectionController->Update(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime());
}

void AppController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) OnLostFocusOrAppPaused();
}

void AppController::OnApplicationPause(bool paused) {
  if (paused) OnLostFocusOrAppPaused();
}

// Losing focus and being paused both lead here, and coming back does nothing in this class. The
// Playing test leaves the lobby untouched.
void AppController::OnLostFocusOrAppPaused() {
  if (_gameplayController->Playing()) _gameplayController->PauseGame(true, false);
}

void AppController::OnApplicationQuit() {
  _roomConnectionController->Disconnect();
}
