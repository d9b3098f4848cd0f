#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/screens/QyrScreen.h"
#include "online/FriendInfo.h"
#include "online/FriendRow.h"
#include "online/FriendsScreenParameters.h"
#include "online/FriendsScreenRewardButton.h"
#include "online/UserDataManager.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/json/OrderedMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// Lists the player's backend friends, latest mates first, and offers to pair with them or quit the
// current pairing; takes a friend's code by hand, shares the own code and carries the invite reward.
class FriendsScreen : public QyrScreen<FriendsScreenParameters> {
 public:
  using Parameters = FriendsScreenParameters;
  using PairingHistory = platform::OrderedMap<std::string, platform::DateTime>;
  // Local setting: a JSON object from a mate's code to the UTC time of the last successful pairing request with it.
  static constexpr const char* PAIRING_HISTORY_KEY = "_PAIRING_HISTORY_";
  // Typed codes have this many characters.
  static constexpr std::size_t CODE_LENGTH = 6;
  // Below this many friends the invite incentive shows.
  static constexpr std::size_t FEW_FRIENDS = 10;

  platform::Ref<platform::ui::Text> _localPlayerId;
  platform::Ref<platform::ui::Button> _shareButton;
  platform::Ref<platform::SceneObject> _friendsRowsContainer;
  // The template a row is built from; its root carries a FriendRow.
  std::string _friendRowPrefab;
  platform::Ref<platform::SceneObject> _noFriendsIncentivesContainer;
  platform::Ref<platform::SceneObject> _friendsIncentive1;
  platform::Ref<platform::SceneObject> _friendsIncentive2;
  platform::Ref<platform::ui::Button> _openDiscordButton;
  platform::Ref<platform::SceneObject> _wrongCodeErrorText;
  platform::Ref<platform::ui::InputField> _friendInputField;
  platform::Ref<platform::ui::Button> _addFriendButton;
  platform::Ref<FriendsScreenRewardButton> _rewardButton;
  std::vector<FriendInfo> _friendsList;
  std::vector<platform::Ref<FriendRow>> _friendRows;

  void Awake() override;
  void OnDestroy() override;
  void Init(Parameters parameters) override;
  void Show() override;
  void Hide() override;
  platform::Task<void> RefreshFriends();
  // Rebuilds the list when the screen is showing.
  void MateConnected();
  // The answer of every pairing request of this device (none arrives as UnknownId) and the code it asked for.
  platform::FireAndForget PairingRequestDone(UserDataManager::PairingResultEnum pairingResult, std::string shortId);
  platform::FireAndForget OnRowButtonPress(FriendInfo friendInfo);
  platform::FireAndForget OnAddFriendClick();
  void OnShareCodeClick();
  void OpenDiscord();
  void OnInputValueChanged(const std::string& inputString);

 private:
  platform::FireAndForget ShowAndRefresh();
  void OnInputSubmit(const std::string& inputString);
  void SubscribeToKicks(const Parameters& parameters);

  // Held weakly: a strong hold kept the lobby alive past its scene and crashed it at shutdown.
  std::weak_ptr<LobbyManager> _lobbyManager;
  DivorceManager* _divorceManager = nullptr;
  bool _isScreenShowing = false;
  PairingHistory _pairingHistory;
  // The lobby whose un-pairing manager MateConnected listens to, so each lobby is subscribed to once.
  std::weak_ptr<LobbyManager> _subscribedLobby;
  platform::EventToken _kickedToken;
};
