#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform::render {
class Renderer;
}

// An impact decal glowing in the local player's colour: its emission blends in, then its black mark fades
// out, and it deactivates.
class DecalLifeTime : public platform::Component {
 public:
  static constexpr const char* EMISSIVE_BLEND = "_EmissiveBlend";
  static constexpr const char* EMISSION_COLOR = "_EmissionColor";
  static constexpr const char* BASE_COLOR = "_BaseColor";

  // Editor.
  platform::Ref<platform::render::Renderer> decal;
  float decalLifeTime = 1;      // seconds of game time
  float blackMarkLifeTime = 1;  // seconds of game time
  platform::Color pinkEmissive;
  platform::Color blueEmissive;
  bool playOnAwake = false;

  // Restarts the fade.
  void ManageOpacity();
  void UpdateMaterialColor();

  void Awake() override;

 private:
  void Apply();
  platform::Routine Fade();

  platform::render::MaterialPropertyBlock _block;
};
