#pragma once

#include "platform/engine/Vector2.h"
#include "platform/render/Camera.h"

namespace platform::ui {

// A component that decides whether a pointer at a screen point may reach the element it sits on or the
// elements below it in the hierarchy. Implemented by canvas groups and masks; override to change a hit test.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const render::Camera* eventCamera) const = 0;
};

}  // namespace platform::ui
