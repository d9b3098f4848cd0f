#include "run/GlobalSpeedManager.h"

#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void GlobalSpeedManager::StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode) {
  _elapsedTime = 0;
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _inTutorialMode = inTutorialMode;
  _maxSpeedReached = false;
  _maxSpeedRewritePending = false;
  if (_isLocalPlayerDriver) {
    SetCurrentSpeed(_minSpeed);
  } else {
    OnCurrentSpeedUpdateEvent.Invoke(_minSpeed);
  }
}

void GlobalSpeedManager::SetCurrentSpeed(float newSpeed) {
  GlobalSpeedRealtimeModel* model = Model();
  if (!model) {
    platform::LogError("GlobalSpeedManager::SetCurrentSpeed : realtime model is null");
    return;
  }
  model->currentSpeed = newSpeed;
  OnCurrentSpeedUpdateEvent.Invoke(model->currentSpeed.Get());
}

void GlobalSpeedManager::Pause(bool value) {
  _paused = value;
}

void GlobalSpeedManager::OnSwitch() {
  const bool wasDriver = _isLocalPlayerDriver;
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  if (_isLocalPlayerDriver && !wasDriver) _maxSpeedRewritePending = _maxSpeedReached;
}

// A joining device may hear no speed change for the rest of the run (the tutorial holds the minimum, a
// driver at the maximum writes no more), so it announces the run's speed at once: the shooter the
// room's, the driver in the tutorial the minimum; outside it the driver's ramp writes on its next frame.
void GlobalSpeedManager::OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode) {
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _inTutorialMode = inTutorialMode;
  _maxSpeedRewritePending = _isLocalPlayerDriver && _maxSpeedReached;
  if (!_isLocalPlayerDriver) {
    if (GlobalSpeedRealtimeModel* model = Model()) OnCurrentSpeedUpdateEvent.Invoke(model->currentSpeed.Get());
  } else if (_inTutorialMode) {
    SetCurrentSpeed(_minSpeed);
  }
}

void GlobalSpeedManager::OnTutorialEnded() {
  _inTutorialMode = false;
}

void GlobalSpeedManager::Update() {
  if (_paused || _inTutorialMode || !_isLocalPlayerDriver) return;
  if (_maxSpeedReached) {
    if (!_maxSpeedRewritePending) return;
    _maxSpeedRewritePending = false;
    SetCurrentSpeed(_maxSpeed);
    return;
  }
  _elapsedTime += GetSceneObject().GetEngine().GetTime().DeltaTime();
  float newSpeed;
  if (_elapsedTime > _speedBuildupTime) {
    newSpeed = _maxSpeed;
    _maxSpeedReached = true;
  } else {
    newSpeed = _minSpeed + (_elapsedTime / _speedBuildupTime) * (_maxSpeed - _minSpeed);
  }
  SetCurrentSpeed(newSpeed);
}

void GlobalSpeedManager::OnModelReplaced(GlobalSpeedRealtimeModel* previous, GlobalSpeedRealtimeModel* current) {
  if (previous) previous->currentSpeedDidChange.Unsubscribe(this, &GlobalSpeedManager::OnCurrentSpeedDidChange);
  if (current) current->currentSpeedDidChange.Subscribe(this, &GlobalSpeedManager::OnCurrentSpeedDidChange);
}

void GlobalSpeedManager::OnCurrentSpeedDidChange(GlobalSpeedRealtimeModel&, float value) {
  if (!_isLocalPlayerDriver) OnCurrentSpeedUpdateEvent.Invoke(value);
}
