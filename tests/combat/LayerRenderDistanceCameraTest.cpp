/*
 * Checks that the component writes its wished far clip to a global shader value on waking and
 * again on the first frame, when it also fills in the camera's cull distance for each layer.
 * Fields are set while the object is inactive, so they are in place when it wakes. The second test
 * leaves the camera out and still expects the shader value.
 */
#include <gtest/gtest.h>

#include "combat/LayerRenderDistanceCamera.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"

namespace {

using platform::render::Shader;

float FarPlane() {
  return Shader::GetGlobalFloat(LayerRenderDistanceCamera::FAR_PLANE_PROPERTY);
}

TEST(LayerRenderDistanceCameraTest, TheFarPlaneValueIsSetOnWakingAndTheCameraCullsAllButTheListedLayers) {
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("RunCamera");
  object->SetActive(false);
  auto camera = object->AddComponent<platform::render::Camera>();
  camera->farClipPlane = 900;
  auto distance = object->AddComponent<LayerRenderDistanceCamera>();
  distance->wishedFarClip = 200;
  distance->cullDistances = {0, 9, 31};
  object->SetActive(true);
  EXPECT_FLOAT_EQ(FarPlane(), 200);
  EXPECT_FLOAT_EQ(camera->layerCullDistances[1], 0) << "the distances come on the first frame";

  // Overwriting the value with 5 proves that the 200 read after the frame comes from a second
  // write, not from the one on waking.
  Shader::SetGlobalFloat(LayerRenderDistanceCamera::FAR_PLANE_PROPERTY, 5);
  fixture.Frame();
  EXPECT_FLOAT_EQ(FarPlane(), 200) << "set again on the first frame";
  for (int layer = 0; layer < platform::render::Camera::LAYER_COUNT; ++layer) {
    const bool kept = layer == 0 || layer == 9 || layer == 31;
    // Listed layers get the camera's own far plane, the rest the wished one: layer 9 gets 900,
    // layer 10 gets 200.
    EXPECT_FLOAT_EQ(camera->layerCullDistances[static_cast<std::size_t>(layer)], kept ? 900 : 200) << layer;
  }
}

TEST(LayerRenderDistanceCameraTest, WithoutACameraOnlyTheValueIsSet) {
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("NoCamera");
  object->SetActive(false);
  object->AddComponent<LayerRenderDistanceCamera>()->wishedFarClip = 80;
  object->SetActive(true);
  fixture.Frame();
  EXPECT_FLOAT_EQ(FarPlane(), 80);
}

}  // namespace
