#pragma once

#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// The shared car: a collider whose object carries this component is the car.
class CarController : public platform::Component {
 public:
  // Raised on each device when a car object has started there, whoever created it.
  static platform::Event<platform::Ref<CarController>>& OnNewCarInstanciatedEvent();
  // Raised on the driver's device for each coin the car picks up.
  platform::Event<> OnCoinPickedUpEvent;
  // Raised on each device when the car's replicated health reaches 0.
  platform::Event<> OnDeathEvent;
};
