/*
 * Holds one handler for the local player and one for the mate, and turns the mate's changes into
 * matching changes on the local side. The local object is created by InstantiateLocalPlayer, while
 * the mate's arrives through OnNewQyrPlayerInstantiated and is checked against the recorded
 * pairing before AdoptMate binds it. After that the handlers' events drive the rules: the local
 * colour becomes the opposite of the mate's, a player who is not room owner takes the opposite
 * role, and the later car pick wins. UserDataManager::userData must be set before pairing is
 * consulted.
 */
#include "online/PlayersManager.h"

#include "app/DebugInfos.h"
#include "app/common/PlayerStatusSo.h"
#include "app/common/StringExtensionMethods.h"
#include "online/LocalSettingsHelper.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/json/EnumNames.h"

using platform::Ref;

// The handlers are members, so these subscriptions end with the manager and are not removed by
// hand.
PlayersManager::PlayersManager() {
  _localPlayerHandler.OnColorUpdateEvent.Subscribe([this](PlayerColor) { OnCharacterOrColorUpdateEvent.Invoke(); });
  _localPlayerHandler.OnRoleUpdateEvent.Subscribe([this](PlayerRole) { UpdateLocalRoleVariable(); });
  _mateHandler.OnColorUpdateEvent.Subscribe(this, &PlayersManager::OnMateColorUpdate);
  _mateHandler.OnCharacterUpdateEvent.Subscribe(this, &PlayersManager::OnMateCharacterUpdate);
  _mateHandler.OnStateUpdateEvent.Subscribe(this, &PlayersManager::OnMateStateUpdate);
  _mateHandler.OnRoleUpdateEvent.Subscribe(this, &PlayersManager::OnMateRoleUpdate);
  _mateHandler.OnDisconnectEvent.Subscribe(this, &PlayersManager::OnMateDisconnect);
  _mateHandler.OnDivorceRequestEvent.Subscribe(this, &PlayersManager::OnMateDivorceRequest);
  _mateHandler.OnDivorceRequestAckEvent.Subscribe(this, &PlayersManager::OnMateDivorceRequestAck);
  _mateHandler.OnSelectedCarUpdateEvent.Subscribe(this, &PlayersManager::OnMateSelectedCarUpdate);
  // Through the instance, not this: the debug infos may outlive the registry at the device's end.
  DebugInfos::Instance().SetPlayersDescriber([] { return Instance().GetDebugPlayersInfos(1); });
}

PlayersManager::~PlayersManager() = default;

// An undefined colour has no opposite and gives DEFAULT_COLOR, so a mate without a colour makes
// the local player Blue.
PlayerColor PlayersManager::GetOppositeColor(PlayerColor color) {
  switch (color) {
    case PlayerColor::Blue: return PlayerColor::Pink;
    case PlayerColor::Pink: return PlayerColor::Blue;
    default: return DEFAULT_COLOR;
  }
}

// Undefined gives DEFAULT_ROLE, so a mate without a role makes the local player the driver.
PlayerRole PlayersManager::GetOppositeRole(PlayerRole role) {
  switch (role) {
    case PlayerRole::Driving: return PlayerRole::Shooting;
    case PlayerRole::Shooting: return PlayerRole::Driving;
    default: return DEFAULT_ROLE;
  }
}

void PlayersManager::InstantiateLocalPlayer(const std::string& playerPrefabName, bool isLocalPlayerRoomOwner,
                                            const std::string& playFabId, bool hasPlayedTutorial,
                                            const Ref<QyrRealtime>& realtime) {
  // Taken on each call, even when the local player is already bound, because the role and car
  // rules depend on it.
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  if (!_localPlayerHandler.IsConnected()) {
    QyrInstantiateOptions options;
    options.flags.ownedByClient = true;
    options.flags.preventOwnershipTakeover = true;
    options.flags.destroyWhenOwnerLeaves = true;
    options.flags.destroyWhenLastClientLeaves = true;
    options.useInstance = realtime;
    const Ref<platform::SceneObject> object = QyrRealtime::Instantiate(playerPrefabName, options);
    const Ref<QyrPlayer> player = object ? object->GetComponentInChildren<QyrPlayer>(true) : Ref<QyrPlayer>();
    if (!player) {
      platform::LogError("AppController::OnRealTimeConnected : _playerPrefab doesn't hold a QyrPlayer component");
    } else {
      object->SetName(object->Name() + "_Local");
      // A returning player gets back the cached id, role, colour, character and state; the
      // playFabId and hasPlayedTutorial arguments are then not used.
      if (_localPlayerHandler.HasCache()) {
        _localPlayerHandler.SetQyrPlayer(player, true);
      } else {
        player->SetPlayFabId(playFabId);
        const PlayerCharacter character = LocalSettingsHelper::GetPlayerCharacter();
        player->SetCharacter(character == PlayerCharacter::Undefined ? DEFAULT_CHARACTER : character);
        const PlayerColor color = LocalSettingsHelper::GetPlayerColor();
        player->SetColor(color == PlayerColor::Undefined ? DEFAULT_COLOR : color);
        player->SetState(QyrPlayerStateEnum::InLobbyNotReady);
        if (hasPlayedTutorial) player->SetHasPlayedTutorial();
        // The object was filled before binding, so no relay fired for these writes and the cache
        // now takes them over in one go.
        _localPlayerHandler.SetQyrPlayer(player, false);
      }
      // Binding with useCache false raises no role event, so the shared variable has to be brought
      // in line here.
      UpdateLocalRoleVariable();
    }
  }
  OnCharacterOrColorUpdateEvent.Invoke();
}

void PlayersManager::OnNewQyrPlayerInstantiated(const Ref<QyrPlayer>& newPlayer) {
  if (!newPlayer) return;
  const std::string id = newPlayer->PlayFabId();
  if (StringExtensionMethods::IsNullOrWhiteSpace(id)) {
    platform::LogError("PlayersManager::OnNewQyrPlayerInstantiated : newPlayer had empty shortId, check logic");
    return;
  }
  // The local player's own object also arrives here and must not be adopted as the mate.
  if (_localPlayerHandler.IsConnected() && _localPlayerHandler.PlayFabId() == id) return;
  if (NamesAnotherMate(id)) {
    // The record may predate a pairing made while this device was away: the backend decides.
    AdoptAfterPairingRefresh(newPlayer);
    return;
  }
  AdoptMate(newPlayer);
}

// With no pairing recorded, or one with an empty id, this is false and the player is adopted at
// once. With "A" recorded, "B" gives true and "A" gives false.
bool PlayersManager::NamesAnotherMate(const std::string& playFabId) {
  const auto& pairing = UserDataManager::userData->pairedWith;
  return pairing && !pairing->matePlayFabId.empty() && pairing->matePlayFabId != playFabId;
}

// The player is taken by value: the coroutine outlives the call, and a reference to the caller's
// Ref could dangle after the wait.
platform::FireAndForget PlayersManager::AdoptAfterPairingRefresh(Ref<QyrPlayer> newPlayer) {
  co_await UserDataManager::UpdatePairingData();
  // The object may have gone, or been adopted by another refresh, while the answer was on its way.
  if (!newPlayer || _mateHandler.Player().Get() == newPlayer.Get()) co_return;
  const std::string id = newPlayer->PlayFabId();
  const auto& pairing = UserDataManager::userData->pairedWith;
  // Stricter than NamesAnotherMate: after the refresh a missing pairing also turns the player
  // away, since only a confirmed match may replace the earlier record.
  if (!pairing || pairing->matePlayFabId != id) {
    platform::LogWarning("PlayersManager::AdoptAfterPairingRefresh : ignoring player '" + id +
                         "', who is not the recorded mate");
    co_return;
  }
  AdoptMate(newPlayer);
}

void PlayersManager::AdoptMate(const Ref<QyrPlayer>& newPlayer) {
  newPlayer->GetSceneObject().SetName(newPlayer->GetSceneObject().Name() + "_Distant");
  // Only a warning: the new object still replaces the old one, whose relays SetQyrPlayer removes.
  if (_mateHandler.IsConnected()) {
    platform::LogWarning("PlayersManager::OnNewQyrPlayerInstantiated : _mate was not null, check logic");
  }
  if (_mateHandler.HasCache()) {
    _mateHandler.SetQyrPlayer(newPlayer, true);
  } else {
    // The stored character fills a gap only, and is set before binding so that the cache picks it
    // up. With nothing stored it becomes Alice.
    if (newPlayer->Character() == PlayerCharacter::Undefined) {
      const PlayerCharacter stored = LocalSettingsHelper::GetMateCharacter();
      newPlayer->SetCharacter(stored == PlayerCharacter::Undefined ? DEFAULT_CHARACTER : stored);
    }
    _mateHandler.SetQyrPlayer(newPlayer, false);
  }
  OnMateConnectedEvent.Invoke(_mateHandler.PlayFabId());
  // Binding alone may raise no colour event, so the rule is applied by hand. Listeners of
  // OnMateConnectedEvent run before it and may still see the old local colour.
  ApplyColorRule(_mateHandler.Color());
}

void PlayersManager::ApplyColorRule(PlayerColor mateColor) {
  SetLocalPlayerColor(GetOppositeColor(mateColor));
  OnCharacterOrColorUpdateEvent.Invoke();
}

// The colour just set wins a clash: choosing Blue while the mate is Blue asks the mate's handler
// for Pink. If that raises the mate's colour event, the rule sets the local colour to Blue again,
// the two now differ and the exchange ends.
void PlayersManager::SetLocalPlayerColor(PlayerColor color) {
  _localPlayerHandler.SetColor(color);
  LocalSettingsHelper::SavePlayerColor(color);
  if (_mateHandler.Color() == _localPlayerHandler.Color()) {
    _mateHandler.SetColor(GetOppositeColor(_localPlayerHandler.Color()));
  }
}

void PlayersManager::SetLocalPlayerCharacter(PlayerCharacter character) {
  _localPlayerHandler.SetCharacter(character);
  LocalSettingsHelper::SavePlayerCharacter(character);
}

void PlayersManager::SetLocalPlayerRole(PlayerRole role, const std::string& origin) {
  if (role == PlayerRole::Undefined) role = DEFAULT_ROLE;
  _localPlayerHandler.SetRole(role);
  platform::LogInfo("PlayersManager::SetLocalPlayerRole : Local player role is now " + platform::EnumToString(role));
  DebugInfos::Instance().AddPlayerRoleChanged(origin);
  // Done explicitly because the role event may not come, for instance when no object is bound or
  // the role was already the same.
  UpdateLocalRoleVariable();
}

void PlayersManager::SwitchLocalPlayerRole() {
  _localPlayerHandler.SetRole(GetOppositeRole(_localPlayerHandler.Role()));
  UpdateLocalRoleVariable();
}

void PlayersManager::SetLocalPlayerSelectedCar(const std::string& car) {
  const Ref<QyrRealtime> realtime = QyrRealtime::Instance();
  WriteLocalSelectedCar(car, realtime ? realtime->GetCurrentRoomTime() : 0);
}

// Writing only a different car keeps the first pick's time, so choosing the same car again does
// not make it count as newer.
void PlayersManager::WriteLocalSelectedCar(const std::string& car, double pickTime) {
  if (_localPlayerHandler.SelectedCar() != car) _localPlayerHandler.SetSelectedCar(car, pickTime);
}

// IsTutorialMode asks both players, so both flags must be raised for the tutorial to count as
// done.
void PlayersManager::SetHasPlayedTutorial() {
  _mateHandler.SetHasPlayedTutorial();
  _localPlayerHandler.SetHasPlayedTutorial();
}

void PlayersManager::RequestDivorce() {
  _localPlayerHandler.SendDivorceRequest();
}

void PlayersManager::ClearMate() {
  _mateHandler.Clear();
}

void PlayersManager::OnLocalPlayerIsInLobbyNotReady(const std::string& origin) {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::InLobbyNotReady, origin);
}
void PlayersManager::OnLocalPlayerIsInLobbyReady() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::InLobbyReady, "");
}
// The room owner keeps its role and the other player adapts, so the two cannot both switch at
// once.
void PlayersManager::OnLocalPlayerStartsGameplay() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::LoadingGameplay, "");
  if (!_isLocalPlayerRoomOwner) {
    SetLocalPlayerRole(GetOppositeRole(_mateHandler.Role()), "PlayersManager::OnLocalPlayerStartsGameplay");
  }
}
// Takes the opposite of the mate's role even on the room owner's device, unlike
// OnLocalPlayerStartsGameplay.
void PlayersManager::OnForceStartsGameplay() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::LoadingGameplay, "");
  SetLocalPlayerRole(GetOppositeRole(_mateHandler.Role()), "PlayersManager::OnForceStartsGameplay");
}
void PlayersManager::OnLocalPlayerStartsPlayIntro() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::Intro, "");
}
void PlayersManager::OnLocalPlayerInGameplayReady() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::InGameplayReady, "");
}
void PlayersManager::OnLocalPlayerStartsPlaying() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::Playing, "");
}
void PlayersManager::OnQuitGameplay() {
  _localPlayerHandler.SetState(QyrPlayerStateEnum::QuittingGame, "");
}

// Tells whether a pairing is recorded, not whether the mate is present; IsMateConnected answers
// that.
bool PlayersManager::HasMate() const {
  return UserDataManager::userData->pairedWith.has_value();
}

// True as soon as one of the two has not played it. An empty cache says played, so a mate never
// seen does not force the tutorial.
bool PlayersManager::IsTutorialMode() const {
  return !(_localPlayerHandler.HasPlayedTutorial() && _mateHandler.HasPlayedTutorial());
}

// Any local role other than Shooting counts as driving, so with an undefined role the mate is
// taken as the shooter.
PlayerColor PlayersManager::GetShooterColor() const {
  return IsLocalPlayerShooter() ? _localPlayerHandler.Color() : _mateHandler.Color();
}
PlayerColor PlayersManager::GetDriverColor() const {
  return IsLocalPlayerShooter() ? _mateHandler.Color() : _localPlayerHandler.Color();
}
bool PlayersManager::IsDriverConnected() const {
  return IsLocalPlayerShooter() ? _mateHandler.IsConnected() : _localPlayerHandler.IsConnected();
}

std::string PlayersManager::GetLocalPlayerDisplayName() const {
  return UserDataManager::displayName;
}

std::string PlayersManager::GetMateDisplayName() const {
  const auto& pairing = UserDataManager::userData->pairedWith;
  return pairing ? pairing->mateDisplayName : std::string();
}

std::string PlayersManager::GetDebugPlayersInfos(int indent) const {
  // A negative indent counts as 0; cast directly, -1 would become a huge string length.
  const std::string tabs(static_cast<std::size_t>(indent < 0 ? 0 : indent), '\t');
  return tabs + "Local player:\t" + _localPlayerHandler.GetDebugPlayerInfos() + "\n" + tabs + "Mate player:\t" +
         _mateHandler.GetDebugPlayerInfos();
}

void PlayersManager::UpdateLocalRoleVariable() {
  auto& registry = platform::gameevents::GameEventRegistry::Current();
  using RoleVariable = PlayerStatusSo;
  if (auto* existing = registry.FindVariable(LOCAL_ROLE_VARIABLE)) {
    // A variable registered under this name with another type is left untouched, and no second one
    // is requested.
    if (auto* typed = dynamic_cast<RoleVariable*>(existing)) typed->SetValue(_localPlayerHandler.Role());
    return;
  }
  registry.GetVariable<RoleVariable>(LOCAL_ROLE_VARIABLE).SetValue(_localPlayerHandler.Role());
}

void PlayersManager::OnMateColorUpdate(PlayerColor color) {
  ApplyColorRule(color);
}

// The saved character is what AdoptMate falls back on when a mate arrives without one.
void PlayersManager::OnMateCharacterUpdate(PlayerCharacter character) {
  LocalSettingsHelper::SaveMateCharacter(character);
  OnCharacterOrColorUpdateEvent.Invoke();
}

void PlayersManager::OnMateStateUpdate(QyrPlayerStateEnum state) {
  OnMateStateUpdateEvent.Invoke(state);
}

// Only the player who is not room owner follows. If both did, each change would set off another on
// the other side.
void PlayersManager::OnMateRoleUpdate(PlayerRole role) {
  if (!_isLocalPlayerRoomOwner) SetLocalPlayerRole(GetOppositeRole(role), "PlayersManager::OnMateRoleUpdate");
}

// By now the handler is unbound and its state is InLobbyNotReady, but the mate's name, role and
// colour can still be read.
void PlayersManager::OnMateDisconnect() {
  OnMateDisconnectedEvent.Invoke();
}

// The room owner answers with an acknowledgement and keeps the mate's handler for now, while the
// other player clears it at once. Listeners are told in both cases, after that step.
void PlayersManager::OnMateDivorceRequest() {
  if (_isLocalPlayerRoomOwner) {
    _localPlayerHandler.SendDivorceRequestAcknowledge();
  } else {
    _mateHandler.Clear();
  }
  OnDivorceRequestReceivedEvent.Invoke();
}

// The requesting side drops the mate only here, once the answer has come.
void PlayersManager::OnMateDivorceRequestAck() {
  _mateHandler.Clear();
  OnDivorceAckReceivedEvent.Invoke();
}

void PlayersManager::OnMateSelectedCarUpdate(const std::string& car) {
  // The later pick holds for both, a tie going to the room owner's. The adopted car keeps the mate's
  // time, so that its echo is no new pick to the mate: two crossing picks would otherwise swap for ever.
  const double mateTime = _mateHandler.SelectedCarTime();
  const double localTime = _localPlayerHandler.SelectedCarTime();
  // Mate 12.5 against local 10 adopts the mate's car; 10 against 12.5 keeps the local one. At 12.5
  // each, the owner returns here and the other player adopts, so both end on the owner's car.
  if (mateTime < localTime || (mateTime == localTime && _isLocalPlayerRoomOwner)) return;
  // Raised before the write, so a listener that reads the local car here still gets the previous
  // one.
  OnMateChangedSelectedCarEvent.Invoke(car);
  WriteLocalSelectedCar(car, mateTime);
}
