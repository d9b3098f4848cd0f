#pragma once

#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The switch camera's dolly along the car's camera path.
class SwitchCameraManager : public platform::Component {
 public:
  // Editor: the cart that carries the switch camera.
  platform::Ref<platform::camerarig::DollyCart> _dollyCart;

  // Binds the path, stops the dolly and places it at the path's end for a driver, its start for a shooter.
  void ResetCamera(const platform::Ref<platform::camerarig::WaypointPath>& path);
};
