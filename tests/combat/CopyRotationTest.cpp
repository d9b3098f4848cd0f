/*
 * Checks that a copy follows the turret's world rotation, that the static accessors answer for the
 * copy woken last, and that a copy with no turret switches itself off in its first frame.
 */
#include <gtest/gtest.h>

#include "combat/CopyRotation.h"
#include "combat/FPSController.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using platform::SceneObject;

platform::Ref<CopyRotation> AddCopy(float height) {
  auto object = SceneObject::Create("TurretBase");
  object->GetTransform().SetPosition({0, height, 0});
  return object->AddComponent<CopyRotation>();
}

TEST(CopyRotationTest, WithoutATurretItDisablesItselfButStillGivesItsHeight) {
  platform::testing::DeviceFixture fixture;
  EXPECT_FALSE(CopyRotation::instance());
  // With no copy awake the height reads as 1.
  EXPECT_FLOAT_EQ(CopyRotation::initialY(), 1);
  auto copy = AddCopy(1.7f);
  EXPECT_EQ(CopyRotation::instance().Get(), copy.Get());
  EXPECT_FLOAT_EQ(CopyRotation::initialY(), 1.7f);
  fixture.Frame();
  EXPECT_FALSE(copy->Enabled());
}

TEST(CopyRotationTest, ItTakesTheTurretsWorldRotationEveryFrameAndTheLastToWakeIsTheInstance) {
  platform::testing::DeviceFixture fixture;
  auto turret = SceneObject::Create("Turret")->AddComponent<FPSController>();
  // Woken first and then replaced, so its 1.2 must not show up in the height below.
  AddCopy(1.2f);
  auto copy = AddCopy(2);
  EXPECT_EQ(CopyRotation::instance().Get(), copy.Get());
  EXPECT_FLOAT_EQ(CopyRotation::initialY(), 2);
  // Two different yaws, because a rotation taken only once would still pass the first round.
  for (float yaw : {30.0f, -20.0f}) {
    turret->GetTransform().SetRotation(platform::Quaternion::Euler(-4, yaw, 0));
    fixture.Frame();
    EXPECT_TRUE(copy->Enabled());
    EXPECT_TRUE(copy->GetTransform().Rotation() == turret->GetTransform().Rotation()) << yaw;
  }
}

}  // namespace
