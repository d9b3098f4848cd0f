/*
 * Coordinates the lobby: it ties together the screens, the displayed car, the pairing with a mate
 * and the room owner's role draw. Init wires the events once, picks the start-up screen or popup
 * and loads a car. After that, clicks, registry changes and un-pairing events arrive as callbacks,
 * change the shared managers and often end in RefreshDisplay, which redraws from the managers'
 * current values. Pairing and purchases are coroutines that hold the lobby and test it again after
 * their wait. The pairing record lives in the user data, while preferences keep the last mate's
 * name and the selected car.
 */
#include "online/LobbyManager.h"

#include <stdexcept>

#include "app/DebugInfos.h"
#include "app/analytics/QyrAnalytics.h"
#include "app/audio/MusicEvents.h"
#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "app/screens/InformationPopup.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/ScreensManager.h"
#include "online/CharacterSelectionScreen.h"
#include "online/FriendsScreen.h"
#include "online/HighScoreBackgroundHandler.h"
#include "online/LobbyCarMaterials.h"
#include "online/LobbyCarPortraitsHandler.h"
#include "online/LobbyCarStateHandler.h"
#include "online/LobbyMainButton.h"
#include "online/LobbyScreenManager.h"
#include "online/LobbyViewUIController.h"
#include "online/MateProfile.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayerJoinedPopup.h"
#include "online/PlayerProfile.h"
#include "online/PlayersManager.h"
#include "online/UserDataManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/prefs/Prefs.h"
#include "progression/GarageCarConfigs.h"
#include "progression/GarageCarPickerController.h"
#include "progression/GarageViewUIController.h"
#include "progression/InventoryManager.h"
#include "progression/LeaderboardManager.h"
#include "progression/LeaderboardViewUIController.h"
#include "progression/LobbyCarLoader.h"
#include "progression/MissionManager.h"
#include "progression/MissionsViewUIController.h"
#include "progression/RewardManager.h"
#include "progression/RewardScreen.h"

using PairingResult = UserDataManager::PairingResultEnum;

namespace {
// The claim's result changes nothing here: the missions panel redraws from the progression's event.
platform::FireAndForget LevelUpPlayer() {
  co_await MissionManager::Instance().LevelUpPlayer();
}

// Callbacks kept by the screens and by class-level events hold the lobby weakly: the lobby holds those
// screens, and a strong hold either way would keep both alive for ever.
platform::Ref<LobbyManager> Lock(const std::weak_ptr<LobbyManager>& weak) {
  // A successful lock only proves that the object is still in memory; it may already have been
  // destroyed as a component. Callers get an empty Ref in both cases and have one test to make.
  auto lobby = weak.lock();
  return lobby && !lobby->IsDestroyed() ? platform::Ref<LobbyManager>(std::move(lobby)) : platform::Ref<LobbyManager>();
}

platform::Prefs& Prefs() {
  return platform::Prefs::Current();
}
// Returns the stored optional by reference: OnTryJoinMate assigns through it, and
// KickMateAndJoinNewRoom waits for it to become empty.
std::optional<PairedWithData>& RecordedPairing() {
  return UserDataManager::userData->pairedWith;
}
}  // namespace

// Created with the lobby because UpdateIsLocalPlayerRoomOwner, OnMateDisconnected and WireHandlers
// use it without a null check.
LobbyManager::LobbyManager() : _divorceManager(std::make_unique<DivorceManager>(*this)) {}

LobbyManager::~LobbyManager() = default;

// Takes effect once; later calls return at the first line. Handlers are wired before the other
// steps so that events raised during them already have a receiver. Throws std::runtime_error when
// there is no car config, since the lobby must have a car to show.
void LobbyManager::Init(const std::string& playerLocalShortId, bool isPaired, bool isLocalPlayerRoomOwner) {
  if (_isInitialized) return;
  _isInitialized = true;
  // Until this generator exists, UpdateRoomOwnerPlayerRole can only log an error in place of a
  // draw.
  _roleRandom.emplace(static_cast<std::int32_t>(platform::Device::Current().NextSeed()));
  WireHandlers();

  _playerLocalShortId = playerLocalShortId;
  UpdateIsLocalPlayerRoomOwner(isLocalPlayerRoomOwner);
  std::string lastName = Prefs().GetString(LAST_PAIRED_MATE_NAME);
  // Left unset for an empty name, so the optional itself tells whether a last mate is known.
  if (!lastName.empty()) _lastPairedMateName = lastName;

  if (isPaired) {
    OnPairedSuccess();
  } else if (Prefs().GetInt(HAS_BEEN_PAIRED_AT_LEAST_ONCE, 0) == 0) {
    // First launch: the player validates a look, then meets the pairing screen.
    ShowCharacterSelection(true);
    if (_screensManager) {
      _screensManager->ShowPairingScreen({_playerLocalShortId, [weak = Weak()](std::string code) {
                                            if (auto self = Lock(weak)) self->OnTryJoinMate(std::move(code));
                                          }});
    }
  } else if (_lastPairedMateName) {
    // No pairing now, yet a mate's name was kept from before: the pairing ended without this
    // player asking for it, so the kicked popup is due. OnKickMateClick clears the name, which is
    // why a player who ended the pairing does not get here.
    OnHasBeenKicked();
  }

  if (_garageCarPickerController) _garageCarPickerController->Init(_carConfigs);
  if (!_carConfigs || _carConfigs->CarConfigs.empty()) {
    throw std::runtime_error("LobbyManager::Init : CarConfigs is null or empty");
  }
  LoadAppropriateCarInLobby(true);
}

// Each screen or controller is wired only if it is set. The portraits over the car are not handled
// here: they change with the car, so SetCarPortraitsHandler moves their subscriptions.
void LobbyManager::WireHandlers() {
  if (_playerProfile) _playerProfile->OnPlayerProfileClickEvent.Subscribe(this, &LobbyManager::OnPlayerProfileClick);
  if (_mateProfile) {
    _mateProfile->OnInviteTouchedEvent.Subscribe(this, &LobbyManager::OnInviteMateClick);
    _mateProfile->OnKickTouchedEvent.Subscribe(this, &LobbyManager::OnKickMateClick);
  }
  if (_lobbyMainButton) {
    _lobbyMainButton->OnJoinClickEvent.Subscribe(this, &LobbyManager::OnJoinClick);
    _lobbyMainButton->OnReadyClickEvent.Subscribe(this, &LobbyManager::OnReadyClick);
    _lobbyMainButton->OnUnReadyClickEvent.Subscribe(this, &LobbyManager::OnUnReadyClick);
  }
  auto& players = PlayersManager::Instance();
  // A change of character or colour only needs a redraw, whereas a change of the mate's car may
  // load another model.
  players.OnCharacterOrColorUpdateEvent.Subscribe(this, &LobbyManager::RefreshDisplay);
  players.OnMateChangedSelectedCarEvent.Subscribe(this, &LobbyManager::OnMateChangedSelectedCar);

  // The lobby owns the un-pairing manager: its events cannot outlive this component.
  auto& divorce = *_divorceManager;
  divorce.OnConnectToLocalRoomRequest.Subscribe([this] { OnConnectToLocalRoomRequest.Invoke(); });
  divorce.OnHideLoadingScreenRequest.Subscribe([] { LoadingScreen::HideOld(); });
  divorce.OnRefreshLobbyRequest.Subscribe(this, &LobbyManager::RefreshDisplay);
  divorce.OnKickedEvent.Subscribe(this, &LobbyManager::OnHasBeenKicked);
  // Once the un-pairing is done the mate's car no longer counts, so the choice is made again from
  // the local selection alone.
  divorce.OnDivorceConsumedEvent.Subscribe([this] { LoadAppropriateCarInLobby(false); });

  if (_lobbyViewUIController) {
    _lobbyViewUIController->OnToGarageButtonClicked.Subscribe(this, &LobbyManager::OnToGarageButtonClicked);
    _lobbyViewUIController->OnToMissionButtonClicked.Subscribe(this, &LobbyManager::OnToMissionButtonClicked);
    _lobbyViewUIController->OnToLeaderboardButtonClicked.Subscribe(this, &LobbyManager::OnToLeaderboardButtonClicked);
    _lobbyViewUIController->OnToFriendsButtonClicked.Subscribe(this, &LobbyManager::ShowFriendsScreen);
  }
  if (_missionsViewUIController) {
    _missionsViewUIController->OnBackToLobbyButtonClicked.Subscribe(this, &LobbyManager::OnBackToLobbyButtonClicked);
    _missionsViewUIController->OnRewardClicked.Subscribe(this, &LobbyManager::OnRewardCardClicked);
  }
  _rewardToken = RewardManager::OnRewardAvailable().Subscribe([weak = Weak()](const RewardData& reward) {
    if (auto self = Lock(weak)) self->OnRewardAvailable(reward);
  });
  if (_garageViewUIController) {
    _garageViewUIController->OnBackToLobbyButtonClicked.Subscribe(this, &LobbyManager::OnBackToLobbyButtonClicked);
    _garageViewUIController->OnSelectCarButtonClicked.Subscribe(this, &LobbyManager::OnSelectCarButtonClicked);
  }
  if (_leaderboardViewUIController) {
    _leaderboardViewUIController->OnBackToLobbyButtonClicked.Subscribe(this, &LobbyManager::OnBackToLobbyButtonClicked);
  }
  if (_garageCarPickerController) {
    _garageCarPickerController->OnUpdateGarageCarViewedEvent.Subscribe(this, &LobbyManager::OnCarPickerCarViewChange);
  }
  if (_settingsButton) {
    _settingsButton->onClick.AddListener(this, &LobbyManager::OnSettingsButtonClicked);
  }
}

void LobbyManager::Show(bool mateClientVersionIsMoreRecent) {
  // Allows one new role draw for this visit to the lobby; without the reset the owner would keep
  // the role of the previous game.
  _roleHasBeenUpdated = false;
  if (_lobbyScreenManager) _lobbyScreenManager->GetSceneObject().SetActive(true);
  RefreshDisplay();
  if (auto music = MusicEvents::instance()) music->PlayMainMusic(MusicEvents::MusicState::MainMenu, true);
  if (mateClientVersionIsMoreRecent && _screensManager) {
    _screensManager->ShowClientVersionMismatchPopup(PlayersManager::Instance().GetMateDisplayName(), true, false);
  }
}

void LobbyManager::Hide() {
  if (_lobbyScreenManager) _lobbyScreenManager->GetSceneObject().SetActive(false);
}

// The un-pairing manager is told as well, so change the owner flag through this method and not by
// writing the field.
void LobbyManager::UpdateIsLocalPlayerRoomOwner(bool isLocalPlayerRoomOwner) {
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  _divorceManager->UpdateIsLocalPlayerRoomOwner(isLocalPlayerRoomOwner);
}

// OnPairedSuccess stays silent when the mate's name is already known, so a reconnection brings no
// popup. The redraw at the end is needed because LoadAppropriateCarInLobby returns early when the
// right car is already displayed.
void LobbyManager::OnMateConnected() {
  if (_screensManager) _screensManager->HidePairingScreen();
  OnPairedSuccess();
  LoadAppropriateCarInLobby(true);
  RefreshDisplay();
}

void LobbyManager::OnMateDisconnected() {
  // The un-pairing manager goes first, so the redraw shows what it may have changed.
  _divorceManager->OnMateDisconnected();
  RefreshDisplay();
}

void LobbyManager::OnMateStateUpdate(QyrPlayerStateEnum mateState) {
  DebugInfos::Instance().AddMateStateChange("LobbyManager::OnMateStateUpdate");
  // Only the owner draws, and only while the local player is in the lobby and the mate's new state
  // is not a gameplay one. Several updates in a row still give one draw, because
  // UpdateRoomOwnerPlayerRole keeps a flag.
  if (_isLocalPlayerRoomOwner && PlayersManager::Instance().IsLocalPlayerInLobby() &&
      !PlayerHandler::IsGameplayState(mateState)) {
    UpdateRoomOwnerPlayerRole("LobbyManager::OnMateStateUpdate");
  }
  RefreshDisplay();
}

void LobbyManager::OnPairedSuccess() {
  const auto& pairing = RecordedPairing();
  std::string mateName = pairing ? pairing->mateDisplayName : std::string();
  // Announces a mate once. A missing record gives an empty name and stops here, as does the same
  // name as last time. An unset _lastPairedMateName equals no string, so a first mate passes.
  if (mateName.empty() || mateName == _lastPairedMateName) return;
  if (_screensManager) _screensManager->ShowPlayerJoinedPopup({mateName, PlayerJoinedPopup::PopupMode::NewMateFound});
  Prefs().SetInt(HAS_BEEN_PAIRED_AT_LEAST_ONCE, 1);
  // The field and the preference are written together, so the next launch knows this mate and does
  // not announce the pairing again.
  _lastPairedMateName = mateName;
  Prefs().SetString(LAST_PAIRED_MATE_NAME, mateName);
}

// Reached from Init and from the un-pairing manager's event. The popup needs the mate's name, so
// the name is cleared only after it has been shown.
void LobbyManager::OnHasBeenKicked() {
  if (_lastPairedMateName) {
    if (_screensManager) {
      _screensManager->ShowPlayerJoinedPopup({*_lastPairedMateName, PlayerJoinedPopup::PopupMode::Kicked});
    }
  } else {
    platform::LogError("LobbyManager::OnBeingKicked : pairedWith data was already cleared, cannot retrieve mate name");
  }
  ClearLastPairedMateName();
}

// Clears both copies. A name left in the preferences would make the next unpaired Init show the
// kicked popup.
void LobbyManager::ClearLastPairedMateName() {
  _lastPairedMateName.reset();
  Prefs().SetString(LAST_PAIRED_MATE_NAME, "");
}

// Entry point for callers that do not wait, such as the pairing screen's callback; it always takes
// the loading overlay down on failure.
platform::FireAndForget LobbyManager::OnTryJoinMate(std::string mateShortId) {
  auto self = platform::Ref<LobbyManager>::FromThis(this);
  co_await self->OnTryJoinMate(std::move(mateShortId), true);
}

// The code is taken by value because it must outlive the caller's string: the friends-screen
// lambda refers to it after the wait. self keeps the lobby in memory while the coroutine is
// suspended.
platform::Task<void> LobbyManager::OnTryJoinMate(std::string mateShortId, bool hideLoadingScreen) {
  auto self = platform::Ref<LobbyManager>::FromThis(this);
  // Looked up at each use, so the screen reached after the request is the current one.
  auto pairingScreen = [self]() -> platform::Ref<PairingScreenHandler> {
    return self->_screensManager ? self->_screensManager->PairingScreenHandlerRef()
                                 : platform::Ref<PairingScreenHandler>();
  };
  auto reportToFriendsScreen = [self, &mateShortId](PairingResult result) {
    if (auto friends =
            self->_screensManager ? self->_screensManager->FriendsScreenRef() : platform::Ref<FriendsScreen>())
      friends->PairingRequestDone(result, mateShortId);
  };
  // The record's code, not the one Init keeps: a link held at start-up is handled before the lobby's Init.
  const std::string ownShortId = UserDataManager::userData->shortId;
  // The player's own code is refused without a request and reported as an unknown code, before the
  // overlay is raised or the in-flight flag is set.
  if (mateShortId == ownShortId) {
    if (auto screen = pairingScreen()) screen->ShowBadCodeDetected();
    reportToFriendsScreen(PairingResult::UnknownId);
    co_return;
  }
  // A double tap would otherwise send two requests and raise two room changes.
  if (_pairingRequestInFlight) {
    platform::LogInfo("LobbyManager::OnTryJoinMate : a pairing request is already in flight, " + mateShortId +
                      " is ignored");
    co_return;
  }
  _pairingRequestInFlight = true;
  // Clears the flag on every way out from here on, including an exception and the early return for
  // a destroyed lobby. A plain reset at the end would miss those and block later requests.
  struct EndRequest {
    platform::Ref<LobbyManager> lobby;
    ~EndRequest() {
      if (lobby.Get() != nullptr) lobby.Get()->_pairingRequestInFlight = false;
    }
  } endRequest{self};

  LoadingScreen::ShowOld("");
  auto answer = co_await UserDataManager::RequirePairing(ownShortId, mateShortId);
  // self was valid before the wait, so an empty test here means the lobby was destroyed meanwhile
  // and its members must not be used.
  if (!self) co_return;

  // A missing answer counts as UnknownError; the first branch below handles it before the result
  // is compared.
  PairingResult result = answer ? answer->PairingResult : PairingResult::UnknownError;
  bool success = false;
  if (!answer) {
    if (_screensManager) _screensManager->ShowPlayerJoinedPopup({"", PlayerJoinedPopup::PopupMode::UnknownError});
    platform::LogError(
        "AppController::OnTryJoinMate : Pairing failed for unknown reason, please check server logs for more info");
  } else if (result == PairingResult::MateAlreadyEngaged) {
    if (_screensManager) _screensManager->ShowPlayerJoinedPopup({"", PlayerJoinedPopup::PopupMode::AlreadyInGroup});
  } else if (result == PairingResult::UnknownId) {
    if (auto screen = pairingScreen()) screen->ShowBadCodeDetected();
  } else if (result == PairingResult::Success && answer->PairingData) {
    // Success needs both the result and the pairing data; one without data falls to the last
    // branch and is treated as a failure.
    success = true;
    // Must be stored before OnPairedSuccess, which reads the mate's name from this record.
    RecordedPairing() = answer->PairingData;
    if (_screensManager) _screensManager->HidePairingScreen();
    OnPairedSuccess();
    // The loading overlay stays up: the app root hides it once the duo's room is reached.
    OnJoinedMateSuccessEvent.Invoke(answer->PairingData->isLocalPlayerRoomOwner ? ownShortId : mateShortId);
  } else if (result == PairingResult::VersionMismatch) {
    const std::string localVersion = platform::Device::Current().GetApplication().Version();
    std::string mateVersion = answer->PairingData ? answer->PairingData->clientVersion : std::string();
    // The local app counts as outdated only when the mate's version is known and compares as the
    // greater one. An empty mate version therefore gives false.
    bool localIsOutdated = !mateVersion.empty() && Utils::CompareVersions(mateVersion, localVersion) == 1;
    if (_screensManager) {
      _screensManager->ShowClientVersionMismatchPopup(
          answer->PairingData ? answer->PairingData->mateDisplayName : std::string(), localIsOutdated, true);
    }
  } else {
    if (result == PairingResult::Success) {
      platform::LogError("LobbyManager::OnTryJoinMate : the pairing answer has no pairing data");
    }
    if (_screensManager) _screensManager->ShowPlayerJoinedPopup({"", PlayerJoinedPopup::PopupMode::UnknownError});
  }
  // Covers all the failed outcomes in one place. A caller that passes false for hideLoadingScreen
  // keeps the overlay and has to take it down itself.
  if (!success && hideLoadingScreen) LoadingScreen::HideOld();
  reportToFriendsScreen(answer ? answer->PairingResult : PairingResult::UnknownId);
}

// Three cases: already paired with this mate, nothing to do; paired with someone else, that
// pairing must end first, so a routine takes over; not paired, the request goes out at once.
void LobbyManager::ConnectToMateRoom(const std::string& mateShortId) {
  const auto& pairing = RecordedPairing();
  if (pairing && pairing->mateShortId == mateShortId) return;
  if (pairing) {
    StartRoutine(KickMateAndJoinNewRoom(mateShortId));
    return;
  }
  OnTryJoinMate(mateShortId);
}

platform::Routine LobbyManager::KickMateAndJoinNewRoom(std::string mateShortId) {
  // Marks the time between the un-pairing and the new request, when neither a pairing record nor
  // _pairingRequestInFlight may be there to show that a join is under way.
  _kickingMateToJoinAnother = true;
  OnKickMateClick();
  // The un-pairing is not awaited directly; its end is seen when the record becomes empty. Asking
  // for the new pairing sooner would do so while the old one still stands.
  co_await platform::WaitUntil{[] { return !RecordedPairing().has_value(); }};
  // The request is in flight from here on, so the join never reads as over in between.
  OnTryJoinMate(std::move(mateShortId));
  _kickingMateToJoinAnother = false;
}

void LobbyManager::ShowFriendsScreen() {
  // The screen is lent a raw pointer to the un-pairing manager; the lobby keeps ownership.
  if (_screensManager)
    _screensManager->ShowFriendsScreen(platform::Ref<LobbyManager>::FromThis(this), _divorceManager.get());
}

// hideBackButton is true on the first launch, where the player has to validate a look, and false
// when the screen is opened from the profile.
void LobbyManager::ShowCharacterSelection(bool hideBackButton) {
  if (!_screensManager) return;
  auto& players = PlayersManager::Instance();
  _screensManager->ShowCharacterSelectionScreen({players.GetLocalPlayerSafeCharacter(), players.GetLocalPlayerColor(),
                                                 [weak = Weak()](PlayerCharacter character, PlayerColor color) {
                                                   if (auto self = Lock(weak))
                                                     self->OnValidateCharacter(character, color);
                                                 },
                                                 hideBackButton});
}

void LobbyManager::OnPlayerProfileClick() {
  ShowCharacterSelection(false);
}

void LobbyManager::OnInviteMateClick() {
  ShowFriendsScreen();
}

void LobbyManager::OnKickMateClick() {
  // Cleared before the request, so that the next Init does not take a pairing this player ended
  // for a kick.
  ClearLastPairedMateName();
  // Nothing here waits for the result; the redraw, the room change and the car reload come back
  // through the events wired in WireHandlers.
  auto divorce = _divorceManager->OnLocalPlayerRequestDivorce();
  (void)divorce;
}

void LobbyManager::OnJoinClick() {
  OnStartGameClickedEvent.Invoke();
}

void LobbyManager::OnReadyClick() {
  auto& players = PlayersManager::Instance();
  // The owner's role is settled before the ready state is announced. While the mate is still in a
  // game the draw is put off; OnMateStateUpdate can make it once the mate leaves gameplay.
  if (_isLocalPlayerRoomOwner && !players.IsMatePlayerInGameplay()) {
    UpdateRoomOwnerPlayerRole("LobbyManager::OnReadyClick");
  }
  players.OnLocalPlayerIsInLobbyReady();
  RefreshDisplay();
}

void LobbyManager::OnUnReadyClick() {
  PlayersManager::Instance().OnLocalPlayerIsInLobbyNotReady("OnUnReadyClick");
  RefreshDisplay();
}

void LobbyManager::OnValidateCharacter(PlayerCharacter selectedCharacter, PlayerColor selectedColor) {
  auto& players = PlayersManager::Instance();
  // Both values go to the registry before the redraw, which reads them back from there.
  players.SetLocalPlayerCharacter(selectedCharacter);
  players.SetLocalPlayerColor(selectedColor);
  RefreshDisplay();
}

// Sets the owner's role at most once per Show; a guest returns at once. debugFrom names the caller
// and is passed on with the role.
void LobbyManager::UpdateRoomOwnerPlayerRole(const std::string& debugFrom) {
  if (!_isLocalPlayerRoomOwner || _roleHasBeenUpdated) return;
  // A forced role other than Undefined is used as it is and skips the draw.
  PlayerRole role = _forceLocalPlayerToRole;
  if (role == PlayerRole::Undefined) {
    if (_roleRandom) {
      // A draw of 1 gives Shooting and any other result Driving.
      role = _roleRandom->Next(0, 2) == 1 ? PlayerRole::Shooting : PlayerRole::Driving;
    } else {
      platform::LogError("Role random Seed not initialized yet, check logic!");
    }
  }
  _roleHasBeenUpdated = true;
  PlayersManager::Instance().SetLocalPlayerRole(role, debugFrom + "; LobbyManager::UpdateRoomOwnerPlayerRole");
}

// Keeps no state of its own: it reads the managers afresh and pushes the values to whichever views
// are set. Callers must therefore change the managers first and call this afterwards.
void LobbyManager::RefreshDisplay() {
  auto& players = PlayersManager::Instance();
  if (_highScoreBackgroundHandler) _highScoreBackgroundHandler->RefreshHighScoreBackground(players.HasMate());

  LobbyPlayerDisplayParams local;
  local.PlayerCharacter = players.GetLocalPlayerSafeCharacter();
  local.PlayerColor = players.GetLocalPlayerColor();
  // The local player is by definition here, so only the mate can be drawn as disconnected.
  local.IsConnected = true;
  local.IsReady = players.IsLocalPlayerInLobbyReady();
  local.DisplayName = *UserDataManager::displayName;
  if (_playerProfile) _playerProfile->RefreshPlayerDisplay(local);

  std::optional<LobbyPlayerDisplayParams> mate;
  if (players.HasMate()) {
    LobbyPlayerDisplayParams params;
    params.PlayerColor = players.GetMateColor();
    // Until the mate's colour is known, the opposite of the local one stands in, so the two
    // players do not look alike.
    if (params.PlayerColor == PlayerColor::Undefined)
      params.PlayerColor = PlayersManager::GetOppositeColor(local.PlayerColor);
    params.PlayerCharacter = players.GetMateSafeCharacter();
    params.IsConnected = players.IsMateConnected();
    params.IsReady = players.IsMateInLobbyReady();
    params.DisplayName = players.GetMateDisplayName();
    mate = params;
    if (_mateProfile) _mateProfile->RefreshMateDisplay(mate);
  } else if (_mateProfile) {
    // The empty optional does the same job for the car: the portraits handler turns the mate's
    // seat into an invitation.
    _mateProfile->SetInviteMode();
  }

  // The lobby always shows the room owner at the wheel, whatever the role draw gives.
  if (_lobbyCarMaterials) _lobbyCarMaterials->Refresh(_isLocalPlayerRoomOwner, local.PlayerColor);
  if (_garageCarPickerController) {
    _garageCarPickerController->UpdateGarageCarColors(_isLocalPlayerRoomOwner, local.PlayerColor);
  }
  if (_lobbyCarPortraitsHandler) _lobbyCarPortraitsHandler->RefreshDisplay(_isLocalPlayerRoomOwner, local, mate);
  if (_lobbyMainButton) _lobbyMainButton->Refresh();
  if (_topScoreText) {
    _topScoreText->SetText(
        StringExtensionMethods::FormatWithSpaceSeparators(LeaderboardManager::Instance().GetCurrentHighScore()));
  }
}

// Picks the car further along the config list, out of the local selection and, with includeMate,
// the mate's. Throws std::runtime_error when the list is empty, as index 0 would not exist.
void LobbyManager::LoadAppropriateCarInLobby(bool includeMate) {
  if (!_carConfigs || _carConfigs->CarConfigs.empty()) {
    throw std::runtime_error("LobbyManager::LoadCarOnLobbyInitialization : CarConfigs is null or empty");
  }
  // A saved name without a config gives a negative index, which becomes 0, the first car.
  int index = std::max(0, _carConfigs->GetCarIndex(Prefs().GetString(PLAYER_PREFS_SELECTED_CAR)));
  if (includeMate) {
    int mateIndex = _carConfigs->GetCarIndex(PlayersManager::Instance().GetMateSelectedCar());
    // With a local index of 2, a mate index of 4 gives car 4, while a mate index of 1 or a
    // negative one for an unknown car leaves 2.
    if (mateIndex > index) index = mateIndex;
  }
  const std::string& carName = _carConfigs->CarConfigs[static_cast<std::size_t>(index)].CarName;
  // The right car is already displayed, so neither the model nor the registry is touched; a caller
  // that needs a redraw has to ask for it.
  if (_currentCarName == carName) return;
  SetLocalPlayerSelectedCar(carName);
  LoadCarInLobby(carName);
}

void LobbyManager::SetLocalPlayerSelectedCar(const std::string& carName) {
  // The car may be the mate's and not owned here. The registry is told in both cases, but only an
  // owned car is remembered as this player's choice.
  if (InventoryManager::Instance().DoesPlayerOwnItem(carName)) Prefs().SetString(PLAYER_PREFS_SELECTED_CAR, carName);
  PlayersManager::Instance().SetLocalPlayerSelectedCar(carName);
}

void LobbyManager::LoadCarInLobby(const std::string& carName) {
  const GarageCarConfig* config = _carConfigs ? _carConfigs->GetCarConfigByCarName(carName) : nullptr;
  if (config == nullptr) {
    platform::LogError("LobbyManager::LoadCarInLobby : can't load " + carName +
                       " as we can't find any config with this name");
    // An unknown name leaves the displayed car and _currentCarName as they were.
    return;
  }
  _currentCarName = carName;
  platform::Ref<LobbyCarStateHandler> car;
  if (_lobbyCarLoader) car = _lobbyCarLoader->InstantiateCar(config->LobbyPrefab);
  if (!car) {
    platform::LogError("LobbyManager::LoadCarInLobby : there was no lobby car prefab");
    return;
  }
  // The portraits and materials must point to the new car before RefreshDisplay, which would
  // otherwise colour and fill the previous one.
  SetCarPortraitsHandler(car->LobbyCarPortraitsHandler());
  _lobbyCarMaterials = car->LobbyCarMaterials();
  RefreshDisplay();
}

// Moves the two portrait subscriptions from the old car to the new one. The old handler is
// released first, so its touches can no longer reach the lobby; an empty handler just detaches.
void LobbyManager::SetCarPortraitsHandler(const platform::Ref<LobbyCarPortraitsHandler>& handler) {
  if (_lobbyCarPortraitsHandler.Get() != nullptr) {
    _lobbyCarPortraitsHandler.Get()->OnInviteClickEvent.Unsubscribe(this, &LobbyManager::OnInviteMateClick);
    _lobbyCarPortraitsHandler.Get()->OnKickTouchedEvent.Unsubscribe(this, &LobbyManager::OnKickMateClick);
  }
  _lobbyCarPortraitsHandler = handler;
  if (!handler) return;
  // The new car's portraits need the lobby's camera, both to face it and to cast the touch ray.
  handler->SetCamera(_camera);
  handler->OnInviteClickEvent.Subscribe(this, &LobbyManager::OnInviteMateClick);
  handler->OnKickTouchedEvent.Subscribe(this, &LobbyManager::OnKickMateClick);
}

void LobbyManager::OnMateChangedSelectedCar(const std::string& carName) {
  if (_currentCarName == carName) return;
  // Writes the preference directly and not through SetLocalPlayerSelectedCar, so following the
  // mate does not change the local player's entry in the registry. A car not owned is displayed
  // but not remembered.
  if (InventoryManager::Instance().DoesPlayerOwnItem(carName)) Prefs().SetString(PLAYER_PREFS_SELECTED_CAR, carName);
  LoadCarInLobby(carName);
}

// Gives the long-lived callbacks a handle that does not keep the lobby alive; they turn it back
// into a Ref with Lock.
std::weak_ptr<LobbyManager> LobbyManager::Weak() {
  return platform::Ref<LobbyManager>::FromThis(this).Shared();
}

void LobbyManager::OnToMissionButtonClicked() {
  SwitchTab(static_cast<int>(LobbyScreenType::Mission));
}

void LobbyManager::OnToLeaderboardButtonClicked() {
  SwitchTab(static_cast<int>(LobbyScreenType::Leaderboard));
}

void LobbyManager::OnBackToLobbyButtonClicked() {
  SwitchTab(static_cast<int>(LobbyScreenType::Lobby));
}

void LobbyManager::OnSettingsButtonClicked() {
  if (_screensManager) _screensManager->ShowSettingsUI(true);
}

// Expects an int cast from a LobbyScreenType, which it casts back without a range check.
void LobbyManager::SwitchTab(int tab) {
  if (_lobbyScreenManager) _lobbyScreenManager->SwitchScreenTo(static_cast<LobbyScreenType>(tab));
}

void LobbyManager::OnToGarageButtonClicked() {
  // The carousel is moved to the displayed car before the tab opens, so the garage starts on the
  // car in use.
  if (_garageCarPickerController && _currentCarName) _garageCarPickerController->SelectCarByName(*_currentCarName);
  SwitchTab(static_cast<int>(LobbyScreenType::Garage));
}

// The name passed by the event is not used; the picker is asked for its selected record, which
// also carries the state, cost and unlock level the button needs.
void LobbyManager::OnCarPickerCarViewChange(const std::string&) {
  if (!_garageCarPickerController || !_garageViewUIController) return;
  GarageCar* car = _garageCarPickerController->GetSelectedCarModel();
  if (car == nullptr) return;
  _garageViewUIController->RefreshSelectCarButton(car->CurrentGarageCarState(), car->Cost(),
                                                  car->GarageCarConfig().UnlockLevel);
}

// The same button buys or selects, depending on the state of the car in view: Discovered starts a
// purchase, Owned makes it the lobby car and returns to the lobby tab.
void LobbyManager::OnSelectCarButtonClicked() {
  GarageCar* car = _garageCarPickerController ? _garageCarPickerController->GetSelectedCarModel() : nullptr;
  if (car == nullptr) {
    platform::LogError("LobbyManager::OnSelectCarButtonClicked : cannot select garage car, garageCarModel is null");
    return;
  }
  std::string carName = car->GarageCarConfig().CarName;
  switch (car->CurrentGarageCarState()) {
    case GarageCarState::Hidden:
      platform::LogWarning(
          "LobbyManager::OnSelectCarButtonClicked : We should not be able to interact with button when car is hidden "
          "state: " +
          carName);
      break;
    case GarageCarState::Discovered:
      // Sent before the purchase starts, so it counts attempts and not completed purchases.
      QyrAnalytics::GarageEvent("CarPurchase", carName);
      ProcessCarPurchase(carName);
      break;
    case GarageCarState::Owned:
      QyrAnalytics::GarageEvent("CarSelect", carName);
      SetLocalPlayerSelectedCar(carName);
      LoadCarInLobby(carName);
      SwitchTab(static_cast<int>(LobbyScreenType::Lobby));
      break;
    default:
      platform::LogError("LobbyManager::OnSelectCarButtonClicked : unhandled GarageCarState : " +
                         std::to_string(static_cast<int>(car->CurrentGarageCarState())));
  }
}

// Puts the garage view and the carousel in waiting mode, buys one unit of the car, then updates
// both. The name is taken by value, so it stays valid across the wait whatever happens to the
// caller's record.
platform::FireAndForget LobbyManager::ProcessCarPurchase(std::string carName) {
  auto self = platform::Ref<LobbyManager>::FromThis(this);
  if (_garageViewUIController) _garageViewUIController->EnterWaitingForPurchaseMode();
  if (_garageCarPickerController) _garageCarPickerController->EnterWaitingForPurchaseMode();
  bool bought = co_await InventoryManager::Instance().PurchaseItemAsync(carName, 1);
  // The lobby may be destroyed while the purchase is pending; the controllers below are its
  // members, so nothing more can be done.
  if (!self) co_return;
  if (bought) {
    if (_garageCarPickerController) {
      // The inventory update may have rebuilt the records meanwhile: mark the one the carousel holds now.
      GarageCar* model = _garageCarPickerController->GetSelectedCarModel();
      // The carousel may show another car by now, so the record is marked only if its name still
      // matches. The refresh that follows goes by name and does not depend on what is in view.
      if (model != nullptr && model->GarageCarConfig().CarName == carName) model->UpdateState(GarageCarState::Owned);
      _garageCarPickerController->RefreshCarState(carName, GarageCarState::Owned);
    }
    if (_garageViewUIController && _garageViewUIController->_selectCarButton) {
      auto& button = *_garageViewUIController->_selectCarButton;
      // The button must be initialized before its owned look is set up, and this may be its first
      // use.
      if (!button.initialized) button.Init();
      button.SetupSelectButtonForOwned();
    }
  } else {
    InformationPopup::ShowOld("There was an issue, please try again.");
  }
  // Reached after success and failure alike; leaving waiting mode in only one branch would keep
  // the garage blocked after the other.
  if (_garageViewUIController) _garageViewUIController->ExitWaitingForPurchaseMode();
  if (_garageCarPickerController) _garageCarPickerController->ExitWaitingForPurchaseMode();
}

// Starts the claim without waiting, so the click returns at once.
void LobbyManager::OnRewardCardClicked() {
  LevelUpPlayer();
}

void LobbyManager::OnRewardAvailable(const RewardData& reward) {
  // The reward is wrapped in the screen's own parameters; without a screens manager the event has
  // no visible effect here.
  if (_screensManager) _screensManager->ShowRewardScreen(RewardScreen::InitParams{reward});
}
