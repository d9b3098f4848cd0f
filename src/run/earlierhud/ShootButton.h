#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"

class ActionButtons;
class AutomaticRifle;

// An earlier shoot button that drives the car's rifle itself, for a scene that binds its press and release
// to Shoot and the local player's state changes to OnGameStatusChanged.
class ShootButton : public platform::Component {
 public:
  // True while the resume countdown runs.
  platform::gameevents::BoolVariable* resuming = nullptr;
  platform::Ref<ActionButtons> actionButtons;

  // The last one created on this device.
  static platform::Ref<ShootButton> instance();

  // A press fires only for the playing shooter, outside a resume, while the action buttons are usable.
  // A release always stops the rifle: a finger lifted during a countdown must not leave it firing.
  void Shoot(bool enable);
  // Stops the rifle whenever the local player is not playing.
  void OnGameStatusChanged();

  const platform::Ref<AutomaticRifle>& Weapon() const { return _weapon; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The rifle of the object tagged "GunBarrel", looked up again once the known one is gone.
  bool FindWeapon();
  void Release();

  platform::Ref<AutomaticRifle> _weapon;
};
