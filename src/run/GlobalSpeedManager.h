#pragma once

#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/GlobalSpeedRealtimeModel.h"

// The world speed: the driver's device ramps it from the minimum to the maximum over its own driving
// time and writes it; the shooter's device takes it from the model.
class GlobalSpeedManager : public platform::room::ReplicatedComponent<GlobalSpeedRealtimeModel> {
 public:
  // World units per second.
  float _minSpeed = 10;
  float _maxSpeed = 30;
  // Seconds of this device's driving time from the minimum to the maximum.
  float _speedBuildupTime = 120;

  platform::Event<float> OnCurrentSpeedUpdateEvent;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode);
  void SetCurrentSpeed(float newSpeed);
  void Pause(bool value);
  void OnSwitch();
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void OnTutorialEnded();

  void Update() override;

 protected:
  void OnModelReplaced(GlobalSpeedRealtimeModel* previous, GlobalSpeedRealtimeModel* current) override;

 private:
  void OnCurrentSpeedDidChange(GlobalSpeedRealtimeModel& model, float value);

  bool _paused = true;
  // Scaled seconds driven in this run, outside the tutorial and pauses; per device, not replicated.
  float _elapsedTime = 0;
  bool _maxSpeedReached = false;
  bool _isLocalPlayerDriver = false;
  bool _inTutorialMode = false;
  // Set when this device takes the wheel with its ramp already done: the road may hold the previous
  // driver's lower speed, so the maximum is written again on the first unpaused frame.
  bool _maxSpeedRewritePending = false;
};
