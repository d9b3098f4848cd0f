#pragma once

#include "platform/engine/Component.h"

// Eases an object's uniform scale to the local role's size after each role change.
class ScaleAnimator : public platform::Component {
 public:
  // Editor.
  float driverScale = 1;
  float shooterScale = 1;
  float duration = 1;  // a rate: the share of the way covered per second

  void OnPlayerStatusChanged();

  void Update() override;

 private:
  float _toFactor = 1;
  double _switchTime = 0;
};
