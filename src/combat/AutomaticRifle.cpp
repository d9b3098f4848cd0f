/*
 * Paces and fires a gun: SetShooting sets a flag, and Update turns that flag into shots at the
 * configured rate. Init has to run before the first shot, because it supplies the root, colour and
 * template that AddProjectileToPool builds from. Shoot borrows an inactive projectile, and being
 * inactive is the only mark of being free, so a projectile returns to the pool simply by being
 * deactivated. The projectiles hang under a root passed in by the caller, not under the rifle, so
 * OnDestroy removes them explicitly.
 */
#include "combat/AutomaticRifle.h"

#include "combat/InGameSounds.h"
#include "combat/Projectile2.h"
#include "combat/ScreenShakesManager.h"
#include "online/PlayersManager.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace {

struct RifleEvents {
  platform::Event<bool> isShootingChanged;
  platform::Event<> shotFired;
};
platform::DeviceLocal<RifleEvents> events;

}  // namespace

platform::Event<bool>& AutomaticRifle::OnIsShootingChanged() {
  return events.Get().isShootingChanged;
}

platform::Event<>& AutomaticRifle::OnShotFiredEvent() {
  return events.Get().shotFired;
}

void AutomaticRifle::Awake() {
  _impulseSource = GetComponent<platform::camerarig::ImpulseSource>();
}

void AutomaticRifle::Init(const platform::Ref<platform::SceneObject>& projectilesRootTransform) {
  _projectilesRootTransform = projectilesRootTransform;
  _damageColor = PlayersManager::Instance().GetLocalPlayerColor();
  // Any colour other than Blue, Undefined included, takes the pink template.
  _projectilePrefab = _damageColor == PlayerColor::Blue ? _blueProjectile : _pinkProjectile;
  // Must come last: filling the pool instantiates the template chosen above under the root stored
  // above.
  PreFillProjectilePools();
}

// Counts what the pool already holds, so a repeated call adds only what is missing. With poolSize
// 0 nothing is built here and the pool grows as shots need it.
void AutomaticRifle::PreFillProjectilePools() {
  while (_projectilePool.size() < static_cast<std::size_t>(poolSize)) AddProjectileToPool();
}

void AutomaticRifle::SetShooting(bool value) {
  // Raised before the flag is stored, so a subscriber that calls IsShooting() from the handler
  // still reads the old value; the argument carries the new one.
  if (PlayersManager::Instance().IsLocalPlayerShooter()) OnIsShootingChanged().Invoke(value);
  _isShooting = value;
}

void AutomaticRifle::Update() {
  if (!_isShooting) return;
  const double now = platform::Device::Current().GetTime().TimeSinceStart();
  // At the default rate of 10 the gap is 0.1 s, and at most one shot leaves per frame. A rate of 0
  // makes the gap infinite, so nothing fires.
  if (!(now > _lastShot + 1.0 / baseFireRate)) return;
  // Time is counted from the actual shot, not from when it was due, so lateness is not caught up:
  // with 40 ms frames and a 0.1 s gap, shots fall 0.12 s apart.
  _lastShot = now;
  if (animator) animator->Play(SHOOT_BULLET_STATE);
  if (PlayersManager::Instance().IsLocalPlayerShooter()) {
    Shoot();
  } else {
    // The two players' colours are always opposite: this is the shooter's colour.
    PlayMuzzleFlash(true);
  }
}

void AutomaticRifle::Shoot() {
  PlayMuzzleFlash(false);
  auto projectile = GetInactiveProjectile();
  // Without a projectile only the flash has been shown; the impulse, event, sound and shake are
  // all skipped, so subscribers count real projectiles.
  if (!projectile) return;
  projectile->SetDamageColor(_damageColor);
  auto& transform = projectile->GetTransform();
  // Colour and pose are set while the projectile is still inactive, so it never appears at the
  // place where its previous flight ended.
  transform.SetPosition(GetTransform().Position());
  transform.SetRotation(GetTransform().Rotation());
  projectile->GetSceneObject().SetActive(true);
  if (_impulseSource) _impulseSource->GenerateImpulse();
  OnShotFiredEvent().Invoke();
  PlayInGameSound(&SFXInGameEvents::playerShot, GetTransform().Position());
  if (auto shakes = ScreenShakesManager::Instance())
    shakes->ImpulseScreenShake(ScreenShakesManager::ScreenShakesTypesEnum::SmallRecoilShoot, PlayerRole::Shooting);
}

// When every pooled projectile is in flight, the pool grows by one and keeps the addition: with
// five active, the sixth shot creates a sixth. The result is still inactive, and the caller must
// activate it before asking again or it will get the same one.
platform::Ref<Projectile2> AutomaticRifle::GetInactiveProjectile() {
  for (const auto& projectile : _projectilePool)
    if (projectile && !projectile->GetSceneObject().ActiveSelf()) return projectile;
  return AddProjectileToPool();
}

platform::Ref<Projectile2> AutomaticRifle::AddProjectileToPool() {
  platform::InstantiateOptions options;
  options.parent = _projectilesRootTransform;
  auto object = platform::Instantiate(_projectilePrefab, std::move(options));
  auto projectile = object ? object->GetComponent<Projectile2>() : platform::Ref<Projectile2>();
  if (!projectile) {
    platform::LogError("AutomaticRifle::AddProjectileToPool : template '" + _projectilePrefab +
                       "' carries no Projectile2");
    if (object) platform::Destroy(object);
    return {};
  }
  // Switched off before it is stored, since an active entry would count as in flight.
  object->SetActive(false);
  _projectilePool.push_back(projectile);
  return projectile;
}

void AutomaticRifle::PlayMuzzleFlash(bool opposite) {
  // The comparison works as an exclusive or. Local Blue with false gives blue, local Blue with
  // true gives pink, and local Pink with true gives blue.
  const auto& flash =
      (_damageColor == PlayerColor::Blue) != opposite ? blueMuzzleFlashPlayerShooter : pinkMuzzleFlashPlayerShooter;
  if (flash) flash->Play();
}

// Shows the flash alone; the fire timer, pool and events are untouched.
void AutomaticRifle::DisplayMockShoot() {
  PlayMuzzleFlash(true);
}

void AutomaticRifle::CleanSpawnedProjectiles() {
  // No root means Init has not supplied one, so there is nothing to remove.
  if (!_projectilesRootTransform) return;
  for (const auto& projectile : _projectilesRootTransform->GetComponentsInChildren<Projectile2>(true))
    platform::Destroy(projectile->GetSceneObjectRef());
}

void AutomaticRifle::OnDestroy() {
  CleanSpawnedProjectiles();
}
