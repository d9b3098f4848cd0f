#include <gtest/gtest.h>

#include "combat/CameraUpdater.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using platform::SceneObject;

// Moves its object one unit along x in every LateUpdate, as a late follower would.
class LateMover : public platform::Component {
 public:
  void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + platform::Vector3{1, 0, 0}); }
};

class CameraUpdaterTest : public ::testing::Test {
 protected:
  CameraUpdaterTest() {
    main = SceneObject::Create("RunCamera");
    main->AddComponent<platform::camerarig::CameraBrain>()->manualUpdate = true;
    auto camera = SceneObject::Create("DriverCamera")->AddComponent<platform::camerarig::VirtualCamera>();
    // Made after the brain's object, so only an update after every LateUpdate sees this frame's move.
    auto target = SceneObject::Create("Car");
    target->AddComponent<LateMover>();
    camera->SetFollow(target);
  }
  float MainX() const { return main->GetTransform().Position().x; }

  platform::testing::DeviceFixture fixture;
  platform::Ref<SceneObject> main;
};

TEST_F(CameraUpdaterTest, TheBrainShowsWhereEverythingEndedTheFrame) {
  main->AddComponent<CameraUpdater>();
  for (float expected : {1.0f, 2.0f, 3.0f}) {
    fixture.Frame();
    EXPECT_FLOAT_EQ(MainX(), expected);
  }
}

TEST_F(CameraUpdaterTest, AManualBrainWithoutItStaysPut) {
  for (int frame = 0; frame < 3; ++frame) fixture.Frame();
  EXPECT_FLOAT_EQ(MainX(), 0);
}

}  // namespace
