#pragma once

#include "app/common/PlayerStatusSo.h"
#include "platform/engine/Component.h"

// Puts the car's collider on the physics layer of the local role, when enabled and whenever the local-role
// variable says the role changed.
class CarColliderLayerSwapper : public platform::Component {
 public:
  static constexpr const char* DRIVING_LAYER = "PlayerDriving";
  static constexpr const char* SHOOTING_LAYER = "PlayerShooting";

  // The device's local-role variable (scene data).
  PlayerStatusSo* playerStatus = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayerStatusChanged();
};
