#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RunRoadSupport.h"
#include "combat/CarHealth.h"
#include "combat/Coin.h"
#include "platform/camerarig/ImpulseManager.h"
#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"

namespace run::testing {
namespace {

using platform::Ref;
using platform::SceneObject;

constexpr int A = 0;  // the room owner, drives
constexpr int B = 1;  // the guest, shoots

// A run on the shipped road past the tutorial, the room owner driving; what each device's car reports is noted
// frame by frame.
struct RoadRun {
  RunDuo duo{[](int device, LobbyManager& lobby) {
    if (device == A) lobby._forceLocalPlayerToRole = PlayerRole::Driving;
  }};
  RoadView road{duo};
  std::vector<std::vector<int>> health{2};  // each value the car's health took, in order
  std::vector<int> deaths{0, 0};
  std::vector<int> coinEvents{0, 0};
  std::vector<std::string> damageSources;      // as the owner's device reports them
  std::vector<std::vector<bool>> feedback{2};  // each device's health feedback: damaged, or regenerated
  // Each device's camera shakes, in order: the camera live when it started and whether it moved that camera.
  struct Shake {
    std::string camera;
    bool felt = false;
  };
  std::vector<std::vector<Shake>> shakes{2};
  std::vector<double> lastShakeStart{-1, -1};

  RoadRun() {
    for (int device = 0; device < 2; ++device)
      duo.On(device, [] { PlayersManager::Instance().SetHasPlayedTutorial(); });
    duo.StartRun();
    for (int device = 0; device < 2; ++device) {
      duo.On(device, [&, device] {
        auto car = duo.Car(device);
        car->OnDeathEvent.Subscribe([this, device] { ++deaths[device]; });
        car->OnCoinPickedUpEvent.Subscribe([this, device] { ++coinEvents[device]; });
        CarController::OnHealthValueChangedEvent().Subscribe(
            [this, device](bool damaged) { feedback[device].push_back(damaged); });
        if (device == A)
          CarController::OnCollisionWithDamageSourceEvent().Subscribe(
              [this](const std::string& name) { damageSources.push_back(name); });
      });
    }
    Note();
  }

  int Health(int device) {
    return duo.On(device, [&] { return duo.Car(device)->GetComponent<CarHealth>()->Model()->currentHealth.Get(); });
  }
  void Note() {
    for (int device = 0; device < 2; ++device) {
      const int now = Health(device);
      if (health[device].empty() || health[device].back() != now) health[device].push_back(now);
      NotePickedCoins(device);
      NoteShakes(device);
    }
  }
  void NoteShakes(int device) {
    const auto live = duo.Player(device).LiveCamera();
    duo.On(device, [&] {
      for (const auto& impulse : platform::camerarig::ImpulseManager::Current().Impulses()) {
        if (impulse.startTime <= lastShakeStart[device]) continue;
        lastShakeStart[device] = impulse.startTime;
        shakes[device].push_back({live.name});
      }
    });
    if (!shakes[device].empty() && live.shake.SqrMagnitude() > 0) shakes[device].back().felt = true;
  }
  void WaitFor(const std::function<bool()>& what, const std::string& description, double limit = 30) {
    duo.WaitFor(
        [&] {
          Note();
          return what();
        },
        description, limit);
  }
  float Coordinate() { return road.Model(A).playerPseudoCoordinate.Get(); }
  void DriveTo(float coordinate) {
    WaitFor([&] { return Coordinate() >= coordinate; }, "the road at " + std::to_string(coordinate));
  }
  // Hard right: the road's edge holds neither coins nor obstacles.
  void KeepToTheRoadsEdge() { duo.Player(A).Tilt({1, -1, 0}); }
  float X(int device) {
    return duo.On(device, [&] { return duo.Car(device)->GetTransform().Position().x; });
  }

  // The road's coins picked on a device (as long as their block lives), each by its block's room object id and
  // its place in the block: whether its pick-up animation plays and its idle sparkles have stopped.
  void NotePickedCoins(int device) {
    duo.On(device, [&] {
      for (auto& block : road.Road(device).GetSceneObject().GetComponentsInChildren<BlockHandler>()) {
        const auto id = block->GetComponent<platform::room::NetworkedObject>()->ObjectId();
        const auto coins = block->GetSceneObject().GetComponentsInChildren<Coin>();
        for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
          if (!coins[i]->PickedUp()) continue;
          pickedCoins[device][{id, i}] =
              coins[i]->GetComponent<platform::render::Animator>()->IsInState(0, "PickedUp") &&
              !coins[i]->idleParticleSystem->IsPlaying();
        }
      }
    });
  }
  std::vector<std::map<std::pair<std::uint64_t, int>, bool>> pickedCoins{2};
};

TEST(RoadContactsTest, EachObstacleDrivenIntoCostsAPointOnBothWithOneFeedbackAndOneShakeOfTheLiveCameraEach) {
  RoadRun run;
  run.WaitFor([&] { return run.deaths[A] > 0 && run.deaths[B] > 0; }, "the car dead on both devices", 60);
  run.duo.StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.health[device], (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(run.feedback[device], (std::vector<bool>{true, true}))
        << "a damage feedback per hit; the death has its own";
    ASSERT_EQ(run.shakes[device].size(), 2u) << "a shake per hit";
    for (const auto& shake : run.shakes[device]) {
      EXPECT_EQ(shake.camera, device == A ? "DriverCamera" : "ShooterCamera");
      EXPECT_TRUE(shake.felt) << "on the camera the player sees";
    }
    EXPECT_EQ(run.deaths[device], 1);
    EXPECT_FALSE(run.duo.Run(device)->Playing()) << "the death ends play";
  }
  EXPECT_GE(run.damageSources.size(), 3u);
  for (const auto& source : run.damageSources) EXPECT_EQ(source, "Obstacle") << "the road's obstacles, by name";
}

TEST(RoadContactsTest, ASecondObstacleWithinTheCooldownCostsNothingAndFullHealthComesBackOnceAfterTheRegeneration) {
  RoadRun run;
  // Grazing the wall's end at z -5 and the pillar at z 5 of the block walled from the left, one second apart.
  run.duo.Player(A).Tilt({-0.5f, -1, 0});
  run.WaitFor([&] { return run.X(A) <= -5; }, "the car at -5");
  run.duo.Player(A).Tilt({0, -1, 0});
  run.WaitFor([&] { return !run.damageSources.empty(); }, "the first contact", 20);
  const double firstHitAt = run.duo.harness->Now();
  run.WaitFor([&] { return run.damageSources.size() == 2; }, "the second contact", 1.4);
  run.KeepToTheRoadsEdge();
  run.WaitFor([&] { return run.Health(A) == 3 && run.Health(B) == 3; }, "full health", 10);
  EXPECT_NEAR(run.duo.harness->Now() - firstHitAt,
              run.duo.On(A, [&] { return run.duo.Car(A)->GetComponent<CarHealth>()->_regenDuration; }), 0.1)
      << "the regeneration time after the counted hit";
  run.duo.StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.health[device], (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(run.feedback[device], (std::vector<bool>{true, false}));
    EXPECT_EQ(run.shakes[device].size(), 1u);
  }
  EXPECT_EQ(run.damageSources, (std::vector<std::string>{"Obstacle", "Obstacle"})) << "each contact is reported";
}

TEST(RoadContactsTest, WithTheNoDeathToggleTheCarAtZeroDrivesOnUntilItRegenerates) {
  RoadRun run;
  for (int device = 0; device < 2; ++device) run.duo.On(device, [&] { run.duo.Car(device)->SetNoDeathCheat(true); });
  run.WaitFor([&] { return run.Health(A) == 0 && run.Health(B) == 0; }, "no health left", 60);
  run.KeepToTheRoadsEdge();
  run.WaitFor([&] { return run.Health(A) == 3 && run.Health(B) == 3; }, "full health", 10);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.health[device], (std::vector<int>{3, 2, 1, 0, 3}));
    EXPECT_EQ(run.deaths[device], 0);
    EXPECT_TRUE(run.duo.Run(device)->Playing());
    EXPECT_EQ(run.feedback[device], (std::vector<bool>{true, true, false}));
  }
}

TEST(RoadContactsTest, SteeringAlongACoinRowPicksItsCoinsOnceOnTheDriversDeviceAndTakesThemAwayOnBoth) {
  RoadRun run;
  // The start segment lays two open blocks with coin rows at x = -6 and 6, then a block walled from the left
  // edge to the middle with its row at x = 6.
  run.duo.Player(A).Tilt({0.5f, -1, 0});
  for (int frame = 0; frame < 12; ++frame) run.duo.harness->Step();  // half tilt: 6 to the right
  run.duo.Player(A).Tilt({0, -1, 0});
  ASSERT_NEAR(run.X(A), 6, 1e-3);
  run.DriveTo(70);
  ASSERT_EQ(run.road.Road(A).CurrentSegmentName(), "Segment_Start");
  run.KeepToTheRoadsEdge();  // before the next open block's row
  run.duo.StepFor(1);

  EXPECT_EQ(run.pickedCoins[A].size(), 15u) << "the rows at 6 of two open blocks and the one beside the wall";
  EXPECT_EQ(run.pickedCoins[B], run.pickedCoins[A]) << "the same coins, taken away on both";
  for (const auto& [coin, takenAway] : run.pickedCoins[A]) EXPECT_TRUE(takenAway) << coin.first << "/" << coin.second;
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(run.duo.Shared(device).GetCurrentGameCoins(), 15) << "each coin counted once";
    EXPECT_EQ(run.coinEvents[device], device == A ? 15 : 0) << "counted by the driver's device";
    EXPECT_EQ(run.health[device], std::vector<int>{3}) << "steered past the wall";
  }
}

struct ObstacleRow {
  const char* block;
  const char* kind;
};

// One obstacle of a road block, taken out of a copy of the block that never starts, so the road does not
// take the copy in.
Ref<SceneObject> ObstacleOf(const ObstacleRow& row) {
  platform::InstantiateOptions options;
  options.beforeWake = [](SceneObject& root) { root.SetActive(false); };
  auto obstacle = platform::Instantiate(row.block, options)->FindChild(row.kind);
  obstacle->SetParent({});
  return obstacle;
}

TEST(RoadContactsTest, EachKindOfTheRoadsObstaclesCostsAPointOnBothDevices) {
  const ObstacleRow rows[] = {{"Block_Obstacles_Middle", "Obstacle"}, {"Block_Destroyable", "DestroyableObstacle"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.block);
    RoadRun run;
    run.KeepToTheRoadsEdge();
    run.duo.StepFor(0.5);
    run.duo.On(A, [&] { ObstacleOf(row)->GetTransform().SetPosition(run.duo.Car(A)->GetTransform().Position()); });
    run.duo.StepFor(0.3);
    for (int device = 0; device < 2; ++device) EXPECT_EQ(run.Health(device), 2) << device;
    EXPECT_EQ(run.damageSources, std::vector<std::string>{row.kind});
  }
}

}  // namespace
}  // namespace run::testing
