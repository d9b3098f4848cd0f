#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RunRoadSupport.h"

namespace run::testing {
namespace {

TEST(RunRoadTest, TheDriversFirstFrameLaysTheRoadFrom10To110AndTheShooterHoldsTheSameBlocks) {
  RunDuo duo;
  RoadView road{duo};
  duo.StartRun();
  duo.StepFor(0.2);
  const int driver = road.Driver();
  const int shooter = 1 - driver;
  EXPECT_EQ(road.RearEdges(driver, true), (std::vector<float>{10, 30, 50, 70, 90, 110}));
  ExpectContiguous(road.RearEdges(driver), 20);

  const auto laid = road.BlockZ(driver);
  const auto placed = road.BlockZ(shooter);
  ASSERT_EQ(placed.size(), laid.size());
  // The shooter eases toward the driver's coordinate: every block by the same small lag.
  const float lag = placed.begin()->second - laid.begin()->second;
  EXPECT_GE(lag, 0);
  EXPECT_LT(lag, 2);
  for (const auto& [id, z] : laid) {
    ASSERT_TRUE(placed.contains(id)) << id;
    EXPECT_NEAR(placed.at(id) - z, lag, 1e-3) << id;
  }
}

TEST(RunRoadTest, BlocksBehindTheCarAreDestroyedOnBothDevices) {
  RunDuo duo;
  RoadView road{duo};
  duo.StartRun();
  duo.StepFor(0.2);
  const int driver = road.Driver();
  const int shooter = 1 - driver;
  const std::uint64_t rearmost = road.BlockZ(driver).begin()->first;  // the first laid
  // Its front edge, 30 ahead at the start, must fall 20 behind the car: a road of 50.
  duo.WaitFor([&] { return !road.BlockZ(driver).contains(rearmost); }, "the driver destroys the first block");
  EXPECT_GT(road.Model(driver).playerPseudoCoordinate.Get(), 50);
  duo.WaitFor([&] { return !road.BlockZ(shooter).contains(rearmost); }, "the shooter loses it too", 1);
  EXPECT_GE(road.BlockZ(driver).size(), 6u) << "new blocks ahead took its place";
}

}  // namespace
}  // namespace run::testing
