/*
 * Holds what the kinds of enemy share: per-device events, the hit colour, the hit test and the
 * frame loop. A colour written to the model comes back through its change event, and that repaints
 * the enemy, so SetCurrentColor leaves the look alone. A hit goes through TryHit either to the
 * kind's RegisterHit or to the shield. Update lets the kind run its phase and asks for the next
 * one once that is over.
 */
#include "combat/Enemy.h"

#include "combat/EnemyShield.h"
#include "combat/InGameSounds.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Time.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/ReplicatedTransform.h"

namespace {

struct EnemyEvents {
  platform::Event<platform::Ref<Enemy>> instantiated;
  platform::Event<platform::Ref<Enemy>> killed;
  platform::Event<platform::Vector3, const std::string&> destroyed;
};
platform::DeviceLocal<EnemyEvents> events;

}  // namespace

platform::Event<platform::Ref<Enemy>>& Enemy::OnEnemyInstantiatedEvent() {
  return events.Get().instantiated;
}

platform::Event<platform::Ref<Enemy>>& Enemy::OnEnemyKilledEvent() {
  return events.Get().killed;
}

platform::Event<platform::Vector3, const std::string&>& Enemy::OnEnnemyDestroyedEvent() {
  return events.Get().destroyed;
}

PlayerColor Enemy::CurrentHitColorFilter() const {
  return Model() ? Model()->hitColorFilter.Get() : PlayerColor::Undefined;
}

// The old model is unsubscribed first, so the handler hangs on one model at a time. A null
// current, with nothing to bind, ends after that.
void Enemy::OnModelReplaced(EnemyRealtimeModel* previous, EnemyRealtimeModel* current) {
  if (previous) previous->hitColorFilterDidChange.Unsubscribe(this, &Enemy::OnHitColorFilterDidChange);
  if (!current) return;
  // So that the starting colour is a change, Blue (the zero value) included.
  if (IsFreshModel()) current->hitColorFilter = PlayerColor::Undefined;
  current->hitColorFilterDidChange.Subscribe(this, &Enemy::OnHitColorFilterDidChange);
}

void Enemy::OnHitColorFilterDidChange(EnemyRealtimeModel&, PlayerColor value) {
  SetDisplayedColor(value, true);
}

// Needs a bound model: the colour and the health are written through Model() without a test.
void Enemy::Init(const platform::Ref<platform::SceneObject>& playerCarTransform, PlayerColor startingColor) {
  _playerCarTransform = playerCarTransform;
  SetCurrentColor(startingColor);
  Model()->currentHealth = _startingHealth;
}

void Enemy::SetCurrentColor(PlayerColor color) {
  Model()->hitColorFilter = color;
}

void Enemy::SetPlayerTransform(const platform::Ref<platform::SceneObject>& playerCarTransform) {
  _playerCarTransform = playerCarTransform;
}

// The networked object may sit on a parent, the replicated transform is looked for on this object;
// one that is missing is skipped.
void Enemy::RequestOwnerShip() {
  if (auto view = GetComponentInParent<platform::room::NetworkedObject>()) view->SetOwnership();
  if (auto transform = GetComponent<platform::room::ReplicatedTransform>()) transform->SetOwnership();
}

bool Enemy::TryHit(PlayerColor damageColor, platform::Vector3 projectilePosition, platform::Vector3 robotPosition) {
  if (damageColor == Model()->hitColorFilter.Get()) {
    OnHitRightColor();
    return true;
  }
  OnHitWrongColor(projectilePosition, robotPosition);
  return false;
}

void Enemy::OnHitRightColor() {
  PlayInGameSound(&SFXInGameEvents::correctHit, GetTransform().Position());
  RegisterHit();
}

void Enemy::OnHitWrongColor(platform::Vector3 projectilPosition, platform::Vector3 robotPosition) {
  if (_shield) _shield->Trigger(projectilPosition, robotPosition);
  PlayInGameSound(&SFXInGameEvents::incorrectHit, GetTransform().Position());
}

// From 1 the health becomes 0 and the result is true; a further hit takes it from 0 to -1 and
// gives false.
bool Enemy::LoseOneHealth() {
  const int before = Model()->currentHealth.Get();
  Model()->currentHealth = before - 1;
  return before > 0 && before - 1 <= 0;
}

void Enemy::OnSwitch(const platform::Ref<platform::SceneObject>& playerCarTransform) {
  if (!PlayersManager::Instance().IsLocalPlayerShooter()) return;
  _playerCarTransform = playerCarTransform;
  RequestOwnerShip();
}

void Enemy::Pause(bool value) {
  _paused = value;
}

// The time is advanced first, so the kind's phase already sees this frame included.
bool Enemy::ManageCurrentPhase(float deltaTime) {
  return ManageCurrentPhaseInternal(UpdateCurrentPhaseTime(deltaTime), deltaTime);
}

void Enemy::Start() {
  SetDisplayedColor(CurrentHitColorFilter(), true);
  OnEnemyInstantiatedEvent().Invoke(platform::Ref<Enemy>::FromThis(this));
}

void Enemy::Update() {
  // The pause flag is a plain field, not part of the replicated model, so each device has to be
  // unpaused for itself.
  if (_paused || !PlayersManager::Instance().IsLocalPlayerShooter()) return;
  if (ManageCurrentPhase(platform::Device::Current().GetTime().DeltaTime())) GoNextPhase();
}
