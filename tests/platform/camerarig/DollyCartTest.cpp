/*
 * Moves a DollyCart along a three-waypoint path on a test device and checks where it stands after
 * a counted number of frames. The fixture builds path and cart while its device is current; the
 * cart tests then set a speed or a position, step the device by sixtieths of a second and read
 * both the path coordinate and the world position. The last test places a virtual camera on the
 * same path through a TrackedDolly.
 */
#include <gtest/gtest.h>

#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/TrackedDolly.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/EngineTestSupport.h"

namespace platform::testing {
namespace {

using camerarig::DollyCart;
using camerarig::WaypointPath;

class DollyCartTest : public ::testing::Test {
 protected:
  DollyCartTest() {
    auto pathObject = SceneObject::Create("Path");
    // Waypoints are local to the path object, so this offset shows up as x = 100 in world results.
    pathObject->GetTransform().SetPosition({100, 0, 0});
    path = pathObject->AddComponent<WaypointPath>();
    path->waypoints = {{0, 0, 0}, {0, 0, 10}, {0, 5, 10}};
    cart = SceneObject::Create("Cart")->AddComponent<DollyCart>();
    cart->path = path;
  }

  // Declared first: the device is current before the constructor body creates objects, and it
  // outlives both references.
  DeviceFixture fixture;
  Ref<WaypointPath> path;
  Ref<DollyCart> cart;
};

TEST_F(DollyCartTest, PathIsWaypointsLessOneLongAndHeldAtBothEnds) {
  EXPECT_FLOAT_EQ(path->PathLength(), 2);
  // The whole part picks the segment and the fraction the place in it: 0.5 is halfway from z 0 to
  // z 10.
  EXPECT_EQ(path->EvaluatePosition(0.5f), (Vector3{100, 0, 5}));
  EXPECT_EQ(path->EvaluatePosition(1.5f), (Vector3{100, 2.5f, 10}));
  EXPECT_EQ(path->EvaluatePosition(-3), (Vector3{100, 0, 0}));
  EXPECT_EQ(path->EvaluatePosition(7), (Vector3{100, 5, 10}));
}

TEST_F(DollyCartTest, CartAtSpeedReachesThePathEndInLengthOverSpeedAndStaysThere) {
  cart->speed = 0.5f;  // 2 units: 4 s
  // 180 frames are 3 s, and 3 × 0.5 gives 1.5.
  for (int i = 0; i < 3 * 60; ++i) fixture.Frame();
  EXPECT_NEAR(cart->Position(), 1.5f, 1e-3f);
  EXPECT_EQ(cart->GetTransform().Position(), path->EvaluatePosition(cart->Position()));
  // One frame beyond the missing second, so summed rounding can't leave the cart just short of 2.
  for (int i = 0; i < 60 + 1; ++i) fixture.Frame();
  EXPECT_FLOAT_EQ(cart->Position(), 2);
  for (int i = 0; i < 60; ++i) fixture.Frame();
  EXPECT_FLOAT_EQ(cart->Position(), 2);
  EXPECT_EQ(cart->GetTransform().Position(), (Vector3{100, 5, 10}));
}

TEST_F(DollyCartTest, NegativeSpeedRunsBackToTheStart) {
  cart->SetPosition(2);
  cart->speed = -4;
  // One second at -4 would lead from 2 to -2, but the cart is held at 0.
  for (int i = 0; i < 60; ++i) fixture.Frame();
  EXPECT_FLOAT_EQ(cart->Position(), 0);
  EXPECT_EQ(cart->GetTransform().Position(), (Vector3{100, 0, 0}));
}

TEST_F(DollyCartTest, TimeScaleZeroHoldsTheCart) {
  cart->SetPosition(0.25f);
  cart->speed = 1;
  fixture.device.GetTime().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) fixture.Frame();
  EXPECT_FLOAT_EQ(cart->Position(), 0.25f);
}

TEST_F(DollyCartTest, PathWithoutWaypointsKeepsItsCartsAtZero) {
  path->waypoints.clear();
  cart->speed = 3;
  cart->SetPosition(1);
  EXPECT_FLOAT_EQ(cart->Position(), 0);
  for (int i = 0; i < 10; ++i) fixture.Frame();
  EXPECT_FLOAT_EQ(cart->Position(), 0);
  EXPECT_EQ(cart->GetTransform().Position(), (Vector3{100, 0, 0}));
}

TEST_F(DollyCartTest, TrackedDollyPutsItsCameraOnThePath) {
  auto object = SceneObject::Create("Cutscene");
  auto camera = object->AddComponent<camerarig::VirtualCamera>();
  auto dolly = object->AddComponent<camerarig::TrackedDolly>();
  dolly->SetPath(path);
  dolly->SetPathPosition(path->PathLength() + 4);
  EXPECT_FLOAT_EQ(dolly->PathPosition(), 2) << "the driver's device starts at the end";
  camera->UpdatePose();
  EXPECT_EQ(object->GetTransform().Position(), (Vector3{100, 5, 10}));
}

}  // namespace
}  // namespace platform::testing
