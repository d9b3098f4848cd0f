/*
 * Turns presses and releases into the rifle's shooting state and the buttons' animations. Shoot
 * weighs the player's state before firing, and OnGameStatusChanged stops the rifle when play ends.
 * Everything that touches the rifle goes through FindWeapon first, so it may appear later than
 * this button.
 */
#include "run/earlierhud/ShootButton.h"

#include "combat/AutomaticRifle.h"
#include "online/PlayersManager.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "run/ActionButtons.h"

namespace {
platform::DeviceLocal<platform::Ref<ShootButton>> lastCreated;
}

platform::Ref<ShootButton> ShootButton::instance() {
  return lastCreated.Get();
}

void ShootButton::Awake() {
  lastCreated.Get() = platform::Ref<ShootButton>::FromThis(this);
}

void ShootButton::OnDestroy() {
  // Cleared only while it still points here: a button created later has taken the slot and must
  // keep it.
  if (lastCreated.Get().Get() == this) lastCreated.Get() = {};
}

void ShootButton::Start() {
  FindWeapon();
  // Applies the present status at once, without waiting for the first change.
  OnGameStatusChanged();
}

bool ShootButton::FindWeapon() {
  if (_weapon) return true;
  if (auto gunBarrel = GetSceneObject().GetEngine().FindWithTag(AutomaticRifle::GUN_BARREL_TAG))
    _weapon = gunBarrel->GetComponent<AutomaticRifle>();
  return static_cast<bool>(_weapon);
}

void ShootButton::OnGameStatusChanged() {
  if (FindWeapon() && !PlayersManager::Instance().IsLocalPlayerPlaying()) _weapon->SetShooting(false);
}

void ShootButton::Shoot(bool enable) {
  if (!enable) {
    Release();
    return;
  }
  const auto& players = PlayersManager::Instance();
  const bool resumeRunning = resuming != nullptr && resuming->Value();
  if (!players.IsLocalPlayerPlaying() || resumeRunning) return;
  if (!FindWeapon()) return;
  if (!actionButtons) {
    platform::LogError("ShootButton::Shoot : no action buttons");
    return;
  }
  if (!actionButtons->usable) return;
  // Unlike the checks above, which just ignore the press, this one releases, so a rifle still
  // firing stops when the player is no longer the shooter.
  if (!players.IsLocalPlayerShooter()) {
    Release();
    return;
  }
  _weapon->SetShooting(true);
  actionButtons->PressedAnimation();
}

void ShootButton::Release() {
  if (!FindWeapon()) return;
  _weapon->SetShooting(false);
  if (actionButtons) actionButtons->ReleasedAnimation();
}
