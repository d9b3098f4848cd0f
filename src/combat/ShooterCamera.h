#pragma once

#include "platform/engine/Component.h"

// On the shooter's virtual camera: points it at the turret's gun.
class ShooterCamera : public platform::Component {
 public:
  // The virtual camera on this object follows and looks at the object tagged "GunBarrel"; scene wiring may call it.
  void AttachCameraToGunBarrel();
};
