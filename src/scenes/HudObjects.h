#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/AnimatorController.h"

class InGameUIController;
struct HudConfig;

// The switch button's ten states on one layer: the one-off states last the configured time, the
// hint and the shooter's request then rest in their idle states, a failed request goes back to the
// shooter's idle.
platform::render::AnimatorController SwitchButtonAnimator(float transitionSeconds);

// Builds under the run's root the HUD canvas: the interactive canvas (pause, switch and shoot buttons,
// hidden until play), the display-only canvases (score, coins and the two portraits) and the coaching layer
// over them, with the controller's fields set.
// The caller adds the other display-only widgets under `_nonInteractiveCanvases`.
platform::Ref<InGameUIController> BuildInGameUI(const platform::Ref<platform::SceneObject>& root,
                                                const HudConfig& config);
