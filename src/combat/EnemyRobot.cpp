/*
 * Moves the robot through its phases, drives its lights and hit pulse, and removes it once a hit
 * takes its last health. UpdateCurrentPhaseTime advances the clock in the replicated model,
 * ManageCurrentPhaseInternal places the robot from that clock and returns true when the phase is
 * over, and GoNextPhase resets the clock and stores the next phase. Blinking and closing go
 * through the model: the phase code sets flags there, and the handler's events start the routine
 * and the animator trigger. Awake has to run first, as it finds the handler and collects the
 * materials that both routines write to.
 */
#include "combat/EnemyRobot.h"

#include <algorithm>

#include "combat/EnemyRobotRealtimeModelHandler.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Device.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void EnemyRobot::Awake() {
  _realtimeModelHandler = GetComponent<EnemyRobotRealtimeModelHandler>();
  _animator = GetComponent<platform::render::Animator>();
  if (_animator) _animator->SetTrigger(RESET_TRIGGER);
  // Taken before any hit pulse changes the scale, so every pulse starts from and returns to the
  // same size.
  _baseScale = GetTransform().LocalScale();
  for (const auto& renderer : _meshRenderers) {
    if (!renderer) continue;
    for (auto& material : renderer->Materials()) _materials.push_back(material);
  }
}

void EnemyRobot::Start() {
  _hasCollidedWithPlayer = false;
  _hasDispatchedAnalyticsCollisionEvent = false;
  // Only the spawning device: the robot has not moved yet, so this is its spawn z.
  if (PlayersManager::Instance().IsLocalPlayerShooter())
    _realtimeModelHandler->SetStartApproachOffset(GetTransform().Position().z);
  _realtimeModelHandler->OnRobotStartBlinkingEvent.Subscribe(this, &EnemyRobot::OnRobotNetworkStartBlinking);
  _realtimeModelHandler->OnRobotStartClosingEvent.Subscribe(this, &EnemyRobot::OnRobotNetworkStartClosing);
  Enemy::Start();
}

void EnemyRobot::OnDestroy() {
  StopBlinking();
  for (const auto& material : _materials) platform::render::Material::Destroy(material);
  _materials.clear();
  // Raised for every destruction of the robot, not just for a kill.
  OnEnnemyDestroyedEvent().Invoke(GetTransform().Position(), _explosionPrefab);
}

void EnemyRobot::SetMaterial(float value) {
  SetOnMaterials(OFF_OR_ON, value);
}

void EnemyRobot::SetOnMaterials(const char* property, float value) {
  for (const auto& material : _materials)
    if (material) material->SetFloat(property, value);
}

void EnemyRobot::StartBlinking() {
  // A second call while the handle is set does nothing, so two loops never write the lights
  // against each other.
  if (!_blinkingCoroutine) _blinkingCoroutine = StartRoutine(BlinkingCoroutine());
}

void EnemyRobot::StopBlinking() {
  StopRoutine(_blinkingCoroutine);
  // Clearing the handle makes IsBlinking false and lets StartBlinking start a new loop.
  _blinkingCoroutine = {};
}

void EnemyRobot::OnRobotNetworkStartBlinking() {
  StartBlinking();
}

void EnemyRobot::OnRobotNetworkStartClosing() {
  if (_animator) _animator->SetTrigger(START_CLOSING);
}

platform::Routine EnemyRobot::BlinkingCoroutine() {
  bool lightsOn = false;
  float interval = _startBlinkInterval;
  co_await platform::NextFrame{};
  while (true) {
    // While paused the loop only polls once a frame, leaving the lights as they were last written.
    if (_paused) {
      co_await platform::NextFrame{};
      continue;
    }
    SetMaterial(lightsOn ? 0.0f : 1.0f);
    lightsOn = !lightsOn;
    co_await platform::WaitForSecondsRealtime{interval};
    // Each blink shortens the wait by a tenth until it has dropped below the minimum. Starting at
    // 0.5 with a minimum of 0.4, the waits are 0.5, 0.45, 0.405 and then 0.3645, which stays, so
    // the last wait can lie slightly under the minimum.
    if (interval >= _minimumBlinkInterval) interval -= interval / 10;
    co_await platform::NextFrame{};
  }
}

void EnemyRobot::ShowHitFeedback() {
  // A new hit restarts the pulse. The stopped routine never reaches its closing reset, but the new
  // one does it in its place.
  StopRoutine(_hitFeedbackCoroutine);
  _hitFeedbackCoroutine = StartRoutine(HitFeedbackCoroutine());
}

platform::Routine EnemyRobot::HitFeedbackCoroutine() {
  const float rate = 1 / _hitFeedBackSpeedRate;
  // Runs from 0 to 1 over the whole pulse, while lerp runs from 0 to 1 in each half. With a pulse
  // of 0.5 seconds the rate is 2, so a frame of 0.05 seconds adds 0.1 to elapsed and 0.2 to lerp.
  float elapsed = 0;
  float lerp = 0;
  bool halfway = false;
  while (true) {
    const float dt = platform::Device::Current().GetTime().DeltaTime();
    elapsed += dt * rate;
    lerp += dt * rate * 2;
    if (elapsed > 0.5f && !halfway) {
      lerp = 0;
      halfway = true;
    }
    if (!halfway) {
      // The clamp cuts off any overshoot in the curve, so scale and colour stay between their base
      // and peak values.
      const float k = Clamp01(_scaleUpWhenHitFeedbackCurve.Evaluate(lerp));
      GetTransform().SetLocalScale(_baseScale + (_scaleWhenHitFeedback - _baseScale) * k);
      SetOnMaterials(COLORIZE_STRENGTH, _maxHitFeedBackColorizedStrength * k);
      SetOnMaterials(HIT, k);
    } else {
      const float k = Clamp01(_scaleDownWhenHitFeedbackCurve.Evaluate(lerp));
      GetTransform().SetLocalScale(_scaleWhenHitFeedback + (_baseScale - _scaleWhenHitFeedback) * k);
      SetOnMaterials(COLORIZE_STRENGTH, _maxHitFeedBackColorizedStrength * (1 - k));
      SetOnMaterials(HIT, 1 - k);
    }
    co_await platform::NextFrame{};
    if (elapsed >= 1) break;
  }
  // Sets the exact resting values, because the down curve need not end at 1. The loop breaks only
  // after a NextFrame, so the last pulse step is shown for a frame first.
  GetTransform().SetLocalScale(_baseScale);
  SetOnMaterials(COLORIZE_STRENGTH, 0);
  SetOnMaterials(HIT, 0);
  _hitFeedbackCoroutine = {};
}

void EnemyRobot::Pause(bool value) {
  Enemy::Pause(value);
  if (_animator) _animator->speed = value ? 0 : 1;
}

float EnemyRobot::UpdateCurrentPhaseTime(float deltaTime) {
  // The sum is built on the replicated time rather than a local one, so a device that takes over
  // continues from the value it has received.
  const float time = _realtimeModelHandler->GetCurrentPhaseTime() + deltaTime;
  _realtimeModelHandler->SetCurrentPhaseTime(time);
  return time;
}

bool EnemyRobot::ManageCurrentPhaseInternal(float currentPhaseTime, float) {
  auto& transform = GetTransform();
  switch (_realtimeModelHandler->GetBehaviourPhase()) {
    case BehaviourPhaseEnum::None: return true;
    case BehaviourPhaseEnum::Approach: {
      const float start = _realtimeModelHandler->GetStartApproachOffset();
      // Moves z in a straight line: from -40 to -10 over 3 seconds it is -25 at 1.5 seconds. From
      // the full duration on the target is used directly, which also keeps a duration of 0 from
      // being divided by.
      const float z =
          currentPhaseTime >= _approachMovementDuration
              ? _targetApproachOffset
              : start + (_targetApproachOffset - start) * Clamp01(currentPhaseTime / _approachMovementDuration);
      const platform::Vector3 position = transform.Position();
      transform.SetPosition({position.x, position.y, z});
      return currentPhaseTime >= _approachMovementDuration;
    }
    case BehaviourPhaseEnum::Blink:
      if (currentPhaseTime < _blinkingDuration) {
        // Reading each flag first means it is written once, not on every frame of the phase.
        if (!_realtimeModelHandler->GetIsBlinking()) _realtimeModelHandler->SetIsBlinking(true);
        if (!_realtimeModelHandler->GetIsClosing()) _realtimeModelHandler->SetIsClosing(true);
        return false;
      }
      // The loop may stop with the lights off, so they are switched on after it has ended.
      StopBlinking();
      SetMaterial(1);
      return true;
    // The last phase, so it never reports its end. The start point is fixed but the car's position
    // is read anew each time, so the path bends towards a moving car and then stays on it.
    case BehaviourPhaseEnum::CrashIntoPlayer: {
      if (!_playerCarTransform) return false;
      const platform::Vector3 car = _playerCarTransform->GetTransform().Position();
      if (currentPhaseTime >= _crashIntoPlayerDuration) {
        transform.SetPosition(car);
      } else {
        const platform::Vector3 start = _realtimeModelHandler->GetCrashPhaseStartPosition();
        transform.SetPosition(start + (car - start) * Clamp01(currentPhaseTime / _crashIntoPlayerDuration));
      }
      return false;
    }
  }
  return false;
}

void EnemyRobot::GoNextPhase() {
  // The next phase measures its own time from 0; without this reset Blink would begin with the
  // whole approach time already spent.
  _realtimeModelHandler->SetCurrentPhaseTime(0);
  switch (_realtimeModelHandler->GetBehaviourPhase()) {
    case BehaviourPhaseEnum::None: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Approach); break;
    case BehaviourPhaseEnum::Approach: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Blink); break;
    case BehaviourPhaseEnum::Blink:
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::CrashIntoPlayer);
      // Stored in the model so that the rush is interpolated from the same point whichever device
      // runs it.
      _realtimeModelHandler->SetCrashPhaseStartPosition(GetTransform().Position());
      break;
    case BehaviourPhaseEnum::CrashIntoPlayer: break;
  }
}

void EnemyRobot::RegisterHit() {
  ShowHitFeedback();
  // The pulse is shown for every hit, but only a hit for which LoseOneHealth returns true goes on
  // to destroy the robot and raise the kill event.
  if (!LoseOneHealth()) return;
  if (auto realtime = QyrRealtime::Instance()) realtime->Destroy(GetSceneObjectRef());
  OnEnemyKilledEvent().Invoke(platform::Ref<Enemy>::FromThis(this));
}
