/*
 * Drives one road shared by two devices, device 0 as the first driver and device 1 as the first
 * shooter, and checks that they agree on it. The tests start a RoadDuo, set a speed or a role,
 * step the harness and compare what each device holds, matching blocks by id. The shooter's side
 * can trail the driver's, hence the timed waits. A role switch makes the other device's model the
 * one that queues segments and places blocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Logger.h"
#include "platform/localisation/Culture.h"
#include "platform/render/MeshRenderer.h"
#include "run/DestroyableObstacleHandler.h"
#include "run/ObstacleHider.h"
#include "run/RoadConfiguration.h"
#include "run/RoadDuoSupport.h"

namespace road::testing {
namespace {

// One unit a frame means 60 frames to the second, so frame counts can be read as distances: 150
// frames at this speed cover about 150 units.
constexpr float SPEED = 60;  // one unit a frame

// Measures each rear edge against the one before it, so the list must be in ascending order: 10,
// 30, 50 passes, while 10, 50 fails with a gap of 40. A list of none or one has no pair to compare
// and passes.
void ExpectContiguous(const std::vector<float>& rearEdges, const std::string& when) {
  for (std::size_t i = 1; i < rearEdges.size(); ++i)
    EXPECT_NEAR(rearEdges[i] - rearEdges[i - 1], 20, 1e-3) << when << ", block " << i;
}

TEST(RoadDuoTest, BlocksBehindTheCarAreDestroyedOnBothDevices) {
  RoadDuo duo;
  duo.Start();
  duo.harness.StepFrames(2);
  duo.harness.StepUntil([&] { return duo.BlockZ(1).size() == 6; }, 5, "the shooter has the first blocks");
  // Taken before the road moves, because the id cannot be looked up once the block is gone.
  const std::uint64_t first = duo.BlockZ(0).begin()->first;
  duo.SetSpeed(SPEED);
  // The first block's front edge (30) is 20 behind the car once the road has passed 50.
  duo.harness.StepUntil([&] { return !duo.BlockZ(0).contains(first); }, 5, "the driver destroys the first block");
  // The wait ends on the first step that finds the block missing, so the coordinate is at most a
  // frame or so past 50. A removal that comes too early or too late falls outside this two-unit
  // window.
  EXPECT_GT(duo.Coordinate(0), 50);
  EXPECT_LT(duo.Coordinate(0), 52);
  duo.harness.StepUntil([&] { return !duo.BlockZ(1).contains(first); }, 1, "the shooter loses it too");
}

TEST(RoadDuoTest, TheShooterPlacesTheDriversBlocksAtItsEasedCoordinate) {
  RoadDuo duo;
  duo.Start();
  duo.SetSpeed(SPEED);
  duo.harness.StepFor(1);
  duo.SetSpeed(0);
  // About three frames, too few for the shooter to catch up with the stopped road. The lag must
  // still exceed 1, or comparing it across the blocks would show nothing.
  duo.harness.StepFor(0.05);
  const auto driver = duo.BlockZ(0);
  const auto shooter = duo.BlockZ(1);
  // Equal sizes, together with the lookup of each driver id below, prove that both devices hold
  // the same set of blocks.
  ASSERT_EQ(driver.size(), shooter.size());
  // Still catching up: every block by the same distance, the lag behind the road.
  const float lag = shooter.begin()->second - driver.begin()->second;
  EXPECT_GT(lag, 1);
  for (const auto& [id, z] : driver) {
    ASSERT_TRUE(shooter.contains(id));
    EXPECT_NEAR(shooter.at(id) - z, lag, 1e-3) << id;
  }
  duo.harness.StepFor(2);
  for (const auto& [id, z] : duo.BlockZ(0)) EXPECT_NEAR(duo.BlockZ(1).at(id), z, 1e-3) << id;
}

// Across two switches: the road stays contiguous on each new driver, its segments are queued one after the
// other on the block grid, and every queued segment is entered once, in order.
TEST(RoadDuoTest, ARoleSwitchRebuildsTheRoadOnTheNewDriverWithoutSkippingOrRepeatingASegment) {
  RoadDuo duo;
  duo.Start();
  duo.SetSpeed(SPEED);
  std::vector<std::string> queued;
  std::vector<std::string> entered;
  int driver = 0;
  // Holds driver by reference, so after a switch it reads the new driver's model. An identifier
  // joins queued only when first seen, while entered grows whenever the front of the queue
  // changes. A segment entered again after a switch would thus stand twice in entered and fail the
  // final comparison.
  auto drive = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      duo.harness.Step();
      const auto queue = HistoryText::Split(duo.Model(driver).spawnedSegmentsIdentifiers);
      for (const auto& identifier : queue) {
        if (std::find(queued.begin(), queued.end(), identifier) == queued.end()) queued.push_back(identifier);
      }
      if (!queue.empty() && (entered.empty() || entered.back() != queue.front())) entered.push_back(queue.front());
    }
  };
  drive(150);
  for (int turn = 0; turn < 2; ++turn) {
    duo.Switch();
    driver = 1 - driver;
    const float next = duo.Model(driver).nextBlockCoordinates;
    // remainder rounds to the nearest multiple, so a tiny float error on either side stays near
    // zero: 130 gives 0 and 129.9995 gives -0.0005, not 19.9995.
    EXPECT_NEAR(std::remainder(next - 10, 20.0f), 0, 1e-3) << "next block at " << next;
    drive(40);
    ExpectContiguous(duo.RearEdges(driver), "after switch " + std::to_string(turn));
    drive(110);
  }

  // S0 has two blocks and S1 one: starts 10, 50, 70, 110, 130, ...
  std::vector<std::string> expected = {"start_dummy|-1|start_dummy|0"};
  float start = 10;
  // Grows to as many segments as were queued: i = 0 gives "Loop|0|S0|10", i = 1 gives
  // "Loop|1|S1|50" and i = 2 gives "Loop|0|S0|70".
  for (std::size_t i = 0; expected.size() < queued.size(); ++i) {
    const bool second = i % 2 == 1;
    expected.push_back(std::string("Loop|") + (second ? "1|S1|" : "0|S0|") + platform::Culture::InvariantText(start));
    start += second ? 20 : 40;
  }
  EXPECT_EQ(queued, expected);
  // Fatal on purpose: with more entered than queued, the range built below would run past the end
  // of queued.
  ASSERT_LE(entered.size(), queued.size());
  EXPECT_EQ(entered, std::vector<std::string>(queued.begin(), queued.begin() + static_cast<long>(entered.size())));
  // The prefix comparison would also hold for an empty list, so this demands real progress along
  // the road.
  EXPECT_GT(entered.size(), 10u);
}

// The game's own road: through the first loop into its kill segment, which lasts (no wave ends it yet),
// across a switch, without an error on either device.
TEST(RoadDuoTest, TheGameRoadRunsAcrossASwitch) {
  RoadDuo duo([] { return RoadConfiguration::Load(VANTREL_DATA_DIR "/road.json"); });
  duo.Start();
  duo.SetSpeed(2 * SPEED);
  duo.harness.StepFrames(200);
  duo.Switch();
  duo.harness.StepFrames(200);
  EXPECT_EQ(duo.Segments(1)->CurrentLoopName(), "Loop_1");
  EXPECT_EQ(duo.Segments(1)->CurrentSegmentName(), "Segment_Kill");
  ExpectContiguous(duo.RearEdges(1), "on the second driver");
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Log(device).Count(platform::LogType::Error), 0) << device;
    EXPECT_EQ(duo.Log(device).Count(platform::LogType::Exception), 0) << device;
  }
}

// Yields one flag per ObstacleHider, so the length is checked along with the values: six blocks
// with two plain obstacles each give 12 entries. The destroyable obstacle adds none.
std::vector<bool> ObstacleMeshesShown(RoadDuo& duo, int device) {
  std::vector<bool> shown;
  for (auto& block : duo.Blocks(device)) {
    duo.On(device, [&] {
      for (auto& hider : block->GetSceneObject().GetComponentsInChildren<ObstacleHider>())
        shown.push_back(hider->GetComponent<platform::render::MeshRenderer>()->IsVisible());
    });
  }
  return shown;
}

TEST(RoadDuoTest, ObstacleMeshesShowOnlyForTheDriverAndFollowARoleChange) {
  RoadDuo duo([] {
    TestRoad test;
    auto block = test.Block("O", {{"Obstacle", -4, 0}, {"Obstacle", 4, 5}, {"DestroyableObstacle", 0, -5}});
    test.Loop("L", {TestRoad::Segment("S", {block})});
    return test.road;
  });
  duo.Start();
  duo.harness.StepFrames(2);
  duo.harness.StepUntil([&] { return duo.Blocks(1).size() == 6; }, 5, "the shooter has the blocks");
  duo.harness.Step();
  EXPECT_EQ(ObstacleMeshesShown(duo, 0), std::vector<bool>(12, true));
  EXPECT_EQ(ObstacleMeshesShown(duo, 1), std::vector<bool>(12, false));

  duo.SetRoles(1);
  // The test takes no step of its own after changing the roles, so the meshes have to follow at
  // once.
  EXPECT_EQ(ObstacleMeshesShown(duo, 0), std::vector<bool>(12, false));
  EXPECT_EQ(ObstacleMeshesShown(duo, 1), std::vector<bool>(12, true));
  // A destroyable obstacle stays in sight on both.
  for (int device = 0; device < 2; ++device) {
    duo.On(device, [&] {
      auto crate = duo.Blocks(device).front()->GetComponentInChildren<DestroyableObstacleHandler>();
      EXPECT_TRUE(
          crate->GetSceneObject().FindChild("Crate")->GetComponent<platform::render::MeshRenderer>()->IsVisible());
    });
  }
}

}  // namespace
}  // namespace road::testing
