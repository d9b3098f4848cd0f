#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RaycastFilter.h"

namespace platform::ui {

// Clips what is below it to its own rectangle, pointers included. Override IsRaycastLocationValid to let
// pointers through outside the visible area.
class Mask : public Component, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const render::Camera* eventCamera) const override;
};

}  // namespace platform::ui
