#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/EnemyBossRealtimeModel.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class BossColorSwapper;
class EnemyBossRealtimeModelHandler;

namespace platform::render {
class ParticleSystem;
}

// The laser-firing enemy: it closes in behind the car, then thinks, moves sideways to a firing position,
// shows where its lasers will strike and fires them, over and over. At half health it takes the other hit
// colour and fires both lasers from then on. Its phases run on the shooter's device from its replicated
// model; both devices show the lasers from the replicated laser state.
class EnemyBoss : public Enemy {
 public:
  using BehaviourPhaseEnum = EnemyBossBehaviourPhase;
  using BossTargetingModeEnum = EnemyBossRealtimeModel::BossTargetingModeEnum;
  using LasersStateEnum = EnemyBossRealtimeModel::LasersStateEnum;

  // Editor.
  float _targetApproachOffset = 0;      // world z; negative is behind the car
  float _approachMovementDuration = 0;  // seconds
  float _thinkingPhaseDuration = 0;
  float _aimPhaseDuration = 0;
  float _showLaserPreparationPhaseDuration = 0;
  float _showLaserPhaseDuration = 0;
  float _aimedAttackChanceToHappen = 0;  // 0 to 1
  std::vector<platform::Ref<BossColorSwapper>> _colorSwappers;
  std::string _blueExplosionPrefab;
  std::string _pinkExplosionPrefab;
  platform::Ref<platform::render::ParticleSystem> _bossHitVFX;
  platform::Ref<platform::SceneObject> _rightLaser;
  platform::Ref<platform::SceneObject> _rightLaserGround;
  platform::Ref<platform::SceneObject> _leftLaser;
  platform::Ref<platform::SceneObject> _leftLaserGround;
  // Sideways distance from the boss to each laser's line: the left one strikes at x - offset.
  float _laserPositionOffset = 0;

  // The thinking step's uniform draws in [0, 1]. Empty: the device's generator.
  std::function<float()> randomValue;

  int HealthValueForSecondPhase() const { return _healthValueForSecondPhase; }

  void OnRealtimeLasersStateChanged(LasersStateEnum state);
  void ShowLaserPreparation(bool fireBothLasers, bool useLeftLaser);
  void FireLaser(bool fireBothLasers, bool useLeftLaser);
  void HideLaserPreparation();
  void StopLasers();
  LasersStateEnum SelectLaserState(bool preparation, BossTargetingModeEnum targetingMode);
  void TriggerBossSecondPhase();
  // Where the boss stands for that laser to strike at basePosition (world x).
  float GetTargetPosition(float basePosition, bool useLeftLaser) const;

  void SetDisplayedColor(PlayerColor color, bool withSwapAnimation) override;
  bool ManageCurrentPhaseInternal(float currentPhaseTime, float deltaTime) override;
  void GoNextPhase() override;
  float UpdateCurrentPhaseTime(float deltaTime) override;
  void RegisterHit() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The end of thinking: the targeting mode, the firing position and where the aiming starts.
  void ChooseTarget();
  float Draw();
  bool IsCarOnTheLeft() const;

  platform::Ref<EnemyBossRealtimeModelHandler> _realtimeModelHandler;
  int _healthValueForSecondPhase = 0;
};
