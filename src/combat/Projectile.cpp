/*
 * Flies forward at a set speed until a timer hides it or a contact ends or turns its flight. SetUp
 * readies it at each enabling, so the same object can be fired again. A contact goes to HitUnit
 * for tagged units and otherwise to an impact effect and Stop. HitUnit chooses between stopping
 * and bouncing by the factored damage.
 */
#include "combat/Projectile.h"

#include "combat/DamageFactors.h"
#include "combat/EnemyShield.h"
#include "combat/ProjectileEffects.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

void Projectile::Awake() {
  _projectileCollider = GetComponent<platform::physics::Collider>();
  _projectileParticleSystem = GetComponent<platform::render::ParticleSystem>();
  // Taken before any bounce can lower speed, so that SetUp and OnDisable can restore it.
  _initialSpeed = speed;
  _scale = {1, 1, 1};
}

void Projectile::OnEnable() {
  SetUp();
}

void Projectile::Start() {
  SetUp();
}

void Projectile::OnDisable() {
  // SetUp does not clear this flag: a reused projectile counts hits again only because it was
  // disabled in between.
  _didBounce = false;
  speed = _initialSpeed;
  StopAllRoutines();
}

void Projectile::SetUp() {
  // On the first enabling SetUp runs twice, from OnEnable and from Start; stopping the routines
  // keeps a single hide timer.
  StopAllRoutines();
  if (!_rb) _rb = GetComponent<platform::physics::Rigidbody>();
  StartRoutine(ProjectileEffects::HideAfter(GetSceneObject(), deactivateAfter));
  if (_projectileCollider) _projectileCollider->SetEnabled(true);
  if (_projectileParticleSystem) _projectileParticleSystem->Play();
  _moves = true;
  if (!_hitDecorInstance) _hitDecorInstance = ProjectileEffects::Create(hitDecorPrefab);
  if (!_hitWrongInstance) _hitWrongInstance = ProjectileEffects::Create(hitWrongPrefab);
  if (!_hitCorrectInstance) _hitCorrectInstance = ProjectileEffects::Create(hitCorrectPrefab);
  GetTransform().SetLocalScale(_scale);
  speed = _initialSpeed;
}

void Projectile::FixedUpdate() {
  // Velocity is rewritten from the facing at every physics step, so a bounce has to turn the
  // object itself and not just its velocity.
  if (_moves && _rb) _rb->SetVelocity(GetTransform().Forward() * speed);
}

void Projectile::OnCollisionEnter(const platform::physics::Collision& collision) {
  if (collision.contacts.empty() || !collision.collider) return;
  const platform::physics::ContactPoint contact = collision.contacts.front();
  auto other = collision.Object();
  if (other->CompareTag(ENEMY_TAG) || other->CompareTag(OBSTACLE_TAG)) {
    HitUnit(*other, collision.collider->GetBounds().ClosestPoint(contact.point));
    return;
  }
  ProjectileEffects::PlayImpact(_hitDecorInstance, contact.point, contact.normal);
  Stop();
}

void Projectile::HitUnit(platform::SceneObject& struck, platform::Vector3 nearest) {
  auto factors = struck.GetComponent<DamageFactors>();
  // A struck unit without damage factors counts as 0 damage, so the projectile bounces off it.
  const int damage = factors ? factors->FactoredDamage(damageInfo) : 0;
  const auto parent = platform::Ref<platform::SceneObject>::FromThis(&struck);
  // After a bounce even a damaging hit is refused, and the projectile bounces again.
  if (damage > 0 && !_didBounce) {
    PlayHit(_hitCorrectInstance, parent, nearest);
    Stop();
    return;
  }
  if (!_didBounce) PlayHit(_hitWrongInstance, parent, nearest);
  // Read before the flag is set, or the shrink below would never start.
  const bool firstBounce = !_didBounce;
  _didBounce = true;
  if (auto shield = struck.GetComponentInChildren<EnemyShield>())
    shield->Trigger(struck.GetTransform().Position(), GetTransform().Position());
  Bounce();
  // One shrink at a time: a later bounce only turns it again.
  if (firstBounce && IsActiveAndEnabled())
    StartRoutine(ProjectileEffects::ShrinkAndHide(GetSceneObject(), projectileFadeOutTime, projectileFadeOutCurve));
}

void Projectile::Stop() {
  _moves = false;
  if (_rb) _rb->SetVelocity({});
  if (_projectileCollider) _projectileCollider->SetEnabled(false);
  if (_projectileParticleSystem) {
    _projectileParticleSystem->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  // The timer from SetUp still runs beside this one, and the earlier one hides the object: with
  // the default 2 s, a hit at 1.5 s hides it at 2 s, not at 2.75 s.
  StartRoutine(ProjectileEffects::HideAfter(GetSceneObject(), DEACTIVATE_AFTER_STOP));
}

void Projectile::Bounce() {
  _bounceVector = ProjectileEffects::Bounce(GetSceneObject());
  speed = speedAfterBouncing;
}
