#pragma once

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/GlobalSpeedRealtimeModel.h"

// The world speed: the driver's device ramps it from the minimum to the maximum over its own driving
// time and writes it; the shooter's device takes it from the model.
class GlobalSpeedManager : public platform::room::ReplicatedComponent<GlobalSpeedRealtimeModel> {
 public:
  float _minSpeed = 10;
  float _maxSpeed = 30;
  float _speedBuildupTime = 120;

  platform::Event<float> OnCurrentSpeedUpdateEvent;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode);
  void SetCurrentSpeed(float newSpeed);
  void Pause(bool value);
  void OnSwitch();
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void OnTutorialEnded();
};
