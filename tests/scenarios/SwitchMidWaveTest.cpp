/*
 * Runs two-device combat scenarios in which driver and shooter swap roles while robots, damage
 * timers or shots are still active. The MidWave fixture wraps a CombatDuo, listens on both devices
 * for the switch starting and its camera landing, and offers helpers that read health, spawn
 * counts and object ids inside the right device's context. The tests set up a state under the
 * first roles, switch, wait for both flights and then check that the new owner carries the state
 * on. Device A drives first and B shoots first, so after one switch B owns the car and A owns the
 * turret and the robots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "combat/CarHealth.h"
#include "combat/EnemyRobotRealtimeModelHandler.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/ReplicatedTransform.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using platform::Ref;
using platform::SceneObject;

constexpr int A = CombatDuo::DRIVER;   // the room owner, drives until the switch
constexpr int B = CombatDuo::SHOOTER;  // the guest, shoots until the switch

// A wave under way and a switch in the middle of it: each device's switch camera flights are counted and
// timed from the start of its switch, in the harness's real time.
struct MidWave {
  static constexpr const char* ROCK_TAG = "TestRock";
  // Past the tutorial, whose coaching keeps the switch locked until its own turn.
  CombatDuo duo{true};
  int flights[2] = {0, 0};
  // Stays at -1 until the first landing, so a flight that never ended cannot pass for a very short
  // one.
  double flightSeconds[2] = {-1, -1};
  double switchedAt[2] = {0, 0};

  MidWave() {
    // The handlers outlive this loop, so they capture the device number by value; a reference
    // would dangle once the constructor returns.
    for (int device = 0; device < 2; ++device)
      duo.On(device, [&, device] {
        // Only the test's rocks cost the car points, not the real road's obstacles it drives into unsteered.
        duo.Car(device)->_obstacleFilterTag = ROCK_TAG;
        // Stamps the moment this device enters Switching. The two devices may enter it at
        // different times, so each has its own start.
        duo.Find<SwitchController>(device)->OnSwitchStateChangeEvent.Subscribe([this, device](SwitchStateEnum state) {
          if (state == SwitchStateEnum::Switching) switchedAt[device] = duo.harness->Now();
        });
        duo.Find<CamerasController>(device)->_switchCameraManager->OnSwitchTransitionAnimationDoneEvent.Subscribe(
            [this, device] {
              // The first landing alone is timed, while later ones still raise the count, which
              // lets a test notice a flight reported twice.
              if (++flights[device] == 1) flightSeconds[device] = duo.harness->Now() - switchedAt[device];
            });
      });
  }
  void Switch() { duo.SwitchRoles(); }
  // The flight counts are never reset, so this waits properly for the first switch of a MidWave;
  // after a second one it would return at once.
  void SwitchAndLand() {
    Switch();
    duo.WaitFor([&] { return flights[A] > 0 && flights[B] > 0; }, "both switch cameras arriving", 10);
  }
  // A robot is a separate object on each device, so references from A and B cannot be compared.
  // The network object id is what the two copies have in common.
  std::uint64_t Id(int device, const Ref<EnemyRobot>& robot) {
    return duo.On(device, [&] { return robot->GetComponent<platform::room::NetworkedObject>()->ObjectId(); });
  }
  int Health(int device) {
    return duo.On(device, [&] { return duo.Car(device)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
  }
  int Spawned(int device) {
    return duo.On(device, [&] { return duo.Enemies(device).Model()->spawnedEnemiesAmount.Get(); });
  }
  // A solid object with the obstacle tag on the car of that device, for a few frames.
  void Obstacle(int device) {
    // The rock is placed exactly on the car, so its 2 by 2 by 2 box overlaps the car from the
    // first step.
    Ref<SceneObject> rock = duo.On(device, [&] {
      auto object = SceneObject::Create("Rock");
      object->SetTag(ROCK_TAG);
      object->AddComponent<platform::physics::BoxCollider>()->size = {2, 2, 2};
      object->GetTransform().SetPosition(duo.Car(device)->GetTransform().Position());
      return object;
    });
    // The stay of 0.1 seconds gives physics some frames to report the contact. The rock is then
    // moved far off instead of being destroyed, and callers count these 0.1 seconds in their own
    // timings.
    duo.StepFor(0.1);
    duo.On(device, [&] { rock->GetTransform().SetPosition({0, 0, 500}); });
  }
};

TEST(SwitchMidWaveTest, BothSwitchCamerasFlyInTheSameRealTimeAtEitherTimeScaleReportOnceAndResumePlay) {
  const float scales[] = {1, 0.5f};
  double seconds[2][2];
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(scales[row]);
    MidWave wave;
    wave.duo.SpawnPinkRobots();
    // Time scale belongs to a device, so it is set inside both contexts; setting it on one would
    // leave the other at normal speed.
    for (int device = 0; device < 2; ++device)
      wave.duo.On(device, [&] { platform::CurrentTime().SetTimeScale(scales[row]); });
    wave.Switch();
    wave.duo.harness->Step();
    for (int device = 0; device < 2; ++device) {
      EXPECT_EQ(wave.duo.Player(device).LiveCamera().name, "TransitionCamera") << device;
      EXPECT_NE(wave.duo.PausedSystems(device), "") << device << " paused through its flight";
    }
    wave.duo.WaitFor([&] { return wave.flights[A] > 0 && wave.flights[B] > 0; }, "both flights", 10);
    // Waits past the landing so that a second report would show up in the count and the paused
    // systems have time to resume.
    wave.duo.StepFor(1.5);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(wave.flights[device], 1);
      EXPECT_EQ(wave.duo.PausedSystems(device), "") << "play resumed at the end of the flight";
      EXPECT_EQ(wave.duo.Player(device).LiveCamera().name, device == A ? "ShooterCamera" : "DriverCamera");
      seconds[row][device] = wave.flightSeconds[device];
    }
  }
  // The comparisons below all use this flight as their yardstick, so it must first be shown to
  // last a real length of time; otherwise two instant flights would agree with each other.
  EXPECT_GT(seconds[0][A], 0.5);
  for (int device = 0; device < 2; ++device) {
    EXPECT_NEAR(seconds[0][device], seconds[0][A], 0.05) << device;
    // A flight run on scaled time would take twice as long at scale 0.5, for example 2 seconds
    // instead of 1, and miss the 0.05 tolerance.
    EXPECT_NEAR(seconds[1][device], seconds[0][A], 0.05) << device;
  }
}

TEST(SwitchMidWaveTest, TheCarTheTurretAndTheRobotsChangeOwnerAndTheRobotKeepsItsPathToTheCar) {
  MidWave wave;
  CombatDuo& duo = wave.duo;
  const auto robot = duo.SpawnPinkRobots().front();
  duo.StepFor(0.5);
  const auto handler = [](const Ref<EnemyRobot>& which) {
    return which->GetComponent<EnemyRobotRealtimeModelHandler>();
  };
  ASSERT_EQ(duo.On(B, [&] { return handler(robot)->GetBehaviourPhase(); }), EnemyRobot::BehaviourPhaseEnum::Approach);
  wave.Switch();
  // Read from B's copy straight after the switch, before the camera flights are waited for, so
  // these are the values A has to continue from.
  const platform::Vector3 before = duo.On(B, [&] { return robot->GetTransform().Position(); });
  const float phaseTimeBefore = duo.On(B, [&] { return handler(robot)->GetCurrentPhaseTime(); });
  duo.WaitFor([&] { return wave.flights[A] > 0 && wave.flights[B] > 0; }, "both switch cameras arriving", 10);
  const std::uint64_t id = wave.Id(B, robot);
  Ref<EnemyRobot> taken;
  // Finds A's own copy of B's robot by its id. The later checks on the new owner need this
  // reference, as the one in robot belongs to B.
  for (const auto& candidate : duo.Robots(A))
    if (wave.Id(A, candidate) == id) taken = candidate;
  ASSERT_TRUE(taken);

  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    duo.On(device, [&] {
      // The same switch moves ownership in opposite directions: the car and its health go to B,
      // the new driver, while the turret's aim and the robots go to A, the new shooter.
      EXPECT_EQ(duo.Car(device)->Model()->meta.IsOwnedLocally(), device == B) << "the car's position";
      EXPECT_EQ(duo.Car(device)->GetComponent<CarHealth>()->Model()->meta.IsOwnedLocally(), device == B);
      EXPECT_EQ(duo.Find<FPSController>(device)->GetComponent<platform::room::ReplicatedTransform>()->IsOwnedLocally(),
                device == A)
          << "the turret's aim";
      for (const auto& each : duo.Robots(device)) {
        EXPECT_EQ(each->GetComponent<platform::room::NetworkedObject>()->IsOwnedLocally(), device == A);
        EXPECT_EQ(each->GetComponent<platform::room::ReplicatedTransform>()->IsOwnedLocally(), device == A);
      }
    });
  }

  // Held still through the switch, then on along the same line from where it stood.
  const platform::Vector3 resumed = duo.On(A, [&] { return taken->GetTransform().Position(); });
  // The approach runs along z, so x must match almost exactly, while z may differ by up to half a
  // unit.
  EXPECT_NEAR(resumed.x, before.x, 1e-4);
  EXPECT_NEAR(resumed.z, before.z, 0.5) << "no jump at the hand-over";
  // A phase time restarted from zero at the hand-over would fall below the earlier reading and
  // fail here.
  EXPECT_GE(duo.On(A, [&] { return handler(taken)->GetCurrentPhaseTime(); }), phaseTimeBefore);
  duo.WaitFor(
      [&] {
        return duo.On(A, [&] { return handler(taken)->GetBehaviourPhase(); }) == EnemyRobot::BehaviourPhaseEnum::Blink;
      },
      "the new shooter ends the approach", 5);
  const float target = duo.On(A, [&] { return taken->_targetApproachOffset; });
  for (int device = 0; device < 2; ++device) {
    const auto& shown = device == A ? taken : robot;
    const platform::Vector3 at = duo.On(device, [&] { return shown->GetTransform().Position(); });
    EXPECT_NEAR(at.x, before.x, 1e-3) << device;
    EXPECT_NEAR(at.z, target, 0.5) << device << " at the approach's end";
  }
  // A Ref tests false once its object is destroyed, so this waits until both devices' copies are
  // gone.
  duo.WaitFor([&] { return !taken && !robot; }, "the robot crashing into the car", 10);
}

TEST(SwitchMidWaveTest, TheNewShooterSpawnsWhatIsLeftOfTheWave) {
  MidWave wave;
  CombatDuo& duo = wave.duo;
  SegmentObjective order = RobotWave("R", true, 3);
  // Equal limits take the chance out of the spawn delay: the robots come one second apart, which
  // leaves room to switch between the second and the third.
  order._minSpawnDelay = order._maxSpawnDelay = 1;
  duo.Order(order, PlayerColor::Pink);
  std::set<std::uint64_t> seen[2];
  // Ids are gathered at each poll and kept in a set, so a robot that vanishes later still counts
  // and one seen many times counts once.
  const auto note = [&] {
    for (int device = 0; device < 2; ++device)
      for (const auto& robot : duo.Robots(device)) seen[device].insert(wave.Id(device, robot));
  };
  duo.WaitFor(
      [&] {
        note();
        return wave.Spawned(B) == 2;
      },
      "two robots from the first shooter", 5);
  wave.SwitchAndLand();
  duo.WaitFor(
      [&] {
        note();
        return seen[A].size() == 3;
      },
      "the third robot", 5);
  // A creates the third robot and so lists it before B does. With ids 1, 2 and 3 in A's set and 1
  // and 2 in B's, the search yields 3. It relies on B not having noted that robot when the wait
  // ends, since the result is dereferenced unchecked.
  const std::uint64_t third =
      *std::find_if(seen[A].begin(), seen[A].end(), [&](std::uint64_t id) { return !seen[B].contains(id); });
  for (const auto& robot : duo.Robots(A))
    if (wave.Id(A, robot) == third)
      EXPECT_TRUE(duo.On(A, [&] { return robot->GetComponent<platform::room::NetworkedObject>()->IsOwnedLocally(); }))
          << "created by the new shooter";
  // At one robot a second, three more seconds would bring extra robots if the new shooter had
  // started its count again from zero.
  duo.StepFor(3);
  note();
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(seen[device].size(), 3u) << device << " the cap counts the wave across the switch";
    EXPECT_EQ(wave.Spawned(device), 3) << device;
  }
}

TEST(SwitchMidWaveTest, TheNewDriverGoesOnWithTheCarsDamageCooldownAndRegenerationTime) {
  MidWave wave;
  CombatDuo& duo = wave.duo;
  std::vector<bool> feedback[2];
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&, device] {
      // The flag is true for damage and false for regained health, so the order of the entries
      // tells the story of the hits.
      CarController::OnHealthValueChangedEvent().Subscribe(
          [&, device](bool damaged) { feedback[device].push_back(damaged); });
    });
  wave.Obstacle(A);
  // Obstacle has already used 0.1 seconds, so these 0.4 bring the time since the hit to about 0.5,
  // the figure added back below.
  duo.StepFor(0.4);  // half a second of the cooldown and of the regeneration time spent by the first driver
  ASSERT_EQ(wave.Health(A), 2);
  wave.SwitchAndLand();
  // Taken after the landing, so the time spent switching is left out of the regeneration sum.
  const double resumedAt = duo.harness->Now();

  wave.Obstacle(B);  // within what is left of the cooldown
  EXPECT_EQ(wave.Health(B), 2);
  duo.WaitFor([&] { return wave.Health(A) == 3 && wave.Health(B) == 3; }, "full health again", 10);
  const double regenerationSeconds = 0.5 + (duo.harness->Now() - resumedAt);
  const float regenDuration = duo.On(B, [&] { return duo.Car(B)->GetComponent<CarHealth>()->_regenDuration; });
  EXPECT_NEAR(regenerationSeconds, regenDuration, 0.1) << "counted on from the first driver's time";
  duo.StepFor(0.5);
  // One loss and one recovery on both devices: a second loss would mean the cooldown had started
  // afresh, and a second recovery that health was given back twice.
  for (int device = 0; device < 2; ++device) EXPECT_EQ(feedback[device], (std::vector<bool>{true, false})) << device;
}

TEST(SwitchMidWaveTest, AShotInFlightAtTheSwitchFinishesItsFlightAndItsKillCountsOnce) {
  MidWave wave;
  CombatDuo& duo = wave.duo;
  const auto robot = duo.SpawnPinkRobots().front();
  // With one health left, a single hit kills, so the kill count depends on this one shot. B writes
  // it because B still owns the robot.
  duo.On(B, [&] { robot->Model()->currentHealth = 1; });
  const auto projectile = duo.On(B, [&] {
    auto shot = duo.Car(B)->_automaticRifleController->GetInactiveProjectile();
    shot->SetDamageColor(PlayerColor::Pink);
    // Starts the shot 12 units from the robot along z and points it back down z, so it flies
    // straight at the target and needs some frames to arrive.
    shot->GetTransform().SetPosition(robot->GetTransform().Position() + platform::Vector3{0, 0, 12});
    shot->GetTransform().SetForward({0, 0, -1});
    shot->GetSceneObject().SetActive(true);
    return shot;
  });
  duo.harness->Step();
  wave.Switch();
  // Makes sure the switch really caught the shot in the air; had it already hit, the test would
  // prove nothing about the hand-over.
  ASSERT_TRUE(duo.On(B, [&] { return projectile->Moves() && !projectile->DidHit(); })) << "still in flight";

  duo.WaitFor([&] { return duo.On(B, [&] { return projectile->DidHit(); }); }, "the shot reaching the robot", 1);
  duo.WaitFor([&] { return wave.flights[A] > 0 && wave.flights[B] > 0; }, "both flights", 10);
  // Leaves time for a late or repeated kill to replicate, so a count of 2 would be seen on either
  // device.
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Robots(device).size(), 1u) << "the struck robot gone";
    EXPECT_EQ(duo.RobotKills(device), 1);
  }
  EXPECT_FALSE(robot);
}

}  // namespace
}  // namespace combat::testing
