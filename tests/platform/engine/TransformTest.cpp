#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace platform::testing {
namespace {

TEST(TransformTest, WorldPoseComposesThroughParents) {
  DeviceFixture fixture;
  auto parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition(Vector3(10, 0, 0));
  parent->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->GetTransform().SetLocalScale(Vector3(2, 2, 2));
  auto child = SceneObject::Create("Child", parent);
  child->GetTransform().SetLocalPosition(Vector3(0, 0, 1));
  EXPECT_EQ(child->GetTransform().Position(), Vector3(12, 0, 0));
  EXPECT_EQ(child->GetTransform().Forward(), Vector3(1, 0, 0));
  EXPECT_EQ(child->GetTransform().LossyScale(), Vector3(2, 2, 2));

  child->GetTransform().SetPosition(Vector3(10, 4, 0));
  EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(0, 2, 0));
}

TEST(TransformTest, ReparentKeepsTheWorldPoseUnlessAskedNot) {
  DeviceFixture fixture;
  auto a = SceneObject::Create("A");
  a->GetTransform().SetPosition(Vector3(5, 0, 0));
  auto b = SceneObject::Create("B");
  b->GetTransform().SetPosition(Vector3(0, 0, 3));
  auto item = SceneObject::Create("Item", a);
  item->GetTransform().SetLocalPosition(Vector3(1, 0, 0));

  item->SetParent(b);
  EXPECT_EQ(item->GetTransform().Position(), Vector3(6, 0, 0));
  EXPECT_EQ(item->GetTransform().LocalPosition(), Vector3(6, 0, -3));
  EXPECT_TRUE(a->Children().empty());

  item->SetParent(a, false);
  EXPECT_EQ(item->GetTransform().Position(), Vector3(11, 0, -3));
  EXPECT_THROW(a->SetParent(item), std::invalid_argument);
}

TEST(TransformTest, TranslateAndRotateInSelfSpace) {
  DeviceFixture fixture;
  auto object = SceneObject::Create("Mover");
  object->GetTransform().Rotate(Vector3(0, 1, 0), 90);
  object->GetTransform().Translate(Vector3(0, 0, 2));
  EXPECT_EQ(object->GetTransform().Position(), Vector3(2, 0, 0));
  EXPECT_EQ(object->GetTransform().InverseTransformPoint(Vector3(2, 0, 1)), Vector3(-1, 0, 0));
}

TEST(TransformTest, ReparentingUnderAnInactiveObjectDisablesComponents) {
  std::vector<std::string> journal;
  DeviceFixture fixture;
  auto inactive = SceneObject::Create("Inactive");
  inactive->SetActive(false);
  auto object = SceneObject::Create("Object");
  auto recorder = object->AddComponent<Recorder>();
  recorder->journal = &journal;
  recorder->label = "r";
  object->SetParent(inactive);
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  EXPECT_EQ(journal.back(), "r.OnDisable");
}

}  // namespace
}  // namespace platform::testing
