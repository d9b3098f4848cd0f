#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform::render {

// A perspective camera looking along its object's forward axis, drawing to the whole screen.
class Camera : public Component {
 public:
  static constexpr int LAYER_COUNT = 32;

  // The first enabled camera, in hierarchy order, on an active object tagged "MainCamera"; empty when none.
  static Ref<Camera> Main();

  // Vertical field of view in degrees, in (0, 180).
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Per-layer cull distances; 0 uses the far clip plane.
  std::array<float, LAYER_COUNT> layerCullDistances{};
  // Bit per layer drawn; all by default.
  int cullingMask = -1;

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  Vector3 Forward() const;

  // x and y in screen pixels (origin bottom-left), z the distance in front of the camera (negative behind).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The ray from the near plane through a screen point (pixels, origin bottom-left), along the view.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  Ray ScreenPointToRay(Vector3 screenPoint) const { return ScreenPointToRay(Vector2{screenPoint.x, screenPoint.y}); }
};

}  // namespace platform::render
