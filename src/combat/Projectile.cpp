#include "combat/Projectile.h"

#include <algorithm>

#include "combat/DamageFactors.h"
#include "combat/EnemyShield.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

void Projectile::Awake() {
  _projectileCollider = GetComponent<platform::physics::Collider>();
  _projectileParticleSystem = GetComponent<platform::render::ParticleSystem>();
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
  _didBounce = false;
  speed = _initialSpeed;
  StopAllRoutines();
}

void Projectile::SetUp() {
  StopAllRoutines();
  if (!_rb) _rb = GetComponent<platform::physics::Rigidbody>();
  StartRoutine(SetGameobjectInactiveIn(deactivateAfter));
  if (_projectileCollider) _projectileCollider->SetEnabled(true);
  if (_projectileParticleSystem) _projectileParticleSystem->Play();
  _moves = true;
  if (!_hitDecorInstance) _hitDecorInstance = CreateEffect(hitDecorPrefab);
  if (!_hitWrongInstance) _hitWrongInstance = CreateEffect(hitWrongPrefab);
  if (!_hitCorrectInstance) _hitCorrectInstance = CreateEffect(hitCorrectPrefab);
  GetTransform().SetLocalScale(_scale);
  speed = _initialSpeed;
}

platform::Ref<platform::render::ParticleSystem> Projectile::CreateEffect(const std::string& prefab) {
  if (prefab.empty()) return {};
  auto object = platform::Instantiate(prefab);
  if (!object) return {};
  object->SetActive(false);
  return object->GetComponent<platform::render::ParticleSystem>();
}

void Projectile::FixedUpdate() {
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
  if (_hitDecorInstance) {
    auto& effect = _hitDecorInstance->GetTransform();
    effect.SetPosition(contact.point);
    effect.SetUp(contact.normal);
    _hitDecorInstance->GetSceneObject().SetActive(true);
    _hitDecorInstance->Play();
  }
  Stop();
}

void Projectile::HitUnit(platform::SceneObject& struck, platform::Vector3 nearest) {
  auto factors = struck.GetComponent<DamageFactors>();
  const int damage = factors ? factors->FactoredDamage(damageInfo) : 0;
  const auto parent = platform::Ref<platform::SceneObject>::FromThis(&struck);
  if (damage > 0 && !_didBounce) {
    PlayHit(_hitCorrectInstance, parent, nearest);
    Stop();
    return;
  }
  if (!_didBounce) PlayHit(_hitWrongInstance, parent, nearest);
  const bool firstBounce = !_didBounce;
  _didBounce = true;
  if (auto shield = struck.GetComponentInChildren<EnemyShield>())
    shield->Trigger(struck.GetTransform().Position(), GetTransform().Position());
  Bounce();
  // One shrink at a time: a later bounce only turns it again.
  if (firstBounce && IsActiveAndEnabled()) StartRoutine(ProjectileDisappearance());
}

void Projectile::PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
                         const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position) {
  if (!hit) {
    platform::LogWarning("Projectile::PlayHit : HIT instance was null");
    return;
  }
  auto object = hit->GetSceneObjectRef();
  object->SetParent(parent);
  object->GetTransform().SetPositionAndRotation(position, platform::Quaternion::Euler(90, 0, 0));
  object->SetActive(true);
  hit->Play();
}

void Projectile::Stop() {
  _moves = false;
  if (_rb) _rb->SetVelocity({});
  if (_projectileCollider) _projectileCollider->SetEnabled(false);
  if (_projectileParticleSystem) {
    _projectileParticleSystem->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  StartRoutine(SetGameobjectInactiveIn(DEACTIVATE_AFTER_STOP));
}

void Projectile::Bounce() {
  auto& random = platform::Device::Current().GetRandom();
  const float r1 = random.Range(0.0f, 1.0f);
  const float r2 = random.Range(-1.0f, 1.0f);
  _bounceVector = {r2, 1, r1};
  const platform::Vector3 f = GetTransform().Forward();
  GetTransform().SetForward(f - _bounceVector * (2 * platform::Vector3::Dot(f, _bounceVector)));
  speed = speedAfterBouncing;
}

platform::Routine Projectile::SetGameobjectInactiveIn(double seconds) {
  co_await platform::WaitForSeconds{seconds};
  GetSceneObject().SetActive(false);
}

platform::Routine Projectile::ProjectileDisappearance() {
  const platform::Vector3 from = GetTransform().LocalScale();
  float elapsed = 0;
  while (elapsed < 1) {
    elapsed += platform::Device::Current().GetTime().DeltaTime() / projectileFadeOutTime;
    const float shrink = std::clamp(projectileFadeOutCurve.Evaluate(elapsed), 0.0f, 1.0f);
    GetTransform().SetLocalScale(from * (1 - shrink));
    co_await platform::NextFrame{};
  }
  GetSceneObject().SetActive(false);
}
