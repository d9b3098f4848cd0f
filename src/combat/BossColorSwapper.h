#pragma once

#include <vector>

#include "app/common/PlayerColor.h"
#include "combat/HalftoneMatInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

class BossMaterialHolder;

// Colours one boss renderer's materials for a player colour, at once or through a halftone transition.
class BossColorSwapper : public platform::Component {
 public:
  static constexpr const char* Transition = "_Transition";
  static constexpr const char* ColorSwap = "_PlayerColorSwap";
  static constexpr const char* BorderColorSwap = "_BorderColorSwap";
  static constexpr const char* GradientStartPosition = "_GradientStartPosition";
  static constexpr const char* CleanOrDamaged = "_CleanOrDamaged";
  static constexpr const char* HasEmissive = "_HasEmissive";

  // Editor values.
  platform::Ref<platform::render::MeshRenderer> _meshRenderer;
  platform::Ref<BossMaterialHolder> _bossMaterialHolder;
  std::vector<HalftoneMatInfo> _matInfos;                // one per material of the renderer, by index
  platform::Ref<platform::SceneObject> _transitionBase;  // origin of the colour gradient
  float _animationDelay = 0;                             // real seconds before a swap animates
  float _transitionDuration = 1;                         // real seconds of a swap

  // Shows the colour at once.
  void SetColor(PlayerColor newColor);
  // Shows the opposite colour, then, after the delay, runs each material's transition to the colour.
  void SwapColor(PlayerColor newColor);

  // Pink 0, Blue 1; any other colour 0, with a warning.
  static float PlayerColorToFloat(PlayerColor color);

 private:
  // One frame of a material's swap at progress t; the end values at 1.
  static void ShowTransition(const platform::Ref<platform::render::Material>& material, HalftoneMatInfo info, float t);
};
