#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/gameevents/GameVariable.h"

class AutomaticRifle;

namespace platform::room {
class ReplicatedTransform;
}

// The turret's aim: on the shooter's device the tilt turns it inside a view cone; its replicated
// transform, owned by the shooter, shows the same aim on the driver's device. It also relays the shoot
// button to the car's rifle.
class FPSController : public platform::Component {
 public:
  static constexpr const char* SHOOTING_SENSITIVITY = "shooting_sensitivity";
  static constexpr const char* INVERTED_SHOOTING = "inverted_shooting";
  static constexpr float DEFAULT_SENSITIVITY_FRACTION = 0.5f;
  // How far below the copied turret's waking height the aim's reference sits, in world units.
  static constexpr float AIMING_HEIGHT_OFFSET = 0.1f;

  // The first one that woke on this device.
  static platform::Ref<FPSController> instance();

  // Editor.
  platform::gameevents::FloatVariable* xInput = nullptr;  // the shooter's turn input
  float viewAngleSize = 55;                               // degrees either side of straight ahead
  float aimingDistance = 10;                              // world units ahead of the aiming point
  float reCenteringDuration = 0.3f;                       // seconds of real time
  // The range that the stored sensitivity fraction maps onto: degrees of yaw per frame per unit of input.
  float _minShootingSensitivityValue = 1;
  float _maxShootingSensitivityValue = 5;

  platform::Ref<AutomaticRifle> _automaticRifle;

  // Attaches the rifle, straightens the aim and reads the stored aim settings.
  void StartGameplay(const platform::Ref<AutomaticRifle>& automaticRifle);
  void SetAutomaticRifle(const platform::Ref<AutomaticRifle>& automaticRifle);
  void Pause(bool value);
  void StartShooting();
  void StopShooting();
  void ResetRotation();
  void OnSwitch();
  // The local client owns the turret's transform.
  void RequestOwnerShip();
  void OnRecenterGesture();

  bool Paused() const { return _paused; }
  bool ReCentering() const { return _reCentering; }
  float ShootingSensitivity() const { return _shootingSensitivity; }
  bool InvertedShooting() const { return _invertedShooting; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadAimSettings();
  void RotateBody();
  float ClampedInput(float step) const;
  platform::Routine RecenterAimCoroutine();

  platform::Ref<platform::room::ReplicatedTransform> _realtimeTransform;
  bool _reCentering = false;
  bool _paused = true;
  float _shootingSensitivity = 1;
  bool _invertedShooting = false;
};
