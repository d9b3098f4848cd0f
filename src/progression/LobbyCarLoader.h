#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

class LobbyCarStateHandler;

// Shows one lobby car at a time under its car parent.
class LobbyCarLoader : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _carParent;
  platform::Vector3 _defaultScale{1, 1, 1};
  platform::Vector3 _defaultPosition;
  platform::Vector3 _defaultRotation;

  // Replaces the shown car with the template's; none, with an error log, when it has no state handler.
  platform::Ref<LobbyCarStateHandler> InstantiateCar(const std::string& lobbyPrefab);
  const platform::Ref<platform::SceneObject>& CurrentCar() const { return _currentCar; }

 private:
  platform::Ref<platform::SceneObject> _currentCar;
};
