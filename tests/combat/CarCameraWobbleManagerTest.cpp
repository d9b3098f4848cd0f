/*
 * Flies a physics body off a tagged box and back down, and checks the camera impulses its landings
 * start. The fixture builds the floor and the car and lets two steps pass; Jump then scripts one
 * flight and hands back the newest impulse, or nothing if the list did not grow. The tests vary
 * air time, fall speed and the tag of the floor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat/CarCameraWobbleManager.h"
#include "platform/camerarig/ImpulseManager.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::camerarig::Impulse;

// A body resting on a tagged floor, which takes off, stays up for a while and falls back at a speed. The
// world has no floor of its own yet, so the wobble is shown on this one.
class CarCameraWobbleManagerTest : public ::testing::Test {
 protected:
  CarCameraWobbleManagerTest() {
    auto floor = SceneObject::Create("Floor");
    floor->SetTag(CarCameraWobbleManager::WORLD_FLOOR_TAG);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<platform::physics::BoxCollider>()->size = {20, 1, 20};
    ground = floor;

    auto car = SceneObject::Create("Car");
    car->GetTransform().SetPosition({0, 0.45f, 0});
    body = car->AddComponent<platform::physics::Rigidbody>();
    car->AddComponent<platform::physics::BoxCollider>();
    car->AddComponent<platform::camerarig::ImpulseSource>();
    wobble = car->AddComponent<CarCameraWobbleManager>();
    // This lies between the 0.1 s and 0.5 s flights used below. With the two factors, a fall at 4
    // gives a velocity of 0.1 * 4 = 0.4 and a duration of 0.05 * 4 = 0.2.
    wobble->durationMinimum = 0.3f;
    wobble->velocityFactor = 0.1f;
    wobble->timeFactor = 0.05f;
    Steps(2);  // on the floor from the start
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(fixture.device.GetTime().FixedDeltaTime());
  }
  const std::vector<Impulse>& Impulses() { return platform::camerarig::ImpulseManager::Current().Impulses(); }

  // The impulse the landing started, if any.
  std::optional<Impulse> Jump(float airSeconds, float fallSpeed) {
    // A landing is recognised by the list being longer than here, so the count has to be taken
    // before take-off.
    const std::size_t before = Impulses().size();
    body->SetVelocity({0, 20, 0});
    Steps(1);
    body->SetVelocity({0, 0, 0});
    Steps(static_cast<int>(airSeconds / fixture.device.GetTime().FixedDeltaTime()));
    body->SetVelocity({0, -fallSpeed, 0});
    // Ends at the height the car started from; the cap of 200 steps keeps a body that never comes
    // down from hanging the test.
    for (int i = 0; i < 200 && body->GetTransform().Position().y > 0.45f; ++i) Steps(1);
    body->SetVelocity({0, 0, 0});
    if (Impulses().size() == before) return std::nullopt;
    return Impulses().back();
  }

  platform::testing::DeviceFixture fixture;
  Ref<SceneObject> ground;
  Ref<platform::physics::Rigidbody> body;
  Ref<CarCameraWobbleManager> wobble;
};

TEST_F(CarCameraWobbleManagerTest, ALandingAfterLessThanTheMinimumInTheAirGivesNoWobble) {
  EXPECT_TRUE(Impulses().empty()) << "resting on the floor from the start";
  EXPECT_FALSE(Jump(0.1f, 8).has_value());
}

TEST_F(CarCameraWobbleManagerTest, AHarderLandingShakesLongerAndStronger) {
  const auto soft = Jump(0.5f, 4);
  Steps(60);
  const auto hard = Jump(0.5f, 12);
  ASSERT_TRUE(soft.has_value());
  ASSERT_TRUE(hard.has_value());
  EXPECT_NEAR(soft->velocity.y, 0.1f * 4, 1e-4);
  EXPECT_NEAR(soft->definition.impulseDuration, 0.05f * 4, 1e-4);
  EXPECT_NEAR(hard->velocity.y, 0.1f * 12, 1e-4);
  EXPECT_NEAR(hard->definition.impulseDuration, 0.05f * 12, 1e-4);
  EXPECT_LE(hard->definition.decayTime, hard->definition.impulseDuration);
}

TEST_F(CarCameraWobbleManagerTest, OnlyTheFloorAndGatesCount) {
  ground->SetTag("Untagged");
  EXPECT_FALSE(Jump(0.5f, 8).has_value());
  ground->SetTag(CarCameraWobbleManager::GATE_TAG);
  // Lets the first flight settle before the second one begins under the new tag.
  Steps(60);
  EXPECT_TRUE(Jump(0.5f, 8).has_value());
}

}  // namespace
