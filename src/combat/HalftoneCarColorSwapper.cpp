/*
 * Writes the colour and transition values of one renderer's materials. SetColors puts them
 * straight into the state for the local role, and StartSwapColorsCoroutines animates only the
 * transition, with one routine per material. Both need the property ids that Awake looks up.
 */
#include "combat/HalftoneCarColorSwapper.h"

#include <algorithm>

#include "combat/PlayerCarMaterialHolder.h"
#include "online/PlayersManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

using platform::render::Shader;

void HalftoneCarColorSwapper::Awake() {
  _transition = Shader::PropertyToID("_Transition");
  _playerColorSwap = Shader::PropertyToID("_PlayerColorSwap");
  _borderColorSwap = Shader::PropertyToID("_BorderColorSwap");
  _gradientStartPosition = Shader::PropertyToID("_GradientStartPosition");
}

void HalftoneCarColorSwapper::SetColors(PlayerColor color) {
  if (!carMaterialHolder || operatedBy == PlayerRole::Undefined) return;
  auto materials = carMaterialHolder->GetSpecificMaterials(meshRenderer);
  if (!materials) return;
  // Without a turret base the offset is simply this part's world position.
  const platform::Vector3 offset =
      GetTransform().Position() - (turretBase ? turretBase->GetTransform().Position() : platform::Vector3{});
  const float c = color == PlayerColor::Blue ? 0.0f : 1.0f;
  const bool driver = PlayersManager::Instance().IsLocalPlayerDriver();
  // Stops at the shorter list, so a material without a matInfos entry keeps its values.
  for (std::size_t i = 0; i < materials->size() && i < matInfos.size(); ++i) {
    const auto& material = (*materials)[i];
    if (!material) continue;
    material->SetVector(_gradientStartPosition, {offset.x, offset.y, offset.z, 0});
    // The part worked by the driver takes the player colour and the other part its opposite: for
    // Blue the driver's part gets 0 and the other 1. The border below follows the player colour on
    // both.
    material->SetFloat(_playerColorSwap, operatedBy == PlayerRole::Driving ? c : 1 - c);
    material->SetFloat(_borderColorSwap, c);
    material->SetFloat(_transition, driver ? matInfos[i].transitionEnd : matInfos[i].transitionStart);
  }
}

void HalftoneCarColorSwapper::StartSwapColorsCoroutines() {
  PlayersManager& players = PlayersManager::Instance();
  if (!players.IsLocalPlayerPlaying() || !carMaterialHolder) return;
  auto materials = carMaterialHolder->GetSpecificMaterials(meshRenderer);
  if (!materials) return;
  // The role is read after the flip, so a new driver runs from start to end and a new shooter from
  // end to start.
  const bool upwards = players.IsLocalPlayerDriver();
  for (std::size_t i = 0; i < materials->size() && i < matInfos.size(); ++i)
    StartRoutine(SwapColors((*materials)[i], matInfos[i], upwards));
}

platform::Routine HalftoneCarColorSwapper::SwapColors(platform::Ref<platform::render::Material> material,
                                                      HalftoneMatInfo info, bool upwards) {
  co_await platform::WaitForSecondsRealtime{upwards ? upwardsAnimationDelay : downwardsAnimationDelay};
  const float from = upwards ? info.transitionStart : info.transitionEnd;
  const float to = upwards ? info.transitionEnd : info.transitionStart;
  float progress = 0;
  while (progress < 1) {
    // The material can disappear while the routine waits, so it is tested again on each pass.
    if (!material) co_return;
    material->SetFloat(_transition, from + std::clamp(progress, 0.0f, 1.0f) * (to - from));
    co_await platform::NextFrame{};
    // Progress is a fraction of the duration: at 0.6 s, a frame of 0.15 s adds 0.25.
    progress += platform::CurrentTime().UnscaledDeltaTime() / transitionDuration;
  }
  // The loop leaves once progress reaches 1 without having written that value, so the exact end is
  // set here.
  if (material) material->SetFloat(_transition, to);
}
