/*
 * Prepares, plays and ends the effects around a projectile, and turns it when it bounces. Create
 * makes an inactive copy, which PlayHit or PlayImpact later places, activates and plays. HideAfter
 * and ShrinkAndHide are routines spread over frames that both end by deactivating the projectile.
 */
#include "combat/ProjectileEffects.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace ProjectileEffects {

platform::Ref<platform::render::ParticleSystem> Create(const std::string& prefab) {
  if (prefab.empty()) return {};
  auto object = platform::Instantiate(prefab);
  if (!object) return {};
  // Kept inactive until a hit, which is why both play functions activate the object before calling
  // Play.
  object->SetActive(false);
  return object->GetComponent<platform::render::ParticleSystem>();
}

void PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
             const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position) {
  if (!hit) {
    platform::LogWarning("Projectile::PlayHit : HIT instance was null");
    return;
  }
  auto object = hit->GetSceneObjectRef();
  object->SetParent(parent);
  // The pose is set after the parent and before activation, so the effect doesn't show up where it
  // last played.
  object->GetTransform().SetPositionAndRotation(position, platform::Quaternion::Euler(90, 0, 0));
  object->SetActive(true);
  hit->Play();
}

void PlayImpact(const platform::Ref<platform::render::ParticleSystem>& impact, platform::Vector3 point,
                platform::Vector3 normal) {
  // Unlike PlayHit, a missing effect is skipped without a warning.
  if (!impact) return;
  auto& effect = impact->GetTransform();
  effect.SetPosition(point);
  effect.SetUp(normal);
  impact->GetSceneObject().SetActive(true);
  impact->Play();
}

platform::Vector3 Bounce(platform::SceneObject& projectile) {
  auto& random = platform::Device::Current().GetRandom();
  const float r1 = random.Range(0.0f, 1.0f);
  const float r2 = random.Range(-1.0f, 1.0f);
  // Always has y = 1 and is not scaled to unit length; r1 leans it toward positive z, r2 to either
  // side along x.
  const platform::Vector3 normal{r2, 1, r1};
  auto& transform = projectile.GetTransform();
  const platform::Vector3 forward = transform.Forward();
  // Mirrors the direction as f - 2(f·n)n. Falling straight down, (0, -1, 0), onto the normal (0,
  // 1, 0.5) gives a dot of -1 and a new direction of (0, 1, 1).
  transform.SetForward(forward - normal * (2 * platform::Vector3::Dot(forward, normal)));
  return normal;
}

// Holds the object by reference across the wait, so it must outlive the routine.
platform::Routine HideAfter(platform::SceneObject& projectile, double seconds) {
  co_await platform::WaitForSeconds{seconds};
  projectile.SetActive(false);
}

platform::Routine ShrinkAndHide(platform::SceneObject& projectile, float duration, platform::AnimationCurve curve) {
  auto& transform = projectile.GetTransform();
  const platform::Vector3 from = transform.LocalScale();
  float elapsed = 0;
  while (elapsed < 1) {
    // Counts the share of the duration, not seconds: a frame of 0.03 s in a duration of 0.3 adds
    // 0.1.
    elapsed += platform::Device::Current().GetTime().DeltaTime() / duration;
    // The clamp keeps a curve that overshoots from growing the object or turning its scale
    // negative.
    const float shrink = std::clamp(curve.Evaluate(elapsed), 0.0f, 1.0f);
    transform.SetLocalScale(from * (1 - shrink));
    co_await platform::NextFrame{};
  }
  // The scale stays shrunk; whoever reuses the object has to restore it.
  projectile.SetActive(false);
}

}  // namespace ProjectileEffects
