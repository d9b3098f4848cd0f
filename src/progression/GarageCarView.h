#pragma once

#include <string>

#include "app/common/GarageCarState.h"
#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class GarageCar;

// One slot of the garage carousel: a copy of its car's lobby template, shown in the car's state.
class GarageCarView : public platform::Component {
 public:
  platform::Vector3 _defaultModelRotation{0, -135, 0};

  // Replaces the slot's car with a copy of the car's lobby template, turned to the default rotation.
  void Initialize(const GarageCar& garageCar);
  // Shows the car in that state, portraits hidden; nothing without a car.
  void UpdateState(GarageCarState state);
  void UpdateColor(bool isLocalPlayerDriver, PlayerColor localPlayerColor);

  const std::string& CarName() const { return _carName; }
  const platform::Ref<platform::SceneObject>& CarInstance() const { return _carInstance; }

 private:
  std::string _carName;
  platform::Ref<platform::SceneObject> _carInstance;
};
