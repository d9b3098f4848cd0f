/*
 * Holds the robot's tuning values, its collision flags and the local handles for its lights and
 * hit pulse. What another device needs to carry on, such as phase and phase time, is kept in the
 * model behind _realtimeModelHandler; the fields here belong to one device. The phase overrides
 * work on that model, while the blinking and feedback methods act on the local materials and
 * animator.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/EnemyRobotRealtimeModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

class EnemyRobotRealtimeModelHandler;

namespace platform::render {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace platform::render

// The common enemy: it comes up from behind the car, blinks while it closes up, then rushes into the car and
// stays on it. Its phases run on the shooter's device from its replicated model; the driver's device
// destroys it when it reaches the car.
class EnemyRobot : public Enemy {
 public:
  using BehaviourPhaseEnum = EnemyRobotBehaviourPhase;

  static constexpr const char* START_CLOSING = "StartClosing";
  static constexpr const char* RESET_TRIGGER = "Reset";
  // Shader value for the lights: 1 is on, 0 is off.
  static constexpr const char* OFF_OR_ON = "_OffOrOn";
  static constexpr const char* COLORIZE_STRENGTH = "_ColorizeStrength";
  static constexpr const char* HIT = "_Hit";

  // Editor.
  float _blinkingDuration = 0;  // seconds
  // Real seconds between two light changes at the start of the blinking; it shrinks from there.
  float _startBlinkInterval = 0;
  // The wait stops shrinking once it is below this value.
  float _minimumBlinkInterval = 0;
  float _crashIntoPlayerDuration = 0;
  float _targetApproachOffset = 0;  // world z; negative is behind the car
  float _approachMovementDuration = 0;
  std::string _explosionPrefab;
  std::vector<platform::Ref<platform::render::SkinnedMeshRenderer>> _meshRenderers;
  // Length of the whole pulse, growing and shrinking together, each taking half.
  float _hitFeedBackSpeedRate = 0;  // seconds
  // Both curves are read from 0 to 1 and their results clamped to that range; 1 means the half's
  // end state, so the peak here and the base scale in the curve below.
  platform::AnimationCurve _scaleUpWhenHitFeedbackCurve;
  platform::AnimationCurve _scaleDownWhenHitFeedbackCurve;
  // The absolute scale at the peak of the pulse, not a factor on the base scale.
  platform::Vector3 _scaleWhenHitFeedback;
  float _maxHitFeedBackColorizedStrength = 0;

  // This flag and the analytics one can only be raised from outside; Start clears both.
  bool HasCollidedWithPlayer() const { return _hasCollidedWithPlayer; }
  void FlagHasCollidedWithPlayer() { _hasCollidedWithPlayer = true; }
  bool HasDispatchedAnalyticsCollisionEvent() const { return _hasDispatchedAnalyticsCollisionEvent; }
  void FlagHasDispatchedAnalyticsCollisionEvent() { _hasDispatchedAnalyticsCollisionEvent = true; }

  void SetOnMaterials() { SetMaterial(1); }
  void SetOffMaterials() { SetMaterial(0); }
  void SetMaterial(float value);
  void StartBlinking();
  void StopBlinking();
  void OnRobotNetworkStartBlinking();
  void OnRobotNetworkStartClosing();
  void ShowHitFeedback();

  // Tells whether this device holds a blinking routine, which is separate from the replicated
  // isBlinking flag.
  bool IsBlinking() const { return static_cast<bool>(_blinkingCoroutine); }
  const std::vector<platform::Ref<platform::render::Material>>& Materials() const { return _materials; }

  void Pause(bool value) override;
  bool ManageCurrentPhaseInternal(float currentPhaseTime, float deltaTime) override;
  void GoNextPhase() override;
  float UpdateCurrentPhaseTime(float deltaTime) override;
  void RegisterHit() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Writes one shader value to every collected material, skipping null ones; the public overload
  // without arguments just switches the lights on.
  void SetOnMaterials(const char* property, float value);
  platform::Routine BlinkingCoroutine();
  platform::Routine HitFeedbackCoroutine();

  platform::Ref<platform::render::Animator> _animator;
  // Filled in Awake from all mesh renderers, destroyed and emptied in OnDestroy.
  std::vector<platform::Ref<platform::render::Material>> _materials;
  platform::RoutineHandle _hitFeedbackCoroutine;
  platform::Vector3 _baseScale;
  bool _hasCollidedWithPlayer = false;
  bool _hasDispatchedAnalyticsCollisionEvent = false;
  platform::Ref<EnemyRobotRealtimeModelHandler> _realtimeModelHandler;
  platform::RoutineHandle _blinkingCoroutine;
};
