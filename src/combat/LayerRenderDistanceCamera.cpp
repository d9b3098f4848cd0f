/*
 * Publishes the wished distance to the shaders and then sets the camera's cull distance layer by
 * layer. The shader value is set even where the object has no camera.
 */
#include "combat/LayerRenderDistanceCamera.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Shader.h"

void LayerRenderDistanceCamera::Awake() {
  platform::render::Shader::SetGlobalFloat(FAR_PLANE_PROPERTY, wishedFarClip);
}

void LayerRenderDistanceCamera::Start() {
  platform::render::Shader::SetGlobalFloat(FAR_PLANE_PROPERTY, wishedFarClip);
  auto camera = GetComponent<platform::render::Camera>();
  if (!camera) return;
  for (int layer = 0; layer < platform::render::Camera::LAYER_COUNT; ++layer) {
    // The list holds layer numbers, not distances: with {8} and a wished clip of 150, layer 8
    // reaches the far clip plane and the other layers stop at 150.
    const bool kept = std::find(cullDistances.begin(), cullDistances.end(), layer) != cullDistances.end();
    camera->layerCullDistances[static_cast<std::size_t>(layer)] = kept ? camera->farClipPlane : wishedFarClip;
  }
}
