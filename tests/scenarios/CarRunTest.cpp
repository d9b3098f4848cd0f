/*
 * Starts a run from the lobby on two devices and checks the car: steering, damage and recovery,
 * paint, turret size, analytics and coins. CarRun fixes who drives, stores the steering
 * sensitivity before the app starts and collects each device's car events. The tests tilt a phone,
 * place tagged objects on a car or write to its model, step the time and compare the two copies.
 * Position and health are decided on the driver's device and reach the other through the shared
 * model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "app/settings/SettingsUIController.h"
#include "combat/CarHealth.h"
#include "combat/CarTurretResize.h"
#include "combat/Coin.h"
#include "combat/GyroData.h"
#include "combat/PlayerCarMaterialHolder.h"
#include "platform/engine/Event.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "run/RunDuoSupport.h"

namespace run::testing {
namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

constexpr int A = 0;  // the room owner, Blue, drives
constexpr int B = 1;  // the guest, Pink, shoots

// What one device's car reported since the run started.
struct CarReports {
  // One entry for each event: true for damage, false for recovery, so a hit that later heals reads
  // {true, false}.
  std::vector<bool> healthChanges;  // damaged
  std::vector<std::string> damageSources;
  int deaths = 0;
};

// A run started from the lobby with the room owner driving; each device's car reports are recorded.
struct CarRun {
  // Declared before `duo` so that it is destroyed after it: the subscriptions made in the
  // constructor write here for as long as the devices exist.
  std::vector<CarReports> reports{2};
  RunDuo duo;

  // The driving gauge as the phones' store held it when the app started.
  explicit CarRun(float sensitivityFraction = SettingsUIController::DEFAULT_FRACTION, bool pastTutorial = false)
      : duo(
            [](int device, LobbyManager& lobby) {
              // Fixes the driver, so the tests can rely on A driving and B shooting from the
              // start.
              if (device == A) lobby._forceLocalPlayerToRole = PlayerRole::Driving;
            },
            1,
            [sensitivityFraction](platform::sim::HarnessConfig& config) {
              // The old installer is captured as a copy and run first, then the gauge is written.
              // Calling config.install from inside the new function instead would make it call
              // itself without end.
              config.install = [install = config.install, sensitivityFraction](platform::Device& device) {
                install(device);
                platform::Prefs::Current().SetFloat(SettingsUIController::DRIVING_SENSITIVITY, sensitivityFraction);
              };
            }) {
    if (pastTutorial) duo.PassTutorial();
    duo.StartRun();
    for (int device = 0; device < 2; ++device) {
      // These subscriptions keep `this`, so a CarRun must not be moved. Made inside On after the
      // run has started, they record each device's own events from then on.
      duo.On(device, [&, device] {
        CarController::OnHealthValueChangedEvent().Subscribe(
            [this, device](bool damaged) { reports[device].healthChanges.push_back(damaged); });
        CarController::OnCollisionWithDamageSourceEvent().Subscribe(
            [this, device](const std::string& name) { reports[device].damageSources.push_back(name); });
        duo.Car(device)->OnDeathEvent.Subscribe([this, device] { ++reports[device].deaths; });
      });
    }
    duo.StepFor(0.2);
  }

  CarController& Car(int device) { return *duo.Car(device); }
  float X(int device) {
    return duo.On(device, [&] { return Car(device).GetTransform().Position().x; });
  }
  int Health(int device) {
    return duo.On(device, [&] { return Car(device).GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
  }
  // A shader value of the car's material instance of that part ("Body" or "Turret").
  template <class T = float>
  T Look(int device, const std::string& part, const std::string& value) {
    return duo.On(device, [&] {
      Ref<platform::render::MeshRenderer> renderer;
      // If several renderers share the name, the last one wins. If none has it the reference stays
      // empty, so the part must exist.
      for (auto& candidate : Car(device).GetSceneObject().GetComponentsInChildren<platform::render::MeshRenderer>())
        if (candidate->GetSceneObject().Name() == part) renderer = candidate;
      auto materials = Car(device).GetComponent<PlayerCarMaterialHolder>()->GetSpecificMaterials(renderer);
      // Must be decided at compile time: with an ordinary if, the lambda would have two different
      // return types.
      if constexpr (std::is_same_v<T, float>) {
        return materials->front()->GetFloat(value);
      } else {
        return materials->front()->GetVector(value);
      }
    });
  }
  // Solid objects with that tag placed on the car together on that device, for a few frames, then moved away.
  void Touch(int device, const std::string& name, const std::string& tag, int count = 1) {
    std::vector<Ref<SceneObject>> objects;
    duo.On(device, [&] {
      // All objects are created in one go without a step between them, so their contacts with the
      // car begin together.
      for (int i = 0; i < count; ++i) {
        auto touching = SceneObject::Create(name);
        touching->SetTag(tag);
        touching->AddComponent<platform::physics::BoxCollider>()->size = {2, 2, 2};
        touching->GetTransform().SetPosition(Car(device).GetTransform().Position());
        objects.push_back(touching);
      }
    });
    duo.StepFor(0.1);
    // Moving the objects far ahead ends the contact. With both waits a call takes 0.2 seconds,
    // which counts towards the cooldown and recovery times in the tests.
    duo.On(device, [&] {
      for (auto& object : objects) object->GetTransform().SetPosition({0, 0, 500});
    });
    duo.StepFor(0.1);
  }
  // The run's role switch as each device performs it, in the part the car and the tilt take.
  void SwitchRoles() {
    for (int device = 0; device < 2; ++device) {
      duo.On(device, [&] {
        // The role has to change first: the ownership request below asks for the new role.
        PlayersManager::Instance().SwitchLocalPlayerRole();
        Car(device).OnSwitch();
        duo.Find<GyroData>(device)->OnSwitch();
        // Only the device that now drives asks for the car, since from here on its position and
        // health are the ones that count.
        if (PlayersManager::Instance().IsLocalPlayerDriver()) Car(device).RequestOwnerShip();
      });
    }
    duo.StepFor(0.3);
  }
};

TEST(CarRunTest, TheOwnerDrivesBlueAndTheGuestShootsPink) {
  CarRun run;
  EXPECT_TRUE(run.duo.Players(A).IsLocalPlayerDriver());
  EXPECT_EQ(run.duo.Players(A).GetLocalPlayerColor(), PlayerColor::Blue);
  EXPECT_EQ(run.duo.Players(B).GetLocalPlayerColor(), PlayerColor::Pink);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(run.Health(device), 3) << device;
    EXPECT_EQ(run.duo.Errors(device, "car.json"), 0) << "the car's tuning is read";
  }
}

struct SteeringCase {
  const char* what;
  float tilt;      // gravity x, g
  float fraction;  // stored sensitivity gauge; 0.5 is 1, 1 is 1.5, 0 is 0.5
  float startX;
  int frames;
  // The start plus tilt times sensitivity, limited to 1, times 60 units a second for frames / 60
  // seconds, kept within -12 to 12. Half tilt at sensitivity 1 for 12 frames gives 0.5 * 60 * 0.2
  // = 6. A tilt of 0.8 at 1.5 would be 1.2, counts as 1, and gives 6 in 6 frames.
  float expectedX;
};

TEST(CarRunTest, TheDriversTiltSteersTheCarAndTheOtherDeviceFollows) {
  const SteeringCase cases[] = {
      {"half tilt at the middle sensitivity", 0.5f, 0.5f, 0, 12, 0.5f * 60 * 12 / 60},
      {"low sensitivity", 0.5f, 0, 0, 12, 0.25f * 60 * 12 / 60},
      {"a stored gauge that is not a number reads as the middle", 0.5f, std::nanf(""), 0, 12, 0.5f * 60 * 12 / 60},
      {"tilt times sensitivity beyond 1 moves at full speed", 0.8f, 1, 0, 6, 60.0f * 6 / 60},
      {"leftwards, from the left", -0.25f, 0.5f, -4, 12, -4 - 0.25f * 60 * 12 / 60},
      {"held until the road's edge", 1, 0.5f, 0, 60, 12},
      {"held until the other edge", -1, 0.5f, 5, 60, -12},
      {"a start outside the road is clamped back", 0, 0.5f, 15, 1, 12},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    CarRun run(row.fraction);
    run.duo.On(A, [&] { run.Car(A).GetTransform().SetPosition({row.startX, 0, 0}); });
    run.duo.Player(A).Tilt({row.tilt, -1, 0});
    // Single steps give an exact number of frames, which the expected positions depend on.
    for (int frame = 0; frame < row.frames; ++frame) run.duo.harness->Step();
    EXPECT_NEAR(run.X(A), row.expectedX, 1e-3);
    const float roll = run.duo.On(A, [&] { return run.Car(A).GetTransform().EulerAngles().z; });
    // Euler angles come back as 0 to 360, so 350 is read as -10. The roll follows the tilt alone:
    // for a tilt of 0.8 it is 0.8 of the maximum, although the steering is already at its limit.
    EXPECT_NEAR(roll > 180 ? roll - 360 : roll, -run.Car(A)._carMaxTilt * row.tilt, 1e-2) << "the raw tilt rolls";

    // The phone is levelled so that the car stops, and the other device's copy gets two seconds to
    // catch up before they are compared.
    run.duo.Player(A).Tilt({0, -1, 0});
    run.duo.StepFor(2);
    EXPECT_NEAR(run.X(B), run.X(A), 1e-2) << "the shooter's car reached the driver's";
    EXPECT_EQ(run.duo.On(B, [&] { return run.Car(B).GetTransform().EulerAngles().z; }), 0) << "never rolls";
  }
}

TEST(CarRunTest, WithoutTiltTheDriverSendsNothing) {
  CarRun run;
  int received = 0;
  // Counted on the receiving device, so only values that really came across are seen.
  run.duo.On(B,
             [&] { run.Car(B).Model()->xPositionDidChange.Subscribe([&](CarRealtimeModel&, float) { ++received; }); });
  run.duo.StepFor(1);
  EXPECT_EQ(received, 0);
  // Shows that the counter works, since a count of 0 alone would also fit a subscription that
  // never fires.
  run.duo.Player(A).Tilt({0.3f, -1, 0});
  run.duo.StepFor(0.2);
  EXPECT_GT(received, 0);
}

TEST(CarRunTest, APositionFromTheOtherDeviceOffTheRoadOrNotANumberNeverMovesTheCarOffTheRoad) {
  CarRun run;
  const float values[] = {1e30f, std::nanf(""), -40};
  // 1e30 ends at the right edge and -40 at the left. The value that is not a number comes second,
  // when the car is already at 12, so staying put and being moved to that edge look the same here.
  const float shown[] = {12, 12, -12};
  for (int i = 0; i < 3; ++i) {
    run.duo.On(A, [&] {
      // Paused, so that the driver's own steering does not replace the value written next.
      run.Car(A).Pause(true);
      run.Car(A).Model()->xPosition = values[i];
    });
    run.duo.StepFor(2);
    EXPECT_NEAR(run.X(B), shown[i], 1e-2) << i;
  }
}

TEST(CarRunTest, AnObstacleCostsOnePointOnBothWithOneFeedbackEachAndFullHealthComesBackOnce) {
  CarRun run;
  // The rock exists on the driver's device only, so the shooter's lost point, smoke and damaged
  // look must all come through the shared health.
  run.Touch(A, "Rock", "Obstacle");
  run.duo.StepFor(0.3);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.Health(device), 2);
    EXPECT_EQ(run.reports[device].healthChanges, std::vector<bool>{true});
    const bool smoking = run.duo.On(device, [&] {
      auto smoke = run.Car(device).GetSceneObject().FindChild(device == A ? "DriverDamageSmoke" : "ShooterDamageSmoke");
      return smoke->GetComponent<platform::render::ParticleSystem>()->IsPlaying();
    });
    EXPECT_TRUE(smoking) << "the smoke of the device's view";
    EXPECT_EQ(run.Look(device, "Body", "_CleanOrDamaged"), 1) << "the damaged look";
    EXPECT_GT(run.Look(device, "Turret", "_TextureBlink"), 0) << "blinking through the cooldown";
  }

  run.Touch(A, "Rock", "Obstacle");  // within the cooldown
  run.duo.StepFor(0.3);
  // This rock came about 0.5 seconds after the first, 0.2 of them spent in Touch, and costs
  // nothing.
  EXPECT_EQ(run.Health(A), 2);

  run.duo.StepFor(5.5);  // past the regeneration time after the last counted hit
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.Health(device), 3);
    // The rock that fell in the cooldown left no entry, and the recovery is reported once on each
    // device.
    EXPECT_EQ(run.reports[device].healthChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(run.Look(device, "Turret", "_TextureBlink"), 0) << "the blink has faded";
  }
  // The clean look comes back through a transition that takes longer than the health itself, so it
  // is checked later.
  run.duo.StepFor(1.5);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(run.Look(device, "Body", "_CleanOrDamaged"), 0) << device << " clean again";
    EXPECT_EQ(run.Look(device, "Body", "_SweepTransition"), 0) << device;
  }
}

struct PartLook {
  int device;
  const char* part;
  float playerColorSwap;
  float borderColorSwap;
  float transition;  // the driver's device shows each part's end, the shooter's its start
};

TEST(CarRunTest, EachDevicePaintsTheCarInItsPlayersColourAndSwapsItsViewAtASwitch) {
  CarRun run;
  // On each device the body and both borders show one colour value and the turret the other: 0 and
  // 1 for the Blue player on A, 1 and 0 for the Pink player on B.
  const PartLook looks[] = {
      {A, "Body", 0, 0, 1},
      {A, "Turret", 1, 0, 1},
      {B, "Body", 1, 1, 0},
      {B, "Turret", 0, 1, 0},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(std::string(look.part) + " on " + std::to_string(look.device));
    EXPECT_EQ(run.Look(look.device, look.part, "_PlayerColorSwap"), look.playerColorSwap);
    EXPECT_EQ(run.Look(look.device, look.part, "_BorderColorSwap"), look.borderColorSwap);
    EXPECT_EQ(run.Look(look.device, look.part, "_Transition"), look.transition);
  }
  EXPECT_EQ(run.Look<platform::render::ShaderVector>(A, "Turret", "_GradientStartPosition"),
            (platform::render::ShaderVector{0, 0, 0, 0}));

  run.SwitchRoles();
  // The change of view is gradual, so the exact end values are only there after this wait.
  run.duo.StepFor(1.5);
  for (const auto& look : looks) {
    SCOPED_TRACE(std::string(look.part) + " on " + std::to_string(look.device));
    EXPECT_EQ(run.Look(look.device, look.part, "_PlayerColorSwap"), look.playerColorSwap) << "the colours stay";
    // The view value flips with the role, from 1 to 0 on A and from 0 to 1 on B, while the colours
    // belong to the player and stay.
    EXPECT_EQ(run.Look(look.device, look.part, "_Transition"), 1 - look.transition) << "the new role's view";
  }
}

TEST(CarRunTest, OnlyTheShootersDeviceBringsTheTurretToItsOwnSize) {
  CarRun run;
  run.duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    // The shooter's turret ends at full size, while the driver's copy keeps its own scale.
    const float expected = device == A ? CarTurretResize::DRIVER_SCALE : 1;
    for (const char* part : {"TurretBase/Turret", "TurretBase/Rifle"}) {
      const Vector3 scale = run.duo.On(
          device, [&] { return run.Car(device).GetSceneObject().FindChild(part)->GetTransform().LocalScale(); });
      EXPECT_NEAR(scale.x, expected, 1e-3) << part << " on " << device;
      EXPECT_NEAR(scale.z, expected, 1e-3) << part << " on " << device;
    }
  }
}

TEST(CarRunTest, OnlyTheDriversDeviceMayWriteTheCarsHealth) {
  CarRun run;
  // The shooter does not own the health. Had its write taken effect even on its own device, a
  // death would be recorded there.
  run.duo.On(B, [&] { run.Car(B).GetComponent<CarHealth>()->Model()->currentHealth = 0; });
  run.duo.StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(run.Health(device), 3) << device;
    EXPECT_EQ(run.reports[device].deaths, 0) << device;
  }
}

TEST(CarRunTest, TwoObstaclesAtOnceCostOnePointAndNoDamageIsNoHit) {
  CarRun run;
  run.duo.On(A, [&] {
    auto health = run.Car(A).GetComponent<CarHealth>();
    health->TakeDamage(0);
    health->TakeDamage(-1);
  });
  run.duo.StepFor(0.2);
  EXPECT_EQ(run.Health(A), 3);
  // An unchanged health is not enough: a hit of 0 that still raised the event would set off the
  // damage feedback.
  EXPECT_TRUE(run.reports[A].healthChanges.empty());

  // This hit has to count, so it also shows that the zero and negative amounts started no
  // cooldown.
  run.Touch(A, "Rock", "Obstacle", 2);
  EXPECT_EQ(run.Health(A), 2);
  EXPECT_EQ(run.reports[A].healthChanges, std::vector<bool>{true}) << "the second contact fell in the cooldown";
}

TEST(CarRunTest, TheDebugSwitchesStopDamageOnTheDriverAndDeathOnTheirOwnDevice) {
  CarRun run(SettingsUIController::DEFAULT_FRACTION, true);
  // Set on the driver's device, because that is where damage is decided.
  run.duo.On(A, [&] { run.Car(A).SetNoDamageCheat(true); });
  run.Touch(A, "Rock", "Obstacle");
  EXPECT_EQ(run.Health(A), 3);

  run.duo.On(A, [&] { run.Car(A).SetNoDamageCheat(false); });
  run.duo.On(B, [&] { run.Car(B).SetNoDeathCheat(true); });
  // Three hits take the health from 3 to 0. The pause is long enough for the cooldown to end but
  // too short for a point to come back.
  for (int hit = 0; hit < 3; ++hit) {
    run.Touch(A, "Rock", "Obstacle");
    run.duo.StepFor(1.5);
  }
  EXPECT_EQ(run.Health(B), 0);
  EXPECT_EQ(run.reports[A].deaths, 1);
  // The shooter's copy also reached 0, but its own switch kept it from reacting, so the two
  // devices now differ on purpose.
  EXPECT_EQ(run.reports[B].deaths, 0);
  EXPECT_TRUE(run.duo.Run(A)->Running());
  EXPECT_FALSE(run.duo.Run(A)->Playing()) << "the death stops play on the reacting device";
  EXPECT_TRUE(run.duo.Run(B)->Playing());
}

TEST(CarRunTest, TheDamageSourceReachesTheAnalyticsOnlyFromTheOwnerWhileItDrivesAndNeverForALaser) {
  CarRun run(SettingsUIController::DEFAULT_FRACTION, true);
  run.Touch(A, "Rock", "Obstacle");
  EXPECT_EQ(run.reports[A].damageSources, std::vector<std::string>{"Rock"});
  EXPECT_TRUE(run.reports[B].damageSources.empty());
  EXPECT_EQ(run.duo.GameEvents(A, "DamageTaken"), 1);

  run.duo.StepFor(2);  // past the cooldown
  run.Touch(A, "Laser", "BossLaser");
  // 3 - 1 for the rock - 1 for the laser. The laser costs a point like the rock but adds no name
  // to the damage sources.
  EXPECT_EQ(run.Health(A), 1) << "a laser hurts";
  EXPECT_EQ(run.reports[A].damageSources.size(), 1u);

  // From here B drives, while A is still the room owner.
  run.SwitchRoles();
  run.duo.StepFor(2);
  run.Touch(B, "Rock", "Obstacle");
  run.duo.StepFor(0.3);
  EXPECT_EQ(run.Health(A), 0) << "the guest's obstacle costs a point";
  // No new source is reported on either device: B drives but is not the owner, and A is the owner
  // but no longer drives. The lost point and the death still reach both.
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(run.reports[device].damageSources.size(), device == A ? 1u : 0u) << device;
    EXPECT_EQ(run.reports[device].deaths, 1) << device;
  }
  EXPECT_EQ(run.duo.GameEvents(A, "DamageTaken"), 1);
  EXPECT_EQ(run.duo.GameEvents(B, "DamageTaken"), 0);
}

TEST(CarRunTest, ACoinIsPickedOnceOnBothAndCountedOnTheDriversDevice) {
  CarRun run;
  std::vector<Ref<Coin>> coins;
  // Each device gets a coin of its own, built by hand, so nothing but the game's shared counts
  // links the two.
  for (int device = 0; device < 2; ++device) {
    coins.push_back(run.duo.On(device, [&] {
      auto object = SceneObject::Create("Coin");
      auto trigger = object->AddComponent<platform::physics::BoxCollider>();
      trigger->isTrigger = true;
      auto coin = object->AddComponent<Coin>();
      coin->idleParticleSystem = SceneObject::Create("Idle", object)->AddComponent<platform::render::ParticleSystem>();
      coin->pickedUpParticleSystem =
          SceneObject::Create("PickedUp", object)->AddComponent<platform::render::ParticleSystem>();
      // Stopped here so that a playing effect later can only come from the pick-up.
      coin->pickedUpParticleSystem->Stop();
      coin->_meshRenderer = object->AddComponent<platform::render::MeshRenderer>();
      object->GetTransform().SetPosition({0, 0, 30});
      return coin;
    }));
  }
  run.duo.StepFor(0.1);
  // The second pass puts the same coins back on the car; a coin already picked must not count
  // again.
  for (int pass = 0; pass < 2; ++pass) {
    for (int device = 0; device < 2; ++device)
      run.duo.On(device, [&] { coins[device]->GetTransform().SetPosition(run.Car(device).GetTransform().Position()); });
    run.duo.StepFor(0.1);
    for (int device = 0; device < 2; ++device)
      run.duo.On(device, [&] { coins[device]->GetTransform().SetPosition({0, 0, 30}); });
    // Besides the coin's own reaction, the count needs time to reach the other device.
    run.duo.StepFor(0.3);
  }
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    run.duo.On(device, [&] {
      EXPECT_TRUE(coins[device]->PickedUp());
      EXPECT_FALSE(coins[device]->idleParticleSystem->IsPlaying());
      // Both coins are marked as picked, but the effect plays only on the driver's device.
      EXPECT_EQ(coins[device]->pickedUpParticleSystem->IsPlaying(), device == A) << "the pick-up effect";
    });
    // Both cars touched a coin, yet the shared count is 1 and not 2, because only the driver's
    // touch adds to it.
    EXPECT_EQ(run.duo.Shared(device).GetCurrentGameCoins(), 1);
  }

  // Behind the car a coin is hidden for good.
  run.duo.On(A, [&] { coins[A]->GetTransform().SetPosition({0, 0, -1}); });
  run.duo.StepFor(0.1);
  // Back in front of the car the coin must stay hidden, so the hiding does not simply follow its
  // position.
  run.duo.On(A, [&] { coins[A]->GetTransform().SetPosition({0, 0, 30}); });
  run.duo.StepFor(0.1);
  EXPECT_FALSE(run.duo.On(A, [&] { return coins[A]->_meshRenderer->Enabled(); }));
  // B's coin was picked too but never went behind the car, so the pick-up alone does not switch
  // the renderer off.
  EXPECT_TRUE(run.duo.On(B, [&] { return coins[B]->_meshRenderer->Enabled(); }));
}

}  // namespace
}  // namespace run::testing
