/*
 * Drives a LandscapeController frame by frame and reads back the z of its pooled blocks and its
 * eased coordinate. The fixture configures and initialises the controller; the tests then announce
 * road coordinates, run frames and check where the blocks went. A growing coordinate moves the
 * blocks toward negative z, and one left far enough behind is put in front of the foremost.
 * Movement needs the landscape both shown and unpaused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "run/LandscapeBlockHandler.h"
#include "run/LandscapeController.h"

namespace {

using platform::SceneObject;

class LandscapeControllerTest : public ::testing::Test {
 protected:
  LandscapeControllerTest() {
    // Registered under the name given to _prefab below, before Init makes the blocks.
    fixture.engine.RegisterTemplate("Decor", [](SceneObject& root) { root.AddComponent<LandscapeBlockHandler>(); });
    landscape->_landscapeSize = 100;
    landscape->_distanceToSpawnBlock = 300;
    landscape->_distanceToReuseBlock = 100;
    landscape->_landscapeHeight = 5;
    landscape->_prefab = "Decor";
    // Reaches the target in one frame unless a test eases slower.
    landscape->_worldNetworkSmoothingMovementConfig = {1, 1000};
    // Comes after the settings, since the layout the tests expect follows from them.
    landscape->Init();
  }

  // A test that expects movement needs both calls: showing alone leaves the controller paused.
  void Play() {
    landscape->ShowLandscape();
    landscape->Pause(false);
  }

  // The blocks' z, foremost first.
  std::vector<float> Centres() const {
    std::vector<float> z;
    for (const auto& block : landscape->Blocks()) z.push_back(block->GetTransform().Position().z);
    return z;
  }

  // Declared before landscape: members are built in declaration order, so the engine fixture
  // exists when the scene object is created, and it is destroyed last.
  platform::testing::DeviceFixture fixture;
  platform::Ref<LandscapeController> landscape =
      SceneObject::Create("GameplayController")->AddComponent<LandscapeController>();
};

TEST_F(LandscapeControllerTest, LaysFiveTouchingBlocksBelowTheRoadHiddenUntilShown) {
  // The foremost centre is the spawn distance plus half a block, 300 + 50 = 350. The rest follow
  // at steps of one block size, 100, so their edges meet; the last covers -100 to 0.
  EXPECT_EQ(Centres(), (std::vector<float>{350, 250, 150, 50, -50}));
  for (const auto& block : landscape->Blocks()) {
    EXPECT_EQ(block->GetTransform().Position().y, -5);
    EXPECT_FALSE(block->GetSceneObject().ActiveSelf());
  }
  landscape->Init();
  EXPECT_EQ(landscape->Blocks().size(), 5U) << "the pool is made once";
  landscape->ShowLandscape();
  for (const auto& block : landscape->Blocks()) EXPECT_TRUE(block->GetSceneObject().ActiveSelf());
}

TEST_F(LandscapeControllerTest, EasesTowardTheRoadCoordinateAndOnlyWhilePlayingAndShown) {
  landscape->_worldNetworkSmoothingMovementConfig = {0.5f, 6};
  landscape->OnLastPlayerPseudoCoordinateUpdate(100);
  landscape->ShowLandscape();
  fixture.Frame();
  EXPECT_EQ(landscape->EasedCoordinate(), 0) << "paused";
  landscape->Pause(false);
  landscape->HideLandscape();
  fixture.Frame();
  EXPECT_EQ(landscape->EasedCoordinate(), 0) << "hidden";
  landscape->ShowLandscape();
  // The two frames run while paused or hidden leave nothing to catch up: this one makes a single
  // step.
  fixture.Frame();
  // a = 6 × 1/60 = 0.1 of the way, then half of that step.
  EXPECT_NEAR(landscape->EasedCoordinate(), 5, 1e-4);
  // The blocks move back by the eased step, not by the full 100: 350 - 5 = 345.
  EXPECT_NEAR(Centres().front(), 345, 1e-3);
}

TEST_F(LandscapeControllerTest, MovesOneBlockAFrameFromTheBackToTheFront) {
  Play();
  // Centres 100 … −300: the last two front edges (−150, −250) lie beyond the reuse distance.
  landscape->OnLastPlayerPseudoCoordinateUpdate(250);
  fixture.Frame();
  // The move by 250 and one recycling share this frame: the block at -300 goes one size ahead of
  // the foremost, to 100 + 100 = 200.
  EXPECT_EQ(Centres(), (std::vector<float>{200, 100, 0, -100, -200}));
  fixture.Frame();
  // The coordinate has not changed, so the other blocks stay put while the one at -200 goes to 200
  // + 100 = 300.
  EXPECT_EQ(Centres(), (std::vector<float>{300, 200, 100, 0, -100}));
  fixture.Frame();
  EXPECT_EQ(Centres(), (std::vector<float>{300, 200, 100, 0, -100})) << "a front edge at −50 stays";
  // A recycled block follows the road from where it was put.
  landscape->OnLastPlayerPseudoCoordinateUpdate(260);
  fixture.Frame();
  EXPECT_EQ(Centres(), (std::vector<float>{290, 190, 90, -10, -110}));
}

TEST_F(LandscapeControllerTest, AJoiningDeviceStartsAtTheRoadCoordinateAndTheResetLaysTheBlocksAgain) {
  Play();
  // Joining sets the eased coordinate at once, without waiting for a frame and without shifting
  // the blocks.
  landscape->OnPlayerJoin(5000);
  EXPECT_EQ(landscape->EasedCoordinate(), 5000);
  EXPECT_EQ(Centres(), (std::vector<float>{350, 250, 150, 50, -50})) << "around the car, not 5000 behind it";
  landscape->_worldNetworkSmoothingMovementConfig = {0.5f, 6};
  fixture.Frame();
  // Slow easing is set before this frame so that a target other than 5000 would show as a partial
  // step.
  EXPECT_EQ(landscape->EasedCoordinate(), 5000) << "no easing from 0";

  landscape->OnLastPlayerPseudoCoordinateUpdate(5130);
  landscape->_worldNetworkSmoothingMovementConfig = {1, 1000};
  // Disturbs the layout before the reset: a step of 130 puts the last block at -180, its front
  // edge at -130, past the reuse distance, so it moves to the front.
  fixture.Frame();
  landscape->ResetLandscapeController();
  EXPECT_EQ(landscape->EasedCoordinate(), 0);
  EXPECT_EQ(Centres(), (std::vector<float>{350, 250, 150, 50, -50}));
  // Easing still reaches its target in one frame here, so a target left at 5130 would shift the
  // blocks at once.
  fixture.Frame();
  EXPECT_EQ(Centres(), (std::vector<float>{350, 250, 150, 50, -50})) << "the target went back to 0 too";
}

}  // namespace
