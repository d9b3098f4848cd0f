/*
 * Writes a player colour and halftone progress into the materials that the boss material holder
 * keeps for one renderer. SetColor puts every material in its starting state; SwapColor builds on
 * that state and then animates each material with its own timed routine. Materials and _matInfos
 * are paired by index, so their order must match.
 */
#include "combat/BossColorSwapper.h"

#include <string>

#include "combat/BossMaterialHolder.h"
#include "combat/TimedStages.h"
#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Transform.h"
#include "platform/json/EnumNames.h"

float BossColorSwapper::PlayerColorToFloat(PlayerColor color) {
  switch (color) {
    case PlayerColor::Pink: return 0;
    case PlayerColor::Blue: return 1;
    default:
      platform::LogWarning("BossColorSwapper::PlayerColorToFloat : cannot convert PlayerColor " +
                           platform::EnumToString(color) + " to float, returning 0");
      return 0;
  }
}

void BossColorSwapper::SetColor(PlayerColor newColor) {
  if (!_bossMaterialHolder) {
    platform::LogError("BossColorSwapper::SetColor : no material holder on " + Name());
    return;
  }
  const auto materials = _bossMaterialHolder->GetBossSpecificMaterials(_meshRenderer);
  // Silent because the holder has already logged why it has no materials.
  if (!materials) return;
  // A missing base costs only the gradient position; the colours are still applied.
  if (!_transitionBase) platform::LogError("BossColorSwapper::SetColor : no transition base on " + Name());
  const float color = PlayerColorToFloat(newColor);
  for (std::size_t i = 0; i < materials->size(); ++i) {
    const auto& material = (*materials)[i];
    if (!material) continue;
    if (_transitionBase) {
      const platform::Vector3 offset = GetTransform().Position() - _transitionBase->GetTransform().Position();
      material->SetVector(GradientStartPosition, {offset.x, offset.y, offset.z, 0});
    }
    material->SetFloat(ColorSwap, color);
    material->SetFloat(BorderColorSwap, color);
    if (i < _matInfos.size()) {
      material->SetFloat(Transition, _matInfos[i].transitionStart);
    } else {
      platform::LogError("BossColorSwapper::SetColor : no halftone entry for material " + std::to_string(i) + " of " +
                         Name());
    }
  }
}

void BossColorSwapper::SwapColor(PlayerColor newColor) {
  // A swap to Blue first writes Pink's 0 into both colour values. The routines never touch those
  // values again: the new look comes from Transition and CleanOrDamaged alone.
  SetColor(PlayersManager::GetOppositeColor(newColor));
  if (!_bossMaterialHolder) return;
  const auto materials = _bossMaterialHolder->GetBossSpecificMaterials(_meshRenderer);
  if (!materials) return;
  // Materials beyond the end of _matInfos stay in the starting state; SetColor has already logged
  // them.
  for (std::size_t i = 0; i < materials->size() && i < _matInfos.size(); ++i) {
    // Copied for the lambda, which runs on later frames when the local list is gone.
    const platform::Ref<platform::render::Material> material = (*materials)[i];
    const HalftoneMatInfo info = _matInfos[i];
    // Each material has its own routine: a later swap's writes of a frame win over an earlier one's.
    StartRoutine(
        PlayTimedStages({{_animationDelay, {}},
                         {_transitionDuration, [material, info](float t) { ShowTransition(material, info, t); }}},
                        StageClock::Unscaled));
  }
}

void BossColorSwapper::ShowTransition(const platform::Ref<platform::render::Material>& material, HalftoneMatInfo info,
                                      float t) {
  // Null entries are not filtered out when the routines start, so they end up here.
  if (!material) return;
  if (t < 1) {
    // Linear from start to end: with 0.2 and 0.8, a t of 0.5 gives 0.5.
    material->SetFloat(Transition, info.transitionStart + t * (info.transitionEnd - info.transitionStart));
    material->SetFloat(CleanOrDamaged, t);
    return;
  }
  // The end value is written directly, free of interpolation rounding. HasEmissive is cleared only
  // at this point, so it keeps its value throughout the animation.
  material->SetFloat(Transition, info.transitionEnd);
  material->SetFloat(CleanOrDamaged, 1);
  material->SetFloat(HasEmissive, 0);
}
