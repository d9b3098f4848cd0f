/*
 * Publishes one role's motion input per frame: gravity for the driver, turn rate and shake
 * detection for the shooter. StartGameplay must run before unpausing, since it enables the
 * gyroscope, sets the role and computes the filter factor.
 */
#include "combat/GyroData.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/input/Input.h"

using platform::input::Input;

void GyroData::Awake() {
  auto& registry = platform::gameevents::GameEventRegistry::Current();
  if (!_driverInputOnX) _driverInputOnX = &registry.GetVariable<platform::gameevents::FloatVariable>(DRIVER_INPUT_ON_X);
  if (!_shooterInputOnX)
    _shooterInputOnX = &registry.GetVariable<platform::gameevents::FloatVariable>(SHOOTER_INPUT_ON_X);
  if (!shakeGestureEvent) shakeGestureEvent = &registry.GetEvent(SHAKE_GESTURE_EVENT);
}

void GyroData::StartGameplay(bool isLocalPlayerDriver) {
  const platform::Vector3 acceleration = Input::Acceleration();
  // Starting from the current reading keeps gravity itself from looking like a shake in the first
  // frames.
  _lowPassValue = {acceleration.y, acceleration.z};
  Input::Gyro().enabled = true;
  _isLocalPlayerDriver = isLocalPlayerDriver;
  // The defaults give 1/60, so each update moves the average about 1.7 percent toward the new
  // sample.
  _lowPassFilterFactor = _accelerometerUpdateInterval / _lowPassKernelWidthInSeconds;
}

void GyroData::OnSwitch() {
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
}

void GyroData::Update() {
  if (_paused) return;
  if (_isLocalPlayerDriver) {
    _driverInputOnX->SetValue(Input::Gyro().gravity.x);
    return;
  }
  _shooterInputOnX->SetValue(-Input::Gyro().rotationRate.y);
  CheckForSkake();
}

void GyroData::CheckForSkake() {
  const platform::Vector3 acceleration = Input::Acceleration();
  const platform::Vector2 sample{acceleration.y, acceleration.z};
  const float factor = std::clamp(_lowPassFilterFactor, 0.0f, 1.0f);
  _lowPassValue = _lowPassValue + (sample - _lowPassValue) * factor;
  const platform::Vector2 deviation = sample - _lowPassValue;
  // Compares squares to avoid a root: the default 2 means a deviation of about 1.41 g. During the
  // cooldown the average still follows the samples; only the event is held back.
  if (deviation.x * deviation.x + deviation.y * deviation.y >= _sqrShakeDetectionThreshold && !_shakeCooldown) {
    shakeGestureEvent->Raise();
    StartRoutine(ShakeCooldown());
  }
}

platform::Routine GyroData::ShakeCooldown() {
  _shakeCooldown = true;
  co_await platform::WaitForSecondsRealtime{_shakeRefractoryPeriod};
  _shakeCooldown = false;
}
