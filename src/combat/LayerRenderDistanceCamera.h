#pragma once

#include <vector>

#include "platform/engine/Component.h"

// Draws the gameplay objects only up to a wished distance: the global shader value that their shaders
// fade by, and the per-layer cull distances of the camera on its object, except for the listed layers.
class LayerRenderDistanceCamera : public platform::Component {
 public:
  static constexpr const char* FAR_PLANE_PROPERTY = "_GameplayObjectsCameraFarPlane";

  // Editor values.
  std::vector<int> cullDistances;  // layer numbers kept at the camera's far clip plane
  float wishedFarClip = 150;       // world units

  void Awake() override;
  void Start() override;
};
