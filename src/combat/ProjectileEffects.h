#pragma once

#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace platform {
class SceneObject;
namespace render {
class ParticleSystem;
}
}  // namespace platform

// What both kinds of projectile do alike: their pooled hit effects, their bounce and their end.
namespace ProjectileEffects {
// A hidden copy of the effect template; none for an empty or unknown name.
platform::Ref<platform::render::ParticleSystem> Create(const std::string& prefab);
// Plays the effect at the position, under the struck object so that it goes with it.
void PlayHit(const platform::Ref<platform::render::ParticleSystem>& hit,
             const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position);
// Plays the effect where the projectile struck something that is no unit, facing out of the surface.
void PlayImpact(const platform::Ref<platform::render::ParticleSystem>& impact, platform::Vector3 point,
                platform::Vector3 normal);
// Turns the object off a random upward normal; returns that normal.
platform::Vector3 Bounce(platform::SceneObject& projectile);
platform::Routine HideAfter(platform::SceneObject& projectile, double seconds);
// Shrinks the object to nothing along the curve over the duration (game time), then hides it.
platform::Routine ShrinkAndHide(platform::SceneObject& projectile, float duration, platform::AnimationCurve curve);
}  // namespace ProjectileEffects
