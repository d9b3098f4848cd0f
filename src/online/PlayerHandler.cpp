/*
 * Answers questions about one player from its networked object while one is bound, and mostly from
 * a cache of last known values otherwise. SetQyrPlayer binds an object and settles whether the
 * cache or the object supplies the starting values. From then on the relays copy the object's
 * changes into the cache and pass them on through this class's own events. The relays capture this
 * but are held by the object, so each path that drops the object runs RemoveRelays first, while
 * _player still points to it.
 */
#include "online/PlayerHandler.h"

#include "app/DebugInfos.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Logger.h"
#include "platform/json/EnumNames.h"

using platform::EnumToString;

// The player object can outlive this handler, and its events would then call relays whose captured
// this is gone.
PlayerHandler::~PlayerHandler() {
  RemoveRelays();
}

// Undefined, QuittingGame and the lobby states give false. IsInLobby is the plain negation, so a
// player in QuittingGame already counts as being in the lobby.
bool PlayerHandler::IsGameplayState(QyrPlayerStateEnum state) {
  return state == QyrPlayerStateEnum::LoadingGameplay || state == QyrPlayerStateEnum::Intro ||
         state == QyrPlayerStateEnum::InGameplayReady || state == QyrPlayerStateEnum::Playing;
}

QyrPlayerStateEnum PlayerHandler::CurrentState() const {
  return _player ? _player->State() : _playerCache.State;
}
std::string PlayerHandler::PlayFabId() const {
  return _player ? _player->PlayFabId() : _playerCache.PlayFabId;
}
PlayerRole PlayerHandler::Role() const {
  return _player ? _player->Role() : _playerCache.Role;
}
PlayerColor PlayerHandler::Color() const {
  return _player ? _player->Color() : _playerCache.Color;
}
PlayerCharacter PlayerHandler::Character() const {
  return _player ? _player->Character() : _playerCache.Character;
}
bool PlayerHandler::HasPlayedTutorial() const {
  return _player ? _player->HasPlayedTutorial() : _playerCache.HasPlayedTutorial;
}
// Does not fall back on the cache: after a disconnect the car stays in _playerCache for a later
// restore, but reads as empty here.
std::string PlayerHandler::SelectedCar() const {
  return _player ? _player->SelectedCar() : std::string();
}
double PlayerHandler::SelectedCarTime() const {
  return _player ? _player->SelectedCarTime() : 0;
}

// The id is asked of the shared realtime instance, not of the player object; the object only
// decides whether there is an id to give. -1 also covers a missing realtime instance.
std::int32_t PlayerHandler::GetLocalPlayerRealTimeClientId() const {
  if (!_player) return -1;
  auto realtime = QyrRealtime::Instance();
  return realtime ? realtime->ClientId() : -1;
}

std::string PlayerHandler::GetDebugPlayerInfos() const {
  return std::string("IsConnected: ") + (IsConnected() ? "True" : "False") +
         ", CurrentState: " + EnumToString(CurrentState()) + ", Role: " + EnumToString(Role()) +
         ", Color: " + EnumToString(Color()) + ", SelectedCar: '" + SelectedCar() +
         "', HasPlayedTutorial: " + (HasPlayedTutorial() ? "True" : "False") + ", PlayFabId: '" + PlayFabId() +
         "', Character: " + EnumToString(Character());
}

// A null player only unbinds: the old relays go, the cache stays as it was and the getters start
// reading it.
void PlayerHandler::SetQyrPlayer(platform::Ref<QyrPlayer> player, bool useCache) {
  RemoveRelays();
  _player = std::move(player);
  if (!_player) return;
  AddRelays();
  if (useCache) {
    // The relays are already attached, so an event raised by one of these writes changes
    // _playerCache midway. The copy keeps the values still to be written as they were at the
    // start.
    const PlayerCache cache = _playerCache;
    _player->SetPlayFabId(cache.PlayFabId);
    _player->SetRole(cache.Role);
    _player->SetColor(cache.Color);
    _player->SetCharacter(cache.Character);
    _player->SetState(cache.State);
    // A restored car counts as older than any pick since: its time may come from another room's clock.
    _player->SetSelectedCar(cache.SelectedCar, 0);
    // The flag can only be raised, never lowered, so a cached false is not written and an object
    // that already says true keeps it.
    if (cache.HasPlayedTutorial) _player->SetHasPlayedTutorial();
    // Another device's object refuses these writes and keeps its owner's values: those are the truth.
    const bool ownedHere = _player->Model() && _player->Model()->IsOwnedLocally();
    // An object owned here has just taken the cached values, so the cache stands. Otherwise the
    // cache is refilled from the object below.
    if (ownedHere) return;
  }
  _playerCache.PlayFabId = _player->PlayFabId();
  _playerCache.Role = _player->Role();
  _playerCache.Color = _player->Color();
  _playerCache.Character = _player->Character();
  _playerCache.State = _player->State();
  _playerCache.HasPlayedTutorial = _player->HasPlayedTutorial();
  _playerCache.SelectedCar = _player->SelectedCar();
}

// The cache is written after the object, so it ends with the requested value whatever the relay
// stored in between. SetCharacter and SetRole work the same way.
void PlayerHandler::SetColor(PlayerColor color) {
  if (_player && _player->Color() != color) _player->SetColor(color);
  _playerCache.Color = color;
}
void PlayerHandler::SetCharacter(PlayerCharacter character) {
  if (_player && _player->Character() != character) _player->SetCharacter(character);
  _playerCache.Character = character;
}
void PlayerHandler::SetRole(PlayerRole role) {
  if (_player && _player->Role() != role) _player->SetRole(role);
  _playerCache.Role = role;
}
// Picking the car the object already has leaves its earlier pick time in place. While unbound,
// only the car is remembered and pickTime is dropped.
void PlayerHandler::SetSelectedCar(const std::string& car, double pickTime) {
  if (_player && _player->SelectedCar() != car) _player->SetSelectedCar(car, pickTime);
  _playerCache.SelectedCar = car;
}
// The debug entry is added on each call, even when the state does not change or no object is
// bound.
void PlayerHandler::SetState(QyrPlayerStateEnum state, const std::string& origin) {
  if (_player && _player->State() != state) _player->SetState(state);
  _playerCache.State = state;
  DebugInfos::Instance().AddStateChange(origin);
}
void PlayerHandler::SetHasPlayedTutorial() {
  if (_player) {
    _player->SetHasPlayedTutorial();
  } else {
    platform::LogWarning("PlayerContainer::SetHasPlayedTutorial : player was null");
  }
  _playerCache.HasPlayedTutorial = true;
}
// The state goes straight to the object, not through SetState: no debug entry is added, and the
// cache follows only through the state relay.
void PlayerHandler::SendDivorceRequest() {
  if (!_player) return platform::LogWarning("PlayerContainer::SendDivorceRequest : player was null");
  _player->SetState(QyrPlayerStateEnum::InLobbyNotReady);
  _player->SendDivorceRequest();
}
void PlayerHandler::SendDivorceRequestAcknowledge() {
  if (!_player) return platform::LogWarning("PlayerContainer::SendDivorceRequestAcknowledge : player was null");
  _player->SetState(QyrPlayerStateEnum::InLobbyNotReady);
  _player->SendDivorceRequestAcknowledge();
}
// With PlayFabId empty again, HasCache turns false, so the next object is not given this player's
// values. OnDisconnectEvent is not raised.
void PlayerHandler::Clear() {
  RemoveRelays();
  _player.Reset();
  _playerCache = PlayerCache{};
}

// Needs a bound _player. Each value relay stores into the cache before it invokes, so listeners
// find the cache up to date. PlayFabId and HasPlayedTutorial have no relay.
void PlayerHandler::AddRelays() {
  QyrPlayer& player = *_player;
  _tokens.color = player.OnColorUpdateEvent.Subscribe([this](PlayerColor value) {
    _playerCache.Color = value;
    OnColorUpdateEvent.Invoke(value);
  });
  _tokens.character = player.OnCharacterUpdateEvent.Subscribe([this](PlayerCharacter value) {
    _playerCache.Character = value;
    OnCharacterUpdateEvent.Invoke(value);
  });
  _tokens.state = player.OnStateUpdateEvent.Subscribe([this](QyrPlayerStateEnum value) {
    _playerCache.State = value;
    OnStateUpdateEvent.Invoke(value);
  });
  _tokens.role = player.OnRoleUpdateEvent.Subscribe([this](PlayerRole value) {
    _playerCache.Role = value;
    OnRoleUpdateEvent.Invoke(value);
  });
  _tokens.car = player.OnSelectedCarUpdateEvent.Subscribe([this](const std::string& value) {
    _playerCache.SelectedCar = value;
    OnSelectedCarUpdateEvent.Invoke(value);
  });
  _tokens.divorce = player.OnDivorceRequestEvent.Subscribe([this] { OnDivorceRequestEvent.Invoke(); });
  _tokens.divorceAck = player.OnDivorceRequestAckEvent.Subscribe([this] { OnDivorceRequestAckEvent.Invoke(); });
  _tokens.disconnect = player.OnDisconnectEvent.Subscribe([this] { OnPlayerDisconnect(); });
}

void PlayerHandler::RemoveRelays() {
  // Get(): the object may already read as destroyed while its events still hold our relays.
  QyrPlayer* player = _player.Get();
  if (player == nullptr) return;
  player->OnColorUpdateEvent.Unsubscribe(_tokens.color);
  player->OnCharacterUpdateEvent.Unsubscribe(_tokens.character);
  player->OnStateUpdateEvent.Unsubscribe(_tokens.state);
  player->OnRoleUpdateEvent.Unsubscribe(_tokens.role);
  player->OnSelectedCarUpdateEvent.Unsubscribe(_tokens.car);
  player->OnDivorceRequestEvent.Unsubscribe(_tokens.divorce);
  player->OnDivorceRequestAckEvent.Unsubscribe(_tokens.divorceAck);
  player->OnDisconnectEvent.Unsubscribe(_tokens.disconnect);
  _tokens = Tokens{};
}

// Relays must go before Reset, since RemoveRelays reaches the events through _player. The event
// comes last, so listeners already see IsConnected() as false.
void PlayerHandler::OnPlayerDisconnect() {
  RemoveRelays();
  _player.Reset();
  // Only the state is reset: a player lost while Playing must not still read as in gameplay from
  // the cache. Role, colour, character and car stay for a returning object.
  _playerCache.State = QyrPlayerStateEnum::InLobbyNotReady;
  OnDisconnectEvent.Invoke();
}
