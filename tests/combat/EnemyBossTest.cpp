/*
 * Checks the parts of the boss that can be observed with no realtime model bound: the health
 * threshold of the second phase, a phase step that must leave the boss where it is, and the choice
 * of laser state. UnboundBoss builds the boss for all three, and the log shows which accessors
 * missed the model.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/EnemyBoss.h"
#include "combat/EnemyBossRealtimeModelHandler.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Transform.h"

namespace platform::testing {
namespace {

using Mode = EnemyBoss::BossTargetingModeEnum;
using Lasers = EnemyBoss::LasersStateEnum;

// A boss woken outside any room, so that no model is ever bound to it.
Ref<EnemyBoss> UnboundBoss(int startingHealth) {
  auto root = SceneObject::Create("Boss");
  // The starting health is set while the object is inactive, so the boss already has it when it
  // wakes.
  root->SetActive(false);
  root->AddComponent<EnemyBossRealtimeModelHandler>();
  auto boss = root->AddComponent<EnemyBoss>();
  boss->_startingHealth = startingHealth;
  root->SetActive(true);
  return boss;
}

TEST(EnemyBossTest, TheSecondPhaseStartsAtHalfTheStartingHealthAHalfGoingToTheEvenNeighbour) {
  struct Case {
    int startingHealth;
    int threshold;
  };
  // Halves round to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4 and 0.5 gives 0,
  // where plain rounding up would give 3 for a health of 5.
  for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{10, 5}}) {
    DeviceFixture fixture;
    EXPECT_EQ(UnboundBoss(c.startingHealth)->HealthValueForSecondPhase(), c.threshold) << c.startingHealth;
  }
}

TEST(EnemyBossTest, WithoutAModelAStepAsksForTheNextPhaseLogsEachAccessorAndMovesNothing) {
  DeviceFixture fixture;
  auto boss = UnboundBoss(10);
  boss->GetTransform().SetPosition({1, 2, 3});
  EXPECT_TRUE(boss->ManageCurrentPhase(0.1f)) << "the phase reads None";
  boss->GoNextPhase();
  EXPECT_EQ(boss->GetTransform().Position(), (Vector3{1, 2, 3}));
  // The messages come from the step and the phase change above together, so both calls have to run
  // before the log is searched.
  for (const std::string accessor : {"GetCurrentPhaseTime", "SetCurrentPhaseTime", "GetBehaviourPhase",
                                     "SetStartApproachOffset", "SetBehaviourPhase"}) {
    EXPECT_TRUE(fixture.device.GetLog().Contains(
        LogType::Error, "EnemyBossRealtimeModelHandler::" + accessor + " : realtime model is null"))
        << accessor;
  }
}

TEST(EnemyBossTest, ALaserStateChosenWithoutTargetingModeLogsAndTakesTheRightLaser) {
  DeviceFixture fixture;
  auto boss = UnboundBoss(10);
  // The flag picks preparing or firing; with no mode to pick the side, both fall to the right
  // laser.
  EXPECT_EQ(boss->SelectLaserState(true, Mode::None), Lasers::PrepaRight);
  EXPECT_EQ(boss->SelectLaserState(false, Mode::None), Lasers::FireRight);
  EXPECT_TRUE(
      fixture.device.GetLog().Contains(LogType::Error, "EnemyBoss::SelectLaserState : No targeting mode selected"));
}

}  // namespace
}  // namespace platform::testing
