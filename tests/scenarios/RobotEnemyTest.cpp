/*
 * Sends robot waves into a fight on two devices and checks what each side sees. An order makes the
 * shooter's device spawn robots that it owns and moves, while the driver's device shows its copies
 * and reports a crash into the car. Hits are tried on the shooter's side, and health, kills and
 * explosions are then read per device after enough stepping for them to cross. Reads of scene
 * objects go through duo.On for the device concerned, and a robot handle that tests false means
 * the robot is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "combat/CarController.h"
#include "combat/CarHealth.h"
#include "combat/EnemyRobotRealtimeModelHandler.h"
#include "online/QyrRealtime.h"
#include "platform/room/NetworkedObject.h"
#include "run/BlockHandler.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

// Each name is followed by a space, so an expected text ends in one too, and no robots give an
// empty text. Comparing the whole text checks the names and the number of robots together.
std::string Names(CombatDuo& duo, int device) {
  std::string names;
  for (const auto& robot : duo.Robots(device)) names += robot->GetSceneObject().Name() + " ";
  return names;
}

TEST(RobotEnemyTest, ADriversOrderSpawnsUpToItsCapOfTheColouredRobotOwnedByTheShooterOnBoth) {
  CombatDuo duo;
  const auto robots = duo.SpawnPinkRobots();
  EXPECT_EQ(Names(duo, CombatDuo::SHOOTER), "RPink(Clone) RPink(Clone) ");
  EXPECT_EQ(Names(duo, CombatDuo::DRIVER), "RPink(Clone) RPink(Clone) ");
  for (const auto& robot : robots) {
    EXPECT_TRUE(duo.On(CombatDuo::SHOOTER,
                       [&] { return robot->GetComponent<platform::room::NetworkedObject>()->IsOwnedLocally(); }));
    EXPECT_EQ(duo.On(CombatDuo::SHOOTER, [&] { return robot->CurrentHitColorFilter(); }), PlayerColor::Pink);
  }
  for (const auto& robot : duo.Robots(CombatDuo::DRIVER))
    EXPECT_EQ(duo.On(CombatDuo::DRIVER, [&] { return robot->CurrentHitColorFilter(); }), PlayerColor::Pink);

  // The shooter's device moves them; the driver's shows them where they are.
  duo.StepFor(1);
  // Keyed by object id, so that a robot is compared with its own copy whatever order the two
  // devices list them in.
  std::map<std::uint64_t, float> shooterZ;
  for (const auto& robot : duo.Robots(CombatDuo::SHOOTER))
    shooterZ[duo.On(CombatDuo::SHOOTER, [&] {
      return robot->GetComponent<platform::room::NetworkedObject>()->ObjectId();
    })] = duo.On(CombatDuo::SHOOTER, [&] { return robot->GetTransform().Position().z; });
  for (const auto& robot : duo.Robots(CombatDuo::DRIVER)) {
    const auto id =
        duo.On(CombatDuo::DRIVER, [&] { return robot->GetComponent<platform::room::NetworkedObject>()->ObjectId(); });
    // Has to come before the lookups with []: for an unknown id those would insert 0, and 0 passes
    // the "came closer" check against -20.
    ASSERT_TRUE(shooterZ.contains(id));
    EXPECT_GT(shooterZ[id], -20) << "it came closer";
    // The robot is moving and its copy follows over the room, so the two positions may differ a
    // little.
    EXPECT_NEAR(duo.On(CombatDuo::DRIVER, [&] { return robot->GetTransform().Position().z; }), shooterZ[id], 0.5);
  }

  // The same text is the same order: neither the count nor the wave starts again.
  duo.Order(RobotWave("R", true, 2), PlayerColor::Pink);
  duo.StepFor(1);
  EXPECT_EQ(duo.Robots(CombatDuo::SHOOTER).size(), 2u);
  EXPECT_EQ(duo.Robots(CombatDuo::DRIVER).size(), 2u);
}

TEST(RobotEnemyTest, ARobotApproachesBlinksOnBothDevicesStandsStillWhilePausedThenRushesIntoTheCarAndGoes) {
  CombatDuo duo;
  const auto robot = duo.SpawnPinkRobots().front();
  // Asks the shooter's copy afresh on each call, which lets the waits below poll it while the
  // harness steps.
  const auto phase = [&] {
    return duo.On(CombatDuo::SHOOTER,
                  [&] { return robot->GetComponent<EnemyRobotRealtimeModelHandler>()->GetBehaviourPhase(); });
  };
  duo.WaitFor([&] { return phase() == EnemyRobot::BehaviourPhaseEnum::Blink; }, "the blink phase", 10);
  // Time for the blink flag to travel to the driver's device before both sides are asked.
  duo.StepFor(0.3);
  const auto driverRobot = duo.Robots(CombatDuo::DRIVER).front();
  EXPECT_TRUE(duo.On(CombatDuo::SHOOTER, [&] { return robot->IsBlinking(); }));
  EXPECT_TRUE(duo.On(CombatDuo::DRIVER, [&] { return driverRobot->IsBlinking(); })) << "the flag reached the driver";

  const auto z = [&] { return duo.On(CombatDuo::SHOOTER, [&] { return robot->GetTransform().Position().z; }); };
  // Only the shooter's device is paused. That is enough to hold the robot, since this is the
  // device that moves it.
  duo.On(CombatDuo::SHOOTER, [&] { duo.Run(CombatDuo::SHOOTER)->PauseSystems(true); });
  const float pausedAt = z();
  duo.StepFor(0.5);
  EXPECT_NEAR(z(), pausedAt, 1e-3) << "a paused robot stands still";
  duo.On(CombatDuo::SHOOTER, [&] { duo.Run(CombatDuo::SHOOTER)->PauseSystems(false); });

  // The pause fell within the blink phase, so reaching the crash phase also shows that the robot
  // picks up its behaviour again after resuming.
  duo.WaitFor([&] { return phase() == EnemyRobot::BehaviourPhaseEnum::CrashIntoPlayer; }, "the crash phase", 10);
  EXPECT_FALSE(duo.On(CombatDuo::SHOOTER, [&] { return robot->IsBlinking(); })) << "the shooter ended the blink";
  duo.WaitFor([&] { return !robot && !driverRobot; }, "the robot gone from both devices once it reaches the car", 5);
}

TEST(RobotEnemyTest, ARobotReachingTheCarIsDestroyedByTheDriverForOnePointWithoutAKillAndReportedOnce) {
  CombatDuo duo;
  std::vector<std::string> sources[2];
  // device is captured by value because the loop variable no longer exists when the event fires.
  // The event accessor takes no device, so the surrounding On decides whose event is subscribed
  // to.
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&, device] {
      CarController::OnCollisionWithDamageSourceEvent().Subscribe(
          [&sources, device](const std::string& name) { sources[device].push_back(name); });
    });
  const auto health = [&](int device) {
    return duo.On(device, [&] { return duo.Car(device)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
  };
  // Read before the order goes out, so the loss is measured against the real starting value and
  // not a fixed number.
  const int full = health(CombatDuo::DRIVER);
  duo.Order(RobotWave("R", true, 1), PlayerColor::Pink);
  duo.WaitFor([&] { return duo.Robots(CombatDuo::SHOOTER).size() == 1; }, "one robot", 5);
  const auto robot = duo.Robots(CombatDuo::SHOOTER).front();
  duo.WaitFor([&] { return !robot; }, "the robot reaching the car", 15);
  duo.StepFor(0.5);
  EXPECT_TRUE(duo.Robots(CombatDuo::DRIVER).empty());
  // Both devices must show the same outcome: one point lost, not one for each device, and one
  // explosion. The kill count stays at 0 because a robot that ends itself on the car was not shot
  // down.
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(health(device), full - 1) << device;
    EXPECT_EQ(duo.RobotKills(device), 0) << device;
    EXPECT_EQ(duo.Explosions(device), 1) << device;
  }
  EXPECT_EQ(sources[CombatDuo::DRIVER], std::vector<std::string>{"RPink(Clone)"}) << "the room owner reports it once";
  EXPECT_TRUE(sources[CombatDuo::SHOOTER].empty());
}

TEST(RobotEnemyTest, PinkHitsKillAfterTheStartingHealthWithOneKillAndAnExplosionOnBothWhileBlueHitsBounce) {
  CombatDuo duo;
  const auto robot = duo.SpawnPinkRobots().front();
  const int health = duo.On(CombatDuo::SHOOTER, [&] { return robot->_startingHealth; });
  // With a single point the loop below would land no pink hit, and the check for being alive on
  // the last point would prove nothing.
  ASSERT_GT(health, 1);

  duo.On(CombatDuo::SHOOTER, [&] {
    const platform::Vector3 at = robot->GetTransform().Position();
    EXPECT_FALSE(robot->TryHit(PlayerColor::Blue, at, at));
    EXPECT_EQ(robot->Model()->currentHealth.Get(), health) << "a blue hit does no harm";
    // Lands one hit fewer than the health: with 3 points, hits 1 and 2 leave the robot on 1. A hit
    // in its own colour returns true, whereas the blue one above returned false.
    for (int hit = 1; hit < health; ++hit) EXPECT_TRUE(robot->TryHit(PlayerColor::Pink, at, at));
  });
  // Gives a premature removal or explosion time to show on either device before the checks that
  // there is none.
  duo.StepFor(0.2);
  ASSERT_TRUE(robot) << "alive on its last point";
  EXPECT_EQ(duo.Explosions(CombatDuo::DRIVER), 0);

  // The last point is taken by a real projectile instead of a direct call, so the path from shot
  // to removal, kill and explosion is covered as well.
  duo.FireAt(robot);
  duo.WaitFor([&] { return !robot; }, "the last pink projectile destroys the robot", 2);
  duo.StepFor(0.3);
  // Two robots were spawned and one was shot, so the other must remain on both devices.
  EXPECT_EQ(duo.Robots(CombatDuo::SHOOTER).size(), 1u);
  EXPECT_EQ(duo.Robots(CombatDuo::DRIVER).size(), 1u);
  EXPECT_EQ(duo.RobotKills(CombatDuo::SHOOTER), 1);
  EXPECT_EQ(duo.RobotKills(CombatDuo::DRIVER), 1);
  EXPECT_EQ(duo.Explosions(CombatDuo::SHOOTER), 1);
  EXPECT_EQ(duo.Explosions(CombatDuo::DRIVER), 1);
}

TEST(RobotEnemyTest, ABlueProjectileBouncesOffAPinkRobotHarmlesslyAndShrinksAway) {
  CombatDuo duo;
  const auto robot = duo.SpawnPinkRobots().front();
  const int health = duo.On(CombatDuo::SHOOTER, [&] { return robot->Model()->currentHealth.Get(); });
  // The handle is kept because the same projectile is followed from its bounce until it is
  // switched off.
  const auto projectile = duo.FireAt(robot, PlayerColor::Blue);
  duo.WaitFor([&] { return duo.On(CombatDuo::SHOOTER, [&] { return projectile->DidBounce(); }); }, "the bounce", 1);
  EXPECT_TRUE(duo.On(CombatDuo::SHOOTER, [&] { return projectile->Moves(); })) << "it flies on, slower";
  EXPECT_EQ(duo.On(CombatDuo::SHOOTER, [&] { return robot->Model()->currentHealth.Get(); }), health);
  // A spent projectile is deactivated rather than destroyed, so the wait asks for ActiveSelf.
  // Testing the handle, as is done for robots, would not tell.
  duo.WaitFor([&] { return duo.On(CombatDuo::SHOOTER, [&] { return !projectile->GetSceneObject().ActiveSelf(); }); },
              "back in the pool after its shrink", 1);
  EXPECT_EQ(duo.RobotKills(CombatDuo::SHOOTER), 0);
}

TEST(RobotEnemyTest, TwoProjectilesStrikingAOnePointRobotInOneStepMakeOneKill) {
  CombatDuo duo;
  const auto robot = duo.SpawnPinkRobots().front();
  // Set directly to 1 so that either projectile alone is enough to kill.
  duo.On(CombatDuo::SHOOTER, [&] { robot->Model()->currentHealth = 1; });
  // Both shots leave with no step between them and so reach the robot together. The second then
  // strikes one that has no health left, and must not add a kill or an explosion.
  duo.FireAt(robot);
  duo.FireAt(robot);
  duo.WaitFor([&] { return !robot; }, "the robot destroyed", 2);
  duo.StepFor(0.3);
  EXPECT_EQ(duo.RobotKills(CombatDuo::SHOOTER), 1);
  EXPECT_EQ(duo.RobotKills(CombatDuo::DRIVER), 1);
  EXPECT_EQ(duo.Explosions(CombatDuo::DRIVER), 1);
}

TEST(RobotEnemyTest, AnOrderNamingATemplateOutsideTheListCreatesAndCountsNothing) {
  // Two ways to be outside the list: the name of a prefab used for something else, and a made-up
  // name.
  const std::string cases[] = {GameplayController::DEFAULT_CAR_PREFAB, "Nope"};
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    // A new pair for each name, so that counts and log entries from the first case cannot satisfy
    // the second.
    CombatDuo duo;
    // Without the road's blocks, which come and go meanwhile.
    const auto networkedObjects = [&] {
      return duo.On(CombatDuo::SHOOTER, [] {
        const auto objects = QyrRealtime::Instance()->NetworkedObjects();
        // Empty handles are tested first, before a component is asked for. Leaving out road blocks
        // keeps the count steady, since they are spawned and destroyed while the second passes.
        return std::count_if(objects.begin(), objects.end(), [](const auto& object) {
          return object && !object->template GetComponent<BlockHandler>();
        });
      });
    };
    const auto objectsBefore = networkedObjects();
    duo.Order(RobotWave(name, false, 2), PlayerColor::Pink);
    duo.StepFor(1);
    EXPECT_EQ(networkedObjects(), objectsBefore);
    EXPECT_EQ(
        duo.On(CombatDuo::SHOOTER, [&] { return duo.Enemies(CombatDuo::SHOOTER).Model()->spawnedEnemiesAmount.Get(); }),
        0);
    // At least one, because the number of attempts the order leads to within the second is not
    // part of the rule.
    EXPECT_GE(duo.Errors(CombatDuo::SHOOTER, "EnemiesController::SpawnEnemy : Cannot find enemy prefab " + name), 1);
  }
}

}  // namespace
}  // namespace combat::testing
