#pragma once

#include "platform/engine/Component.h"

// The tilt reader of the run.
class GyroData : public platform::Component {
 public:
  bool _paused = true;

  // Starts the tilt input for the local role.
  void StartGameplay(bool isLocalPlayerDriver);

  bool IsLocalPlayerDriver() const { return _isLocalPlayerDriver; }

 private:
  bool _isLocalPlayerDriver = false;
};
