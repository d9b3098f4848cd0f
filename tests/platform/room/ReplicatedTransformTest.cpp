#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "platform/room/ReplicatedTransform.h"

namespace platform::room::testing {
namespace {

// Two joined devices and a turret that device A creates and owns, settled on both.
Ref<SceneObject> OwnedTurretOfDeviceA(RoomFixture& f) {
  f.ConnectAll();
  auto turret =
      f.On(0, [&] { return f.Client(0)->Instantiate("Turret", {}, Quaternion::Identity(), {.ownedByClient = true}); });
  f.Settle();
  return turret;
}

TEST(ReplicatedTransformTest, TheOwnersPoseReachesTheOthersThroughReorderingAndLoss) {
  RoomFixture f(2, {.latency = 0.05, .jitter = 0.1, .loss = 0.25, .duplicate = 0.1});
  f.ConnectAll();
  auto turret = f.On(0, [&] { return f.Client(0)->Instantiate("Turret", {}, Quaternion::Identity()); });
  f.Settle();
  auto mine = turret->GetComponent<ReplicatedTransform>();
  f.On(0, [&] { mine->SetOwnership(); });
  f.Settle();
  auto copy = f.Find<ReplicatedTransform>(1, IdOf(turret));
  float lastSeen = 0;
  bool wentBack = false;
  for (int frame = 1; frame <= 180; ++frame) {
    f.On(0, [&] {
      turret->GetTransform().SetPosition({frame * 0.1f, 0, 0});
      turret->GetTransform().SetRotation(Quaternion::Euler(0, static_cast<float>(frame), 0));
    });
    f.harness.Step();
    const float x = copy->GetTransform().Position().x;
    wentBack = wentBack || x < lastSeen;
    lastSeen = x;
  }
  f.Settle(2);
  EXPECT_FALSE(wentBack) << "a stale pose was applied";
  EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 18.0f);
  EXPECT_TRUE(copy->GetTransform().Rotation() == Quaternion::Euler(0, 180, 0));
}

TEST(ReplicatedTransformTest, AnOwnedObjectShowsAtItsSpawnPoseOnTheOtherDeviceBeforeItsFirstSend) {
  RoomFixture f;
  f.ConnectAll();
  auto turret = f.On(0, [&] {
    return f.Client(0)->Instantiate("Turret", {4, 0, -20}, Quaternion::Identity(), {.ownedByClient = true});
  });
  f.On(0, [&] { turret->GetComponent<ReplicatedTransform>()->sendRate = 0; });
  f.Settle();
  auto copy = f.Find<ReplicatedTransform>(1, IdOf(turret));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(4, 0, -20)) << "not at the origin";
}

TEST(ReplicatedTransformTest, PositionSyncCanBeSwitchedOffAndTheComponentRemoved) {
  RoomFixture f;
  auto turret = OwnedTurretOfDeviceA(f);
  auto copy = f.Find<ReplicatedTransform>(1, IdOf(turret));
  copy->syncPosition = false;
  f.On(1, [&] { copy->GetTransform().SetPosition({0, 5, 0}); });
  f.On(0, [&] { turret->GetTransform().SetPositionAndRotation({3, 0, 0}, Quaternion::Euler(0, 90, 0)); });
  f.Settle();
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(0, 5, 0));
  EXPECT_TRUE(copy->GetTransform().Rotation() == Quaternion::Euler(0, 90, 0));
  auto object = copy->GetSceneObjectRef();
  f.On(1, [&] { Destroy(Ref<Component>(copy)); });
  f.On(0, [&] { turret->GetTransform().SetRotation(Quaternion::Euler(0, 10, 0)); });
  f.Settle();
  EXPECT_TRUE(object);
  EXPECT_TRUE(object->GetTransform().Rotation() == Quaternion::Euler(0, 90, 0));
}

TEST(ReplicatedTransformTest, OwnershipHandsTheSendingOver) {
  RoomFixture f;
  auto turret = OwnedTurretOfDeviceA(f);
  auto copy = f.Find<ReplicatedTransform>(1, IdOf(turret));
  f.On(1, [&] { copy->SetOwnership(); });
  f.Settle();
  EXPECT_TRUE(copy->IsOwnedLocally());
  EXPECT_FALSE(turret->GetComponent<ReplicatedTransform>()->IsOwnedLocally());
  f.On(1, [&] { copy->GetTransform().SetPosition({0, 0, 7}); });
  f.Settle();
  EXPECT_EQ(turret->GetTransform().Position(), Vector3(0, 0, 7));
}

}  // namespace
}  // namespace platform::room::testing
