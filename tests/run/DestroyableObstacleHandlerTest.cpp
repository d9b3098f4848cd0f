/*
 * Drives bodies through a destroyable obstacle and checks that only one with a CarController
 * bursts it. The obstacle comes from the registered road templates, so the test covers the prefab
 * as well as its handler. Each drive moves a body and runs frames for physics to notice, after
 * which the crate's active state and the burst clones under the obstacle are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadDuoSupport.h"
#include "combat/CarController.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "run/DestroyableObstacleHandler.h"
#include "scenes/RoadTemplates.h"

namespace road::testing {
namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

// A block of one destroyable obstacle at the origin, built from the road's templates, and two bodies
// that drive through it.
struct ObstacleFixture : ::testing::Test {
  platform::Device device{platform::DeviceConfig{}};
  platform::Device::Scope scope{device};
  // Declared after the device and its scope, so it is released before them.
  Ref<SceneObject> obstacle;

  ObstacleFixture() {
    TestRoad test;
    test.Block("Crates", {{"DestroyableObstacle", 0, 0}});
    RegisterRoadTemplates(device.GetEngine(), test.road);
    obstacle = device.GetEngine().Instantiate("Crates")->FindChild("DestroyableObstacle");
  }

  static Ref<SceneObject> Body(const std::string& name, bool car) {
    auto object = SceneObject::Create(name);
    // Starts 10 units away, so that nothing touches the obstacle before the first DriveTo.
    object->GetTransform().SetPosition({0, 0, 10});
    if (car) object->AddComponent<CarController>();
    object->AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
    object->AddComponent<platform::physics::BoxCollider>()->isTrigger = true;
    return object;
  }
  void DriveTo(const Ref<SceneObject>& body, Vector3 position) {
    body->GetTransform().SetPosition(position);
    for (int frame = 0; frame < 3; ++frame) device.Frame(1.0 / 60.0);
  }
  std::vector<Ref<SceneObject>> Bursts() const {
    std::vector<Ref<SceneObject>> bursts;
    for (const auto& child : obstacle->Children()) {
      // An instantiated prefab carries "(Clone)" after its name, which tells the bursts from the
      // obstacle's own children.
      if (child->Name() == std::string(OBSTACLE_BURST_PREFAB) + "(Clone)") bursts.push_back(Ref<SceneObject>(child));
    }
    return bursts;
  }
};

TEST_F(ObstacleFixture, OnlyTheCarBurstsTheObstacleAndEachEntryBurstsAgain) {
  auto rock = Body("Rock", false);
  DriveTo(rock, {0.5f, 0, 0});
  EXPECT_TRUE(obstacle->FindChild("Crate")->ActiveSelf());
  EXPECT_TRUE(Bursts().empty());

  auto car = Body("Car", true);
  DriveTo(car, {0.5f, 0, 0.25f});
  EXPECT_FALSE(obstacle->FindChild("Crate")->ActiveSelf());
  ASSERT_EQ(Bursts().size(), 1u);
  // The burst stands where the car was, not at the obstacle's origin.
  EXPECT_EQ(Bursts()[0]->GetTransform().Position(), (Vector3{0.5f, 0, 0.25f}));
  EXPECT_TRUE(Bursts()[0]->GetComponent<platform::render::ParticleSystem>()->IsPlaying());

  // Leaving first ends the contact, so the next drive counts as a new entry. The first burst is
  // still there, hence two.
  DriveTo(car, {0, 0, 10});
  DriveTo(car, {-0.5f, 0, 0});
  EXPECT_EQ(Bursts().size(), 2u);
  EXPECT_FALSE(obstacle->FindChild("Crate")->ActiveSelf());
}

}  // namespace
}  // namespace road::testing
