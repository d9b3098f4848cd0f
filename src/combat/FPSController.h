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
  // How far below the copied turret's waking height the aim's reference sits, in world units.
  static constexpr float AIMING_HEIGHT_OFFSET = 0.1f;

  // The first one that woke on this device.
  static platform::Ref<FPSController> instance();

  // Editor.
  platform::gameevents::FloatVariable* xInput = nullptr;  // the shooter's turn input
  float viewAngleSize = 55;                               // degrees either side of straight ahead
  float aimingDistance = 10;                              // world units ahead of the aiming point
  float reCenteringDuration = 0.3f;                       // seconds of real time

  platform::Ref<AutomaticRifle> _automaticRifle;

  // Attaches the rifle and straightens the aim.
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

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RotateBody();
  float ClampedInput(float step) const;
  platform::Routine RecenterAimCoroutine();

  platform::Ref<platform::room::ReplicatedTransform> _realtimeTransform;
  bool _reCentering = false;
  bool _paused = true;
};
