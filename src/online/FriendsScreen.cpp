/*
 * Keeps the friends list in step with the backend and turns presses and typed codes into pairing
 * requests. Show opens the loading screen and starts the refreshes; RefreshFriends fetches, sorts
 * and rebuilds the rows, and runs again after pairings, un-pairings and kicks. The pairing
 * history, read in Awake and saved by PairingRequestDone, decides the order of the rows. Most work
 * runs in coroutines, so code after a co_await checks that the screen still exists before it
 * touches members. Init must supply the lobby and its un-pairing manager before a request can be
 * sent.
 */
#include "online/FriendsScreen.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/analytics/QyrAnalytics.h"
#include "app/common/StringExtensionMethods.h"
#include "app/screens/LoadingScreen.h"
#include "app/settings/SettingsUtilities.h"
#include "online/DivorceManager.h"
#include "online/FriendsExtensions.h"
#include "online/GameCodeSharer.h"
#include "online/LobbyManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/prefs/Prefs.h"
#include "progression/LeaderboardManager.h"

namespace {

using PairingResult = UserDataManager::PairingResultEnum;

// Missing or unreadable text gives an empty history, which costs only the order and the paired
// marks taken from it; the next successful pairing writes the setting anew.
FriendsScreen::PairingHistory ReadPairingHistory() {
  const std::string text = platform::Prefs::Current().GetString(FriendsScreen::PAIRING_HISTORY_KEY);
  if (text.empty()) return {};
  try {
    return platform::FromJsonText<FriendsScreen::PairingHistory>(text);
  } catch (const platform::JsonError& error) {
    platform::LogWarning(std::string("FriendsScreen : unreadable pairing history, it starts again: ") + error.what());
    return {};
  }
}

// Friends never paired from this device sort after every dated one.
constexpr platform::DateTime NEVER = platform::DateTime::FromTicks(std::numeric_limits<std::int64_t>::min());

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Null both when there is no entries map and when the map has no entry for this mate.
const PlayerLeaderboardEntry* OwnEntryWith(const std::string& mateShortId) {
  const auto& entries = LeaderboardManager::Instance().GetPlayerLeaderboardEntries().LeaderboardEntriesMap;
  return entries ? entries->Find(mateShortId) : nullptr;
}

}  // namespace

void FriendsScreen::Awake() {
  _pairingHistory = ReadPairingHistory();
  if (_shareButton) _shareButton->onClick.AddListener(this, &FriendsScreen::OnShareCodeClick);
  if (_openDiscordButton) _openDiscordButton->onClick.AddListener(this, &FriendsScreen::OpenDiscord);
  if (_friendInputField) {
    _friendInputField->onValueChanged.AddListener(this, &FriendsScreen::OnInputValueChanged);
    _friendInputField->onSubmit.AddListener(this, &FriendsScreen::OnInputSubmit);
  }
  if (_addFriendButton) {
    // A lambda cannot be removed by method as the other listeners are, so OnDestroy drops all
    // listeners of this button.
    _addFriendButton->onClick.AddListener([this] { OnAddFriendClick(); });
    // Off until OnInputValueChanged sees a code of the right length.
    _addFriendButton->SetInteractable(false);
  }
}

void FriendsScreen::OnDestroy() {
  if (_shareButton) _shareButton->onClick.RemoveListener(this, &FriendsScreen::OnShareCodeClick);
  if (_openDiscordButton) _openDiscordButton->onClick.RemoveListener(this, &FriendsScreen::OpenDiscord);
  if (_friendInputField) {
    _friendInputField->onValueChanged.RemoveListener(this, &FriendsScreen::OnInputValueChanged);
    _friendInputField->onSubmit.RemoveListener(this, &FriendsScreen::OnInputSubmit);
  }
  if (_addFriendButton) _addFriendButton->onClick.RemoveAllListeners();
  // The lobby owns the un-pairing manager, so the raw pointer is used only once the lobby is known
  // to be alive.
  if (auto lobby = _subscribedLobby.lock(); lobby && _divorceManager && _kickedToken)
    _divorceManager->OnKickedEvent.Unsubscribe(_kickedToken);
}

void FriendsScreen::Init(Parameters parameters) {
  // Must run before _divorceManager is replaced: it takes the old token back from the old manager
  // through that member.
  SubscribeToKicks(parameters);
  _lobbyManager = parameters.lobbyManager.Shared();
  _divorceManager = parameters.divorceManager;
  if (_localPlayerId) _localPlayerId->SetText(UserDataManager::userData->shortId);
  if (_rewardButton) _rewardButton->_lobbyManager = _lobbyManager;
}

// Init runs at every show: a kick must start one rebuild, not one per show.
void FriendsScreen::SubscribeToKicks(const Parameters& parameters) {
  const std::shared_ptr<LobbyManager> lobby = parameters.lobbyManager.Shared();
  const std::shared_ptr<LobbyManager> subscribed = _subscribedLobby.lock();
  // The same lobby keeps its subscription. Two null pointers do not count as the same, so a
  // missing lobby goes on to the clearing below.
  if (lobby && lobby == subscribed) return;
  // A lobby still alive still owns its un-pairing manager.
  if (subscribed && _divorceManager && _kickedToken) _divorceManager->OnKickedEvent.Unsubscribe(_kickedToken);
  // An empty token tells OnDestroy that nothing is left to unsubscribe.
  _kickedToken = {};
  _subscribedLobby.reset();
  if (!lobby || parameters.divorceManager == nullptr) return;
  // The callback holds a bare this, which is why OnDestroy has to unsubscribe it.
  _kickedToken = parameters.divorceManager->OnKickedEvent.Subscribe([this] { MateConnected(); });
  _subscribedLobby = lobby;
}

void FriendsScreen::Show() {
  _isScreenShowing = true;
  if (_friendInputField) _friendInputField->SetText("");
  SetActive(_wrongCodeErrorText, false);
  LoadingScreen::ShowOld("");
  QyrScreen::Show();
  ShowAndRefresh();
}

platform::FireAndForget FriendsScreen::ShowAndRefresh() {
  std::vector<platform::Task<void>> refreshes;
  refreshes.push_back(RefreshFriends());
  if (_rewardButton) refreshes.push_back(_rewardButton->RefreshStatus());
  // The loading screen opened by Show stays until both refreshes are done. No member is used after
  // this wait, so no check of the screen is needed.
  co_await platform::WhenAll(std::move(refreshes));
  LoadingScreen::HideOld();
}

void FriendsScreen::Hide() {
  QyrScreen::Hide();
  _isScreenShowing = false;
}

// The fetch is the only wait in here. The list and its rows are then replaced in one go, so
// overlapping refreshes cannot mix their rows.
platform::Task<void> FriendsScreen::RefreshFriends() {
  auto self = platform::Ref<FriendsScreen>::FromThis(this);
  std::optional<std::vector<FriendInfo>> friends = co_await UserDataManager::GetFriends();
  // No answer keeps the last list.
  if (!self || !friends) co_return;
  _friendsList = std::move(*friends);

  auto lastPaired = [this](const FriendInfo& info) {
    const platform::DateTime* time = _pairingHistory.Find(FriendsExtensions::GetShortId(info));
    return time ? *time : NEVER;
  };
  // Latest pairing first; a stable sort keeps the backend's order among friends without a date.
  // With A paired on Monday and C on Tuesday, A B C D becomes C A B D.
  std::stable_sort(_friendsList.begin(), _friendsList.end(), [&](const FriendInfo& a, const FriendInfo& b) {
    return lastPaired(a).Ticks() > lastPaired(b).Ticks();
  });

  auto& engine = GetSceneObject().GetEngine();
  for (const auto& row : _friendRows) {
    if (!row) continue;
    platform::Ref<platform::SceneObject> object = row->GetSceneObjectRef();
    // Hides the old row at once, whatever the moment at which Destroy takes effect.
    object->SetActive(false);
    engine.Destroy(object);
  }
  _friendRows.clear();

  for (const FriendInfo& info : _friendsList) {
    platform::InstantiateOptions options;
    options.parent = _friendsRowsContainer;
    auto object = engine.Instantiate(_friendRowPrefab, options);
    auto row = object ? object->GetComponent<FriendRow>() : platform::Ref<FriendRow>();
    if (!row) {
      // Every row uses the same template, so the first failure ends the rebuild instead of logging
      // once per friend.
      platform::LogError("FriendsScreen::RefreshFriends : template \"" + _friendRowPrefab + "\" gives no row");
      if (object) engine.Destroy(object);
      co_return;
    }
    // Numbered from the top, so that each row has a path of its own.
    object->SetName(_friendRowPrefab + std::to_string(_friendRows.size()));
    const std::string shortId = FriendsExtensions::GetShortId(info);
    const PlayerLeaderboardEntry* entry = OwnEntryWith(shortId);
    // Either source is enough: a pairing dated on this device, or a leaderboard entry with this
    // mate.
    const bool wasPaired = _pairingHistory.Contains(shortId) || entry != nullptr;
    row->Init(
        info, [this](const FriendInfo& pressed) { OnRowButtonPress(pressed); }, wasPaired);
    // After Init, which writes the dash. A friend known only from the history keeps that dash.
    if (entry) row->SetHighScore(entry->Score);
    _friendRows.push_back(row);
  }

  // Rows are created anew at each refresh; moving the container to the end keeps it after them
  // when it shares their parent.
  if (_noFriendsIncentivesContainer) _noFriendsIncentivesContainer->SetAsLastSibling();
  // No friends shows both incentives, 4 friends only the second, 10 friends neither.
  SetActive(_friendsIncentive1, _friendsList.empty());
  SetActive(_friendsIncentive2, _friendsList.size() < FEW_FRIENDS);
}

void FriendsScreen::MateConnected() {
  // A hidden screen can skip the rebuild, because Show refreshes anyway.
  if (_isScreenShowing) (void)RefreshFriends();
}

platform::FireAndForget FriendsScreen::PairingRequestDone(PairingResult pairingResult, std::string shortId) {
  auto self = platform::Ref<FriendsScreen>::FromThis(this);
  const bool wrongCode = pairingResult == PairingResult::UnknownError || pairingResult == PairingResult::UnknownId;
  SetActive(_wrongCodeErrorText, wrongCode);
  if (pairingResult == PairingResult::Success) {
    // Dated and saved before the refresh below, so that the rebuilt list already puts the new mate
    // first.
    _pairingHistory[shortId] = platform::Device::Current().GetTime().UtcNow();
    platform::Prefs::Current().SetString(PAIRING_HISTORY_KEY, platform::ToJsonText(_pairingHistory));
  }
  // A wrong code leaves the list as it is; other results, successful or not, rebuild it.
  if (wrongCode) co_return;
  co_await RefreshFriends();
  if (self) LoadingScreen::HideOld();
}

// Takes the friend by value: a refresh during the waits destroys the pressed row, and with it the
// record the row passed in.
platform::FireAndForget FriendsScreen::OnRowButtonPress(FriendInfo friendInfo) {
  auto self = platform::Ref<FriendsScreen>::FromThis(this);
  // Held for the request: its un-pairing manager must outlive it.
  auto lobby = platform::Ref<LobbyManager>(_lobbyManager.lock());
  if (!lobby || _divorceManager == nullptr) {
    platform::LogError("FriendsScreen::OnRowButtonPress : no lobby");
    co_return;
  }
  // A local copy, since the screen may be gone or given another manager by Init while the request
  // waits.
  DivorceManager* divorce = _divorceManager;
  // Stays raised for the whole request, as PairingRequestDone may call HideOld on its own
  // meanwhile; lowered just before the final HideOld.
  LoadingScreen::PreventClosing = true;
  const std::string shortId = FriendsExtensions::GetShortId(friendInfo);
  const auto& pairing = UserDataManager::userData->pairedWith;
  // The current mate's row quits the pairing. Another row first ends any current pairing and then
  // joins: paired with "ABC123", a press on "XYZ789" un-pairs, then asks for "XYZ789".
  if (pairing && pairing->mateShortId == shortId) {
    lobby->ClearLastPairedMateName();
    co_await divorce->OnLocalPlayerRequestDivorce();
    if (self) co_await RefreshFriends();
  } else {
    if (pairing) {
      lobby->ClearLastPairedMateName();
      co_await divorce->OnLocalPlayerRequestDivorce();
    }
    // No refresh follows here, because PairingRequestDone rebuilds the list when the answer comes.
    co_await lobby->OnTryJoinMate(shortId, false);
  }
  LoadingScreen::PreventClosing = false;
  LoadingScreen::HideOld();
}

platform::FireAndForget FriendsScreen::OnAddFriendClick() {
  auto self = platform::Ref<FriendsScreen>::FromThis(this);
  const std::string code =
      StringExtensionMethods::TrimmedAscii(_friendInputField ? _friendInputField->GetText() : std::string());
  // Blank text can get here: submitting the field does not pass through the button, and the
  // button's count includes spaces.
  if (StringExtensionMethods::IsNullOrWhiteSpace(code)) {
    SetActive(_wrongCodeErrorText, true);
    co_return;
  }
  auto lobby = platform::Ref<LobbyManager>(_lobbyManager.lock());
  if (!lobby || _divorceManager == nullptr) {
    platform::LogError("FriendsScreen::OnAddFriendClick : no lobby");
    co_return;
  }
  DivorceManager* divorce = _divorceManager;
  LoadingScreen::PreventClosing = true;
  SetActive(_wrongCodeErrorText, false);
  co_await divorce->OnLocalPlayerRequestDivorce();
  co_await lobby->OnTryJoinMate(code, false);
  LoadingScreen::PreventClosing = false;
  if (!self) co_return;
  // The friend count may have changed with the new pairing, so the reward's progress is fetched
  // along with the list.
  std::vector<platform::Task<void>> refreshes;
  if (_rewardButton) refreshes.push_back(_rewardButton->RefreshStatus());
  refreshes.push_back(RefreshFriends());
  co_await platform::WhenAll(std::move(refreshes));
  LoadingScreen::HideOld();
}

void FriendsScreen::OnShareCodeClick() {
  GameCodeSharer::ShareCode(UserDataManager::userData->shortId);
  QyrAnalytics::ButtonEvent("CODE_SHARE");
}

void FriendsScreen::OpenDiscord() {
  SettingsUtilities::OpenDiscord();
  QyrAnalytics::SettingEvent("Discord");
}

void FriendsScreen::OnInputValueChanged(const std::string& inputString) {
  // Characters, not bytes: UTF-8 continuation bytes are not counted.
  const auto characters = static_cast<std::size_t>(
      std::count_if(inputString.begin(), inputString.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
  // "ABC123" counts 6 and enables the button. An "é" is the bytes C3 A9, of which only C3 is
  // counted, so it is one character.
  if (_addFriendButton) _addFriendButton->SetInteractable(characters == CODE_LENGTH);
}

void FriendsScreen::OnInputSubmit(const std::string& /*inputString*/) {
  OnAddFriendClick();
}
