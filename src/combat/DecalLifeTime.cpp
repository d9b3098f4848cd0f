/*
 * Drives the decal's look through one property block kept between frames: each change goes into
 * the block, and Apply pushes it to the renderer. ManageOpacity resets the look and starts Fade,
 * which runs two timed phases in turn.
 */
#include "combat/DecalLifeTime.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"

void DecalLifeTime::Awake() {
  if (decal) decal->GetPropertyBlock(_block);
  UpdateMaterialColor();
  if (playOnAwake) ManageOpacity();
}

void DecalLifeTime::UpdateMaterialColor() {
  const bool blue = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Blue;
  _block.SetColor(EMISSION_COLOR, blue ? blueEmissive : pinkEmissive);
  Apply();
}

void DecalLifeTime::ManageOpacity() {
  // A fade still running would otherwise write the same properties alongside the new one.
  StopAllRoutines();
  _block.SetFloat(EMISSIVE_BLEND, 0);
  _block.SetColor(BASE_COLOR, {0, 0, 0, 1});
  Apply();
  StartRoutine(Fade());
}

void DecalLifeTime::Apply() {
  if (decal) decal->SetPropertyBlock(_block);
}

platform::Routine DecalLifeTime::Fade() {
  float elapsed = 0;
  while (elapsed < 1) {
    co_await platform::NextFrame{};
    // Elapsed is a share of the phase, not seconds: a 0.02 s frame with a lifetime of 2 adds 0.01.
    elapsed += platform::Device::Current().GetTime().DeltaTime() / blackMarkLifeTime;
    _block.SetFloat(EMISSIVE_BLEND, std::clamp(elapsed, 0.0f, 1.0f));
    Apply();
  }
  elapsed = 0;
  while (elapsed < 1) {
    co_await platform::NextFrame{};
    elapsed += platform::Device::Current().GetTime().DeltaTime() / decalLifeTime;
    _block.SetColor(BASE_COLOR, {0, 0, 0, 1 - std::clamp(elapsed, 0.0f, 1.0f)});
    Apply();
  }
  co_await platform::NextFrame{};
  GetSceneObject().SetActive(false);
}
