/*
 * Checks that DifficultyPhaseEndless::Initialize derives its working values from the base values
 * within the set limits. Each case fills the base values, cap and distance bounds, calls
 * Initialize once and compares the results.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/DifficultyPhaseEndless.h"

namespace {

// The fields up to maxWave are input; amounts and wave are the expected results.
struct InitializeCase {
  const char* name;
  EnemyAmountRange base;
  int cap;
  float baseWave, minWave, maxWave;
  EnemyAmountRange amounts;
  float wave;
};

class DifficultyPhaseEndlessTest : public ::testing::TestWithParam<InitializeCase> {};

TEST_P(DifficultyPhaseEndlessTest, CopiesTheBaseValuesWithinTheirBounds) {
  const auto& c = GetParam();
  DifficultyPhaseEndless phase;
  // The last value, 30, is the base colour switch distance. It lies below the range of 50 to 80
  // set here, so each case expects 50.
  phase.difficultyPhaseBaseValues = {4, c.base, c.baseWave, 30};
  phase.maxEnemyCap = c.cap;
  phase.minWaveDistance = c.minWave;
  phase.maxWaveDistance = c.maxWave;
  phase.minColorSwitchDistance = 50;
  phase.maxColorSwitchDistance = 80;
  phase.Initialize();
  EXPECT_EQ(phase.difficultyLevel, 4);
  EXPECT_EQ(phase.enemiesAmount.min, c.amounts.min);
  EXPECT_EQ(phase.enemiesAmount.max, c.amounts.max);
  EXPECT_EQ(phase.waveDistance, c.wave);
  EXPECT_EQ(phase.colorSwitchDistance, 50) << "the colour switch distance is clamped the same way";
}

// The cap limits only the maximum, so {8, 9} with a cap of 6 becomes {8, 6}, with the least above
// the most. Crossed bounds show the clamp's order: 40 is raised to the minimum 150, then cut to
// the maximum 50.
INSTANTIATE_TEST_SUITE_P(Cases, DifficultyPhaseEndlessTest,
                         ::testing::Values(InitializeCase{"CapBelowTheMost", {2, 9}, 6, 100, 50, 150, {2, 6}, 100},
                                           InitializeCase{"CapAboveTheMost", {2, 9}, 12, 100, 50, 150, {2, 9}, 100},
                                           InitializeCase{"TheLeastIsNotCapped", {8, 9}, 6, 100, 50, 150, {8, 6}, 100},
                                           InitializeCase{"WaveBelowItsBounds", {2, 9}, 12, 40, 50, 150, {2, 9}, 50},
                                           InitializeCase{"WaveAboveItsBounds", {2, 9}, 12, 400, 50, 150, {2, 9}, 150},
                                           InitializeCase{
                                               "CrossedBoundsTheMaximumWins", {2, 9}, 12, 40, 150, 50, {2, 9}, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
