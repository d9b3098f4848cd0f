/*
 * Checks that attaching the camera looks up the object with the gun barrel tag and makes it both
 * the follow and the look-at target. Without such an object the camera gets no target and an error
 * is logged.
 */
#include <gtest/gtest.h>

#include "combat/AutomaticRifle.h"
#include "combat/ShooterCamera.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Device.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"

namespace {

using platform::SceneObject;

TEST(ShooterCameraTest, TheCameraFollowsAndLooksAtTheGunBarrel) {
  platform::testing::DeviceFixture fixture;
  // This untagged object is created first, so a lookup that took just the first object would be
  // caught.
  SceneObject::Create("Turret");
  auto gun = SceneObject::Create("Rifle");
  // The object's name is plain "Rifle", so the tag is what has to lead the lookup here.
  gun->SetTag(AutomaticRifle::GUN_BARREL_TAG);
  auto object = SceneObject::Create("ShooterCamera");
  auto camera = object->AddComponent<platform::camerarig::VirtualCamera>();
  object->AddComponent<ShooterCamera>()->AttachCameraToGunBarrel();
  EXPECT_EQ(camera->Follow().Get(), gun.Get());
  EXPECT_EQ(camera->LookAt().Get(), gun.Get());
}

TEST(ShooterCameraTest, WithoutAGunBarrelTheCameraStaysAndTheReasonIsLogged) {
  platform::testing::DeviceFixture fixture;
  auto object = SceneObject::Create("ShooterCamera");
  auto camera = object->AddComponent<platform::camerarig::VirtualCamera>();
  object->AddComponent<ShooterCamera>()->AttachCameraToGunBarrel();
  EXPECT_FALSE(camera->Follow());
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error, "GunBarrel"));
}

}  // namespace
