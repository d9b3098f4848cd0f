/*
 * Opens and closes the app's screens, keeping the list that full-screen ones use to clear the
 * view. Init fills that list once from the editor fields and must run before any full-screen show,
 * since HideAllScreens sees only registered entries. Show operations go through ShowScreen and
 * hide operations through HideScreen; both work on the field itself, so an overlay does not depend
 * on the list. A field left unset is logged instead of being called.
 */
#include "app/screens/ScreensManager.h"

#include "app/analytics/QyrAnalytics.h"
#include "online/CharacterSelectionScreenParameters.h"
#include "online/FriendsScreenParameters.h"
#include "online/PairingScreenParameters.h"
#include "online/PlayerJoinedPopupInitParams.h"
#include "platform/engine/Logger.h"
#include "progression/RewardScreenInitParams.h"
#include "run/DeathScreenInitParams.h"
#include "run/FinalScoreScreenInitParams.h"
#include "run/PauseScreenInitParams.h"

template <class S>
void ScreensManager::Register(const platform::Ref<S>& screen, const char* field) {
  if (!screen) {
    platform::LogError(std::string("ScreensManager::Register : ") + field + " is not set");
    return;
  }
  // The component is stored next to its interface pointer because the plain pointer cannot tell
  // when the screen is destroyed; HideAllScreens tests the component first.
  _screens.push_back(Registered{screen, static_cast<IQyrScreen*>(screen.Get())});
}

void ScreensManager::Init() {
  // A second run would add each screen again, and HideAllScreens would then call Hide on it twice.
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
  Register(_characterSelectionScreen.Screen(), "_characterSelectionScreen");
  Register(_pairingScreenHandler.Screen(), "_pairingScreenHandler");
  Register(_playerJoinedPopup.Screen(), "_playerJoinedPopup");
  Register(_transitionScreen, "_transitionScreen");
  Register(_deathScreen.Screen(), "_deathScreen");
  Register(_finalScoreScreen.Screen(), "_finalScoreScreen");
  Register(_pauseScreen.Screen(), "_pauseScreen");
  Register(_rewardScreen.Screen(), "_rewardScreen");
  Register(_clientVersionMismatchPopup, "_clientVersionMismatchPopup");
  Register(_friendsScreen.Screen(), "_friendsScreen");
}

void ScreensManager::HideAllScreens() {
  // Loops over a copy, so a Hide that led to a change of _screens could not invalidate the
  // iteration.
  auto screens = _screens;
  for (const auto& registered : screens) {
    // Hide is virtual, so each screen's own effects come along: NetworkEventsPopup drops its
    // callback, and LoadingScreen stays up while PreventClosing is true.
    if (registered.component) registered.screen->Hide();
  }
}

// The order matters. The target is normally registered too, so hiding after Show would close it
// again, and Init precedes Show so that the screen appears with its new parameters. Hiding also
// precedes the null check, so with hideOthers true the other screens are hidden even when the
// target is unset.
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

// The show operations call this ahead of ShowScreen, so the event goes out even if the screen
// turns out to be unset.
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

// The one show operation that sends no analytics event.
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

void ScreensManager::ShowCharacterSelectionScreen(CharacterSelectionScreenParameters parameters) {
  SendScreenEvent("CharSelect");
  ShowScreen(_characterSelectionScreen.Screen(), false, std::move(parameters));
}

void ScreensManager::ShowPairingScreen(PairingScreenParameters parameters) {
  SendScreenEvent("Pairing");
  ShowScreen(_pairingScreenHandler.Screen(), false, std::move(parameters));
}

void ScreensManager::HidePairingScreen() {
  HideScreen(_pairingScreenHandler.Screen(), "HidePairingScreen");
}

std::string ScreensManager::PlayerJoinedScreenEvent(PlayerJoinedPopupMode mode) {
  switch (mode) {
    case PlayerJoinedPopupMode::UnknownError: return "PairingUnknownError";
    case PlayerJoinedPopupMode::Kicked: return "PairingKicked";
    case PlayerJoinedPopupMode::AlreadyInGroup: return "PairingAlreadyPaired";
    case PlayerJoinedPopupMode::NewMateFound: return "NewPartner";
  }
  // A value outside the four cases leaves the switch, is logged as its number and still yields an
  // event name.
  platform::LogError("ScreensManager::LogUnexpectedMode: Unexpected Popup mode: " +
                     std::to_string(static_cast<std::int32_t>(mode)));
  return "UnexpectedPopupMode";
}

void ScreensManager::ShowPlayerJoinedPopup(PlayerJoinedPopupInitParams parameters) {
  // The mode has to be read here, before the next statement moves from parameters.
  SendScreenEvent(PlayerJoinedScreenEvent(parameters.mode));
  ShowScreen(_playerJoinedPopup.Screen(), false, std::move(parameters));
}

void ScreensManager::ShowTransitionScreen(TransitionScreen::InitParams parameters) {
  // The event name is the same as in ShowLoadingScreen, so the two cannot be told apart by name.
  SendScreenEvent("GameLoading");
  ShowScreen(_transitionScreen, true, std::move(parameters));
}

void ScreensManager::HideTransitionScreen() {
  HideScreen(_transitionScreen, "HideTransitionScreen");
}

void ScreensManager::ShowDeathScreen(DeathScreenInitParams parameters) {
  SendScreenEvent("Death");
  ShowScreen(_deathScreen.Screen(), true, parameters);
}

void ScreensManager::ShowFinalScoreScreen(FinalScoreScreenInitParams parameters) {
  SendScreenEvent("FinalScore");
  ShowScreen(_finalScoreScreen.Screen(), true, parameters);
}

void ScreensManager::ShowPauseScreen(PauseScreenInitParams parameters) {
  SendScreenEvent("Pause");
  ShowScreen(_pauseScreen.Screen(), true, parameters);
}

// Closes the pause screen alone; the screens hidden when it opened stay hidden until they are
// shown again.
void ScreensManager::HidePauseScreen() {
  HideScreen(_pauseScreen.Screen(), "HidePauseScreen");
}

void ScreensManager::ShowRewardScreen(RewardScreenInitParams parameters) {
  SendScreenEvent("Reward");
  ShowScreen(_rewardScreen.Screen(), true, parameters);
}

void ScreensManager::ShowClientVersionMismatchPopup(const std::string& mateDisplayName, bool localClientIsOutdated,
                                                    bool fromPairingFail) {
  SendScreenEvent("ClientVersionMismatchPopup");
  // The record is filled by position, and its two flags are neighbours of the same type, so
  // swapping them would still compile.
  ShowScreen(_clientVersionMismatchPopup, false,
             ClientVersionMismatchPopup::InitParams{mateDisplayName, localClientIsOutdated, fromPairingFail});
}

void ScreensManager::ShowFriendsScreen(platform::Ref<LobbyManager> lobbyManager, DivorceManager* divorceManager) {
  SendScreenEvent("Friends");
  // The screen receives a reference to this registry, through which it can open other screens;
  // divorceManager travels as a plain pointer, which carries no ownership and no sign of
  // destruction.
  ShowScreen(
      _friendsScreen.Screen(), false,
      FriendsScreenParameters{platform::Ref<ScreensManager>::FromThis(this), std::move(lobbyManager), divorceManager});
}
