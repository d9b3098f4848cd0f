/*
 * Checks that projecting a world point to the screen and casting a ray back through a screen point
 * agree with each other, and how the main camera is chosen. The fixture sets the screen size first
 * and then places a turned camera away from the origin, so the conversions cannot pass by ignoring
 * its position or rotation.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform::testing {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    render::Screen::SetSize(1000, 500);
    auto object = SceneObject::Create("Camera");
    object->GetTransform().SetPosition({1, 2, 3});
    object->GetTransform().SetEulerAngles({10, 30, 0});
    camera = object->AddComponent<render::Camera>();
  }
  DeviceFixture fixture;
  Ref<render::Camera> camera;
};

TEST_F(CameraTest, ScreenCentreLooksAlongTheCameraForward) {
  Ray ray = camera->ScreenPointToRay(Vector2{500, 250});
  EXPECT_TRUE(ray.direction == camera->Forward());
  Vector3 screen = camera->WorldToScreenPoint(camera->GetTransform().Position() + camera->Forward() * 7);
  EXPECT_NEAR(screen.x, 500, 1e-3);
  EXPECT_NEAR(screen.y, 250, 1e-3);
  // The third component is the depth along the camera's forward direction in world units, not a
  // value from 0 to 1.
  EXPECT_NEAR(screen.z, 7, 1e-4);
}

TEST_F(CameraTest, RayThroughAProjectedPointPassesThroughIt) {
  for (Vector3 world : {Vector3{3, 2, 12}, Vector3{-4, 5, 20}, Vector3{1, -1, 8}}) {
    Vector3 screen = camera->WorldToScreenPoint(world);
    ASSERT_GT(screen.z, 0);
    Ray ray = camera->ScreenPointToRay(screen);
    Vector3 toPoint = world - ray.origin;
    float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_LT((ray.GetPoint(along) - world).Magnitude(), 1e-3f);
  }
}

TEST_F(CameraTest, TopOfTheFieldOfViewIsTheTopOfTheScreen) {
  camera->GetTransform().SetRotation(Quaternion::Identity());
  camera->GetTransform().SetPosition({0, 0, 0});
  camera->fieldOfView = 90;
  // The field of view is vertical: at depth 10, 90 degrees reach 10 * tan(45) = 10 units up. Twice
  // that, 20 units, reaches the right edge.
  Vector3 screen = camera->WorldToScreenPoint({0, 10, 10});
  EXPECT_NEAR(screen.y, 500, 1e-2);
  EXPECT_NEAR(camera->WorldToScreenPoint({20, 0, 10}).x, 1000, 1e-2) << "aspect 2";
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
  // The fixture's camera exists but has no tag, so it does not count.
  EXPECT_FALSE(render::Camera::Main());
  auto first = SceneObject::Create("Main");
  first->SetTag("MainCamera");
  auto main = first->AddComponent<render::Camera>();
  auto second = SceneObject::Create("Other");
  second->SetTag("MainCamera");
  auto other = second->AddComponent<render::Camera>();
  EXPECT_TRUE(render::Camera::Main() == main);
  main->SetEnabled(false);
  EXPECT_TRUE(render::Camera::Main() == other);
  second->SetActive(false);
  EXPECT_FALSE(render::Camera::Main());
}

}  // namespace
}  // namespace platform::testing
