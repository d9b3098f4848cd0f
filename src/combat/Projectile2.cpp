/*
 * Flies like a plain forward shot but asks the struck enemy itself whether the colour matches. A
 * match stops it, a mismatch or a destroyable obstacle bounces it, and anything else gets an
 * impact effect and stops it. The bounce and hit flags let one flight count a single enemy or
 * obstacle. SetUp clears them along with speed, scale and timers, so the object can be fired
 * again.
 */
#include "combat/Projectile2.h"

#include "combat/Enemy.h"
#include "combat/ProjectileEffects.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace {

// The road's destroyable obstacles live in the run's folder, which includes this one: they are known here
// by their component's name.
bool IsDestroyableObstacle(const platform::SceneObject& object) {
  // The match is by type name, so renaming that component would make obstacles count as plain
  // scenery without a compile error.
  for (const auto& component : object.Components())
    if (component->TypeName() == "DestroyableObstacleHandler") return true;
  return false;
}

}  // namespace

void Projectile2::Awake() {
  _rb = GetComponent<platform::physics::Rigidbody>();
  _projectileCollider = GetComponent<platform::physics::Collider>();
  _projectileParticleSystem = GetComponent<platform::render::ParticleSystem>();
  // Bounce overwrites _speed, so the launch value is kept here for the next SetUp.
  _initialSpeed = _speed;
}

void Projectile2::OnEnable() {
  SetUp();
}

void Projectile2::Start() {
  SetUp();
}

void Projectile2::SetUp() {
  // Must come before the new hide timer: SetUp runs from both OnEnable and Start, and a timer or
  // shrink left over from before would cut the new flight short.
  StopAllRoutines();
  GetTransform().SetLocalScale({1, 1, 1});
  _speed = _initialSpeed;
  if (_projectileCollider) _projectileCollider->SetEnabled(true);
  if (_projectileParticleSystem) _projectileParticleSystem->Play();
  _moves = true;
  _didBounce = false;
  _didHit = false;
  // An effect left on an enemy goes with it.
  if (!_hitDecorInstance) _hitDecorInstance = ProjectileEffects::Create(_hitDecorPrefab);
  // Effects are created once and reused; a new one is made only when the reference has become
  // empty.
  if (!_hitWrongInstance) _hitWrongInstance = ProjectileEffects::Create(_hitWrongPrefab);
  if (!_hitCorrectInstance) _hitCorrectInstance = ProjectileEffects::Create(_hitCorrectPrefab);
  StartRoutine(ProjectileEffects::HideAfter(GetSceneObject(), _deactivateAfter));
}

void Projectile2::FixedUpdate() {
  // Follows the object's facing at every step, so turning it in Bounce is enough to change course.
  if (_moves && _rb) _rb->SetVelocity(GetTransform().Forward() * _speed);
}

void Projectile2::OnCollisionEnter(const platform::physics::Collision& collision) {
  // After a bounce or an enemy hit further contacts are ignored, so one shot cannot call TryHit
  // twice.
  if (_didBounce || _didHit) return;
  if (collision.contacts.empty() || !collision.collider) return;
  const platform::physics::ContactPoint contact = collision.contacts.front();
  auto other = collision.Object();
  // The effect goes to the point of the collider's bounding box nearest the contact, which on a
  // slanted shape can lie off the visible surface.
  const platform::Vector3 nearest = collision.collider->GetBounds().ClosestPoint(contact.point);
  if (auto enemy = other->GetComponent<Enemy>()) {
    // The enemy's position goes in as the projectile's, as the shield's ripple expects.
    const bool matched = enemy->TryHit(_damageColor, other->GetTransform().Position(), GetTransform().Position());
    // TryHit has already run by now; its result alone picks the effect and decides between
    // stopping and bouncing.
    PlayHit(matched ? _hitCorrectInstance : _hitWrongInstance, other, nearest);
    if (!matched) {
      Bounce();
      return;
    }
    DisableProjectile();
    StartRoutine(ProjectileEffects::HideAfter(GetSceneObject(), DEACTIVATE_AFTER_STOP));
    _didHit = true;
    return;
  }
  if (IsDestroyableObstacle(*other)) {
    PlayHit(_hitCorrectInstance, other, nearest);
    // An obstacle shows the correct-hit effect whatever the colour, yet the projectile bounces and
    // shrinks away instead of stopping.
    Bounce();
    return;
  }
  ProjectileEffects::PlayImpact(_hitDecorInstance, contact.point, contact.normal);
  DisableProjectile();
  StartRoutine(ProjectileEffects::HideAfter(GetSceneObject(), DEACTIVATE_AFTER_STOP));
}

void Projectile2::DisableProjectile() {
  // Cleared along with the velocity, since FixedUpdate would otherwise set the projectile moving
  // again at the next step.
  _moves = false;
  if (_rb) _rb->SetVelocity({});
  if (_projectileCollider) _projectileCollider->SetEnabled(false);
  if (_projectileParticleSystem) {
    _projectileParticleSystem->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

void Projectile2::Bounce() {
  _didBounce = true;
  ProjectileEffects::Bounce(GetSceneObject());
  // FixedUpdate picks this speed up at its next step; with the collider still on, the projectile
  // can touch things while it shrinks, but OnCollisionEnter returns at once.
  _speed = _speedAfterBouncing;
  if (IsActiveAndEnabled())
    StartRoutine(ProjectileEffects::ShrinkAndHide(GetSceneObject(), _projectileFadeOutTime, _projectileFadeOutCurve));
}
