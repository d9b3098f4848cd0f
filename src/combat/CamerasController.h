#pragma once

#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class SwitchCameraManager;

// The run's cameras: the main camera, the driver's, shooter's and switch virtual cameras, and the switch
// camera's flight. The local role's camera is the enabled one.
class CamerasController : public platform::Component {
 public:
  // Editor values.
  platform::Ref<platform::SceneObject> _mainCamera;
  platform::Ref<platform::camerarig::VirtualCamera> _driverCamera;
  platform::Ref<platform::camerarig::VirtualCamera> _shooterCamera;
  platform::Ref<platform::camerarig::VirtualCamera> _switchCamera;
  platform::Ref<SwitchCameraManager> _switchCameraManager;

  // The main camera on, off.
  void OnStartGame();
  void OnStopGame();
  // Enables the driver's and disables the shooter's virtual camera, or the reverse.
  void SetCameraAsDriver();
  void SetCameraAsShooter();
  // Starts the switch camera's flight toward the local role's view.
  void OnSwitch();
};
