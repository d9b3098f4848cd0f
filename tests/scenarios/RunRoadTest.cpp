#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RunRoadSupport.h"

namespace run::testing {
namespace {

// A run just started from the lobby, its first blocks laid.
class RunRoadTest : public ::testing::Test {
 protected:
  RunRoadTest() {
    duo.StartRun();
    duo.StepFor(0.2);
    driver = road.Driver();
    shooter = 1 - driver;
  }

  RunDuo duo;
  RoadView road{duo};
  int driver = 0;
  int shooter = 1;
};

TEST_F(RunRoadTest, TheDriversFirstFrameLaysTheRoadFrom10To110AndTheShooterHoldsTheSameBlocks) {
  EXPECT_EQ(road.RearEdges(driver, true), (std::vector<float>{10, 30, 50, 70, 90, 110}));
  ExpectContiguous(road.RearEdges(driver), 20);

  const auto laid = road.BlockZ(driver);
  const auto placed = road.BlockZ(shooter);
  ExpectSameBlocks(laid, placed);
  EXPECT_GE(placed.begin()->second, laid.begin()->second) << "the shooter's coordinate trails the driver's";
}

TEST_F(RunRoadTest, BlocksBehindTheCarAreDestroyedOnBothDevices) {
  const std::uint64_t rearmost = road.BlockZ(driver).begin()->first;  // the first laid
  // Its front edge, 30 ahead at the start, must fall 20 behind the car: a road of 50.
  duo.WaitFor([&] { return !road.BlockZ(driver).contains(rearmost); }, "the driver destroys the first block");
  EXPECT_GT(road.Model(driver).playerPseudoCoordinate.Get(), 50);
  duo.WaitFor([&] { return !road.BlockZ(shooter).contains(rearmost); }, "the shooter loses it too", 1);
  EXPECT_GE(road.BlockZ(driver).size(), 6u) << "new blocks ahead took its place";
}

}  // namespace
}  // namespace run::testing
