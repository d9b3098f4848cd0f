#pragma once

#include <string>
#include <vector>

#include "app/screens/ClientVersionMismatchPopup.h"
#include "app/screens/ForcedUpdateScreen.h"
#include "app/screens/IQyrScreen.h"
#include "app/screens/InformationPopup.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/NetworkEventsPopup.h"
#include "app/screens/TransitionScreen.h"
#include "app/settings/SettingsUIController.h"
#include "online/CharacterSelectionScreen.h"
#include "online/FriendsScreen.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayerJoinedPopup.h"
#include "platform/engine/Component.h"
#include "progression/RewardScreen.h"
#include "run/DeathScreen.h"
#include "run/FinalScoreScreen.h"
#include "run/PauseScreen.h"

class LobbyManager;
class DivorceManager;

// The registry of the app's fifteen screens. Each show operation sends the screen's analytics event, hides
// every registered screen first for a full-screen screen, then runs the screen's Init and Show; an overlay
// shows over whatever is visible. There is no stack: hiding is explicit.
class ScreensManager : public platform::Component {
 public:
  // Editor: the screens placed in the app scene.
  platform::Ref<LoadingScreen> _loadingScreen;
  platform::Ref<InformationPopup> _informationPopup;
  platform::Ref<ForcedUpdateScreen> _forcedUpdateScreen;
  platform::Ref<NetworkEventsPopup> _networkEventsPopup;
  platform::Ref<SettingsUIController> _settingsUI;
  platform::Ref<CharacterSelectionScreen> _characterSelectionScreen;
  platform::Ref<PairingScreenHandler> _pairingScreenHandler;
  platform::Ref<PlayerJoinedPopup> _playerJoinedPopup;
  platform::Ref<TransitionScreen> _transitionScreen;
  platform::Ref<DeathScreen> _deathScreen;
  platform::Ref<FinalScoreScreen> _finalScoreScreen;
  platform::Ref<PauseScreen> _pauseScreen;
  platform::Ref<RewardScreen> _rewardScreen;
  platform::Ref<FriendsScreen> _friendsScreen;
  platform::Ref<ClientVersionMismatchPopup> _clientVersionMismatchPopup;

  const platform::Ref<PairingScreenHandler>& PairingScreenHandlerRef() const { return _pairingScreenHandler; }
  const platform::Ref<DeathScreen>& DeathScreenRef() const { return _deathScreen; }
  const platform::Ref<PauseScreen>& PauseScreenRef() const { return _pauseScreen; }
  const platform::Ref<FriendsScreen>& FriendsScreenRef() const { return _friendsScreen; }

  // Registers the fifteen screens in order; once, when the app root wakes. A missing screen is logged and
  // left out.
  void Init();
  // Hide on every registered screen, in registration order, shown or not.
  void HideAllScreens();
  std::size_t RegisteredCount() const { return _screens.size(); }

  void ShowLoadingScreen(const std::string& loadingText);
  void HideLoadingScreen();
  void ShowInformationPopup(const std::string& popupText);
  void HideInformationPopup();
  void ShowForcedUpdateScreen();
  void ShowNetworkEventsPopup(std::function<void()> onValidateCallback);
  void ShowSettingsUI(bool lobbyMode);
  void ShowCharacterSelectionScreen(CharacterSelectionScreen::Parameters parameters);
  void ShowPairingScreen(PairingScreenHandler::Parameters parameters);
  void HidePairingScreen();
  void ShowPlayerJoinedPopup(PlayerJoinedPopup::InitParams parameters);
  void ShowTransitionScreen(TransitionScreen::InitParams parameters);
  void HideTransitionScreen();
  void ShowDeathScreen(DeathScreen::InitParams parameters);
  void ShowFinalScoreScreen(FinalScoreScreen::InitParams parameters);
  void ShowPauseScreen(PauseScreen::InitParams parameters);
  void HidePauseScreen();
  void ShowRewardScreen(RewardScreen::InitParams parameters);
  void ShowClientVersionMismatchPopup(const std::string& mateDisplayName, bool localClientIsOutdated,
                                      bool fromPairingFail);
  void ShowFriendsScreen(platform::Ref<LobbyManager> lobbyManager, DivorceManager* divorceManager);

  // The screen event of the player-joined popup for a mode.
  static std::string PlayerJoinedScreenEvent(PlayerJoinedPopup::PopupMode mode);

 private:
  struct Registered {
    platform::Ref<platform::Component> component;
    IQyrScreen* screen = nullptr;  // the component's interface; used only while the component lives
  };

  template <class S>
  void Register(const platform::Ref<S>& screen, const char* field);
  template <class S, class T>
  void ShowScreen(const platform::Ref<S>& screen, bool hideOthers, T parameters);
  template <class S>
  void HideScreen(const platform::Ref<S>& screen, const char* operation);
  static void SendScreenEvent(const std::string& name);

  std::vector<Registered> _screens;
  bool initialized_ = false;
};
