#pragma once

#include <vector>

#include "app/common/PlayerColor.h"
#include "app/common/PlayerRole.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class PlayerCarMaterialHolder;

// The colour scheme of one coloured car part, by player colour and by the role that operates it; animated
// at a role switch so that each device ends with the values of its new role.
class HalftoneCarColorSwapper : public platform::Component {
 public:
  struct HalftoneMatInfo {
    float transitionStart = 0;  // "_Transition" on the shooter's device
    float transitionEnd = 1;    // on the driver's device
  };

  // Editor values; matInfos holds one entry per material of the renderer, in the same order.
  PlayerRole operatedBy = PlayerRole::Undefined;
  platform::Ref<platform::render::MeshRenderer> meshRenderer;
  platform::Ref<PlayerCarMaterialHolder> carMaterialHolder;
  std::vector<HalftoneMatInfo> matInfos;
  platform::Ref<platform::SceneObject> turretBase;
  float downwardsAnimationDelay = 0;  // real seconds
  float upwardsAnimationDelay = 0.3f;
  float transitionDuration = 0.6f;

  void SetColors(PlayerColor color);
  // After the local role has flipped; only while the local player plays.
  void StartSwapColorsCoroutines();

  void Awake() override;

 private:
  platform::Routine SwapColors(platform::Ref<platform::render::Material> material, HalftoneMatInfo info, bool upwards);

  int _transition = 0;
  int _playerColorSwap = 0;
  int _borderColorSwap = 0;
  int _gradientStartPosition = 0;
};
