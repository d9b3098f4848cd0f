#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

// The turret's scale by local role: the shooter sees it at its own size, the driver a little larger.
class CarTurretResize : public platform::Component {
 public:
  static constexpr float DRIVER_SCALE = 1.165f;
  static constexpr float RESIZE_DURATION = 0.7f;  // real seconds

  platform::Ref<platform::SceneObject> turretBlock;
  platform::Ref<platform::SceneObject> turretCannon;
  platform::Vector3 goalScale{1, 1, 1};

  // Eases the turret toward the local role's scale; the component's own first frame calls it on the
  // shooter's device, scene wiring elsewhere.
  void LaunchResizing();

  void Start() override;

 private:
  platform::Routine Resize();
};
