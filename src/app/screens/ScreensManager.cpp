#include "app/screens/ScreensManager.h"

#include "app/analytics/QyrAnalytics.h"
#include "platform/engine/Logger.h"

template <class S>
void ScreensManager::Register(const platform::Ref<S>& screen, const char* field) {
  if (!screen) {
    platform::LogError(std::string("ScreensManager::Init : ") + field + " is not set");
    return;
  }
  _screens.push_back(Registered{screen, static_cast<IQyrScreen*>(screen.Get())});
}

void ScreensManager::Init() {
  if (initialized_) {
    platform::LogWarning("ScreensManager::Init : already initialized");
    return;
  }
  initialized_ = true;
  Register(_loadingScreen, "_loadingScreen");
  Register(_informationPopup, "_informationPopup");
  Register(_forcedUpdateScreen, "_forcedUpdateScreen");
  Register(_networkEventsPopup, "_networkEventsPopup");
  Register(_settingsUI, "_settingsUI");
  Register(_characterSelectionScreen, "_characterSelectionScreen");
  Register(_pairingScreenHandler, "_pairingScreenHandler");
  Register(_playerJoinedPopup, "_playerJoinedPopup");
  Register(_transitionScreen, "_transitionScreen");
  Register(_deathScreen, "_deathScreen");
  Register(_finalScoreScreen, "_finalScoreScreen");
  Register(_pauseScreen, "_pauseScreen");
  Register(_rewardScreen, "_rewardScreen");
  Register(_clientVersionMismatchPopup, "_clientVersionMismatchPopup");
  Register(_friendsScreen, "_friendsScreen");
  if (_characterSelectionScreen) {
    _characterSelectionScreen->OnBackToLobbyButtonClicked.Subscribe(this, &ScreensManager::HideAllScreens);
  }
}

void ScreensManager::HideAllScreens() {
  auto screens = _screens;
  for (const auto& registered : screens) {
    if (registered.component) registered.screen->Hide();
  }
}

template <class S, class T>
void ScreensManager::ShowScreen(const platform::Ref<S>& screen, bool hideOthers, T parameters) {
  if (hideOthers) HideAllScreens();
  if (!screen) {
    platform::LogError("ScreensManager::ShowScreen : the screen to show is not set");
    return;
  }
  screen->Init(std::move(parameters));
  screen->Show();
}

template <class S>
void ScreensManager::HideScreen(const platform::Ref<S>& screen, const char* operation) {
  if (!screen) {
    platform::LogError(std::string("ScreensManager::") + operation + " : the screen is not set");
    return;
  }
  screen->Hide();
}

void ScreensManager::SendScreenEvent(const std::string& name) {
  QyrAnalytics::ScreenEvent(name);
}

void ScreensManager::ShowLoadingScreen(const std::string& loadingText) {
  SendScreenEvent("GameLoading");
  ShowScreen(_loadingScreen, true, loadingText);
}

void ScreensManager::HideLoadingScreen() {
  HideScreen(_loadingScreen, "HideLoadingScreen");
}

void ScreensManager::ShowInformationPopup(const std::string& popupText) {
  ShowScreen(_informationPopup, false, popupText);
}

void ScreensManager::HideInformationPopup() {
  HideScreen(_informationPopup, "HideInformationPopup");
}

void ScreensManager::ShowForcedUpdateScreen() {
  SendScreenEvent("ForcedUpdate");
  ShowScreen(_forcedUpdateScreen, true, nullptr);
}

void ScreensManager::ShowNetworkEventsPopup(std::function<void()> onValidateCallback) {
  SendScreenEvent("NetworkEvents");
  ShowScreen(_networkEventsPopup, false, std::move(onValidateCallback));
}

void ScreensManager::ShowSettingsUI(bool lobbyMode) {
  SendScreenEvent("Settings");
  ShowScreen(_settingsUI, false, lobbyMode);
}

void ScreensManager::ShowCharacterSelectionScreen(CharacterSelectionScreen::Parameters parameters) {
  SendScreenEvent("CharSelect");
  ShowScreen(_characterSelectionScreen, false, std::move(parameters));
}

void ScreensManager::ShowPairingScreen(PairingScreenHandler::Parameters parameters) {
  SendScreenEvent("Pairing");
  ShowScreen(_pairingScreenHandler, false, std::move(parameters));
}

void ScreensManager::HidePairingScreen() {
  HideScreen(_pairingScreenHandler, "HidePairingScreen");
}

std::string ScreensManager::PlayerJoinedScreenEvent(PlayerJoinedPopup::PopupMode mode) {
  switch (mode) {
    case PlayerJoinedPopup::PopupMode::UnknownError: return "PairingUnknownError";
    case PlayerJoinedPopup::PopupMode::Kicked: return "PairingKicked";
    case PlayerJoinedPopup::PopupMode::AlreadyInGroup: return "PairingAlreadyPaired";
    case PlayerJoinedPopup::PopupMode::NewMateFound: return "NewPartner";
  }
  platform::LogError("ScreensManager::LogUnexpectedMode: Unexpected Popup mode: " +
                     std::to_string(static_cast<std::int32_t>(mode)));
  return "UnexpectedPopupMode";
}

void ScreensManager::ShowPlayerJoinedPopup(PlayerJoinedPopup::InitParams parameters) {
  SendScreenEvent(PlayerJoinedScreenEvent(parameters.mode));
  ShowScreen(_playerJoinedPopup, false, std::move(parameters));
}

void ScreensManager::ShowTransitionScreen(TransitionScreen::InitParams parameters) {
  SendScreenEvent("GameLoading");
  ShowScreen(_transitionScreen, true, std::move(parameters));
}

void ScreensManager::HideTransitionScreen() {
  HideScreen(_transitionScreen, "HideTransitionScreen");
}

void ScreensManager::ShowDeathScreen(DeathScreen::InitParams parameters) {
  SendScreenEvent("Death");
  ShowScreen(_deathScreen, true, std::move(parameters));
}

void ScreensManager::ShowFinalScoreScreen(FinalScoreScreen::InitParams parameters) {
  SendScreenEvent("FinalScore");
  ShowScreen(_finalScoreScreen, true, std::move(parameters));
}

void ScreensManager::ShowPauseScreen(PauseScreen::InitParams parameters) {
  SendScreenEvent("Pause");
  ShowScreen(_pauseScreen, true, std::move(parameters));
}

void ScreensManager::HidePauseScreen() {
  HideScreen(_pauseScreen, "HidePauseScreen");
}

void ScreensManager::ShowRewardScreen(RewardScreen::InitParams parameters) {
  SendScreenEvent("Reward");
  ShowScreen(_rewardScreen, true, std::move(parameters));
}

void ScreensManager::ShowClientVersionMismatchPopup(const std::string& mateDisplayName, bool localClientIsOutdated,
                                                    bool fromPairingFail) {
  SendScreenEvent("ClientVersionMismatchPopup");
  ShowScreen(_clientVersionMismatchPopup, false,
             ClientVersionMismatchPopup::InitParams{mateDisplayName, localClientIsOutdated, fromPairingFail});
}

void ScreensManager::ShowFriendsScreen(platform::Ref<LobbyManager> lobbyManager, DivorceManager* divorceManager) {
  SendScreenEvent("Friends");
  ShowScreen(_friendsScreen, false,
             FriendsScreen::Parameters{platform::Ref<ScreensManager>::FromThis(this), std::move(lobbyManager),
                                       divorceManager});
}
