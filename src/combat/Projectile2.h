#pragma once

#include <string>

#include "app/common/PlayerColor.h"
#include "combat/ProjectileEffects.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace platform::physics {
class Collider;
class Rigidbody;
}  // namespace platform::physics
namespace platform::render {
class ParticleSystem;
}

// A pooled bullet of the rifle, local to the shooter's device. It flies straight and reacts to its first
// contact only: an enemy of its colour stops it, one of another colour or a destroyable obstacle bounces it,
// anything else takes an impact effect and stops it. It returns to the pool by deactivating itself.
class Projectile2 : public platform::Component {
 public:
  static constexpr double DEACTIVATE_AFTER_STOP = 1.25;  // seconds of game time

  // Editor.
  float _speed = 60;  // units per second
  float _deactivateAfter = 2;
  std::string _hitCorrectPrefab;
  std::string _hitWrongPrefab;
  std::string _hitDecorPrefab;
  float _speedAfterBouncing = 20;
  float _projectileFadeOutTime = 0.3f;
  platform::AnimationCurve _projectileFadeOutCurve;

  void SetDamageColor(PlayerColor damageColor) { _damageColor = damageColor; }
  void PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
               const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position) {
    ProjectileEffects::PlayHit(hit, parent, position);
  }
  void DisableProjectile();
  void Bounce();

  PlayerColor DamageColor() const { return _damageColor; }
  bool DidBounce() const { return _didBounce; }
  bool DidHit() const { return _didHit; }
  bool Moves() const { return _moves; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const platform::physics::Collision& collision) override;

 private:
  void SetUp();

  bool _didBounce = false;
  bool _didHit = false;
  bool _moves = false;
  platform::Ref<platform::physics::Rigidbody> _rb;
  platform::Ref<platform::render::ParticleSystem> _hitCorrectInstance;
  platform::Ref<platform::render::ParticleSystem> _hitWrongInstance;
  platform::Ref<platform::render::ParticleSystem> _hitDecorInstance;
  platform::Ref<platform::physics::Collider> _projectileCollider;
  platform::Ref<platform::render::ParticleSystem> _projectileParticleSystem;
  float _initialSpeed = 0;
  PlayerColor _damageColor = PlayerColor::Undefined;
};
