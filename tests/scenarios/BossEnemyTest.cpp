/*
 * Plays a boss fight on two devices and checks its targeting, lasers, second phase, death and
 * behaviour across a role switch, mostly by comparing what both devices show. BossDuo brings the
 * boss into a run and replaces the shooter's random source with values from the test. A cycle goes
 * from approach through thinking, aiming and preparing to firing, then back to thinking; the
 * shooter's device runs it and the other follows the replicated state. Draws and positions must be
 * set while the boss still approaches, because the thinking uses them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "combat/BossColorSwapper.h"
#include "combat/BossMaterialHolder.h"
#include "combat/CarController.h"
#include "combat/CarHealth.h"
#include "combat/EnemyBoss.h"
#include "combat/EnemyBossRealtimeModelHandler.h"
#include "platform/camerarig/ImpulseManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/room/NetworkedObject.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using Phase = EnemyBoss::BehaviourPhaseEnum;
using Mode = EnemyBoss::BossTargetingModeEnum;

// A run whose driver's device ordered the boss in the pink shooter's colour; the boss on both devices, its
// thinking draws taken in turn from `draws` on the shooter's device.
struct BossDuo : CombatDuo {
  explicit BossDuo(bool pastTutorial = false) : CombatDuo(pastTutorial) {
    // Only the beams may cost the car points here, not the road's obstacles it drives into unsteered.
    for (int device = 0; device < 2; ++device) On(device, [&] { Car(device)->_obstacleFilterTag = "NotOnThisRoad"; });
    Order(RobotWave("Boss", false, 1), PlayerColor::Pink);
    WaitFor([&] { return FindBoss(SHOOTER) && FindBoss(DRIVER); }, "the boss on both devices", 5);
    // Kept for the whole test: once the boss is destroyed these references read as empty, which is
    // how the tests see it gone.
    for (int device = 0; device < 2; ++device) boss[device] = FindBoss(device);
    On(SHOOTER, [&] {
      // The list is read at the time of each draw, so a test may fill it after construction. The
      // lambda holds `this`, so the BossDuo must stay where it is while the boss lives.
      boss[SHOOTER]->randomValue = [this] {
        if (drawn < draws.size()) return draws[drawn++];
        // Running out of values fails the test but still returns a number, so the game goes on
        // without reading past the end.
        ADD_FAILURE() << "a draw beyond the " << draws.size() << " given";
        return 0.0f;
      };
    });
  }
  // Gives an empty reference while there is no boss, which lets the constructor poll it.
  platform::Ref<EnemyBoss> FindBoss(int device) {
    return On(device, [&] {
      const auto bosses = Enemies(device).GetSceneObject().GetComponentsInChildren<EnemyBoss>(true);
      return bosses.empty() ? platform::Ref<EnemyBoss>() : bosses.front();
    });
  }
  EnemyBossRealtimeModelHandler& Handler(int device) {
    return *boss[device]->GetComponent<EnemyBossRealtimeModelHandler>();
  }
  // Reads the phase from the realtime model handler, so the same question can be asked of either
  // device.
  Phase CurrentPhase(int device) {
    return On(device, [&] { return Handler(device).GetBehaviourPhase(); });
  }
  void WaitForPhase(int device, Phase phase, double limit = 6) {
    WaitFor([&] { return CurrentPhase(device) == phase; }, "the boss's phase " + std::to_string(int(phase)), limit);
  }
  // The laser objects switched on, on that device.
  std::string Lasers(int device) {
    return On(device, [&] {
      std::string on;
      // The fixed order, left before right and marker before beam, makes the text comparable. A
      // firing right laser gives "RightLaserGround RightLaser", and nothing lit gives an empty
      // string.
      for (const auto& part : {boss[device]->_leftLaserGround, boss[device]->_leftLaser,
                               boss[device]->_rightLaserGround, boss[device]->_rightLaser})
        if (part->ActiveSelf()) on += (on.empty() ? "" : " ") + part->Name();
      return on;
    });
  }
  float BossX(int device) {
    return On(device, [&] { return boss[device]->GetTransform().Position().x; });
  }
  // While the boss approaches: the car at carX on both devices (the shooter's copy once the driver's value
  // has arrived, so that it stays exact) and the boss at bossX.
  void Place(float carX, float bossX) {
    WaitForPhase(SHOOTER, Phase::Approach, 2);
    const auto moveCar = [&](int device) {
      On(device, [&] {
        auto& car = Car(device)->GetTransform();
        const platform::Vector3 at = car.Position();
        car.SetPosition({carX, at.y, at.z});
      });
    };
    moveCar(DRIVER);
    // Without this wait the driver's value would arrive after the shooter's copy was set and pull
    // it off the exact spot, and the aim is worked out from that copy.
    StepFor(0.5);
    moveCar(SHOOTER);
    On(SHOOTER, [&] {
      auto& transform = boss[SHOOTER]->GetTransform();
      const platform::Vector3 at = transform.Position();
      transform.SetPosition({bossX, at.y, at.z});
    });
    // Had the thinking begun during the wait, the target would come from the old positions. The
    // check says so at once instead of letting a later comparison fail for an unclear reason.
    ASSERT_EQ(CurrentPhase(SHOOTER), Phase::Approach) << "placed before the thinking";
  }
  int CarHealthOn(int device) {
    return On(device, [&] { return Car(device)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
  }
  int BossKills(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGameBossKillCount(); });
  }
  int Impulses(int device) {
    return On(device,
              [] { return static_cast<int>(platform::camerarig::ImpulseManager::Current().Impulses().size()); });
  }
  std::string ExplosionNames(int device) {
    return On(device, [&] {
      std::string names;
      // Every name is followed by a space, the last one too, which is why the expected strings end
      // in one.
      for (const auto& explosion : Find<ExplosionsManager>(device)->InstantiatedExplosions())
        names += explosion->Name() + " ";
      return names;
    });
  }
  // The colour value the boss's body shows now.
  float ShownColor(int device) {
    return On(device, [&] {
      auto body = boss[device]->GetSceneObject().FindChild("Body")->GetComponent<platform::render::MeshRenderer>();
      const auto materials = boss[device]->GetComponent<BossMaterialHolder>()->GetBossSpecificMaterials(body);
      return materials->front()->GetFloat(BossColorSwapper::ColorSwap);
    });
  }
  // Written on the shooter's device, the one that runs the boss before any role switch.
  void SetHealth(int value) {
    On(SHOOTER, [&] { boss[SHOOTER]->Model()->currentHealth = value; });
  }

  platform::Ref<EnemyBoss> boss[2];
  std::vector<float> draws;
  std::size_t drawn = 0;
};

TEST(BossEnemyTest, EachCycleAimsOrGoesAtRandomFromItsDrawsAndBothDevicesShowTheSameMarkersAndBeams) {
  // Template values: road bounds 8, laser offset 2, aimed chance 0.5 unless the row says otherwise.
  struct Row {
    const char* what;
    // The first draw chooses between aiming and a random place, and aims only when it is below
    // `chance`: 0.2 against 0.5 aims, 0.7 against 0.5 and 1 against 1 do not. A random attack
    // takes a second draw for the place. An aimed one must take no second, as the number used is
    // compared with the list's size.
    std::vector<float> draws;
    float chance;
    float carX, bossX;
    // A car at or to the right of the boss gets the right laser, so 2 against 2 counts as right. A
    // car to the left gets the left laser, unless that would take the boss off the road.
    Mode mode;
    // An aimed boss stops one laser offset beside the car. For a car at 3 the right laser needs 3
    // - 2 = 1, and for one at -3 the left needs -3 + 2 = -1. With the car at 7 and the boss at 8
    // the left laser would need 7 + 2 = 9, beyond the bound of 8, so the right one is used from 7
    // - 2 = 5.
    float target;
    const char* marker;  // and the beam fired beside it
    const char* beam;
    // The random rows miss. A draw of 0.75 over -8 to 8 gives -8 + 0.75 * 16 = 4, and the left
    // laser then fires at 2 while the car is at 0. A draw of 0.25 gives -4, with the right laser
    // at -2.
    int pointsLost;
  };
  for (const Row& row : {
           Row{"the car on the right: the right laser",
               {0.2f},
               0.5f,
               3,
               0,
               Mode::AimWithRight,
               1,
               "RightLaserGround",
               "RightLaserGround RightLaser",
               1},
           Row{"the car on the left: the left laser",
               {0.2f},
               0.5f,
               -3,
               0,
               Mode::AimWithLeft,
               -1,
               "LeftLaserGround",
               "LeftLaserGround LeftLaser",
               1},
           Row{"the left aim would leave the road: the right laser from the car's left",
               {0.2f},
               0.5f,
               7,
               8,
               Mode::AimWithRight,
               5,
               "RightLaserGround",
               "RightLaserGround RightLaser",
               1},
           Row{"a car level with the boss counts as on its right",
               {0.2f},
               0.5f,
               2,
               2,
               Mode::AimWithRight,
               0,
               "RightLaserGround",
               "RightLaserGround RightLaser",
               1},
           Row{"above the chance: a random place, the laser on the car's side",
               {0.7f, 0.75f},
               0.5f,
               0,
               0,
               Mode::Random,
               4,
               "LeftLaserGround",
               "LeftLaserGround LeftLaser",
               0},
           Row{"a draw of exactly 1 goes at random even at chance 1",
               {1, 0.25f},
               1,
               0,
               0,
               Mode::Random,
               -4,
               "RightLaserGround",
               "RightLaserGround RightLaser",
               0},
       }) {
    SCOPED_TRACE(row.what);
    // Each row gets its own run, so health, phase and used draws start afresh.
    BossDuo duo;
    duo.draws = row.draws;
    duo.On(BossDuo::SHOOTER, [&] { duo.boss[BossDuo::SHOOTER]->_aimedAttackChanceToHappen = row.chance; });
    std::vector<std::string> damageSources;
    for (int device = 0; device < 2; ++device)
      duo.On(device, [&] {
        CarController::OnCollisionWithDamageSourceEvent().Subscribe(
            [&](const std::string& name) { damageSources.push_back(name); });
      });
    duo.Place(row.carX, row.bossX);
    // Read before any beam has fired, as the base for the loss checked at the end.
    const int full = duo.CarHealthOn(BossDuo::DRIVER);

    duo.WaitForPhase(BossDuo::SHOOTER, Phase::Prepare);
    // The phase was seen on the shooter's device; the other one needs a moment to receive it and
    // switch its markers.
    duo.StepFor(0.3);
    EXPECT_EQ(duo.drawn, row.draws.size());
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(duo.On(device, [&] { return duo.Handler(device).GetTargetingMode(); }), row.mode);
      EXPECT_NEAR(duo.On(device, [&] { return duo.Handler(device).GetTargetPosition(); }), row.target, 1e-4);
      // The recorded target is compared closely, the moving object itself with more tolerance.
      EXPECT_NEAR(duo.BossX(device), row.target, 0.05) << "at its firing position";
      EXPECT_EQ(duo.Lasers(device), row.marker);
    }
    duo.WaitForPhase(BossDuo::SHOOTER, Phase::Fire, 3);
    duo.StepFor(0.3);
    for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.Lasers(device), row.beam) << device;
    duo.WaitForPhase(BossDuo::SHOOTER, Phase::Think, 3);
    duo.StepFor(0.3);
    for (int device = 0; device < 2; ++device) {
      EXPECT_EQ(duo.Lasers(device), "") << device << ": all off at the end of the firing";
      EXPECT_EQ(duo.CarHealthOn(device), full - row.pointsLost) << device;
    }
    // This must hold for the aimed rows too, where the car did lose a point on both devices.
    EXPECT_TRUE(damageSources.empty()) << "a laser never reaches the damage analytics";
  }
}

TEST(BossEnemyTest, APauseWhileTheBeamFiresHoldsThePhaseAndLeavesTheBeamOnUntilThePlayGoesOn) {
  BossDuo duo;
  duo.draws = {0.2f};
  duo.Place(3, 0);
  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Fire);
  // Only the shooter's device is paused. The driver's beam must stay on as well, because it
  // follows the phase that is now being held.
  duo.On(BossDuo::SHOOTER, [&] { duo.Run(BossDuo::SHOOTER)->PauseSystems(true); });
  duo.StepFor(3);
  EXPECT_EQ(duo.CurrentPhase(BossDuo::SHOOTER), Phase::Fire) << "longer than the firing, paused";
  for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.Lasers(device), "RightLaserGround RightLaser") << device;
  duo.On(BossDuo::SHOOTER, [&] { duo.Run(BossDuo::SHOOTER)->PauseSystems(false); });
  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Think, 2);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.Lasers(device), "") << device;
}

TEST(BossEnemyTest, AtHalfHealthTheHitColourFlipsOnBothDevicesAndTheCycleUnderWayFiresBothLasers) {
  BossDuo duo;
  duo.draws = {0.2f, 0.2f};
  duo.Place(3, 0);
  const int threshold =
      duo.On(BossDuo::SHOOTER, [&] { return duo.boss[BossDuo::SHOOTER]->HealthValueForSecondPhase(); });
  ASSERT_EQ(threshold, 5) << "half of the template's 10";
  // Taken before the hit, as the reference for seeing the colour change later.
  const float pinkShown = duo.ShownColor(BossDuo::DRIVER);
  // One above the threshold, so a single hit takes the health from 6 to 5; reaching exactly half
  // is enough for the second phase.
  duo.SetHealth(threshold + 1);

  // The hit has to come after the thinking, so that it falls in a cycle whose single right laser
  // was already chosen.
  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Aim);
  duo.FireAt(duo.boss[BossDuo::SHOOTER]);
  duo.WaitFor(
      [&] {
        // Waited for on the driver's device, since the change reaches it by replication.
        return duo.On(BossDuo::DRIVER, [&] { return duo.boss[BossDuo::DRIVER]->CurrentHitColorFilter(); }) ==
               PlayerColor::Blue;
      },
      "the blue hit colour on the driver's device", 1);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.On(device, [&] { return duo.Handler(device).GetIsInBossSecondPhase(); }), true) << device;
    // Only a difference is asked for, because the swap is still under way and has no fixed value
    // yet.
    EXPECT_NE(duo.ShownColor(device), pinkShown) << device << ": the swap to blue started";
  }
  // Counted before the second shot, so that it stands for the first hit alone.
  EXPECT_EQ(duo.Flashes(BossDuo::SHOOTER, "HitVFX"), 1);

  // The shooter still fires pink while the boss now takes blue, so the health must stay at 5 and
  // not drop to 4.
  duo.FireAt(duo.boss[BossDuo::SHOOTER]);
  duo.StepFor(0.3);
  EXPECT_EQ(duo.On(BossDuo::SHOOTER, [&] { return duo.boss[BossDuo::SHOOTER]->Model()->currentHealth.Get(); }),
            threshold)
      << "pink no longer hurts";

  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Prepare, 2);
  duo.StepFor(0.3);
  // The draws had picked the right laser for a car at 3, yet both sides are marked: the second
  // phase overrides that choice.
  for (int device = 0; device < 2; ++device)
    EXPECT_EQ(duo.Lasers(device), "LeftLaserGround RightLaserGround") << device;
  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Fire, 3);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device)
    EXPECT_EQ(duo.Lasers(device), "LeftLaserGround LeftLaser RightLaserGround RightLaser") << device;
}

TEST(BossEnemyTest, TheLastHitKillsOnceWithABossKillAnExplosionOfItsColourOnBothAndOneShakeOfTheShootersCamera) {
  BossDuo duo;
  duo.StepFor(0.5);
  // One point: the second phase and the death come with the same hit, so it goes away blue.
  duo.SetHealth(1);
  // Earlier shakes may already be listed, so the test compares with these counts instead of
  // expecting a total.
  const int impulses[2] = {duo.Impulses(0), duo.Impulses(1)};
  duo.FireAt(duo.boss[BossDuo::SHOOTER]);
  duo.WaitFor([&] { return !duo.boss[0] && !duo.boss[1]; }, "the boss gone from both devices", 2);
  EXPECT_EQ(duo.Impulses(BossDuo::SHOOTER), impulses[BossDuo::SHOOTER] + 1);
  EXPECT_EQ(duo.Impulses(BossDuo::DRIVER), impulses[BossDuo::DRIVER]);
  // The shake starts at the shooter's camera and not at the boss, so its position must equal the
  // live camera's.
  const platform::Vector3 live = duo.Player(BossDuo::SHOOTER).LiveCamera().position;
  EXPECT_EQ(duo.On(BossDuo::SHOOTER,
                   [] { return platform::camerarig::ImpulseManager::Current().Impulses().back().position; }),
            live);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    // A boss is counted apart from ordinary robots, and the kill made on the shooter's device must
    // reach the driver's count once.
    EXPECT_EQ(duo.BossKills(device), 1) << device;
    EXPECT_EQ(duo.RobotKills(device), 0) << device;
    EXPECT_EQ(duo.ExplosionNames(device), "BossBlueExplosion(Clone) ") << device;
  }
}

TEST(BossEnemyTest, TwoProjectilesStrikingAOnePointBossInOneStepMakeOneKill) {
  BossDuo duo;
  duo.StepFor(0.5);
  // With the second phase already set, the last hit triggers no colour change. The boss therefore
  // still takes pink shots and explodes in pink, unlike in the test before.
  duo.On(BossDuo::SHOOTER, [&] { duo.Handler(BossDuo::SHOOTER).SetIsInBossSecondPhase(true); });
  duo.SetHealth(1);
  // No step runs between the two shots, so they strike together and the second meets a boss that
  // has already lost its last point.
  duo.FireAt(duo.boss[BossDuo::SHOOTER]);
  duo.FireAt(duo.boss[BossDuo::SHOOTER]);
  duo.WaitFor([&] { return !duo.boss[0] && !duo.boss[1]; }, "the boss gone from both devices", 2);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.BossKills(device), 1) << device;
    EXPECT_EQ(duo.ExplosionNames(device), "BossPinkExplosion(Clone) ") << device;
  }
}

TEST(BossEnemyTest, ARoleSwitchWhileTheBossAimsLetsTheNewShooterFinishTheCycleFromTheReplicatedPhase) {
  BossDuo duo(true);
  duo.draws = {0.2f};
  duo.Place(3, 0);
  duo.WaitForPhase(BossDuo::SHOOTER, Phase::Aim);
  // Moves the switch into the middle of the aiming, when the target is recorded but the firing has
  // not begun.
  duo.StepFor(0.4);
  const int full = duo.CarHealthOn(BossDuo::DRIVER);
  duo.SwitchRoles();
  // DRIVER and SHOOTER name devices by their first role, so after the switch the device called
  // DRIVER is the one that shoots.
  constexpr int NEW_SHOOTER = BossDuo::DRIVER;
  // Ownership has to move with the role, because the new shooter's device now advances the phases
  // and writes them.
  EXPECT_TRUE(duo.On(NEW_SHOOTER, [&] {
    return duo.boss[NEW_SHOOTER]->GetComponent<platform::room::NetworkedObject>()->IsOwnedLocally();
  }));

  // Both devices pause during the switch, and the short limits below only make sense once that
  // pause is over.
  duo.WaitFor(
      [&] {
        return !duo.Find<FPSController>(BossDuo::SHOOTER)->Paused() && !duo.Find<FPSController>(NEW_SHOOTER)->Paused();
      },
      "play going on after the switch flights", 10);
  // Far less than a new approach would take.
  duo.WaitForPhase(NEW_SHOOTER, Phase::Prepare, 1);
  // The target 1 is 3 - 2 from the old shooter's thinking. The new shooter's boss has no scripted
  // draws, so arriving there shows that it took over the replicated target.
  EXPECT_NEAR(duo.BossX(NEW_SHOOTER), 1, 1e-4) << "the recorded target";
  duo.WaitForPhase(NEW_SHOOTER, Phase::Fire, 2);
  duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Lasers(device), "RightLaserGround RightLaser") << device;
    EXPECT_NEAR(duo.BossX(device), 1, 0.05) << device;
  }
  duo.WaitForPhase(NEW_SHOOTER, Phase::Think, 2);
  duo.StepFor(0.3);
  // One point in total: the handover must neither lose the hit nor let each device count it
  // separately.
  for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.CarHealthOn(device), full - 1) << device;
}

}  // namespace
}  // namespace combat::testing
