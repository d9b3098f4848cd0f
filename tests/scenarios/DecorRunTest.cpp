/*
 * Plays a run on two devices and checks that each one's decor blocks keep up with the road
 * coordinate, then restarts the device that is not driving and checks that one again. DecorZ
 * copies the block positions out of a device's scope, and ExpectDecorAroundTheCar turns them into
 * the spacing and coverage checks used before and after the restart. A failed ASSERT in that
 * helper leaves just the helper, so the test itself carries on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunRoadSupport.h"
#include "platform/engine/Transform.h"
#include "run/LandscapeBlockHandler.h"
#include "run/LandscapeController.h"

namespace run::testing {
namespace {

// The decor's blocks as a device shows them: z, foremost first.
std::vector<float> DecorZ(RunDuo& duo, int device) {
  return duo.On(device, [&] {
    std::vector<float> z;
    for (const auto& block : duo.Find<LandscapeController>(device)->Blocks())
      z.push_back(block->GetTransform().Position().z);
    return z;
  });
}

// Shown, touching end to end, reaching ahead of the car and not beyond the reuse distance behind it.
void ExpectDecorAroundTheCar(RunDuo& duo, int device) {
  SCOPED_TRACE(device);
  const auto landscape = duo.Find<LandscapeController>(device);
  ASSERT_TRUE(landscape->Shown());
  const std::vector<float> z = DecorZ(duo, device);
  ASSERT_GE(z.size(), 2U);
  for (std::size_t i = 1; i < z.size(); ++i) EXPECT_NEAR(z[i - 1] - z[i], landscape->_landscapeSize, 1e-2);
  // One block length of slack: the foremost block may lie up to a length short of the spawn
  // distance.
  EXPECT_GT(z.front(), landscape->_distanceToSpawnBlock - landscape->_landscapeSize);
  EXPECT_GE(z.back() + landscape->_landscapeSize / 2, -landscape->_distanceToReuseBlock - landscape->_landscapeSize);
}

TEST(DecorRunTest, BothDevicesDecorFollowsTheRoadAndARestartedDeviceTakesUpTheRoadCoordinate) {
  RunDuo duo;
  duo.PassTutorial();
  duo.StartRun();
  duo.StepFor(4);
  RoadView road{duo};
  for (int device = 0; device < 2; ++device) {
    const float coordinate = road.Model(device).playerPseudoCoordinate;
    ASSERT_GT(coordinate, 30) << "the road has gone on";
    EXPECT_NEAR(duo.Find<LandscapeController>(device)->EasedCoordinate(), coordinate, 2) << device;
    ExpectDecorAroundTheCar(duo, device);
  }

  const int restarted = 1 - road.Driver();
  duo.harness->RestartDevice(restarted);
  duo.Start({restarted});
  duo.WaitFor([&] { return duo.Run(restarted) && duo.Run(restarted)->Playing(); }, "the restarted device playing", 60);
  const float coordinate = road.Model(restarted).playerPseudoCoordinate;
  // Past 30, a value still easing up from 0 could not pass the tolerance of 2 below.
  ASSERT_GT(coordinate, 30);
  EXPECT_NEAR(duo.Find<LandscapeController>(restarted)->EasedCoordinate(), coordinate, 2)
      << "no easing from 0 in the new process";
  ExpectDecorAroundTheCar(duo, restarted);
}

}  // namespace
}  // namespace run::testing
