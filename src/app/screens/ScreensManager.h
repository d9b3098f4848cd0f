#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/ClientVersionMismatchPopup.h"
#include "app/screens/ForcedUpdateScreen.h"
#include "app/screens/IQyrScreen.h"
#include "app/screens/InformationPopup.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/NetworkEventsPopup.h"
#include "app/screens/ScreenField.h"
#include "app/screens/TransitionScreen.h"
#include "app/settings/SettingsUIController.h"
#include "platform/engine/Component.h"

// The screens of later subsystems, known here by their bases and parameter records only.
class CharacterSelectionScreen;
class PairingScreenHandler;
class PlayerJoinedPopup;
class DeathScreen;
class FinalScoreScreen;
class PauseScreen;
class RewardScreen;
class FriendsScreen;
struct CharacterSelectionScreenParameters;
struct PairingScreenParameters;
struct PlayerJoinedPopupInitParams;
enum class PlayerJoinedPopupMode : std::int32_t;
struct DeathScreenInitParams;
struct FinalScoreScreenInitParams;
struct PauseScreenInitParams;
struct RewardScreenInitParams;
struct FriendsScreenParameters;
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
  ScreenField<CharacterSelectionScreen, CharacterSelectionScreenParameters> _characterSelectionScreen;
  ScreenField<PairingScreenHandler, PairingScreenParameters> _pairingScreenHandler;
  ScreenField<PlayerJoinedPopup, PlayerJoinedPopupInitParams> _playerJoinedPopup;
  platform::Ref<TransitionScreen> _transitionScreen;
  ScreenField<DeathScreen, DeathScreenInitParams> _deathScreen;
  ScreenField<FinalScoreScreen, FinalScoreScreenInitParams> _finalScoreScreen;
  ScreenField<PauseScreen, PauseScreenInitParams> _pauseScreen;
  ScreenField<RewardScreen, RewardScreenInitParams> _rewardScreen;
  ScreenField<FriendsScreen, FriendsScreenParameters> _friendsScreen;
  platform::Ref<ClientVersionMismatchPopup> _clientVersionMismatchPopup;

  const platform::Ref<PairingScreenHandler>& PairingScreenHandlerRef() const { return _pairingScreenHandler.Typed(); }
  const platform::Ref<DeathScreen>& DeathScreenRef() const { return _deathScreen.Typed(); }
  const platform::Ref<PauseScreen>& PauseScreenRef() const { return _pauseScreen.Typed(); }
  const platform::Ref<FriendsScreen>& FriendsScreenRef() const { return _friendsScreen.Typed(); }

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
  void ShowCharacterSelectionScreen(CharacterSelectionScreenParameters parameters);
  void ShowPairingScreen(PairingScreenParameters parameters);
  void HidePairingScreen();
  void ShowPlayerJoinedPopup(PlayerJoinedPopupInitParams parameters);
  void ShowTransitionScreen(TransitionScreen::InitParams parameters);
  void HideTransitionScreen();
  void ShowDeathScreen(DeathScreenInitParams parameters);
  void ShowFinalScoreScreen(FinalScoreScreenInitParams parameters);
  void ShowPauseScreen(PauseScreenInitParams parameters);
  void HidePauseScreen();
  void ShowRewardScreen(RewardScreenInitParams parameters);
  void ShowClientVersionMismatchPopup(const std::string& mateDisplayName, bool localClientIsOutdated,
                                      bool fromPairingFail);
  void ShowFriendsScreen(platform::Ref<LobbyManager> lobbyManager, DivorceManager* divorceManager);

  // The screen event of the player-joined popup for a mode.
  static std::string PlayerJoinedScreenEvent(PlayerJoinedPopupMode mode);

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
