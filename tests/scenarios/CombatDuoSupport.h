#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/AutomaticRifle.h"
#include "combat/CamerasController.h"
#include "combat/CarController.h"
#include "combat/EnemiesController.h"
#include "combat/EnemyRobot.h"
#include "combat/ExplosionsManager.h"
#include "combat/FPSController.h"
#include "combat/GyroData.h"
#include "combat/Projectile2.h"
#include "combat/SegmentObjective.h"
#include "combat/SwitchCameraManager.h"
#include "online/LobbyManager.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "run/GlobalSpeedManager.h"
#include "run/RunDuoSupport.h"
#include "run/SegmentsManager.h"
#include "run/SwitchController.h"

namespace combat::testing {

inline SegmentObjective RobotWave(const std::string& name, bool alter, int cap) {
  SegmentObjective wave;
  wave._enemyPrefabName = name;
  wave._alterColorEnemyPrefabNameWithColor = alter;
  wave._minSpawnDelay = 0.1f;
  wave._maxSpawnDelay = 0.2f;
  wave._spawnOffsetBehindCar = 20;
  wave._maxSpawnedEnemiesAmount = cap;
  return wave;
}

// A run under way between the room owner (device 0), who drives in blue, and the guest (device 1), who
// shoots in pink.
struct CombatDuo : run::testing::RunDuo {
  static constexpr int DRIVER = 0;
  static constexpr int SHOOTER = 1;
  static constexpr const char* SWITCH_BUTTON = "SwitchButton";

  // With start false the test calls Begin once it has set the devices up; ownerRole forces device 0's role.
  explicit CombatDuo(bool pastTutorial = false, bool start = true, PlayerRole ownerRole = PlayerRole::Driving)
      : RunDuo([ownerRole](int device, LobbyManager& lobby) {
          if (device == 0) lobby._forceLocalPlayerToRole = ownerRole;
        }) {
    if (pastTutorial) PassTutorial();
    if (start) Begin();
  }
  void Begin() {
    StartRun();
    WaitFor([&] { return !Find<FPSController>(0)->Paused() && !Find<FPSController>(1)->Paused(); },
            "both turrets running");
  }

  // The shooter turns its phone about its y axis; the tilt reader hands the turret the negated rate.
  void SetShooterInput(float value) { Player(SHOOTER).Rotate({0, -value, 0}); }
  float TurretYaw(int device) {
    return On(device, [&] {
      float yaw = Find<FPSController>(device)->GetTransform().LocalEulerAngles().y;
      return yaw > 180 ? yaw - 360 : yaw;
    });
  }
  int ActiveProjectiles(int device) {
    return On(device, [&] {
      int active = 0;
      platform::Device::Current().GetEngine().ForEachObject([&](platform::SceneObject& object) {
        if (object.ActiveInHierarchy() && object.GetComponent<Projectile2>()) ++active;
      });
      return active;
    });
  }
  EnemiesController& Enemies(int device) { return *Find<EnemiesController>(device); }
  std::vector<platform::Ref<EnemyRobot>> Robots(int device) {
    return On(device, [&] { return Enemies(device).GetSceneObject().GetComponentsInChildren<EnemyRobot>(true); });
  }
  // The driver's device orders the wave, as its road does at the wave's block.
  void Order(const SegmentObjective& wave, PlayerColor color) {
    On(DRIVER, [&] { Enemies(DRIVER).StartSpawningEnemies(wave, color); });
  }
  // Two robots of the pink shooter's colour, on both devices.
  std::vector<platform::Ref<EnemyRobot>> SpawnPinkRobots() {
    Order(RobotWave("R", true, 2), PlayerColor::Pink);
    WaitFor([&] { return Robots(SHOOTER).size() == 2 && Robots(DRIVER).size() == 2; }, "two robots on both", 5);
    return Robots(SHOOTER);
  }
  int RobotKills(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGameRobotKillCount(); });
  }
  int Explosions(int device) {
    return On(device,
              [&] { return static_cast<int>(Find<ExplosionsManager>(device)->InstantiatedExplosions().size()); });
  }
  // A projectile of the shooter's rifle set off a little in front of the enemy, flying at it.
  platform::Ref<Projectile2> FireAt(const platform::Ref<Enemy>& enemy, PlayerColor color = PlayerColor::Pink,
                                    int shooter = SHOOTER) {
    return On(shooter, [&] {
      auto projectile = Car(shooter)->_automaticRifleController->GetInactiveProjectile();
      projectile->SetDamageColor(color);
      const platform::Vector3 target = enemy->GetTransform().Position();
      projectile->GetTransform().SetPosition(target + platform::Vector3{0, 0, 3});
      projectile->GetTransform().SetForward({0, 0, -1});
      projectile->GetSceneObject().SetActive(true);
      return projectile;
    });
  }

  // Runs the action once, in the current device's scope, when its switch camera next arrives.
  static void WhenSwitchFlightLands(std::function<void()> action) {
    auto& flight =
        *platform::Device::Current().GetEngine().FindObjectOfType<CamerasController>(true)->_switchCameraManager;
    auto token = std::make_shared<platform::EventToken>();
    *token = flight.OnSwitchTransitionAnimationDoneEvent.Subscribe([token, action = std::move(action)] {
      platform::Device::Current()
          .GetEngine()
          .FindObjectOfType<CamerasController>(true)
          ->_switchCameraManager->OnSwitchTransitionAnimationDoneEvent.Unsubscribe(*token);
      action();
    });
  }

  SwitchStateEnum SwitchState(int device) {
    return On(device, [&] { return Find<SwitchController>(device)->CurrentLocalSwitchState(); });
  }
  bool Drives(int device) {
    return On(device, [] { return PlayersManager::Instance().IsLocalPlayerDriver(); });
  }
  // The role switch as the players make it: once both devices are out of any previous switch, the shooter
  // asks on its switch button and the driver accepts on its own. Returns when both are in their switch
  // flights; each resumes play when its own lands.
  void SwitchRoles() {
    const int shooter = Drives(0) ? 1 : 0;
    WaitFor(
        [&] {
          return SwitchState(0) == SwitchStateEnum::Idle && SwitchState(1) == SwitchStateEnum::Idle &&
                 Player(shooter).IsInteractable(SWITCH_BUTTON);
        },
        "both devices ready to switch", 10);
    ASSERT_TRUE(Player(shooter).Tap(SWITCH_BUTTON));
    WaitFor([&] { return SwitchState(1 - shooter) == SwitchStateEnum::SwitchRequest; }, "the driver asked", 5);
    ASSERT_TRUE(Player(1 - shooter).Tap(SWITCH_BUTTON));
    WaitFor(
        [&] { return SwitchState(0) == SwitchStateEnum::Switching && SwitchState(1) == SwitchStateEnum::Switching; },
        "both devices switching", 5);
  }

  // Plays of the particle systems whose path ends with the name, since the device started.
  int Flashes(int device, const std::string& name) {
    return On(device, [&] {
      const auto& plays = platform::render::ParticleSystem::PlayRecord();
      return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const auto& play) {
        return play.path.size() >= name.size() &&
               play.path.compare(play.path.size() - name.size(), name.size(), name) == 0;
      }));
    });
  }
};

}  // namespace combat::testing
