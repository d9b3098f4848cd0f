#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class LobbyCarStateHandler;

// The lobby stage: shows one car at a time under its anchor.
class LobbyCarLoader : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _loadedCarParent;
  platform::Vector3 _defaultCarPosition;
  // Euler degrees.
  platform::Vector3 _defaultCarRotation{0, 147, 0};
  platform::Vector3 _defaultCarScale{1, 1, 1};

  // Replaces the shown car with a copy of the template, shown owned with its portraits; none, with an error
  // log, when the template is unknown or carries no state handler.
  platform::Ref<LobbyCarStateHandler> InstantiateCar(const std::string& lobbyPrefab);
  const platform::Ref<platform::SceneObject>& CurrentCar() const { return _carInstance; }

 private:
  platform::Ref<platform::SceneObject> _carInstance;
};
