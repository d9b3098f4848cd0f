/*
 * Places box and sphere colliders in a scene, casts rays at them and checks which object is hit,
 * at what distance and under which filters. The fixture's device is built before the constructor
 * body runs, so layer 8 gets its name on that device. The shared ray starts at the origin and runs
 * along +z, so an unturned box's z position minus half its depth is the expected distance.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform::testing {
namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { physics::LayerMask::Define(8, "Portraits"); }

  Ref<physics::BoxCollider> Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto box = object->AddComponent<physics::BoxCollider>();
    box->size = size;
    return box;
  }

  DeviceFixture fixture;
  Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, NearestHitWinsWithPointNormalAndDistance) {
  Box("Far", {0, 0, 10});
  Box("Near", {0, 0, 5}, {2, 2, 2});
  auto sphere = SceneObject::Create("Ball");
  sphere->GetTransform().SetPosition({0, 0, 8});
  sphere->AddComponent<physics::SphereCollider>()->radius = 1;

  // The near box spans z 4 to 6, the ball 7 to 9 and the far box 9.5 to 10.5, so the first face
  // met is at 4 even though the far box was created first.
  auto hit = physics::Physics::Raycast(forward);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->Object()->Name(), "Near");
  EXPECT_FLOAT_EQ(hit->distance, 4);
  EXPECT_TRUE(hit->normal == Vector3(0, 0, -1));
  EXPECT_EQ(physics::Physics::RaycastAll(forward).size(), 3u);
  EXPECT_FALSE(physics::Physics::Raycast(forward, 3.5f).has_value()) << "beyond the length";
}

TEST_F(PhysicsTest, MasksDisabledCollidersInactiveObjectsAndTriggersAreLeftOut) {
  auto near = Box("Near", {0, 0, 2});
  auto far = Box("Portrait", {0, 0, 6});
  far->GetSceneObject().SetLayer(physics::LayerMask::NameToLayer("Portraits"));
  auto mask = physics::LayerMask::GetMask({"Portraits"});
  EXPECT_EQ(physics::Physics::Raycast(forward, physics::Physics::INFINITE_DISTANCE, mask)->Object()->Name(),
            "Portrait");

  near->SetEnabled(false);
  EXPECT_EQ(physics::Physics::Raycast(forward)->Object()->Name(), "Portrait");
  near->SetEnabled(true);
  near->isTrigger = true;
  // The box at z 2 is enabled again but is now a trigger, which this query skips, so the ray goes
  // on to z 6.
  EXPECT_EQ(
      physics::Physics::Raycast(forward, physics::Physics::INFINITE_DISTANCE,
                                physics::LayerMask::DefaultRaycastLayers(), physics::QueryTriggerInteraction::Ignore)
          ->Object()
          ->Name(),
      "Portrait");
  far->GetSceneObject().SetActive(false);
  // This box stays enabled; its layer alone has to keep it out of the default query below.
  near->GetSceneObject().SetLayer(physics::LayerMask::IGNORE_RAYCAST_LAYER);
  EXPECT_FALSE(physics::Physics::Raycast(forward).has_value());
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAndRaysFromInside) {
  auto box = Box("Turned", {0, 0, 10});
  box->GetTransform().SetEulerAngles({0, 45, 0});
  box->GetTransform().SetLocalScale({2, 2, 2});
  auto hit = physics::Physics::Raycast(forward);
  ASSERT_TRUE(hit.has_value());
  // The doubled unit box has half sides of 1. Turned by 45 degrees it points an edge at the ray,
  // sqrt(2) in front of the centre: 10 - 1.414 = 8.586.
  EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(box->GetBounds().extents.x, std::sqrt(2.0f), 1e-4);

  Ray inside{{0, 0, 10}, {0, 0, 1}};
  EXPECT_FALSE(box->Raycast(inside).has_value());
  Vector3 closest = box->ClosestPoint({0, 0, 0});
  EXPECT_NEAR(closest.z, 10 - std::sqrt(2.0f), 1e-4);
}

TEST_F(PhysicsTest, CameraRayThroughAScreenPointFindsTheObjectDrawnThere) {
  render::Screen::SetSize(1000, 2000);
  auto cameraObject = SceneObject::Create("Camera");
  cameraObject->GetTransform().SetPosition({0, 1, -10});
  auto camera = cameraObject->AddComponent<render::Camera>();
  auto target = Box("Driver", {3, 2, 5});
  Box("Shooter", {-3, 2, 5});
  Vector3 screen = camera->WorldToScreenPoint({3, 2, 5});
  auto hit = physics::Physics::Raycast(camera->ScreenPointToRay(screen));
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == target);
  // This ray stays in the plane x = 0, while the boxes begin 2.5 units to either side.
  EXPECT_FALSE(physics::Physics::Raycast(camera->ScreenPointToRay(Vector2{500, 1900})).has_value());
}

TEST_F(PhysicsTest, LayerNamesArePerDeviceAndUnknownNamesAreLogged) {
  EXPECT_EQ(physics::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(physics::LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(physics::LayerMask::GetMask({"Nope", "Portraits"}).value, 1 << 8);
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1);
  EXPECT_THROW(physics::LayerMask::Define(32, "Too far"), std::invalid_argument);
  Device other{DeviceConfig{.name = "Other"}};
  Device::Scope scope(other);
  // Layer 8 was named on the fixture's device, and the scope has made another one current.
  EXPECT_EQ(physics::LayerMask::LayerToName(8), "");
}

}  // namespace
}  // namespace platform::testing
