#pragma once

#include "app/common/PlayerColor.h"
#include "combat/CarRealtimeModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/room/ReplicatedComponent.h"

class AutomaticRifle;

namespace platform::camerarig {
class VirtualCamera;
}

// The shared car: a collider whose object carries this component is the car.
class CarController : public platform::room::ReplicatedComponent<CarRealtimeModel> {
 public:
  // Editor: the turret gun mounted on the car.
  platform::Ref<AutomaticRifle> _automaticRifleController;
  // Debug menu switches.
  bool _noDeathCheat = false;
  bool _noDamageCheat = false;

  // Raised on each device when a car object has started there, whoever created it.
  static platform::Event<platform::Ref<CarController>>& OnNewCarInstanciatedEvent();
  // True after damage, false after full regeneration.
  static platform::Event<bool>& OnHealthValueChangedEvent();
  // Raised on the room owner's device for each damaging contact, with the touching collider's name.
  static platform::Event<const std::string&>& OnCollisionWithDamageSourceEvent();
  // Raised on the driver's device for each coin the car picks up.
  platform::Event<> OnCoinPickedUpEvent;
  // Raised on each device when the car's replicated health reaches 0.
  platform::Event<> OnDeathEvent;

  // Paints the car's colour-swapping parts in the colour.
  void SetStartingColor(PlayerColor color);
  // The camera follows and looks at the car's rifle.
  void AttachShooterCamera(platform::camerarig::VirtualCamera& camera);
  // The camera follows and looks at the car.
  void AttachDriverCamera(platform::camerarig::VirtualCamera& camera);
  // Marks the local player as this car's driver and takes ownership of the car's model.
  void RequestOwnerShip();
  void Pause(bool paused);
  // Re-reads the local role after a role switch.
  void OnSwitch();

  PlayerColor StartingColor() const { return _startingColor; }
  bool IsLocalPlayerDriver() const { return _isLocalPlayerDriver; }
  bool Paused() const { return _paused; }

  void Start() override;

 private:
  PlayerColor _startingColor = PlayerColor::Undefined;
  bool _isLocalPlayerDriver = false;
  bool _paused = true;
};
