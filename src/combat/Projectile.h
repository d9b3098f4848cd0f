#pragma once

#include <string>

#include "app/common/PlayerColor.h"
#include "combat/DamageInterfaces.h"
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

// The older projectile, whose hits count through the struck unit's damage factors: a hit that deals damage
// stops it, one that deals none bounces it off (rippling the unit's shield) and it shrinks away, and
// anything else takes an impact effect and stops it. It reacts to every contact. Only object templates
// carry it.
class Projectile : public platform::Component, public IDamageInflicter {
 public:
  static constexpr double DEACTIVATE_AFTER_STOP = 1.25;  // seconds of game time
  static constexpr const char* ENEMY_TAG = "Enemy";
  static constexpr const char* OBSTACLE_TAG = "Obstacle";

  // Editor.
  float speed = 60;  // units per second
  float deactivateAfter = 2;
  std::string hitCorrectPrefab;
  std::string hitWrongPrefab;
  std::string hitDecorPrefab;
  float speedAfterBouncing = 20;
  float projectileFadeOutTime = 0.3f;
  platform::AnimationCurve projectileFadeOutCurve;
  DamageInfo damageInfo;

  void SetDamageColor(PlayerColor damageColor) { _damageColor = damageColor; }
  DamageInfo GetDamageInfo() const override { return damageInfo; }

  PlayerColor DamageColor() const { return _damageColor; }
  bool DidBounce() const { return _didBounce; }
  bool Moves() const { return _moves; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const platform::physics::Collision& collision) override;

 private:
  void SetUp();
  void HitUnit(platform::SceneObject& struck, platform::Vector3 nearest);
  void PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
               const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position) {
    ProjectileEffects::PlayHit(hit, parent, position);
  }
  void Stop();
  void Bounce();

  bool _didBounce = false;
  bool _moves = false;
  platform::Ref<platform::physics::Rigidbody> _rb;
  platform::Vector3 _bounceVector{0, 1, 0};
  platform::Ref<platform::render::ParticleSystem> _hitCorrectInstance;
  platform::Ref<platform::render::ParticleSystem> _hitWrongInstance;
  platform::Ref<platform::render::ParticleSystem> _hitDecorInstance;
  platform::Ref<platform::physics::Collider> _projectileCollider;
  platform::Ref<platform::render::ParticleSystem> _projectileParticleSystem;
  float _initialSpeed = 0;
  platform::Vector3 _scale{1, 1, 1};
  PlayerColor _damageColor = PlayerColor::Undefined;
};
