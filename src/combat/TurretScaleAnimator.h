#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// Eases the turret's scale to the local role's size after each role change, over duration seconds.
class TurretScaleAnimator : public platform::Component {
 public:
  // Editor.
  platform::Vector3 driverScale{1, 1, 1};
  platform::Vector3 shooterScale{1, 1, 1};
  float duration = 1;  // seconds

  void OnPlayerStatusChanged();

  void Start() override;
  void Update() override;

 private:
  platform::Vector3 _toScale{1, 1, 1};
  double _switchTime = 0;
};
