#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/input/Input.h"

// Keeps the screen landscape on the side the device is held; flat or upright devices keep the last side.
// One per device: a later one destroys its own object.
class DeviceOrientationManager : public platform::Component {
 public:
  float checkFrequency = 1.0f;  // seconds of real time

  static platform::Ref<DeviceOrientationManager> Instance() { return *_instance; }
  platform::input::DeviceOrientation LastOrientation() const { return _orientation; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine CheckOrientation();

  platform::input::DeviceOrientation _orientation = platform::input::DeviceOrientation::Unknown;
  static inline platform::DeviceLocal<platform::Ref<DeviceOrientationManager>> _instance;
};
