#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/gameevents/GameEvent.h"
#include "platform/gameevents/GameVariable.h"

// The run's one reader of the motion sensors: the driver's sideways tilt, the shooter's turn rate and the
// shooter's shake gesture, published through shared variables and a shared event.
class GyroData : public platform::Component {
 public:
  static constexpr const char* DRIVER_INPUT_ON_X = "DriverInputOnX";
  static constexpr const char* SHOOTER_INPUT_ON_X = "ShooterInputOnX";
  static constexpr const char* SHAKE_GESTURE_EVENT = "ShakeGesture";

  // Editor values; the assets default to the shared ones of the names above when the scene sets none.
  platform::gameevents::FloatVariable* _driverInputOnX = nullptr;   // g, -1..1
  platform::gameevents::FloatVariable* _shooterInputOnX = nullptr;  // rad/s
  platform::gameevents::GameEvent* shakeGestureEvent = nullptr;
  float _sqrShakeDetectionThreshold = 2.0f;  // g²
  float _shakeRefractoryPeriod = 1.0f;       // real seconds
  float _accelerometerUpdateInterval = 1.0f / 60.0f;
  float _lowPassKernelWidthInSeconds = 1.0f;
  bool _paused = true;

  // After the run has activated this object: seeds the shake filter with the current acceleration and
  // starts producing the input of the role.
  void StartGameplay(bool isLocalPlayerDriver);
  void Pause(bool paused) { _paused = paused; }
  // Re-reads the local role at a role switch.
  void OnSwitch();

  bool IsLocalPlayerDriver() const { return _isLocalPlayerDriver; }

  void Awake() override;
  void Update() override;

 private:
  void CheckForSkake();
  platform::Routine ShakeCooldown();

  float _lowPassFilterFactor = 0;
  platform::Vector2 _lowPassValue;
  bool _shakeCooldown = false;
  bool _isLocalPlayerDriver = false;
};
