#pragma once

#include "app/common/GarageCarState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

class BlankOrColoredGarageItems;
class LobbyCarPortraitsHandler;
class LobbyCarMaterials;

// On the root of each lobby car template: shows the car boxed or unboxed by its garage state.
class LobbyCarStateHandler : public platform::Component {
 public:
  platform::Ref<BlankOrColoredGarageItems> _blankOrColoredGarageItems;
  // Qualified: inside this class the bare names are the read-only properties below.
  platform::Ref<::LobbyCarPortraitsHandler> _lobbyCarPortraitsHandler;
  platform::Ref<::LobbyCarMaterials> _lobbyCarMaterials;
  platform::Ref<platform::SceneObject> _carTransform;
  platform::Ref<platform::SceneObject> _boxTransform;
  platform::Ref<platform::SceneObject> _wholeTransform;
  platform::Vector3 _ownedCarPosition;
  platform::Vector3 _boxedCarPosition;
  platform::Vector3 _boxPosition;

  const platform::Ref<::LobbyCarPortraitsHandler>& LobbyCarPortraitsHandler() const {
    return _lobbyCarPortraitsHandler;
  }
  const platform::Ref<::LobbyCarMaterials>& LobbyCarMaterials() const { return _lobbyCarMaterials; }

  // Throws std::out_of_range naming "state" for a value outside the three states.
  void Refresh(GarageCarState state, bool showProtraits);
  static void UpdateTransform(const platform::Ref<platform::SceneObject>& targetTransform, platform::Vector3 position);
};
