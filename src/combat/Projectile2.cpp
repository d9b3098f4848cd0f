#include "combat/Projectile2.h"

#include <algorithm>

#include "combat/Enemy.h"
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

namespace {

// The road's destroyable obstacles live in the run's folder, which includes this one: they are known here
// by their component's name.
bool IsDestroyableObstacle(const platform::SceneObject& object) {
  for (const auto& component : object.Components())
    if (component->TypeName() == "DestroyableObstacleHandler") return true;
  return false;
}

}  // namespace

void Projectile2::Awake() {
  _rb = GetComponent<platform::physics::Rigidbody>();
  _projectileCollider = GetComponent<platform::physics::Collider>();
  _projectileParticleSystem = GetComponent<platform::render::ParticleSystem>();
  _initialSpeed = _speed;
}

void Projectile2::OnEnable() {
  SetUp();
}

void Projectile2::Start() {
  SetUp();
}

void Projectile2::SetUp() {
  StopAllRoutines();
  GetTransform().SetLocalScale({1, 1, 1});
  _speed = _initialSpeed;
  if (_projectileCollider) _projectileCollider->SetEnabled(true);
  if (_projectileParticleSystem) _projectileParticleSystem->Play();
  _moves = true;
  _didBounce = false;
  _didHit = false;
  // An effect left on an enemy goes with it.
  if (!_hitDecorInstance) _hitDecorInstance = CreateEffect(_hitDecorPrefab);
  if (!_hitWrongInstance) _hitWrongInstance = CreateEffect(_hitWrongPrefab);
  if (!_hitCorrectInstance) _hitCorrectInstance = CreateEffect(_hitCorrectPrefab);
  StartRoutine(SetGameobjectInactiveIn(_deactivateAfter));
}

platform::Ref<platform::render::ParticleSystem> Projectile2::CreateEffect(const std::string& prefab) {
  if (prefab.empty()) return {};
  auto object = platform::Instantiate(prefab);
  if (!object) return {};
  object->SetActive(false);
  return object->GetComponent<platform::render::ParticleSystem>();
}

void Projectile2::FixedUpdate() {
  if (_moves && _rb) _rb->SetVelocity(GetTransform().Forward() * _speed);
}

void Projectile2::OnCollisionEnter(const platform::physics::Collision& collision) {
  if (_didBounce || _didHit) return;
  if (collision.contacts.empty() || !collision.collider) return;
  const platform::physics::ContactPoint contact = collision.contacts.front();
  auto other = collision.Object();
  const platform::Vector3 nearest = collision.collider->GetBounds().ClosestPoint(contact.point);
  if (auto enemy = other->GetComponent<Enemy>()) {
    // The enemy's position goes in as the projectile's, as the shield's ripple expects.
    const bool matched = enemy->TryHit(_damageColor, other->GetTransform().Position(), GetTransform().Position());
    PlayHit(matched ? _hitCorrectInstance : _hitWrongInstance, other, nearest);
    if (!matched) {
      Bounce();
      return;
    }
    DisableProjectile();
    StartRoutine(SetGameobjectInactiveIn(DEACTIVATE_AFTER_STOP));
    _didHit = true;
    return;
  }
  if (IsDestroyableObstacle(*other)) {
    PlayHit(_hitCorrectInstance, other, nearest);
    Bounce();
    return;
  }
  if (_hitDecorInstance) {
    auto& effect = _hitDecorInstance->GetTransform();
    effect.SetPosition(contact.point);
    effect.SetUp(contact.normal);
    _hitDecorInstance->GetSceneObject().SetActive(true);
    _hitDecorInstance->Play();
  }
  DisableProjectile();
  StartRoutine(SetGameobjectInactiveIn(DEACTIVATE_AFTER_STOP));
}

void Projectile2::PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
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

void Projectile2::DisableProjectile() {
  _moves = false;
  if (_rb) _rb->SetVelocity({});
  if (_projectileCollider) _projectileCollider->SetEnabled(false);
  if (_projectileParticleSystem) {
    _projectileParticleSystem->Stop(true, platform::render::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

void Projectile2::Bounce() {
  _didBounce = true;
  auto& random = platform::Device::Current().GetRandom();
  const float r1 = random.Range(0.0f, 1.0f);
  const float r2 = random.Range(-1.0f, 1.0f);
  const platform::Vector3 n{r2, 1, r1};
  const platform::Vector3 f = GetTransform().Forward();
  GetTransform().SetForward(f - n * (2 * platform::Vector3::Dot(f, n)));
  _speed = _speedAfterBouncing;
  if (IsActiveAndEnabled()) StartRoutine(ProjectileDisappearance());
}

platform::Routine Projectile2::SetGameobjectInactiveIn(double seconds) {
  co_await platform::WaitForSeconds{seconds};
  GetSceneObject().SetActive(false);
}

platform::Routine Projectile2::ProjectileDisappearance() {
  const platform::Vector3 from = GetTransform().LocalScale();
  float elapsed = 0;
  while (elapsed < 1) {
    elapsed += platform::Device::Current().GetTime().DeltaTime() / _projectileFadeOutTime;
    const float shrink = std::clamp(_projectileFadeOutCurve.Evaluate(elapsed), 0.0f, 1.0f);
    GetTransform().SetLocalScale(from * (1 - shrink));
    co_await platform::NextFrame{};
  }
  GetSceneObject().SetActive(false);
}
