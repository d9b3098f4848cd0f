#pragma once

#include <string>
#include <vector>

#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class Projectile2;

namespace platform::camerarig {
class ImpulseSource;
}
namespace platform::render {
class Animator;
class ParticleSystem;
}  // namespace platform::render

// The turret gun on the shared car. While its flag is set it fires at a fixed rate: on the shooter's device
// each shot is a pooled projectile in the local colour; the driver's device shows only the fire animation
// and a flash in the shooter's colour. Projectiles, and so hits, exist only on the shooter's device.
class AutomaticRifle : public platform::Component {
 public:
  static constexpr const char* SHOOT_BULLET_STATE = "ShootBullet";
  static constexpr const char* GUN_BARREL_TAG = "GunBarrel";

  // Editor.
  std::string _blueProjectile;
  std::string _pinkProjectile;
  platform::Ref<platform::render::ParticleSystem> blueMuzzleFlashPlayerShooter;
  platform::Ref<platform::render::ParticleSystem> blueMuzzleFlashMateShooter;
  platform::Ref<platform::render::ParticleSystem> pinkMuzzleFlashPlayerShooter;
  platform::Ref<platform::render::ParticleSystem> pinkMuzzleFlashMateShooter;
  float baseFireRate = 10;  // shots per second
  platform::Ref<platform::render::Animator> animator;
  float lowFireRate = 0;
  int poolSize = 0;

  // Raised by SetShooting on the shooter's device, with the new flag, also when unchanged.
  static platform::Event<bool>& OnIsShootingChanged();
  // Raised on the shooter's device for every projectile fired.
  static platform::Event<>& OnShotFiredEvent();

  // Keeps the root, takes the local colour and its projectile template, and fills the pool.
  void Init(const platform::Ref<platform::SceneObject>& projectilesRootTransform);
  void PreFillProjectilePools();
  void SetShooting(bool value);
  void Shoot();
  platform::Ref<Projectile2> GetInactiveProjectile();
  platform::Ref<Projectile2> AddProjectileToPool();
  // False flashes in the local colour, true in the mate's.
  void PlayMuzzleFlash(bool opposite);
  void DisplayMockShoot();
  void CleanSpawnedProjectiles();

  bool IsShooting() const { return _isShooting; }
  const std::vector<platform::Ref<Projectile2>>& ProjectilePool() const { return _projectilePool; }
  const platform::Ref<platform::SceneObject>& ProjectilesRoot() const { return _projectilesRootTransform; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::camerarig::ImpulseSource> _impulseSource;
  std::vector<platform::Ref<Projectile2>> _projectilePool;
  bool _isShooting = false;
  double _lastShot = 0;
  PlayerColor _damageColor = PlayerColor::Undefined;
  std::string _projectilePrefab;
  platform::Ref<platform::SceneObject> _projectilesRootTransform;
};
