/*
 * RegenOrDamageOnMaterial starts one routine per material, and each moves its shader numbers a
 * little every frame until its progress reaches 1. Awake must have looked up the property ids
 * before that.
 */
#include "combat/CarMaterialDamageManager.h"

#include <algorithm>

#include "combat/PlayerCarMaterialHolder.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

void CarMaterialDamageManager::Awake() {
  _sweepTransition = platform::render::Shader::PropertyToID("_SweepTransition");
  _starsTransition = platform::render::Shader::PropertyToID("_StarsTransition");
  _cleanOrDamaged = platform::render::Shader::PropertyToID("_CleanOrDamaged");
}

void CarMaterialDamageManager::RegenOrDamageOnMaterial(bool regen) {
  if (!carMaterialHolder) return;
  auto materials = carMaterialHolder->GetAllMaterials();
  if (!materials) return;
  for (const auto& material : *materials) StartRoutine(Transition(material, regen));
}

platform::Routine CarMaterialDamageManager::Transition(platform::Ref<platform::render::Material> material, bool regen) {
  const float duration = regen ? regenStarsTransitionDuration : damageTransitionDuration;
  const float x = regenSweepTransitionBounds.x;
  const float y = regenSweepTransitionBounds.y;
  float progress = 0;
  while (progress < 1) {
    // The material can be destroyed while the routine waits for the next frame, so it is tested
    // again after every wait.
    if (!material) co_return;
    // With the default 0.6, k reaches 1 after 0.72 of the 1.2 seconds of a regeneration, or 0.18
    // of the 0.3 seconds of a damage transition.
    const float k = std::clamp(progress / regenSweepTransitionDuration, 0.0f, 1.0f);
    if (regen) {
      material->SetFloat(_sweepTransition, y + k * (x - y));
      material->SetFloat(_starsTransition, y + std::clamp(progress, 0.0f, 1.0f) * (x - y));
    }
    material->SetFloat(_cleanOrDamaged, regen ? 1 - k : k);
    co_await platform::NextFrame{};
    progress += platform::CurrentTime().UnscaledDeltaTime() / duration;
  }
  if (!material) co_return;
  // A long frame can carry progress from below 0.6 past 1, which ends the loop before k was ever
  // 1, so the end values are written here.
  if (regen) material->SetFloat(_sweepTransition, x);
  material->SetFloat(_cleanOrDamaged, regen ? 0.0f : 1.0f);
}
