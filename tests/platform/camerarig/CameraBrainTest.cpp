#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Camera.h"

namespace platform::testing {
namespace {

using camerarig::CameraBrain;
using camerarig::VirtualCamera;

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    auto object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    main = object->AddComponent<render::Camera>();
    brain = object->AddComponent<CameraBrain>();
  }

  Ref<VirtualCamera> AddCamera(const std::string& name, int priority, Vector3 position = {}) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto camera = object->AddComponent<VirtualCamera>();
    camera->SetPriority(priority);
    return camera;
  }

  DeviceFixture fixture;
  Ref<render::Camera> main;
  Ref<CameraBrain> brain;
};

struct LiveCase {
  const char* why;
  int firstPriority;
  bool firstEnabled;
  int secondPriority;
  bool secondEnabled;
  bool reenableFirst;  // disable then enable the first after both exist
  const char* live;    // "" when none
};

TEST_F(CameraBrainTest, LiveCameraIsTheEnabledOneOfHighestPriorityLatestEnabledOnATie) {
  const LiveCase cases[] = {
      {"higher priority wins", 12, true, -1, true, false, "First"},
      {"order of creation does not matter", -1, true, 12, true, false, "Second"},
      {"a disabled camera is never live", 12, false, -1, true, false, "Second"},
      {"none enabled, none live", 12, false, 5, false, false, ""},
      {"a tie goes to the later enabled", 10, true, 10, true, false, "Second"},
      {"enabling again makes it the later", 10, true, 10, true, true, "First"},
  };
  for (const LiveCase& c : cases) {
    SCOPED_TRACE(c.why);
    auto first = AddCamera("First", c.firstPriority);
    auto second = AddCamera("Second", c.secondPriority);
    first->SetEnabled(c.firstEnabled);
    second->SetEnabled(c.secondEnabled);
    if (c.reenableFirst) {
      first->SetEnabled(false);
      first->SetEnabled(true);
    }
    fixture.Frame();
    std::string live = brain->LiveCamera() ? brain->LiveCamera()->Name() : "";
    EXPECT_EQ(live, c.live);
    EXPECT_EQ(first->IsLive(), live == "First");
    EXPECT_EQ(second->IsLive(), live == "Second");
    fixture.engine.DestroyImmediate(first->GetSceneObjectRef());
    fixture.engine.DestroyImmediate(second->GetSceneObjectRef());
  }
}

TEST_F(CameraBrainTest, MainCameraTakesTheLivePoseAndFieldOfViewAndCutsOnAPriorityChange) {
  auto driver = AddCamera("Driver", 10, {1, 2, 3});
  driver->SetFieldOfView(50);
  auto shooter = AddCamera("Shooter", 5, {-4, 0, 9});
  shooter->SetFieldOfView(70);
  fixture.Frame();
  EXPECT_EQ(main->GetTransform().Position(), (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(main->fieldOfView, 50);
  shooter->SetPriority(12);
  fixture.Frame();
  EXPECT_EQ(main->GetTransform().Position(), (Vector3{-4, 0, 9})) << "a cut, no blend";
  EXPECT_FLOAT_EQ(main->fieldOfView, 70);
}

TEST_F(CameraBrainTest, ManualModeMovesTheMainCameraOnlyOnTheCall) {
  brain->manualUpdate = true;
  auto camera = AddCamera("Cut", 10, {5, 0, 0});
  fixture.Frame();
  EXPECT_EQ(main->GetTransform().Position(), Vector3::Zero());
  brain->UpdateCameras();
  EXPECT_EQ(main->GetTransform().Position(), (Vector3{5, 0, 0}));
  camera->GetTransform().SetPosition({6, 0, 0});
  fixture.Frame();
  EXPECT_EQ(main->GetTransform().Position(), (Vector3{5, 0, 0}));
}

// Moves its object in LateUpdate, as a game's car would before the cameras are placed.
class LateMover : public Component {
 public:
  Vector3 step;
  void LateUpdate() override { GetTransform().TranslateWorld(step); }
};

TEST_F(CameraBrainTest, FollowKeepsTheOffsetAndLookAtFacesTheTarget) {
  auto car = SceneObject::Create("Car");
  car->GetTransform().SetPosition({10, 0, 0});
  car->AddComponent<LateMover>()->step = {0, 0, 2};
  auto camera = AddCamera("Driver", 10, {10, 3, -6});
  camera->SetFollow(car);
  camera->SetLookAt(car);
  for (int i = 0; i < 3; ++i) fixture.Frame();
  Vector3 carNow = car->GetTransform().Position();
  EXPECT_EQ(carNow, (Vector3{10, 0, 6}));
  EXPECT_EQ(camera->GetTransform().Position(), (carNow + Vector3{0, 3, -6}));
  EXPECT_EQ(main->GetTransform().Position(), (carNow + Vector3{0, 3, -6})) << "placed after the target's LateUpdate";
  EXPECT_EQ(main->GetTransform().Forward(), (Vector3{0, -3, 6}).Normalized());
}

TEST_F(CameraBrainTest, FieldOfViewOutsideTheLensRangeIsRefused) {
  auto camera = AddCamera("Driver", 10);
  for (float bad : {0.0f, -5.0f, 180.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(camera->SetFieldOfView(bad), std::invalid_argument) << bad;
  }
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
}

}  // namespace
}  // namespace platform::testing
