/*
 * Connects one player's replicated model to the rest of the game. Setters only write the model;
 * the model's change notifications come back through the private handlers, which raise the public
 * events and then refresh the DEBUG_ copies. OnModelReplaced moves those subscriptions whenever
 * the model is swapped, so outside listeners stay attached to this object and need not follow the
 * model. Getters and setters can be called without a model. Start announces the player to
 * class-wide listeners, and OnDestroy tells those of this one object.
 */
#include "online/QyrPlayer.h"

#include "platform/engine/Logger.h"

// The event belongs to the class and not to a player, so listeners can subscribe before any player
// exists. It does not replay: a player whose Start has already run is not announced to a late
// subscriber.
platform::Event<platform::Ref<QyrPlayer>>& QyrPlayer::OnNewPlayerInstanciatedEvent() {
  return *newPlayerEvent_;
}

std::string QyrPlayer::PlayFabId() const {
  return Model() ? Model()->playfabId.Get() : std::string();
}
PlayerRole QyrPlayer::Role() const {
  return Model() ? Model()->role.Get() : PlayerRole::Undefined;
}
PlayerColor QyrPlayer::Color() const {
  return Model() ? Model()->color.Get() : PlayerColor::Undefined;
}
PlayerCharacter QyrPlayer::Character() const {
  return Model() ? Model()->character.Get() : PlayerCharacter::Undefined;
}
QyrPlayerStateEnum QyrPlayer::State() const {
  return Model() ? Model()->state.Get() : QyrPlayerStateEnum::Undefined;
}
bool QyrPlayer::HasPlayedTutorial() const {
  // Unlike the other getters, the fallback is not an empty value: without a model the tutorial
  // counts as played, so false always comes from a real model.
  return Model() ? Model()->hasPlayedTutorial.Get() : true;
}
std::string QyrPlayer::SelectedCar() const {
  return Model() ? Model()->selectedCar.Get() : std::string();
}
double QyrPlayer::SelectedCarTime() const {
  return Model() ? Model()->selectedCarTime.Get() : 0;
}

void QyrPlayer::SetPlayFabId(const std::string& id) {
  // Returning the void log call ends the setter before the model is dereferenced; the other
  // setters use the same guard.
  if (!Model()) return platform::LogError("QyrPlayer::SetPlayFabId : can't set playFab id, model is null");
  Model()->playfabId = id;
}
void QyrPlayer::SetRole(PlayerRole role) {
  if (!Model()) return platform::LogError("QyrPlayer::SetRole : can't set role, model is null");
  Model()->role = role;
}
void QyrPlayer::SetState(QyrPlayerStateEnum state) {
  if (!Model()) return platform::LogError("QyrPlayer::SetState : can't set state, model is null");
  Model()->state = state;
}
void QyrPlayer::SetHasPlayedTutorial() {
  if (!Model())
    return platform::LogError("QyrPlayer::SetHasPlayedTutorial : can't set hasPlayedTutorial, model is null");
  Model()->hasPlayedTutorial = true;
}
void QyrPlayer::SetCharacter(PlayerCharacter character) {
  if (!Model()) return platform::LogError("QyrPlayer::SetCharacter : can't set character, model is null");
  Model()->character = character;
}
void QyrPlayer::SetColor(PlayerColor color) {
  if (!Model()) return platform::LogError("QyrPlayer::SetColor : can't set color, model is null");
  Model()->color = color;
}
void QyrPlayer::SendDivorceRequest() {
  if (!Model()) return platform::LogError("QyrPlayer::SendDivorceRequest : can't send divorce request, model is null");
  // The flag is flipped because only the change carries the request, not the value. The first
  // request takes it from false to true and the second from true to false; writing true each time
  // would leave the second one with no change to report.
  Model()->requestDivorce = !Model()->requestDivorce.Get();
}
void QyrPlayer::SendDivorceRequestAcknowledge() {
  if (!Model())
    return platform::LogError("QyrPlayer::SendDivorceRequestAcknowledge : can't send divorce ack, model is null");
  // Flipped for the same reason as requestDivorce, in a property of its own so that request and
  // answer raise separate events.
  Model()->requestDivorceAck = !Model()->requestDivorceAck.Get();
}
// selectedCarTime has no change event, so writing selectedCar is what notifies; a listener gets
// the car as its argument and reads the time through SelectedCarTime().
void QyrPlayer::SetSelectedCar(const std::string& car, double pickTime) {
  if (!Model()) return platform::LogError("QyrPlayer::SetSelectedCar : can't set selected car, model is null");
  // The time first: changes arrive in the order written, so the car's listeners on the other device read it.
  Model()->selectedCarTime = pickTime;
  Model()->selectedCar = car;
}

void QyrPlayer::Start() {
  OnNewPlayerInstanciatedEvent().Invoke(platform::Ref<QyrPlayer>::FromThis(this));
}

void QyrPlayer::OnDestroy() {
  OnDisconnectEvent.Invoke();
}

void QyrPlayer::OnModelReplaced(QyrPlayerModel* previous, QyrPlayerModel* current) {
  // The old model is released first, so its later changes no longer reach this player. This list
  // must mirror the subscriptions below: a property added to only one of them would leave a stale
  // handler or remove one never added.
  if (previous) {
    previous->playfabIdDidChange.Unsubscribe(this, &QyrPlayer::OnPlayfabIdChanged);
    previous->colorDidChange.Unsubscribe(this, &QyrPlayer::OnColorChanged);
    previous->characterDidChange.Unsubscribe(this, &QyrPlayer::OnCharacterChanged);
    previous->stateDidChange.Unsubscribe(this, &QyrPlayer::OnStateChanged);
    previous->roleDidChange.Unsubscribe(this, &QyrPlayer::OnRoleChanged);
    previous->requestDivorceDidChange.Unsubscribe(this, &QyrPlayer::OnRequestDivorceChanged);
    previous->requestDivorceAckDidChange.Unsubscribe(this, &QyrPlayer::OnRequestDivorceAckChanged);
    previous->selectedCarDidChange.Unsubscribe(this, &QyrPlayer::OnSelectedCarChanged);
  }
  // With no new model there is nothing to attach to, and the DEBUG_ fields keep their last values.
  if (!current) return;
  current->playfabIdDidChange.Subscribe(this, &QyrPlayer::OnPlayfabIdChanged);
  current->colorDidChange.Subscribe(this, &QyrPlayer::OnColorChanged);
  current->characterDidChange.Subscribe(this, &QyrPlayer::OnCharacterChanged);
  current->stateDidChange.Subscribe(this, &QyrPlayer::OnStateChanged);
  current->roleDidChange.Subscribe(this, &QyrPlayer::OnRoleChanged);
  current->requestDivorceDidChange.Subscribe(this, &QyrPlayer::OnRequestDivorceChanged);
  current->requestDivorceAckDidChange.Subscribe(this, &QyrPlayer::OnRequestDivorceAckChanged);
  current->selectedCarDidChange.Subscribe(this, &QyrPlayer::OnSelectedCarChanged);
  // Values the new model already holds are copied without raising the update events. A listener
  // that needs the current state has to read it through the getters.
  DEBUG_Character = current->character;
  DEBUG_Color = current->color;
  DEBUG_State = current->state;
  DEBUG_Role = current->role;
  DEBUG_SelectedCar = current->selectedCar;
}

// An id change raises no event of this class; interested code reads PlayFabId().
void QyrPlayer::OnPlayfabIdChanged(QyrPlayerModel&, std::string) {}

void QyrPlayer::OnColorChanged(QyrPlayerModel&, PlayerColor value) {
  // Listeners run before the copy is refreshed, so during the event DEBUG_Color still shows the
  // previous color. The character, state, role and car handlers keep the same order.
  OnColorUpdateEvent.Invoke(value);
  DEBUG_Color = value;
}
void QyrPlayer::OnCharacterChanged(QyrPlayerModel&, PlayerCharacter value) {
  OnCharacterUpdateEvent.Invoke(value);
  DEBUG_Character = value;
}
void QyrPlayer::OnStateChanged(QyrPlayerModel&, QyrPlayerStateEnum value) {
  OnStateUpdateEvent.Invoke(value);
  DEBUG_State = value;
}
void QyrPlayer::OnRoleChanged(QyrPlayerModel&, PlayerRole value) {
  OnRoleUpdateEvent.Invoke(value);
  DEBUG_Role = value;
}
void QyrPlayer::OnRequestDivorceChanged(QyrPlayerModel&, bool) {
  // The new value is ignored, since true and false both mean that a request was made.
  OnDivorceRequestEvent.Invoke();
}
void QyrPlayer::OnRequestDivorceAckChanged(QyrPlayerModel&, bool) {
  OnDivorceRequestAckEvent.Invoke();
}
void QyrPlayer::OnSelectedCarChanged(QyrPlayerModel&, std::string value) {
  OnSelectedCarUpdateEvent.Invoke(value);
  DEBUG_SelectedCar = value;
}
